// The vessel view: its type's display name, its parts, the per-frame step, the depth look, and
// clearing and deleting. Carrying and holders are in iDeviceCarry.cpp, tool drops, lids,
// ignition and freezing in iDeviceTools.cpp, explosion and effects in iDeviceEffects.cpp,
// pouring and stirring in iDevicePour.cpp.

#include "bench/vessel/iDevice.h"
#include "bench/vessel/iLogBadge.h"

#include "bench/ArtFile.h"
#include "bench/cDepthLook.h"
#include "bench/iFactory.h"
#include "bench/iLab.h"
#include "bench/vessel/AirBubble.h"
#include "bench/vessel/Elephant.h"
#include "bench/vessel/cLayerLayout.h"
#include "bench/vessel/iLabel.h"
#include "bench/vessel/iPreSub.h"
#include "chemdb/cVesselType.h"
#include "core/cBuild.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "platform/qt/ArtCache.h"
#include "report/ActionType.h"
#include "settings/iLoc.h"

#include <cmath>

void iDevice::registerKind(iFactory& factory)
{
    // The maker returns null when the model is not a cDevice, so no view is made for it.
    factory.registerKind("iDevice",
        [](iLab& lab, const std::string& name, std::shared_ptr<cObject> model) -> iBase* {
            auto dev = std::dynamic_pointer_cast<cDevice>(model);
            return dev ? new iDevice(lab, name, dev) : nullptr;
        });
}

// The order matters: the type picks the catalogue row, the row gives the art file, and buildParts
// needs both. The layer layout comes last because it reads the slot and hangs its mask, bubbles
// and label on iCtn, iD and iLb.
iDevice::iDevice(iLab& lab, const std::string& name, const std::shared_ptr<cDevice>& model)
    : iBase(lab, name, model)
    , mModel(model)
{
    // 1. identity, both-way link, display name
    iSign = lab.nextSign();
    model->iDv = this;
    iType = model->cType;
    mRow = apparatusType("iDevice", iType);
    // The stem for the type is followed by the type's rolling number, so a stem "Beaker" and the
    // number 3 give "Beaker3".
    iBase::iUID = displayStem(mRow, iType, iLoc::LG) + std::to_string(lab.iRolling()[iType]);
    mFile = catalogueArt(mRow);
    // 2, 4, 6, 7: parts, frames of the type, touches only on the touch area and the handle
    buildParts();
    // 5. start lifted; a test tube starts resting
    if (iType == "TT") {
        isLeging = false;
    } else {
        // The body is put straight at its lift target, so stepLift has nothing to move at first.
        isLeging = true;
        mLiftTarget = -10;
        iD->setY(-10);
    }
    iSetLid(false);
    isSmall = has(kSmall);
    isSmallOpen = has(kNarrowMouth);
    // 8.
    iGenr = "Container";
    iLabs->iDvNumSet(1);
    mLayers = std::make_unique<cLayerLayout>(*this);
}

iDevice::~iDevice()
{
    // The model may already be gone, or linked to another view by now; only a link that still
    // points here is cut.
    if (auto m = mModel.lock(); m && m->iDv == this)
        m->iDv = nullptr;
    if (mListen)
        iLabs->pointer().unlisten(mListen);
    endPour();
}

bool iDevice::has(unsigned trait) const
{
    return mRow && mRow->has(trait);
}

std::shared_ptr<cDevice> iDevice::device() const
{
    return mModel.lock();
}

cGroup* iDevice::group() const
{
    // The lock ends on return, so the raw pointer holds only while something else keeps the model
    // alive. Null when the model is gone.
    auto m = mModel.lock();
    return m ? m->cMt.get() : nullptr;
}

Clip* iDevice::makePart(Clip* parent, const QString& id, double z)
{
    // The id names both the piece of art and the part under its parent; the parent item owns the
    // clip.
    auto* c = new Clip(parent);
    c->setArt(mFile, id);
    c->setZValue(z);
    parent->addPart(id, c);
    return c;
}

