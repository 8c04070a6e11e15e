// Carrying the vessel: the touch that takes it, the drag and its threshold, the hover over a pour
// target and its arming, setting down into a holder or onto the bench, and leaving a holder.

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "chemdb/cVesselType.h"
#include "core/cDevice.h"

#include <cmath>

// Turns one touch into a tap, a carry, a pour or a placement in a holder. onTouchBegin only notes
// the touch; the next iProg calls iDrag, which makes the vessel follow the pointer, and onPointer
// then handles moves and the end. While it moves, hoverTest arms the vessel underneath, and on
// release iStopDrag lets iTestHit choose between pouring, a holder and the bench. iTID names the
// carrying touch, mPendingDrag the wait for the first frame, and iMove tells a drag from a tap.
void iDevice::startListening()
{
    // Both onTouchBegin and iDrag come here for one touch; a token other than 0 keeps the second
    // call from registering twice.
    if (!mListen)
        mListen = iLabs->pointer().listen([this](const PointerEvent& e) { onPointer(e); });
}

void iDevice::stopListening()
{
    if (mListen)
        iLabs->pointer().unlisten(mListen);
    mListen = 0;
}

void iDevice::onTouchBegin(const PointerEvent& e)
{
    // A second finger on a vessel already carried, or on debris, changes nothing.
    if (!iLife || iTID >= 0 || mPendingDrag)
        return;
    iTID = e.id;
    mPendingId = e.id;
    mPendingDrag = true;
    mDragStart = e.pos;
    iLabs->cancelAll();
    startListening();
}

void iDevice::iPickUp(QPointF at, int touchId)
{
    // The finger holds the vessel by its middle, not by its foot.
    setPos(at + QPointF(0, mTouch->boundingRect().height() / 2));
    changeScale(y());
    iDrag(touchId >= 0 ? touchId : PointerRouter::kMouseId);
}

void iDevice::iDrag(int touchId)
{
    mPendingDrag = false;
    if (!iLife)
        return;
    PointerRouter& r = iLabs->pointer();
    iTID = touchId;
    // A vessel on its first carry counts as moving at once, without the threshold.
    if (iFirst)
        iMove = true;
    startListening();
    if (iLabs->iSelected() == this)
        iLabs->cancelAll();
    // The link is cut before iPutDown runs, so the pourer is kept in a local pointer for the two
    // calls after it.
    if (iDevice* pourer = leakMeObj) {
        leakMeObj = nullptr;
        pourer->iPutDown();
        pourer->leakToObj = nullptr;
    }
    if (leakToObj && leakToObj->leakMeObj == this)
        leakToObj->leakMeObj = nullptr;
    leakToObj = nullptr;
    iLabs->iDrag = true;
    if (!r.isDown(touchId)) {
        // The touch ended before the drag could start: nothing may stay carried.
        iTID = -1;
        // A first carry still needs the full ending, which places or deletes the vessel; otherwise
        // nothing has moved and dropping the listener is enough.
        if (iMove)
            iStopDrag();
        else
            stopListening();
        iLabs->iDrag = false;
        return;
    }
    // Measured anew here, so movement between the press and this frame does not count toward the
    // threshold.
    mDragStart = r.position(touchId);
    r.follow(touchId, this);
}

void iDevice::onPointer(const PointerEvent& e)
{
    if (e.id != iTID || !iLife)
        return;
    if (e.phase == PointerEvent::Begin)
        return;
    if (e.phase == PointerEvent::Move) {
        if (mPendingDrag)
            return;
        const QPointF d = e.pos - mDragStart;
        // The limit itself is still a tap: a move of (6, 8) is exactly 10 and does nothing.
        if (!iMove && std::hypot(d.x(), d.y()) <= kDragThreshold)
            return;
        if (iPouring)
            iPutDownQuick();
        if (!iMove) {
            if (!iFirst && (iPans->page() == 2 || iPans->page() == 3))
                iPans->doblack2(0);
            // Left only now that the drag is real, so a tap on a held vessel leaves it in its
            // holder.
            if (iIsLink)
                leaveHolder();
            iPans->closeAms();
            if (!has(kRests)) {
                isLeging = true;
                mSinking = false;
                mLiftTarget = -10;
            }
            iMove = true;
        }
        iD->setX(0);
        changeScale(y());
        hoverTest();
        return;
    }
    // End of the adopted touch.
    iTID = -1;
    // The touch ended before iProg could start the drag; clearing the flag keeps iDrag from
    // running for a finger that is gone.
    if (mPendingDrag) {
        mPendingDrag = false;
        iLabs->iDrag = false;
    }
    if (!iMove) {
        iLabs->pointer().unfollow(this);
        stopListening();
        iLabs->iDrag = false;
        // A tap selects the vessel unless one of these tools is in use.
        if (!iLabs->iIgn() && !iLabs->iFrz() && !iLabs->ipH && !iLabs->iIsTube && !iLabs->iGr)
            iLabs->setSelected(this);
        return;
    }
    iStopDrag();
}

