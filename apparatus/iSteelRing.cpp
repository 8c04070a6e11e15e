/*
 * Builds a sliding clamp inside a stand's body and lets one pointer at a time drag it along the
 * rod. A press on the clamp records the grab offset and starts listening to the pointer router;
 * each move then sets a clamped height and has the stand reposition what it holds through
 * iDragLink. Any other event of that pointer ends the drag through stop, which drops the listener
 * and the selection. The sharp and blurred pictures are kept on the same frame, so either look can
 * fade into the other.
 */
#include "apparatus/iSteelRing.h"

#include "apparatus/iHeater.h"
#include "apparatus/iStructure.h"
#include "bench/iLab.h"
#include "core/cHeater.h"
#include "platform/qt/ArtCache.h"

#include <algorithm>

namespace {

const QString kFile = QStringLiteral("apparatus/SteelRing.svg");

} // namespace

iSteelRing::iSteelRing(iLab& lab, iStructure& stand, Clip* body)
    : iBase(lab, stand.iName + "_ring", stand.cDv)
    , iStr(&stand)
    , mBody(body)
{
    // It lives inside the stand's body, which is drawn at the screen factor already.
    setScale(1);
    setParentItem(body);
    iType = "SteelRing";
    iGenr = "SteelRing";
    iUID = stand.iUID;
    ArtCache& art = this->art();
    // Its own bounds are where a carried vessel is taken in (the bench's ring hit test).
    QRectF hold = art.bounds(kFile, QStringLiteral("iSr"));
    if (hold.isEmpty())
        hold = QRectF(52, -34, 96, 50);
    setArea(hold);
    mRing = new Clip(this);
    mRing->setFrameArt(kFile, QStringLiteral("Ring_"));
    // Both looks need a frame of their own, since setLook picks frame 1 or 2 even when the art is
    // absent.
    if (mRing->totalFrames() < 2) {
        mRing->setFrameCount(2);
        mRing->setFallback(QRectF(-10, -4, 150, 8), QColor(150, 160, 168), QColor(40, 46, 52));
    }
    addPart(QStringLiteral("Ring"), mRing);
    mBlurs = new Clip(this);
    mBlurs->setFrameArt(kFile, QStringLiteral("Ring_"));
    mBlurs->setBlur(3);
    mBlurs->setOpacity(0);
    mBlurs->setVisible(false);
    addPart(QStringLiteral("Blurs"), mBlurs);
    QRectF press = art.bounds(kFile, QStringLiteral("iHitRing"));
    if (press.isEmpty())
        press = QRectF(-26, -14, 84, 28);
    mPress = new Clip(this);
    mPress->setArea(press);
    mPress->setZValue(1);
    addPart(QStringLiteral("iHitRing"), mPress);
    setLook(1);
    setPos(kX, kStart);
}

iSteelRing::~iSteelRing()
{
    // The listener captures this, so it must not outlive a ring destroyed in mid-drag.
    if (mListen)
        iLabs->pointer().unlisten(mListen);
}

void iSteelRing::iConnect()
{
    iLabs->pointer().onBegin(mPress, [this](const PointerEvent& e) { onPress(e); });
}

void iSteelRing::setLook(int look)
{
    mLook = look == 2 ? 2 : 1;
    mRing->gotoAndStop(mLook);
    mBlurs->gotoAndStop(mLook);
}

void iSteelRing::setHeight(double y)
{
    // A NaN would pass through clamp unchanged, so a non-finite height leaves the ring where it
    // is.
    if (!std::isfinite(y))
        return;
    setY(std::clamp(y, kTop, kBottom));
}

void iSteelRing::takeLook(double blur, double brightness)
{
    mRing->setOpacity(1 - blur);
    mRing->setBrightness(brightness);
    mBlurs->setOpacity(blur);
    mBlurs->setBrightness(brightness);
    mBlurs->setVisible(blur > 0);
}

int iSteelRing::previewHeat() const
{
    const iHeater* burner = iStr ? iStr->burnerIn(0) : nullptr;
    if (!burner)
        return 0;
    // Both heights are in the stand's units: at -200 the distance is 10 + 200 - 163 = 47 above the
    // hottest point, at -130 it is -23, below it.
    return cHeater::flameAt(burner->MaxCap, iStructure::kBaseDy - height() - iHeater::kHotGap);
}

double iSteelRing::bodyY(QPointF scenePoint) const
{
    return mBody->mapFromScene(scenePoint).y();
}

// --- moving it up and down the rod
// ----------------------------------------------------------------

void iSteelRing::onPress(const PointerEvent& e)
{
    if (!iLife || !iStr || !iStr->iLife || mPointer >= 0)
        return;
    mPointer = e.id;
    // Keeps the ring from jumping to the finger: pressed at -190 with the ring at -200, the offset
    // is -10, and a move to -220 gives -230.
    mGrab = y() - bodyY(e.pos);
    iMove = true;
    iLabs->setSelected(this);
    if (!mListen)
        mListen = iLabs->pointer().listen([this](const PointerEvent& ev) { onPointer(ev); });
}

void iSteelRing::onPointer(const PointerEvent& e)
{
    if (e.id != mPointer || e.phase == PointerEvent::Begin)
        return;
    if (e.phase == PointerEvent::Move) {
        setHeight(bodyY(e.pos) + mGrab);
        iStr->iDragLink();
        return;
    }
    if (iLabs->iSelected() == this)
        iLabs->cancelAll();
    stop();
    iStr->iDragLink();
}

void iSteelRing::stop()
{
    if (mListen)
        iLabs->pointer().unlisten(mListen);
    // Zero lets the next press listen again and keeps the destructor from unlistening twice.
    mListen = 0;
    mPointer = -1;
    iMove = false;
    if (iLabs->iSelected() == this)
        iLabs->cancelAll();
}