void iDevice::buildParts()
{
    ArtCache& art = this->art();
    // Without a catalogue row the sizes fall back to 60 by 90. All rectangles below have their
    // origin at the bottom centre of the vessel, with y negative upward.
    const double w = mRow ? mRow->w : 60, h = mRow ? mRow->h : 90;
    const bool hasArt = art.has(mFile, QStringLiteral("Device_2"));

    iShadow = makePart(this, QStringLiteral("iShadow"), -1);
    iShadow->setPos(0, 5);
    if (!hasArt)
        iShadow->setFallback(QRectF(-w / 2, -4, w, 8), QColor(0, 0, 0, 60));

    iD = new Clip(this);
    iD->setFlag(ItemHasNoContents, true);
    addPart(QStringLiteral("iD"), iD);
    // Inside iD the z values fix the painting order: back of the glass 0, contents 1, bubbles 1.5,
    // front 2, stream 3, Device_3 4, reflection 5, blur 6. The touch area at 8 and the lid
    // button's area at 9 lie over them all.
    mDev1 = makePart(iD, QStringLiteral("Device_1"), 0);

    // The contents slot: layers stack upward from its bottom centre; a full vessel is 85 high.
    mSlot = art.bounds(mFile, QStringLiteral("iSubInst"));
    // For 60 by 90 this is x from -26 to 26 and y from -81 to -3.
    if (mSlot.isEmpty())
        mSlot = QRectF(-w / 2 + 4, -h * 0.9, w - 8, h * 0.9 - 3);
    iCtn = new Clip(iD);
    iCtn->setFlag(ItemHasNoContents, true);
    iCtn->setZValue(1);
    iCtn->setPos(mSlot.center().x(), mSlot.bottom());
    iD->addPart(QStringLiteral("iCtn"), iCtn);
    PreSub = new iPreSub(*this);
    iD->addPart(QStringLiteral("PreSub"), PreSub);

    mDev2 = makePart(iD, QStringLiteral("Device_2"), 2);
    if (!hasArt)
        mDev2->setFallback(
            QRectF(-w / 2, -h, w, h), QColor(210, 235, 240, 70), QColor(90, 140, 155, 200));
    iLid = makePart(mDev2, QStringLiteral("iLid"), 1);
    iLid->setVisible(false);
    if (art.has(mFile, QStringLiteral("btnDelete"))) {
        makePart(iLid, QStringLiteral("btnDelete"), 1);
        // The drawn button is small; a finger needs 40 units. The area lies over the body's
        // touch area, so it takes presses only while the lid shows.
        // (40 units on the bench: the body's depth look scales it, changeScale keeps it so).
        auto* hit = new Clip(iD);
        mDeleteAt = art.bounds(mFile, QStringLiteral("btnDelete")).center();
        mDeleteHit = hit;
        constexpr double side = PointerRouter::kMinTarget;
        hit->setArea(QRectF(mDeleteAt.x() - side / 2, mDeleteAt.y() - side / 2, side, side));
        hit->setZValue(9);
        hit->setVisible(false);
        iD->addPart(QStringLiteral("btnDeleteHit"), hit);
        // Tied to the lid's own signal, so code that shows or hides the lid need not know about
        // the touch area.
        connect(iLid, &QGraphicsObject::visibleChanged, hit,
            [this, hit] { hit->setVisible(iLid->isVisible()); });
        iLabs->pointer().onBegin(hit, [this](const PointerEvent&) {
            if (!iLife || !iIsCap)
                return;
            // The model is not told here; the next iProg copies iIsLid into it.
            iIsLid = iIsCap = false;
            iLid->setVisible(false);
            iLid->gotoAndStop(1);
        });
    }
    iCapPic = makePart(mDev2, QStringLiteral("iCap"), 2);
    const QRectF tubeEnd = art.bounds(mFile, QStringLiteral("iTubeEnd"));
    mTubeEnd = tubeEnd.isEmpty() ? QPointF(0, -h - 14) : tubeEnd.center();

    buildEffectParts(w, h);

    mDev3 = makePart(iD, QStringLiteral("Device_3"), 4);
    if (art.has(mFile, QStringLiteral("Str"))) {
        iStr = makePart(iD, QStringLiteral("Str"), 4.5);
        iStr->setVisible(false);
    }
    mRef = makePart(iD, QStringLiteral("iRef"), 5);
    mRef->setMaskArt(mFile, QStringLiteral("iRefMask"));
    // Painted one right after the other: at rest each pair is copied as one picture.
    iShadow->setMergeNext(mDev1);
    mDev3->setMergeNext(mRef);
    Blurs = makePart(iD, QStringLiteral("Blurs"), 6);
    Blurs->setBlur(2.5);
    Blurs->setOpacity(0);
    iRTP = makePart(iD, QStringLiteral("iRTP"), 7);
    iRTP->setFrameCount(2);
    iRTP->setScript(2, [](Clip& c) { c.stop(); });
    iRTP->setVisible(false);

    // The touch area moves with the body; the hit areas stay with the view.
    QRectF hit = art.bounds(mFile, QStringLiteral("iHitObj"));
    if (hit.isEmpty())
        hit = QRectF(-w / 2, -h, w, h);
    QRectF hit2 = art.bounds(mFile, QStringLiteral("iHitObj2"));
    if (hit2.isEmpty())
        hit2 = QRectF(-w / 2 - 12, -h - 82, w + 24, 100);
    mTouch = new Clip(iD);
    mTouch->setArea(hit);
    mTouch->setZValue(8);
    iD->addPart(QStringLiteral("iHitObj"), mTouch);
    mHitObj = new Clip(this);
    mHitObj->setArea(hit);
    mHitObj2 = new Clip(this);
    mHitObj2->setArea(hit2);

    iExp = new Clip(this);
    iExp->setZValue(1);
    iExp->setFrameArt(QStringLiteral("effects/explosion.svg"), QStringLiteral("f"));
    // Two resting frames are needed, 14 and the last one, so art with fewer than 15 frames is
    // replaced by a plain shape over 40 frames.
    if (iExp->totalFrames() < 15) {
        iExp->setFrameCount(40);
        iExp->setFallback(
            QRectF(-w / 2, -6, w, 6), QColor(200, 225, 230, 150), QColor(120, 150, 160, 200));
    }
    // The shards come to rest at frame 14, the gas flash's at the last frame.
    iExp->setScript(14, [](Clip& c) { c.stop(); });
    iExp->setScript(iExp->totalFrames(), [](Clip& c) { c.stop(); });
    iExp->setVisible(false);
    addPart(QStringLiteral("iExp"), iExp);

    iPour = makePart(this, QStringLiteral("iPour"), 2);
    btnPour = makePart(iPour, QStringLiteral("btnPour"), 1);
    iPour->setVisible(false);
    buildPourParts();
    // The stream from the pouring lip: it tilts with the body and shows only while pouring.
    movLeak = makePart(iD, QStringLiteral("movLeak"), 3);
    movLeak->setVisible(false);
    iLb = new Clip(this);
    iLb->setFlag(ItemHasNoContents, true);
    iLb->setPos(-55, -130);
    iLb->setZValue(3);
    addPart(QStringLiteral("iLb"), iLb);
}

