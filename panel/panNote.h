#pragma once
// The chemical note that opens from a shelf item: the data page (name, state, molar mass,
// density, melting and boiling point, solubility, number of reactions, the star), the page of
// its reactions, and the mixture page for what has no state at the lab temperature.
//
// The reactions page scrolls as the shelf does: dragged with a finger or the mouse (and
// coasting after a flick), with the mouse wheel, or by its scroll bar's handle; a tap on a
// reaction shows its equation in the formula panel. Its texts are in the user's language.

#include "platform/qt/Clip.h"

#include <QFont>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QTextDocument;
class iShelfHost;
class iPanelPart;
class iShelf;
struct PointerEvent;

class panNote : public Clip {
    Q_OBJECT
public:
    static constexpr int kRest = 10; ///< the resting frame of the opening
    static constexpr int kClose = 12; ///< the closing starts here
    static constexpr int kEnd = 20; ///< ... and ends here, back to frame 1

    panNote(iShelfHost& host, iShelf& shelf, QGraphicsItem* parent);
    ~panNote() override;

    enum class Page { Data, Reactions, Mixture };
    Page page = Page::Data;

    // Fields of the data page.
    QString txtName, txtMo, txtReaction, txtDe, txtMe, txtBo, txtSo;
    int movState = 1; ///< state icon: 1 solid, 2 liquid, 3 gas
    bool starred = false; ///< btnStar's frame 2
    // Fields of the reactions page.
    std::string reactions; ///< markup, one reaction per line
    QString txtReaction2;

    iPanelPart* btnReactions = nullptr;
    iPanelPart* btnStar = nullptr;
    iPanelPart* btnData = nullptr;

    void open();
    void close(bool animated);
    bool isOpen() const { return currentFrame() >= 2 && currentFrame() <= kRest; }
    /// Fills the page from the database (at the resting frame of the opening).
    void fill();
    void toggleStar();
    void showPage(Page p);
    void iProg();

    // --- the reactions page -------------------------------------------------------------------
    /// The list's place: how far it is scrolled, in note units, 0 ... maxScroll().
    double scroll() const { return mScroll; }
    double maxScroll() const;
    void setScroll(double y);
    /// Coasting speed of the list in units per tick, 0 at rest.
    double coasting() const { return mCoast; }
    /// The reaction ids in the order listed.
    std::vector<std::string> listedIds() const;
    /// Where a listed reaction is drawn now, in note units (empty when it is not listed).
    QRectF reactionRect(std::size_t i) const;
    /// The part that takes the list's presses, and the scroll bar's handle.
    iPanelPart* list() const { return mListArea; }
    iPanelPart* scrollHandle() const { return mHandle; }

    // --- where the texts are drawn (for tests) -------------------------------------------------
    /// The title's lines as drawn, and the rectangle they fill.
    QStringList titleLines() const;
    QFont titleFont() const;
    QRectF titleRect() const;
    /// The state icon's rectangle.
    QRectF stateIconRect() const;
    /// The data page's rows: label and value, as drawn.
    std::vector<std::pair<QString, QString>> rows() const;
    /// The baseline of data row i, and where the values start, note units.
    double rowBaseline(int i) const;
    double valueLeft() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

protected:
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    struct Line {
        std::string id;
        std::unique_ptr<QTextDocument> text;
        double y = 0; ///< top in the list, list units
        double h = 0;
    };
    void layoutButtons();
    void buildList();
    void placeHandle();
    QRectF listRect() const;
    QRectF trackRect() const;
    double listHeight() const;
    int lineAt(QPointF notePoint) const;
    void listPress(const PointerEvent& e);
    void listPointer(const PointerEvent& e);
    void handlePress(const PointerEvent& e);
    void handlePointer(const PointerEvent& e);
    void endListen();

    iShelfHost& mHost;
    iShelf& mShelf;
    std::vector<Line> mLines;
    iPanelPart* mListArea = nullptr;
    iPanelPart* mHandle = nullptr;
    QRectF mBar; ///< the scroll bar's handle as drawn, note units
    double mScroll = 0;
    double mCoast = 0;
    double mSpeed = 0; ///< the drag's last move, units
    int mId = -1; ///< pointer working the list or its handle
    int mListen = 0;
    bool mDragged = false;
    bool mOnHandle = false;
    double mLastY = 0; ///< pointer y at the last move, note units
    double mGrab = 0; ///< handle top minus the pointer's y when the handle was taken
    int mPressed = -1; ///< the reaction under a press that may become a tap
};
