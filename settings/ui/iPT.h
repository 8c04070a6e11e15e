#pragma once
// The periodic table view: all 118 elements in their families' colours, with the lanthanide and
// actinide rows under the table. Tapping an element shows its data and the shelf's chemicals
// that contain it; the back button hides the view.

#include "platform/qt/Clip.h"

#include <string>
#include <vector>

class cDb;
struct cElement;
class iBtnCo;
class iDrawn;
class iText;
class PointerRouter;

class iPT : public Clip {
    Q_OBJECT
public:
    explicit iPT(PointerRouter& pointer, QGraphicsItem* parent = nullptr);
    /// The tables whose shelf chemicals the view lists (may stay null: none listed).
    void setDb(const cDb* db) { mDb = db; }
    /// Shows it in the current language, with no element chosen.
    void PT();
    void close();
    /// Chooses the element with this atomic number (0: none), as a tap on its cell does.
    void choose(int z);
    int chosen() const { return mChosen; }
    /// The cell of an element in the view's coordinates (the 1024 x 768 layout).
    static QRectF cellRect(const cElement& e);
    /// The element whose cell holds `pos`, or 0.
    static int elementAt(QPointF pos);
    /// The cell's colour of each family.
    static QColor familyColour(int family);
    /// The weight as the table writes it: "22.990", a bracketed mass number "[98]".
    static QString weightText(const cElement& e);
    /// The element's name in the language: Chinese for "zh" and "tw", English otherwise.
    static QString name(const cElement& e, std::string_view lang);
    /// The display names of the shelf's chemicals (offered on the shelf) whose formula holds
    /// the element, sorted, each once.
    static std::vector<std::string> shelfWith(const cDb& db, const cElement& e);

    iBtnCo* btnBack = nullptr;
    /// The chosen element's data and its shelf chemicals.
    iText* pInfo = nullptr;
    iText* pShelf = nullptr;

private:
    void paintTable(QPainter& p) const;
    void paintDetail(QPainter& p, const QRectF& r) const;
    const cDb* mDb = nullptr;
    int mChosen = 0;
    iDrawn* mTable = nullptr;
    iText* mTitle = nullptr;
};