void iDevice::iConnect()
{
    PointerRouter& r = iLabs->pointer();
    r.onBegin(mTouch, [this](const PointerEvent& e) { onTouchBegin(e); });
    r.onRelease(mTouch, [this](const PointerEvent& e) { onToolDrop(e); });
    connectPour();
}

QPointF iDevice::tubeEnd() const
{
    // Mapped through iD, so the point follows the body's lift, depth scale and tilt as well as the
    // vessel's place.
    return iD->mapToScene(mTubeEnd);
}

double iDevice::lift() const
{
    return iD->y();
}

// --- per-frame step ---------------------------------------------------------------------------

void iDevice::showLogBadge(bool logged)
{
    if (!logged) {
        if (mLogBadge)
            mLogBadge->setVisible(false);
        return;
    }
    // This runs every frame, so the badge is made once, when first needed, and afterwards only
    // shown or hidden.
    if (!mLogBadge) {
        mLogBadge = new iLogBadge(iD);
        const QRectF hit = mTouch->boundingRect();
        mLogBadge->setPos(hit.right() - iLogBadge::kSize * 0.6, hit.top() - iLogBadge::kSize * 0.4);
    }
    mLogBadge->setVisible(true);
}

void iDevice::iProg()
{
    // Holds the model for the whole frame, so it cannot vanish between these steps.
    auto model = mModel.lock();
    if (iLife && model) {
        // The reflection slides against the vessel at half its distance: at x = 100 it stands at
        // -50.
        mRef->setX(-x() / 2);
        // With sCircle = 10 the layout runs on frames 1, 11, 21 and so on. Testing before use lets
        // a lowered sCircle take effect at once.
        if (iCircle >= static_cast<int>(iLabs->cDm.sCircle))
            iCircle = 0;
        model->cLid = iIsLid;
        if (iCircle == 0)
            mLayers->layout();
        ++iCircle;
        splashNew();
        mLayers->step();
        mLayers->label().iProg();
        showLogBadge(iLabs->iLogged(this));
        checkExplosion();
        // iLife is asked again, since a vessel that dies earlier in this frame must not go on
        // pouring.
        if (iLife)
            stepPouring();
    }
    // A dead vessel that is still exploding goes on, so its remaining clips are stepped.
    if (!iLife && !iIsExp)
        return;
    stepExtras();
    if (mPendingDrag && iLife)
        iDrag(mPendingId);
    // The count advances only while flashing and alive. Starting from -3 it reaches 0 on the third
    // frame, and the vessel is then ready to pour.
    if (mFlashing && iLife && ++flashtime >= 0) {
        mFlashing = false;
        iReadytoPour = true;
        setRTP(true);
    }
    stepLift();
    // Lifted, linked and pouring vessels set their own body position and are left alone. stepLift
    // comes first, so a vessel that lands in this frame is put on the bench in the same frame.
    if (isVisible() && !isLeging && !iIsLink && !iPouring) {
        iD->setPos(0, 0);
        iExp->setPos(0, 0);
    }
    if (!iIsLink || isSmall)
        iShadow->setPos(0, 5);
    // Written last, so a death during this frame reaches the model in the same frame.
    if (model)
        model->cLife = iLife;
}

