/*
 * Runs the cold spray from a press on its button until the finger lifts. The press toggles the
 * bench's mode and either starts can, spray and sound or closes the valve; moves shift the
 * pictures and the sound's pan. Cooling is done by the frame step, not by moves, so a finger held
 * still goes on cooling.
 */
#include "panel/tools/iFreezer.h"

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "panel/tools/iToolFlame.h"
#include "report/ActionType.h"

iFreezer::iFreezer(iLab& lab, iToolFlame& spray, Clip& can)
    : iHandTool(lab)
    , mSpray(spray)
    , mCan(can)
{
    mCan.setVisible(false);
}

iFreezer::~iFreezer()
{
    if (mSound)
        mLab.stopSound(mSound);
}

QPointF iFreezer::point() const
{
    return mSpray.touch();
}

void iFreezer::place(QPointF touch)
{
    mSpray.setTouch(touch);
    mCan.setPos(touch);
}

void iFreezer::d_frz(const PointerEvent& e)
{
    mLab.setFrz(!mLab.iFrz());
    if (!mLab.iFrz()) {
        if (inUse())
            stopSpray();
        return;
    }
    place(e.pos);
    take(e);
    mLab.playSound("inmFrz");
    mSpray.gotoAndStop(iToolFlame::Lit);
    mCan.setVisible(true);
    // The handle is overwritten next; a sound still running under it could no longer be stopped.
    if (mSound)
        mLab.stopSound(mSound);
    // The pan is 0 at x 512 and 0.5 at x 768.
    mSound = mLab.playSound("inmFreeze", 1, (e.pos.x() - 512) / 512, true);
    followFrames(true);
}

void iFreezer::onMove(const PointerEvent& e)
{
    place(e.pos);
    if (mSound)
        mLab.setSoundVolumePan(mSound, 1, (e.pos.x() - 512) / 512);
}

void iFreezer::onFrame()
{
    const QPointF p = point();
    auto* v = qobject_cast<iDevice*>(mLab.iHitToolPoint(p.x(), p.y()));
    if (!v) {
        iFrzing = false;
        return;
    }
    // Compared before both fields change: staying on a vessel adds no entry, coming back from the
    // empty bench does.
    if (!iFrzing || v != FrzObj)
        mLab.record(ActionType::FREEZE, v->iBase::iUID);
    iFrzing = true;
    FrzObj = v;
    v->iDoFrz(true);
}

void iFreezer::stopSpray()
{
    // The valve closes: no sound, no spray, nothing cooled; the can stays in the hand.
    if (mSound)
        mLab.stopSound(mSound);
    mSound = 0;
    mSpray.gotoAndStop(iToolFlame::Hidden);
    followFrames(false);
    iFrzing = false;
}

void iFreezer::onEnd(const PointerEvent&)
{
    stopSpray();
    mCan.setVisible(false);
    mLab.setFrz(false);
    FrzObj = nullptr;
}
