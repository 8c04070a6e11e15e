#pragma once
// The igniter: a long lighter whose flame follows the finger that took it. Every frame it holds
// its flame to what lies 20 above the touch: a vessel heats and burns what burns, a burner
// lights. The vessel answers through the panel: a hydrogen pop (once per visit), the strong
// flame of pure oxygen, or nothing to burn, which snuffs the flame. The first contact with each
// object goes into the report as "Burn".
//
// Pictures: the flame iFlm (iToolFlame: 1 hidden, 2 lit, 3 snuffed, 4 the pop, 5 strong) and the
// lighter's wand (assets/tools/Igniter.svg, `Wand`, its nozzle 30 above the touch).

#include "panel/tools/iHandTool.h"

#include <QPointer>

class Clip;
class iBase;
class iToolFlame;

class iIgniter : public iHandTool {
public:
    /// Flame sound volume while the igniter moves.
    static constexpr double kVolume = 0.6;
    /// The object tested lies this far above the touch.
    static constexpr double kReach = 20;

    /// `flame` and `wand` are the panel's pictures.
    iIgniter(iLab& lab, iToolFlame& flame, Clip& wand);
    ~iIgniter() override;

    /// Touch-begin on the igniter's button: the bench's igniter mode toggles; on, the flame is
    /// lit at the touch and belongs to it; off, a flame in use is snuffed (its finger keeps it).
    void d_ign(const PointerEvent& e);
    /// The vessel's answers while it is held in the flame.
    void iBlastIgn();
    void iMoreIgn();
    void iStopIgn();

    bool iIgning = false; ///< the flame is on an object
    QPointer<iBase> IgnObj; ///< the last object in the flame
    /// The flame point (iIgnTX, iIgnTY): the touch.
    QPointF point() const;
    /// The looping flame sound's handle, 0 when silent.
    int sound() const { return mSound; }

private:
    void onMove(const PointerEvent& e) override;
    void onFrame() override;
    void onEnd(const PointerEvent& e) override;
    void place(QPointF touch);
    void leave();
    void stopSound();

    iToolFlame& mFlame;
    Clip& mWand;
    int mSound = 0;
};