void iDevice::hoverTest()
{
    const iLab::DevHit hit = iLabs->iHitDev(this);
    auto* target = hit.kind == iLab::DevHit::Vessel ? qobject_cast<iDevice*>(hit.obj) : nullptr;
    if (target) {
        // The old target is disarmed before the new one starts counting, so moving across two
        // vessels does not leave both armed.
        if (iPotObj && iPotObj != target)
            iPotObj->iStopFlash();
        target->iFlash();
        iPotObj = target;
    } else {
        if (iPotObj)
            iPotObj->iStopFlash();
        iPotObj = nullptr;
    }
}

void iDevice::iStopDrag()
{
    iPans->closeAms();
    iLabs->pointer().unfollow(this);
    stopListening();
    // Has to run before the sinking below, which depends on whether it started a pour or put the
    // vessel in a holder.
    iTestHit();
    if (iMove && !iPouring && !has(kRests)) {
        mLiftTarget = 0;
        mSinking = true;
        if (!iIsLink)
            iLabs->playSound("inmDrop", iValue, iValueX);
    }
    iMove = false;
    if (auto m = mModel.lock())
        m->cMix(false);
    if (iFirst) {
        iPans->iReset();
        // A new vessel let go above y 300 is thrown away: 299 deletes, 300 keeps.
        if (y() < 300) {
            iDelete(true);
            // iDelete resets this flag only while iMove is set, and that was cleared above.
            iLabs->iDrag = false;
            return;
        }
        iFirst = false;
    }
    iLabs->iSortDepth();
    iLabs->iDrag = false;
}

void iDevice::iTestHit()
{
    const iLab::DevHit hit = iLabs->iHitDev(this);
    if (hit.kind == iLab::DevHit::None) {
        if (iPotObj)
            iPotObj->iStopFlash();
        iPotObj = nullptr;
        return;
    }
    // A pour candidate wins over a holder: even if it is not armed yet, the vessel is not linked
    // in this call.
    if (iPotObj) {
        iDevice* t = iPotObj;
        if (t->iReadytoPour && iEffect != "Ele" && t->iEffect != "Ele") {
            iMoveTo(t);
        } else {
            t->iStopFlash();
        }
        iPotObj = nullptr;
        return;
    }
    switch (hit.kind) {
    case iLab::DevHit::Stand:
        iLabs->iLink(hit.obj, this, 1);
        break;
    case iLab::DevHit::Ring:
        iLabs->iLink(hit.obj, this, 2);
        iShadow->setVisible(false);
        break;
    case iLab::DevHit::TripodTop:
        iLabs->iLink(hit.obj, this, 2);
        iShadow->setVisible(isSmall);
        break;
    default:
        break;
    }
}

void iDevice::iSetDown()
{
    iPutDownQuick();
    iMove = false;
    iFirst = false;
    // Without a holder such a vessel stays drawn lifted, and its body is put there at once instead
    // of by stepLift.
    if (has(kDrains) && !iIsLink) {
        isLeging = true;
        mLiftTarget = -10;
        iD->setY(-10);
    }
}

void iDevice::leaveHolder()
{
    if (!iLink) {
        iIsLink = false;
        return;
    }
    iIsLink = false;
    iShadow->setVisible(iLife);
    iBase* holder = iLink;
    // The links are cleared before the holder is told, so a call back into leaveHolder ends in the
    // branch above.
    iLink = nullptr;
    iLinked.clear();
    holder->iDisLink(this);
}

// --- arming -------------------------------------------------------------------------------------

void iDevice::iFlash()
{
    // hoverTest calls this on each move over the target; returning here keeps the count from
    // starting over.
    if (mFlashing || iReadytoPour)
        return;
    mFlashing = true;
    flashtime = -5;
}

void iDevice::iStopFlash()
{
    mFlashing = false;
    flashtime = -5;
    iReadytoPour = false;
    setRTP(false);
}

void iDevice::setRTP(bool on)
{
    iRTP->setVisible(on);
    if (on)
        iRTP->gotoAndPlay(2);
    else
        iRTP->gotoAndStop(1);
}
