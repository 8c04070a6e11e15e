#pragma once
// The debris brush: it shows after an explosion, at home (x 595) or, when the debris lies further
// left, just left of it. A press on it or on the debris starts a sweep;
// dragged right it pushes every exploded object along, and let go while still moving right it
// sweeps on by itself and the bench clears the debris ("Clean").
//
// Picture: assets/tools/Brush.svg, `Brush` (origin at the bristles' foot, home x 595).

#include "platform/qt/Clip.h"
#include "platform/qt/PointerEvent.h"

class iLab;

class iClean : public Clip {
    Q_OBJECT
public:
    static constexpr double kHomeX = 595;
    static constexpr double kHomeY = 716;
    /// How far left of the leftmost debris it comes out, when that lies left of home.
    static constexpr double kBeside = 62;
    /// How far the brush may be dragged right of where it was pressed.
    static constexpr double kDrag = 1000;
    /// The swept distance past which the debris is cleared.
    static constexpr double kClearAt = 1200;

    iClean(iLab& lab, QGraphicsItem* parent);
    ~iClean() override;

    /// A vessel exploded: the brush shows.
    void doExp();
    /// Hidden at home, no press or sweep going on (clear all).
    void reset();
    /// The per-tick step: the automatic sweep.
    void iProg();

    double mcleanX = 0; ///< pointer x at the press, then at the last move
    double minitcleanX = 0; ///< the brush's x at the press
    double cleaningx = 0; ///< distance swept by the automatic sweep
    /// The automatic sweep runs (the brush takes no presses).
    bool sweeping() const { return mSweep; }
    /// A finger or the mouse holds the brush.
    bool held() const { return mTID >= 0; }

private:
    void onBegin(const PointerEvent& e);
    void onPointer(const PointerEvent& e);
    bool onDebris(QPointF p) const;
    void listen(bool on);

    iLab& mLab;
    int mListen = 0;
    int mTID = -1;
    bool mSweep = false;
    double mPressX = 0; ///< pointer x at the press
    long mRightAt = -100; ///< frame of the last move to the right
};
