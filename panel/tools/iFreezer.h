#pragma once
// The freezer spray: a can whose cold spray follows the finger that took it. Every frame the
// vessel at the touch is driven toward the domain's freezing temperature; the first contact with
// each vessel goes into the report as "Freeze".
//
// Pictures: the spray iFrz (iToolFlame: 1 hidden, 2 spraying, its puffs 40 below the touch) and
// the can (assets/tools/Freezer.svg, `Can`, held upside down, its nozzle 34 below the touch).

#include "panel/tools/iHandTool.h"

#include <QPointer>

class Clip;
class iBase;
class iToolFlame;

class iFreezer : public iHandTool {
public:
    iFreezer(iLab& lab, iToolFlame& spray, Clip& can);
    ~iFreezer() override;

    /// Touch-begin on the freezer's button: the bench's freezer mode toggles; on, the spray
    /// starts at the touch and belongs to it; off, a spray in use stops (its finger keeps the
    /// can until it lifts).
    void d_frz(const PointerEvent& e);

    bool iFrzing = false; ///< the spray is on a vessel
    QPointer<iBase> FrzObj; ///< the last vessel sprayed
    /// The spray point (iFrzTX, iFrzTY): the touch.
    QPointF point() const;
    int sound() const { return mSound; }

private:
    void onMove(const PointerEvent& e) override;
    void onFrame() override;
    void onEnd(const PointerEvent& e) override;
    void place(QPointF touch);
    void stopSpray();

    iToolFlame& mSpray;
    Clip& mCan;
    int mSound = 0;
};