void iDevice::stepLift()
{
    if (!isLeging || iPouring)
        return;
    const double y = iD->y();
    // Three units a frame, clamped so it cannot overshoot: from 0 to -10 it passes -3, -6, -9 and
    // stops at -10.
    if (y > mLiftTarget)
        iD->setY(std::max(mLiftTarget, y - 3));
    else if (y < mLiftTarget)
        iD->setY(std::min(mLiftTarget, y + 3));
    // Sinking ends only once the body is back at 0, so the lift target has to be brought there
    // too.
    if (mSinking && iD->y() >= 0) {
        mSinking = false;
        isLeging = false;
        iD->setY(0);
    }
}

// --- depth look ---------------------------------------------------------------------------------

void iDevice::changeScale(double y)
{
    // The depth comes from the y passed in, while x is the view's present one, so x must be set
    // before this is called.
    const cDepthLook look = cDepthLook::at(x(), y);
    mScale = look.scale;
    iD->setScale(look.scale);
    if (mDeleteHit) {
        // The area is a child of the scaled body, so it grows as the body shrinks: 40 units at
        // scale 0.8 become 50, which show as 40. The floor of 0.1 keeps the division away from
        // zero.
        const double side = PointerRouter::kMinTarget / std::max(0.1, mScale);
        mDeleteHit->setArea(QRectF(mDeleteAt.x() - side / 2, mDeleteAt.y() - side / 2, side, side));
    }
    iShadow->setScale(look.scale);
    for (Clip* c : { mDev1, mDev2, mDev3 })
        c->setBrightness(look.brightness);
    mBlur = look.blur;
    mCtnOpacity = look.contentsOpacity;
    // A cross-fade: with a blur of 0.3 the blurred picture shows at 0.3 and Device_1 and Device_3
    // at 0.7. Device_2 keeps its opacity.
    Blurs->setOpacity(mBlur);
    mDev1->setOpacity(1 - mBlur);
    mDev3->setOpacity(1 - mBlur);
    iCtn->setOpacity(mCtnOpacity);
    iValue = look.volume;
    iValueX = look.pan;
    // Needs mLayers, so this cannot be called before the constructor has finished.
    mLayers->airBubble().setVolumePan(iValue, iValueX);
    if (mFlameSound)
        iLabs->setSoundVolumePan(mFlameSound, iValue, iValueX);
}

