// Pouring and stirring of the vessel view: the pouring lift beside and above a target, the pour
// handle and the tilt it sets, the flow of each frame into the target, a funnel draining through
// its filter, the pour stream and sound, ending the lift, and stirring by shaking.

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "chemdb/cVesselType.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"
#include "platform/qt/ArtCache.h"
#include "report/ActionType.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

/// The stream picture is drawn this long (units below the lip).
constexpr double kStreamLength = 140;
QColor rgb(std::uint32_t c)
{
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

} // namespace

// --- parts and input ----------------------------------------------------------------------------

void iDevice::buildPourParts()
{
    ArtCache& art = this->art();
    const QRectF hit = mHitObj ? mHitObj->boundingRect() : QRectF(-30, -90, 60, 90);
    const QRectF lip = art.bounds(mFile, QStringLiteral("iLip"));
    mLip = lip.isEmpty() ? QPointF(hit.left(), hit.top()) : lip.center();
    // The glass turns about a point on its wall below the lip, so that the lip swings out over
    // the target's mouth instead of dipping into it.
    mPivot = mLip + QPointF(0, std::min(40.0, -mLip.y() * 0.4));

    movLeakObj = new Clip(this);
    movLeakObj->setFrameArt(QStringLiteral("effects/PourStream.svg"), QStringLiteral("f"));
    if (movLeakObj->totalFrames() < 5) {
        movLeakObj->setFrameCount(5);
        movLeakObj->setFallback(QRectF(-2, 0, 4, kStreamLength), QColor(220, 235, 250, 200));
    }
    movLeakObj->setZValue(2);
    movLeakObj->setVisible(false);
    addPart(QStringLiteral("movLeakObj"), movLeakObj);
}

void iDevice::connectPour()
{
    iLabs->pointer().onBegin(btnPour, [this](const PointerEvent& e) { onHandle(e); });
}

void iDevice::onHandle(const PointerEvent& e)
{
    if (e.phase == PointerEvent::Begin) {
        if (!iLife || !iPouring || mLowering || !iPour->isVisible() || mHandleTID >= 0)
            return;
        mHandleTID = e.id;
        mHandleGrab = mHandle - mapFromScene(e.pos).y();
        // Taken again while the last drops of a let-go run out: the sound starts anew.
        if (iIsLeak && !mLeakSound)
            iIsLeak = false;
        if (!mHandleListen)
            mHandleListen = iLabs->pointer().listen([this](const PointerEvent& m) { onHandle(m); });
        return;
    }
    if (e.id != mHandleTID)
        return;
    if (e.phase == PointerEvent::Move) {
        setHandle(mHandleGrab + mapFromScene(e.pos).y());
        return;
    }
    // Let go: the handle eases back from the next frame on, and the touch that ends the pour
    // ends its sound; what still runs out while the glass rights itself runs out quietly.
    releaseHandle();
    iLabs->stopSound(mLeakSound);
    mLeakSound = 0;
}

void iDevice::releaseHandle()
{
    mHandleTID = -1;
    if (mHandleListen)
        iLabs->pointer().unlisten(mHandleListen);
    mHandleListen = 0;
}

void iDevice::setHandle(double pos)
{
    const double p = std::isfinite(pos) ? std::clamp(pos, kHandleMin, 0.0) : 0.0;
    if (p == mHandle)
        return;
    mHandle = p;
    btnPour->setY(p);
    applyTilt();
    iSubRefresh();
}

void iDevice::applyTilt()
{
    // Rotation and the depth look's scale both act about the body's origin (its foot); moving
    // the body by s * (P - R P) keeps the pivot P where it is while the glass turns.
    const double t = iTilt();
    const double s = iD->scale();
    const QPointF turned = QTransform().rotate(t).map(mPivot);
    const QPointF shift = (mPivot - turned) * s;
    iD->setRotation(t);
    iD->setPos(shift.x(), mBodyY + shift.y());
    // The moving highlight is cut to the glass only while the glass stands upright.
    mRef->setVisible(t == 0);
    iLb->setY(mBodyY - 130);
}

// --- the pouring lift -------------------------------------------------------------------------

