#pragma once
// The formula panel at the top of the bench: every reaction that starts in a vessel adds its
// equation as a line; the panel slides down to show the newest line, slides back after 360 ticks
// without news, and can be pulled down (and flung) to read the whole list. Its list of reaction
// ids goes into the lab save code.
//
// Parts, in the panel's own axis (the panel hangs from the bench's place for it at (512, 220)):
// the text field pFml, the board FmlBoard behind it inside the mask FmlMask, and the bar movBar
// below the board with its arrow Arrow (frame 1 rests, playing from frame 2 is the hint).

#include "platform/qt/Clip.h"
#include "platform/qt/PointerEvent.h"

#include <string>
#include <vector>

class QGraphicsTextItem;
class cDb;
class iReport;
class PointerRouter;

class iFml : public Clip {
    Q_OBJECT
public:
    /// Equations come from the domain's database, REACTION lines go to `report`, touches come
    /// through `pointer`.
    iFml(const cDb& db, iReport& report, PointerRouter& pointer, QGraphicsItem* parent = nullptr);
    ~iFml() override;

    // --- state --------------------------------------------------------------------------------
    std::vector<std::string> iList; ///< reaction ids shown, in order of arrival
    std::string iText; ///< the equations shown, one per line ("\n" between)
    int iFmlN = 0; ///< number of equations shown
    bool iHide = false; ///< reached the shown position after a new equation
    int iTime = 0; ///< ticks since the last new equation or touch

    /// Shown and rest positions of the panel, units in its own axis.
    static constexpr double kShown = -122.15;
    static constexpr double kRest = kShown - 48;
    /// The top a shown list keeps clear, in the panel's axis: the drawer tabs reach 44 units
    /// down the screen and the panel hangs 220 below its top.
    static constexpr double kClearTop = 50 - 220;
    /// How far a long list grows the shown position downward before its oldest lines scroll
    /// away under the tabs (they are read by pulling the panel down).
    static constexpr double kMaxGrow = 160;
    /// Ticks without news after which the panel slides back.
    static constexpr int kHideAfter = 360;

    // --- operations ---------------------------------------------------------------------------
    /// A reaction started in the vessel named `uid`: its equation becomes the newest line and a
    /// REACTION line goes into the report.
    void iShowFml(const std::string& id, const std::string& uid);
    /// Shows one equation to read (a reaction looked up in a chemical's note): the panel slides
    /// down with it alone and after the usual wait slides back to the list. Nothing is added to
    /// the list or the report.
    void iPeek(const std::string& id);
    /// A looked-up equation is shown instead of the list.
    bool peeking() const { return !mPeek.empty(); }
    /// The ids of iList joined by ",".
    std::string iGetFml() const;
    /// iFmlN as text.
    std::string iGetFmlN() const;
    /// Restores the list from a lab save code: ids joined by ",", and their count.
    void iLoad(const std::string& ids, double count);
    /// Empties the panel (clear-all).
    void iClear();
    /// One tick: the slide, the auto-hide count, a fling.
    void iProg();

    // --- what is shown (for the bench and for tests) ------------------------------------------
    double panelY() const;
    /// Where the panel slides to show its text: kShown, or lower so that every line of a longer
    /// list clears the drawer tabs.
    double shownY() const;
    double textY() const;
    /// Height of the text field in units (its text's height + 5).
    double textHeight() const;
    bool barVisible() const;
    bool arrowFlipped() const;
    Clip* arrow() const { return mArrow; }
    Clip* board() const { return mBoard; }
    QGraphicsTextItem* pFml() const { return mText; }
    bool sliding() const { return mSliding; }
    bool counting() const { return mCounting; }

private:
    void showText();
    /// The markup shown: the look-up while there is one, else the list.
    const std::string& shown() const { return mPeek.empty() ? iText : mPeek; }
    void barRule(bool many);
    void placeParts();
    void onPointer(const PointerEvent& e);
    double lowest() const;
    double lastLineY() const;
    void setPanelY(double y);

    const cDb& mDb;
    iReport& mReport;
    PointerRouter& mPointer;
    Clip* mPanel = nullptr; ///< moves in y; holds the mask
    Clip* mMask = nullptr; ///< FmlMask: clips the board and text
    Clip* mBoard = nullptr; ///< FmlBoard
    QGraphicsTextItem* mText = nullptr; ///< pFml
    Clip* mBar = nullptr; ///< movBar
    Clip* mArrow = nullptr; ///< Arrow
    double mTextY = 64; ///< text field top in panel units
    bool mSliding = false; ///< sliding down to show a new line
    bool mHiding = false; ///< sliding back to the rest position
    bool mCounting = false; ///< the auto-hide count runs
    int mTouch = -1; ///< pointer dragging the panel, -1 none
    int mListen = 0; ///< pointer listener token while dragging
    double mLastY = 0; ///< pointer y at the last move, scene units
    double mSpeed = 0; ///< drag speed, units per move
    double mFling = 0; ///< fling speed, units per tick; 0 none
    double mPlacedH = -1, mPlacedW = -1; ///< text height and board width last laid out
    std::string mPeek; ///< the equation looked up, shown instead of the list; "" none
};
