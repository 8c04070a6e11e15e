#pragma once
// The chemical note that opens from a shelf item: the data page (name, state, molar mass,
// density, melting and boiling point, solubility, number of reactions, the star), the page of
// its reactions, and the mixture page for what has no state at the lab temperature.

#include "platform/qt/Clip.h"

#include <QString>

#include <memory>
#include <string>

class QTextDocument;
class iShelfHost;
class iPanelPart;
class iShelf;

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

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

private:
    void layoutButtons();
    iShelfHost& mHost;
    iShelf& mShelf;
    std::unique_ptr<QTextDocument> mList;
};