void iDevice::iMoveTo(iDevice* target)
{
    if (!target || target == this || !iLife)
        return;
    leakToObj = target;
    target->leakMeObj = this;
    iPouring = true;
    iPouringReported = false;
    mLowering = false;
    // Any lift or set-down of the carry stops: from here the pour moves the body.
    isLeging = true;
    mSinking = false;
    mBodyY = iD->y();
    mHandle = 0;
    btnPour->setY(0);
    target->iStopFlash();
}

void iDevice::stepPour()
{
    if (iPouring && !mLowering) {
        iDevice* t = leakToObj;
        if (!t || !t->iLife) {
            // The target went (picked up, deleted, exploded): nothing may stay lifted. A finger
            // on the pourer itself ends the lift when it moves (iPutDownQuick) or lets go.
            if (iTID < 0)
                iPutDown();
        } else {
            if (!iPour->isVisible()) {
                mBodyY += 0.3 * (-160 - mBodyY);
                if (mBodyY <= -150) {
                    mBodyY = -150;
                    iPour->setVisible(true);
                }
            }
            const auto approach = [](double v, double goal) {
                if (std::abs(v - goal) < 5)
                    return goal;
                return v < goal ? v + 0.3 * (goal + 10 - v) : v - 0.3 * (v + 10 - goal);
            };
            const QPointF goal(t->x() + 80, t->y() + 5);
            if (pos() != goal) {
                setPos(approach(x(), goal.x()), approach(y(), goal.y()));
                changeScale(y());
            }
        }
    }
    if (mLowering) {
        mBodyY -= 0.3 * (mBodyY - 5);
        if (mBodyY >= 0) {
            mBodyY = 0;
            mLowering = false;
            iPouring = false;
            iPouringReported = false;
            isLeging = false;
            mHandle = 0;
            btnPour->setY(0);
            iD->setRotation(0);
            mRef->setVisible(true);
        }
    }
    // A handle let go eases back until the glass stands upright again.
    if (mHandleTID < 0 && mHandle < 0) {
        double h = mHandle + 0.3 * (4 - mHandle);
        if (h >= 0)
            h = 0;
        mHandle = h;
        btnPour->setY(h);
        iSubRefresh();
    }
    // Upright again with nothing left to pour, the vessel has no reason to hang over the
    // target: it goes back down beside it.
    if (iPouring && !mLowering && iPour->isVisible() && mHandleTID < 0 && mHandle == 0) {
        cGroup* g = group();
        if (!g || !(g->cGetTotalMVol() > 0))
            iPutDown();
    }
    if (iPouring || mLowering)
        applyTilt();
    if (!iPouring)
        iLb->setY(-130);
}

void iDevice::iPutDown()
{
    if (!iPouring || mLowering)
        return;
    iPour->setVisible(false);
    releaseHandle();
    stopLeak();
    if (leakToObj && leakToObj->leakMeObj == this)
        leakToObj->leakMeObj = nullptr;
    leakToObj = nullptr;
    mLowering = true;
}

void iDevice::iPutDownQuick()
{
    const bool lifted = iPouring;
    const double lift = mBodyY;
    iPour->setVisible(false);
    releaseHandle();
    stopLeak();
    iPouring = false;
    iPouringReported = false;
    mLowering = false;
    if (leakToObj && leakToObj->leakMeObj == this)
        leakToObj->leakMeObj = nullptr;
    leakToObj = nullptr;
    mHandle = 0;
    btnPour->setY(0);
    mBodyY = 0;
    mSinking = false;
    isLeging = false;
    mLiftTarget = 0;
    iD->setPos(0, 0);
    iD->setRotation(0);
    mRef->setVisible(true);
    iLb->setY(-130);
    // The vessel goes up by the body's lift, so the glass stays where it was seen.
    if (lifted && lift < 0)
        setY(y() + lift);
}

// --- the flow of one frame --------------------------------------------------------------------

bool iDevice::draining() const
{
    return has(kDrains) && !iPour->isVisible() && !iPouring && leakToObj;
}

