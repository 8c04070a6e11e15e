/*
 * Builds apparatus views from catalogue artwork, fits their look and sound to their place on the
 * bench, and runs a carry by a single pointer. A carry starts in beginCarry, which makes the
 * router move the view and report pointer events to onPointer. From there subclasses get carryMove
 * and carryEnd. While mCarrier is not -1 a carry is running, and dropCarry is what resets it, both
 * at a normal end and on removal.
 */
#include "apparatus/iApparatus.h"

#include "bench/ArtFile.h"
#include "bench/cDepthLook.h"
#include "bench/iLab.h"
#include "chemdb/cVesselType.h"
#include "core/cBuild.h"
#include "core/cDomain.h"
#include "core/cObject.h"
#include "platform/qt/ArtCache.h"
#include "report/ActionType.h"
#include "settings/iLoc.h"

#include <cmath>

iApparatus::iApparatus(
    iLab& lab, const std::string& name, std::shared_ptr<cObject> model, std::string_view kind)
    : iBase(lab, name, std::move(model))
    , mRow(apparatusKind(kind))
{
    mFile = catalogueArt(mRow);
    if (cDv)
        iType = cDv->cType;
    // Without a catalogue row the number comes from the count kept under the type itself.
    const std::string key = mRow ? std::string(mRow->counterKey()) : iType;
    iUID = displayStem(mRow, iType, iLoc::LG) + std::to_string(lab.iRolling()[key]);
}

iApparatus::~iApparatus()
{
    // The listener captures this object, so it must not outlive it.
    if (mListen)
        iLabs->pointer().unlisten(mListen);
}

Clip* iApparatus::makePart(Clip* parent, const QString& id, double z)
{
    auto* c = new Clip(parent);
    c->setArt(mFile, id);
    c->setZValue(z);
    parent->addPart(id, c);
    return c;
}

Clip* iApparatus::makeFrames(Clip* parent, const QString& prefix, double z)
{
    auto* c = new Clip(parent);
    c->setFrameArt(mFile, prefix);
    // Artwork without such frames still yields one frame, so the stop on frame 1 below has a
    // target.
    if (c->totalFrames() < 1)
        c->setFrameCount(1);
    c->gotoAndStop(1);
    c->setZValue(z);
    parent->addPart(prefix, c);
    return c;
}

Clip* iApparatus::makeArea(Clip* parent, const QString& id, const QRectF& fallback)
{
    QRectF r = art().bounds(mFile, id);
    if (r.isEmpty())
        r = fallback;
    auto* c = new Clip(parent);
    c->setArea(r);
    parent->addPart(id, c);
    return c;
}

void iApparatus::setBodies(Clip* scaled, Clip* sharp, Clip* blurred)
{
    mScaled = scaled;
    mSharp = sharp;
    mBlurred = blurred;
}

void iApparatus::changeScale(double y)
{
    // The height comes from the argument but x from the current position, so x has to be up to
    // date before the call.
    const cDepthLook look = cDepthLook::ofApparatus(x(), y);
    mScale = look.scale;
    mBlurAmount = look.blur;
    if (mScaled)
        mScaled->setScale(look.scale);
    for (Clip* c : { mSharp, mBlurred })
        if (c)
            c->setBrightness(look.brightness);
    // The two opacities add up to 1: a blur of 0.25 shows the sharp body at 0.75 and the blurred
    // one at 0.25. At blur 0 the blurred body is hidden altogether.
    if (mSharp)
        mSharp->setOpacity(1 - look.blur);
    if (mBlurred) {
        mBlurred->setOpacity(look.blur);
        mBlurred->setVisible(look.blur > 0);
    }
    iValue = look.volume;
    iValueX = look.pan;
}

void iApparatus::play(const std::string& key, double volume)
{
    iLabs->playSound(key, volume * iValue, iValueX);
}

bool iApparatus::beginCarry(int pointerId, bool moving)
{
    PointerRouter& r = iLabs->pointer();
    // A second pointer cannot take over a running carry, and a pointer already up is refused
    // because its end event would not come to finish the carry.
    if (!iLife || mCarrier >= 0 || !r.isDown(pointerId))
        return false;
    mCarrier = pointerId;
    mPressAt = r.position(pointerId);
    mMoving = moving;
    if (!mListen)
        mListen = r.listen([this](const PointerEvent& e) { onPointer(e); });
    r.follow(pointerId, this);
    return true;
}

void iApparatus::dropCarry()
{
    PointerRouter& r = iLabs->pointer();
    r.unfollow(this);
    if (mListen)
        r.unlisten(mListen);
    mListen = 0;
    mCarrier = -1;
}

void iApparatus::onPointer(const PointerEvent& e)
{
    if (e.id != mCarrier || e.phase == PointerEvent::Begin)
        return;
    if (e.phase == PointerEvent::Move) {
        const QPointF d = e.pos - mPressAt;
        // The distance is measured from the press point, not from the last move: (6, 8) is exactly
        // 10 and still jitter, (8, 8) is about 11.3 and a drag. Once passed, the threshold is not
        // tested again in this carry.
        if (!mMoving && std::hypot(d.x(), d.y()) <= kDragThreshold)
            return;
        mMoving = true;
        if (iLife)
            carryMove(e);
        return;
    }
    // Any phase other than Begin and Move ends the carry. It is cleared first, so carryEnd may
    // start a new carry or remove the apparatus.
    dropCarry();
    if (iLife)
        carryEnd(e);
}

void iApparatus::closeDrawers()
{
    if (iPans->page() == 2 || iPans->page() == 3)
        iPans->doblack2(0);
}

void iApparatus::removeFromBench()
{
    // Read before dropCarry, which sets mCarrier back to -1.
    const bool carried = mCarrier >= 0;
    dropCarry();
    if (carried) {
        iLabs->iDrag = false;
        if (iFirst)
            iPans->iReset();
    }
    if (cDv)
        cBuild::remove(iLabs->cDm, *cDv);
    iLabs->record(ActionType::DELETE, iUID);
    iLabs->iDvNumSet(-1);
    iLife = false;
    iLabs->iRemove(this);
}