// --- clearing and deleting ----------------------------------------------------------------------

void iDevice::iClear()
{
    // Only the model is emptied here; the layer views are left to the following layouts in iProg.
    if (auto m = mModel.lock())
        m->cClear();
    mLayers->airBubble().stop();
    iEffectClip->gotoAndStop(1);
    mEle->gotoAndStop(1);
    mEle->setVisible(false);
    iEffect.clear();
    endExtras(nullptr);
    iLabs->record(ActionType::CLEARSUB, iBase::iUID);
}

void iDevice::iSubRefresh()
{
    mLayers->refresh();
}

void iDevice::iRemove(const std::string& sign)
{
    auto it = iBox.find(sign);
    if (it == iBox.end())
        return;
    if (it->second) {
        // Hidden at once because deleteLater waits for the event loop; the clip stays valid for
        // code still running in it.
        it->second->setVisible(false);
        it->second->deleteLater();
    }
    // The sign stays, empty, so the layout never makes a layer for that portion again.
    it->second = nullptr;
}

void iDevice::iDelete(bool quiet)
{
    // Deleting twice (a popup press on debris being swept) does nothing more.
    if (!iLife && !iIsExp)
        return;
    // A quiet deletion makes only the sound and leaves no entry in the record.
    if (quiet)
        iLabs->playSound("inmDelete");
    else
        iLabs->record(ActionType::DELETE, iBase::iUID);
    // Together with iLife = false below, this makes the test at the top turn away a second call,
    // so the vessel is counted out only once.
    iIsExp = false;
    mLayers->removeAll();
    // The pointer and any pending drag are let go before the links are undone, so no later move
    // can carry a deleted vessel.
    iLabs->pointer().unfollow(this);
    stopListening();
    iTID = -1;
    mPendingDrag = false;
    if (iPotObj)
        iPotObj->iStopFlash();
    if (leakMeObj)
        leakMeObj->iPutDown();
    // The other vessel may have been linked to a third one since; its link is cleared only if it
    // still names this one.
    if (leakToObj && leakToObj->leakMeObj == this)
        leakToObj->leakMeObj = nullptr;
    leaveHolder();
    stopSounds();
    if (auto m = mModel.lock())
        cBuild::remove(iLabs->cDm, *m);
    iPans->closeAms();
    // Balances the count added in the constructor.
    iLabs->iDvNumSet(-1);
    iLife = false;
    // Members are still read and written after this call, so the view has to outlive it.
    iLabs->iRemove(this);
    // The lab's drag flag is shared by all vessels, so it is released only when this one was being
    // moved.
    if (iLabs->iDrag && iMove)
        iLabs->iDrag = false;
    iMove = false;
}
