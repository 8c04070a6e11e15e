#include "panel/tools/iDropperTool.h"

#include "apparatus/iDropper.h"
#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"

iDropperTool::iDropperTool(iLab& lab, QPointer<iBase>& dropper)
    : iHandTool(lab)
    , mDropper(dropper)
{
}

iDropper* iDropperTool::dropper() const
{
    return qobject_cast<iDropper*>(mDropper.data());
}

void iDropperTool::d_dr(const PointerEvent& e)
{
    iDropper* d = dropper();
    if (!d)
        return;
    // Taken again (by another finger, or while it still squeezes): it lets go of its vessel
    // first, its bulb at rest as the dose it holds.
    unpark();
    mLab.iDr = true;
    take(e);
    carry(e.pos);
    d->setVisible(true);
    followFrames(true);
}

void iDropperTool::carry(QPointF touch)
{
    if (iDropper* d = dropper())
        d->setPos(touch);
}

void iDropperTool::unpark()
{
    iDring = false;
    iDrObj = nullptr;
    iDropper* d = dropper();
    if (!d)
        return;
    d->iStop();
    // A held dose shows in the bulb at rest after its suck; an empty dropper's bulb is round.
    // (The bulb is drawn by the squeeze frames: it stays shown either way.)
    d->iAction->gotoAndStop(d->isSucked ? iDropper::kHolding : 1);
    d->iAction->setVisible(true);
}

void iDropperTool::onMove(const PointerEvent& e)
{
    iDropper* d = dropper();
    if (!d)
        return;
    d->setVisible(true);
    const QPointF p(e.pos.x(), e.pos.y() + kReach);
    // Parked, it stays while the finger works the bulb over the glass: a suck lifts the finger
    // above the body, into the mouth's area.
    if (iDring && iDrObj && iDrObj->iLife
        && ((iDrObj->iHitObj() && iDrObj->iHitObj()->hitBox(p))
            || (iDrObj->iHitObj2() && iDrObj->iHitObj2()->hitBox(p))))
        return;
    iBase* v = mLab.iHitToolPointDr(p.x(), p.y());
    if (v && v != iDrObj && iDring)
        unpark();
    if (v && !iDring) {
        iDring = true;
        iDrObj = v;
        // Over the mouth, where its drops fall into the glass.
        auto* dv = qobject_cast<iDevice*>(v);
        d->setPos(v->x() + (dv ? dv->iD->x() : 0), v->y() - kPark);
        d->iStart(v, touchId());
        return;
    }
    if (!v) {
        if (iDring)
            unpark();
        carry(e.pos);
    }
}

void iDropperTool::onFrame()
{
    // The vessel it is parked over may go (deleted, burst): the dropper comes back to the hand.
    if (iDring && (!iDrObj || !iDrObj->iLife)) {
        unpark();
        carry(mTouch);
    }
}

void iDropperTool::onEnd(const PointerEvent&)
{
    unpark();
    if (iDropper* d = dropper()) {
        d->setVisible(false);
        mLab.pointer().unfollow(d);
    }
    mLab.iDr = false;
}

void iDropperTool::iStopByExp()
{
    if (mLab.iDr)
        release();
}