void iDevice::iLeak()
{
    cGroup* g = group();
    auto model = device();
    if (g)
        g->cIsPour = iIsLeak;
    if (model)
        model->cIsLeak = iIsLeak;
    const bool drain = draining();
    const double rate = drain ? cTransfer::kDrainRate : cTransfer::pourRate(iTilt());
    if (!(rate > 0) || !leakToObj) {
        stopLeak();
        return;
    }
    iDevice* t = leakToObj;
    if (!drain && !iPouringReported) {
        iLabs->record(ActionType::POUR, iBase::iUID, t->iBase::iUID);
        iPouringReported = true;
    }
    if (g && g->cGetTotalMVol() > 0) {
        if (t->iLife) {
            iLeakTo(rate);
        } else {
            stopLeak();
            if (drain)
                leakToObj = nullptr;
            else
                iPutDown();
        }
    } else {
        stopLeak();
    }
}

void iDevice::iLeakTo(double volume)
{
    iDevice* t = leakToObj;
    cGroup* g = group();
    cGroup* tg = t ? t->group() : nullptr;
    if (iIsLid || !g || !tg || !(volume > 0)) {
        stopLeak();
        return;
    }
    const bool filter = draining();
    const cMatter* passed = cTransfer::pour(
        *g, *tg, volume, filter ? cTransfer::cPass::Filtered : cTransfer::cPass::NonGas);
    if (!passed) {
        stopLeak();
        return;
    }
    showStream(*passed, filter, volume);

    iPans->AmsShowVolume(t);

    const double volumeNow = cTransfer::pourRate(iTilt()) * iValue;
    if (!iIsLeak) {
        iIsLeak = true;
        const auto& last = g->cG().empty() ? nullptr : g->cG().back();
        const int state = last ? last->cState : 0;
        const char* key = state == 1     ? "inmSLeak"
            : (state == 2 || state == 4) ? "inmLeak"
                                         : nullptr;
        iLabs->stopSound(mLeakSound);
        mLeakSound = key ? iLabs->playSound(key, volumeNow, iValueX, true) : 0;
    } else {
        iLabs->setSoundVolumePan(mLeakSound, volumeNow, iValueX);
    }
}

void iDevice::showStream(const cMatter& p, bool drain, double volume)
{
    movLeakObj->gotoAndStop(std::clamp(p.cState + 1, 1, movLeakObj->totalFrames()));
    movLeakObj->setTint(rgb(p.cState == 4 ? p.cSoluColor : p.cColor), 0.75);
    // From the lip (a funnel drains from its stem's tip), straight down to the target's contents.
    const QPointF from = iD->mapToParent(drain ? QPointF(0, 0) : mLip);
    double to = from.y() + kStreamLength;
    if (iDevice* t = leakToObj) {
        const QRectF slot = t->slot();
        double fill = 0;
        if (auto tm = t->device(); tm && tm->cMt && tm->cVol > 0)
            fill = std::clamp(tm->cMt->cGetTotalMVol() / tm->cVol, 0.0, 1.0) * slot.height();
        to = mapFromItem(t->iD, QPointF(slot.center().x(), slot.bottom() - fill)).y();
    }
    const double s = iD->scale();
    const double length = std::clamp(to - from.y(), 10.0, 400.0);
    movLeakObj->setPos(from);
    // A steeper tilt pours a thicker stream (twice the drawn width at the full tilt).
    const double thick = 1 + std::clamp(volume / 0.8, 0.0, 1.0);
    movLeakObj->setTransform(QTransform::fromScale(s * thick, length / kStreamLength));
    movLeakObj->setVisible(true);
}

void iDevice::stopLeak()
{
    if (iIsLeak || mLeakSound) {
        iLabs->stopSound(mLeakSound);
        mLeakSound = 0;
    }
    iIsLeak = false;
    if (movLeakObj) {
        movLeakObj->gotoAndStop(1);
        movLeakObj->setVisible(false);
    }
}

void iDevice::endPour()
{
    stopLeak();
    releaseHandle();
}

// --- stirring by shaking ----------------------------------------------------------------------

void iDevice::iScanMix()
{
    auto model = device();
    if (std::abs(x() - pastx) > MixDistance || std::abs(y() - pasty) > MixDistance) {
        ++mixTime;
    } else {
        mixTime = 0;
        if (model)
            model->cMix(false);
    }
    if (mixTime > 3 && model)
        model->cMix(true);
    pastx = x();
    pasty = y();
}

void iDevice::stepPouring()
{
    stepPour();
    iLeak();
    if (iMove && iTID >= 0 && !iPouring) {
        iScanMix();
    } else {
        mixTime = 0;
        pastx = x();
        pasty = y();
    }
}
