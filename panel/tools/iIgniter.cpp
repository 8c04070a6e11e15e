/*
 * Carries a flame over the bench: d_ign() lights it and takes the touch, onMove() shifts flame,
 * wand and sound, and onFrame() tests each tick what lies at the flame and heats it. The object's
 * answers, iBlastIgn(), iMoreIgn() and iStopIgn(), only change the flame's page and, for the last,
 * the sound and the igniter mode. The touch keeps the tool until onEnd() hides it.
 */
#include "panel/tools/iIgniter.h"

#include "apparatus/iHeater.h"
#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "panel/tools/iToolFlame.h"
#include "report/ActionType.h"

iIgniter::iIgniter(iLab& lab, iToolFlame& flame, Clip& wand)
    : iHandTool(lab)
    , mFlame(flame)
    , mWand(wand)
{
    mWand.setVisible(false);
}

iIgniter::~iIgniter()
{
    stopSound();
}

QPointF iIgniter::point() const
{
    return mFlame.touch();
}

void iIgniter::place(QPointF touch)
{
    mFlame.setTouch(touch);
    mWand.setPos(touch);
}

void iIgniter::d_ign(const PointerEvent& e)
{
    mLab.setIgn(!mLab.iIgn());
    if (!mLab.iIgn()) {
        // A second finger on the button puts the flame out; the first still holds the lighter.
        if (inUse())
            iStopIgn();
        return;
    }
    place(e.pos);
    mLab.playSound("inmPreIgn");
    mFlame.gotoAndStop(iToolFlame::Lit);
    mWand.setVisible(true);
    take(e);
    // A loop still playing must stop before its handle is overwritten, or nothing could stop it
    // later.
    stopSound();
    mSound = mLab.playSound("inmFlame", kVolume, (e.pos.x() - 512) / 512, true);
    followFrames(true);
}

void iIgniter::onMove(const PointerEvent& e)
{
    place(e.pos);
    if (mSound)
        mLab.setSoundVolumePan(mSound, kVolume, (e.pos.x() - 512) / 512);
}

void iIgniter::onFrame()
{
    // Scene y grows downward: a touch at y 300 tests y 280.
    const QPointF p = point() - QPointF(0, kReach);
    iBase* hit = mLab.iHitToolPointHeat(p.x(), p.y());
    if (!hit) {
        if (iIgning) {
            iIgning = false;
            mFlame.gotoAndStop(iToolFlame::Lit);
            leave();
        }
        return;
    }
    // Worked out before leave() clears IgnObj: staying on one object records it once, while
    // sliding straight from one to another records the second too.
    const bool fresh = !iIgning || hit != IgnObj;
    if (hit != IgnObj)
        leave();
    IgnObj = hit;
    iIgning = true;
    if (fresh)
        mLab.record(ActionType::BURN, hit->iUID);
    // A vessel may burst in the flame and go with the call: the pointer guards what follows.
    if (auto* v = qobject_cast<iDevice*>(hit))
        v->iDoIgn(true);
    else if (auto* h = qobject_cast<iHeater*>(hit))
        h->iDoIgn(true);
}

// IgnObj may be null here, at a first contact or once the object is destroyed; the cast then gives
// null and the reset is skipped.
void iIgniter::leave()
{
    // A vessel that popped may pop again at the igniter's next visit.
    if (auto* v = qobject_cast<iDevice*>(IgnObj.data()))
        v->iBlasted = false;
    IgnObj = nullptr;
}

void iIgniter::onEnd(const PointerEvent&)
{
    stopSound();
    mFlame.gotoAndStop(iToolFlame::Hidden);
    mWand.setVisible(false);
    mLab.setIgn(false);
    iIgning = false;
    leave();
}

void iIgniter::iBlastIgn()
{
    if (mFlame.page() == iToolFlame::Lit)
        mFlame.gotoAndStop(iToolFlame::Pop);
}

void iIgniter::iMoreIgn()
{
    if (mFlame.page() == iToolFlame::Lit)
        mFlame.gotoAndStop(iToolFlame::Strong);
}

void iIgniter::iStopIgn()
{
    mLab.setIgn(false);
    stopSound();
    // A hidden flame stays hidden, and a repeated answer does not send a snuffed one to its page
    // again.
    if (mFlame.page() != iToolFlame::Snuffed && mFlame.page() != iToolFlame::Hidden)
        mFlame.gotoAndStop(iToolFlame::Snuffed);
}

void iIgniter::stopSound()
{
    if (mSound)
        mLab.stopSound(mSound);
    mSound = 0;
}
