#pragma once
// The chemical shelf, page 3 of the panel's drawer: a row of bottles listed by tab (organic,
// solids, liquids, gases, favourites, search), scrolled sideways with coasting, with a scroll
// bar, a search field over the scene, and the chemical note that a tap opens. Pulling a bottle
// down hands it to the panel's carrier.

#include "panel/cTween.h"
#include "platform/qt/Clip.h"
#include "platform/qt/PointerEvent.h"

#include <QPointer>

#include <string>
#include <vector>

class QGraphicsProxyWidget;
class QLineEdit;
class iElement;
class iShelfHost;
class iPanelPart;
class panNote;

class iShelf : public Clip {
    Q_OBJECT
public:
    static constexpr double kRest = 100; ///< resting x of the row
    static constexpr double kWidth = 840; ///< visible width of the row
    static constexpr double kStep = 63; ///< distance of the items in the row
    static constexpr int kSearchMax = 15; ///< characters the search field takes
    static constexpr double kTapSlop = 3; ///< units a tap may wander and stay a tap
    /// Units of a stroke on a bottle after which its direction decides: pick up or scroll.
    static constexpr double kDecide = 10;
    /// A stroke that drops at least this much per unit sideways is a pull (about 22 degrees
    /// below the horizontal and steeper).
    static constexpr double kPullSlope = 0.4;

    iShelf(iShelfHost& host, QGraphicsItem* parent);
    ~iShelf() override;

    // --- shelf state ----------------------------------------------------------------------------
    int iRankTp = 2; ///< tab: 1 organic, 2 solids, 3 liquids, 4 gases, 6 search, 7 favourites
    double elex = kRest; ///< remembered x of the row
    std::string prealphabet; ///< letter of the last heading shown
    std::string pretag; ///< group of the last heading shown
    double movesp = 0; ///< drag speed: x change of the last pointer move
    double movex = 0; ///< last pointer x of the row drag
    double gomovesp = 0; ///< coasting speed in units per tick
    bool pIsMove = false; ///< the row is being dragged
    double rightx = kRest; ///< left bound of the row's x
    double leftx = kRest; ///< right bound of the row's x

    Clip* ele = nullptr; ///< the row
    iPanelPart* Scroll = nullptr; ///< the scroll bar
    iPanelPart* ScrollB = nullptr; ///< its handle
    Clip* iTS = nullptr; ///< the tab strip
    iPanelPart* txtSearch2 = nullptr; ///< the search field's frame
    panNote* movNote = nullptr; ///< the chemical note
    QLineEdit* myTextField = nullptr;

    /// The items of the listing, in display order ("ele0", "ele1", ...).
    const std::vector<QPointer<iElement>>& iEle() const { return mItems; }
    iElement* item(const std::string& key) const;
    /// Whether the item belongs to the current listing.
    bool owns(const iElement* e) const;

    // --- operations -----------------------------------------------------------------------------
    void pCD(int n = 2);
    void rank(int tab);
    void rankSearch();
    void refreshSearch();
    void hideSearch();
    void showSearchIfCurrent();
    /// Shows the search field and gives it the keyboard (search tab only).
    void focusSearch();
    void pDrag(const PointerEvent& e);
    void pRel(const PointerEvent& e);
    void stopMove();
    /// The mouse wheel over the row: `notches` of 120 eighths of a degree, down negative.
    void wheel(double notches);
    void pHideAlp(bool hide);
    void hideScroll();
    void showDetail(iElement* item);
    /// The reaction list of the note: one line per reaction with its conditions.
    std::string getFml(const std::string& key) const;
    /// The same reactions one by one: each reaction's id and its line (without the line break).
    std::vector<std::pair<std::string, std::string>> reactionsOf(const std::string& key) const;
    int getFmlNumber(const std::string& key) const;
    bool noteOpen() const;
    /// Closes an open note; `animated` plays its closing frames, else it goes at once.
    void closeNote(bool animated);
    void iProg();
    /// Row width in units (the listed items side by side).
    double rowWidth() const;
    /// Whether chemical `key` is listed on tab `tab` at the lab temperature (search: `text`).
    bool listed(const std::string& key, int tab, const QString& text) const;

    QString noteName; ///< item name of the note (the display formula)
    std::string noteName2; ///< chemical key of the note

private:
    void buildTabs();
    void buildScroll();
    void updateScroll();
    void itemPress(iElement* item, const PointerEvent& e);
    void itemPointer(const PointerEvent& e);
    void rowPointer(const PointerEvent& e);
    void handlePointer(const PointerEvent& e);
    void pickUp(iElement* item, int id);
    void endItemListen();
    iElement* makeItem(const std::string& key, int index);

    iShelfHost& mHost;
    std::vector<QPointer<iElement>> mItems;
    std::vector<iPanelPart*> mTabs;
    cTween mTabFade; ///< the tab strip fading out while the scroll handle is held
    QGraphicsProxyWidget* mProxy = nullptr;
    // item press
    QPointer<iElement> mPressed;
    int mItemId = -1, mItemListen = 0, mItemMoves = 0;
    QPointF mItemPress;
    // row drag
    int mRowId = -1, mRowListen = 0;
    bool mRowFirst = true;
    // handle drag
    int mHandleId = -1, mHandleListen = 0;
    double mHandleGrab = 0;
};
