#include "apparatus/iTube.h"

#include "bench/ArtFile.h"
#include "bench/iFactory.h"
#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "chemdb/cVesselType.h"
#include "core/cBuild.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cObject.h"
#include "platform/qt/ArtCache.h"
#include "settings/Window.h"

#include <cmath>
#include <numbers>

namespace {

/// Length of the body piece d in the artwork.
constexpr double kBodyArt = 100;
/// The hint's frame where the taken ring starts to close (1 starts the press hint).
constexpr int kHintTaken = 14;

} // namespace

void iTube::registerKind(iFactory& factory)
{
    factory.registerKind(
        "iTube", [](iLab& lab, const std::string& name, std::shared_ptr<cObject> model) -> iBase* {
            return model ? new iTube(lab, name, std::move(model)) : nullptr;
        });
}

iTube::iTube(iLab& lab, const std::string& name, std::shared_ptr<cObject> model)
    : iBase(lab, name, std::move(model))
{
    iType = cDv->cType;
    // "Tube" and its count in every language.
    iUID = "Tube" + std::to_string(lab.iRolling()["Tube"]);
    setFlag(ItemHasNoContents, true);
    buildParts();
    // Shown once its first end is on a vessel.
    setVisible(false);
}

iTube::~iTube()
{
    if (mListen)
        iLabs->pointer().unlisten(mListen);
}

void iTube::buildParts()
{
    const QString file = artFileOf("iTube");
    const bool drawn = art().has(file, QStringLiteral("d"));
    auto part = [&](Clip* parent, const QString& id, double z) {
        auto* c = new Clip(parent);
        c->setArt(file, id);
        c->setZValue(z);
        parent->addPart(id, c);
        return c;
    };
    d1 = part(this, QStringLiteral("d1"), 0);
    d3 = new Clip(this);
    d3->setFlag(ItemHasNoContents, true);
    d3->setZValue(1);
    addPart(QStringLiteral("d3"), d3);
    d = part(d3, QStringLiteral("d"), 0);
    y1 = part(this, QStringLiteral("y1"), 2);
    y2 = part(this, QStringLiteral("y2"), 2);
    d2 = part(this, QStringLiteral("d2"), 3);
    if (!drawn) {
        d->setFallback(QRectF(-4, -kBodyArt, 8, kBodyArt), QColor(165, 70, 58));
        d2->setFallback(QRectF(-6, -6, 12, 12), QColor(255, 255, 255, 160));
    }

    movDes = new Clip(this);
    movDes->setFrameArt(file, QStringLiteral("movDes"));
    if (movDes->totalFrames() < 15)
        movDes->setFrameCount(21);
    movDes->setZValue(4);
    addPart(QStringLiteral("movDes"), movDes);
    // 1 ... 13: the press hint, over and over; 14 ...: the taken hint closes and stops.
    movDes->setScript(13, [](Clip& c) { c.gotoAndPlay(2); });
    movDes->setScript(movDes->totalFrames(), [](Clip& c) { c.stop(); });
    movDes->gotoAndStop(1);
    mHint = new Clip(this);
    mHint->setArea(QRectF(-24, -24, 48, 48));
    mHint->setZValue(4);

    btnClose = part(this, QStringLiteral("btnClose"), 5);
    if (!drawn)
        btnClose->setFallback(QRectF(-8, -8, 16, 16), QColor(210, 80, 72));
    mCloseArea = new Clip(btnClose);
    mCloseArea->setArea(QRectF(-16, -16, 32, 32));
}

void iTube::iConnect()
{
    iLabs->pointer().onBegin(mCloseArea, [this](const PointerEvent&) {
        if (!iLife)
            return;
        iLabs->playSound("inmDelete");
        iDelete(true);
    });
}

double iTube::rotationFor(double dx, double dy, double previous)
{
    if (dx == 0 && dy == 0)
        return previous;
    // Up is 0 and the angle grows clockwise; from -90 (left) round to 270 (left again).
    double deg = std::atan2(dx, -dy) * 180 / std::numbers::pi;
    if (deg < -90)
        deg += 360;
    return deg;
}

// --- ends -----------------------------------------------------------------------------------

void iTube::iLinkTo1(iBase* vessel)
{
    if (auto* v = qobject_cast<iDevice*>(vessel))
        attach(v, false, false);
}

void iTube::iLinkTo2(iBase* vessel)
{
    if (auto* v = qobject_cast<iDevice*>(vessel))
        attach(v, true, false);
}

void iTube::attach(iDevice* v, bool second, bool quiet)
{
    if (!iLife || !v || !v->iLife || mComplete || (second ? !iDv1 || v == iDv1 : iDv1 != nullptr))
        return;
    if (!second) {
        iDv1 = v;
        v->iSetLid(true);
        mLid1 = true;
        followVessel(v);
        setVisible(true);
        if (!quiet) {
            // Waiting for the press that takes the free end.
            listenForPress(true);
            takePresses(true);
            movDes->gotoAndPlay(1);
        }
        layoutOne();
        iLabs->iSortDepth();
        return;
    }
    // Two vessels share one tube at most: their models are never linked twice.
    if (const auto m1 = iDv1->device(), m2 = v->device(); m1 && m2 && m1->cHasLink(*m2))
        return;
    d2->setVisible(false);
    iDv2 = v;
    mComplete = true;
    v->iSetLid(true);
    mLid2 = true;
    followVessel(v);
    mModel1 = iDv1->device();
    mModel2 = v->device();
    if (mModel1 && mModel2) {
        iDvId1 = mModel1->cLink(mModel2);
        iDvId2 = mModel2->cLink(mModel1);
        mLinked = true;
    }
    iLinking = false;
    mGrabId = -1;
    listenForPress(false);
    takePresses(false);
    // The press hint is done with: one that was still asking for the press goes at once, one
    // closing under the finger plays out.
    if (movDes->currentFrame() < kHintTaken)
        movDes->gotoAndStop(1);
    if (!quiet)
        iLabs->playSound("inmIr", v->iValue, v->iValueX);
    relayout();
    iLabs->iSortDepth();
}

void iTube::iLinkUp()
{
    auto* a = qobject_cast<iDevice*>(iLabs->iBox(iDvNm1));
    auto* b = qobject_cast<iDevice*>(iLabs->iBox(iDvNm2));
    const auto ma = a ? a->device() : nullptr;
    const auto mb = b ? b->device() : nullptr;
    if (!a || !b || a == b || !a->iLife || !b->iLife || !ma || !mb || ma->cHasLink(*mb)) {
        // Two tubes never join the same two vessels, and a tube never stands alone.
        iDelete(true);
        return;
    }
    attach(a, false, true);
    attach(b, true, true);
    movDes->gotoAndStop(1);
}

std::string iTube::iCodeEnd(int end) const
{
    if (end == 1)
        return iDv1 ? iDv1->iName : iDvNm1;
    if (mComplete)
        return iDv2 ? iDv2->iName : std::string();
    // Kept from a code until iLinkUp joins them; a tube waiting for its free end has none.
    return iDv1 ? std::string() : iDvNm2;
}

void iTube::iSetCodeEnds(const std::string& first, const std::string& second)
{
    iDvNm1 = first;
    iDvNm2 = second;
}

// --- pressing, dragging and letting go of the free end ----------------------------------------

void iTube::listenForPress(bool on)
{
    PointerRouter& r = iLabs->pointer();
    if (on && !mListen)
        mListen = r.listen([this](const PointerEvent& e) { onPointer(e); });
    else if (!on && mListen) {
        r.unlisten(mListen);
        mListen = 0;
    }
}

void iTube::takePresses(bool on)
{
    if (on == mTaking)
        return;
    mTaking = on;
    PointerRouter& r = iLabs->pointer();
    // The tube's own parts take the press before whatever lies under them on the bench.
    for (Clip* c : { d, y2, d2, mHint }) {
        if (on)
            r.onBegin(c, [this](const PointerEvent& e) { grab(e); });
        else
            r.forget(c);
    }
}

void iTube::grab(const PointerEvent& e)
{
    if (!iLife || mComplete || iLinking || !iDv1)
        return;
    iLinking = true;
    mGrabId = e.id;
    iLabs->iDoLink = 2;
    iLabs->iTheLink = this;
    iLabs->iDoLink1 = iDv1.data();
    movDes->gotoAndPlay(kHintTaken);
    relayout();
}

void iTube::onPointer(const PointerEvent& e)
{
    if (!iLife || mComplete)
        return;
    if (e.phase == PointerEvent::Begin) {
        // The press that took the free end, or a second finger while one holds it.
        if (iLinking)
            return;
        // Any other press gives the tube up.
        iLabs->iDoLink = 0;
        iDelete(true);
        return;
    }
    if (e.id != mGrabId)
        return;
    if (e.phase == PointerEvent::Move)
        relayout();
    else
        springBack();
}

void iTube::springBack()
{
    // Let go away from a vessel that could take it (the vessel's release handler ran first).
    iLinking = false;
    mGrabId = -1;
    movDes->gotoAndPlay(1);
    layoutOne();
    iLabs->iDoLink = 0;
}

// --- layout -----------------------------------------------------------------------------------

void iTube::followVessel(iDevice* v)
{
    // The ends stay on the mouths whenever a vessel moves, lifts, tilts or changes its depth
    // look, not only at the next tick: a carried vessel never leaves its tube behind.
    auto again = [this] { relayout(); };
    for (QGraphicsObject* o :
        { static_cast<QGraphicsObject*>(v), static_cast<QGraphicsObject*>(v->iD) }) {
        connect(o, &QGraphicsObject::xChanged, this, again);
        connect(o, &QGraphicsObject::yChanged, this, again);
        connect(o, &QGraphicsObject::scaleChanged, this, again);
        connect(o, &QGraphicsObject::rotationChanged, this, again);
    }
}

QPointF iTube::freeEnd() const
{
    return d2->scenePos();
}

double iTube::length() const
{
    return kBodyArt * d->transform().m22();
}

double iTube::bodyRotation() const
{
    return d3->rotation();
}

void iTube::layoutOne()
{
    if (!iDv1)
        return;
    const QPointF mouth = iDv1->tubeEnd();
    place(mouth, mouth + QPointF(100 * Window::getRes(), 1));
}

void iTube::relayout()
{
    if (!iLife || !iDv1)
        return;
    if (mComplete && iDv2) {
        place(iDv1->tubeEnd(), iDv2->tubeEnd());
        setOpacity((2 - iDv1->blurAmount() - iDv2->blurAmount()) / 2);
    } else if (iLinking) {
        place(iDv1->tubeEnd(), iLabs->pointer().position(mGrabId) - QPointF(0, kReach));
        setOpacity(1 - iDv1->blurAmount());
    } else if (!mComplete) {
        layoutOne();
    }
}

void iTube::place(QPointF from, QPointF to)
{
    const QPointF a = mapFromScene(from);
    const QPointF b = mapFromScene(to);
    const QPointF span = b - a;
    mRotation = rotationFor(span.x(), span.y(), mRotation);
    const double len = std::max(0.01, std::hypot(span.x(), span.y()));
    d3->setPos(a);
    d3->setRotation(mRotation);
    d->setTransform(QTransform::fromScale(1, len / kBodyArt));
    d1->setPos(a);
    y1->setPos(a);
    y1->setRotation(mRotation);
    y2->setPos(b);
    y2->setRotation(mRotation + 180);
    d2->setPos(b);
    const QPointF hint = mapFromScene(to + QPointF(0, kReach));
    movDes->setPos(hint);
    // Its first and last frames are empty: a complete tube whose hint has run out draws none.
    movDes->setVisible(!mComplete || movDes->isPlaying());
    mHint->setPos(hint);
    btnClose->setPos((a + b) / 2);
}

// --- the step and taking off ------------------------------------------------------------------

void iTube::iProg()
{
    if (!iLife)
        return;
    // A tube without its first vessel (never attached, or that vessel deleted or exploded), or a
    // complete one that lost either vessel, takes itself off.
    const bool lost1 = !iDv1 || !iDv1->iLife;
    const bool lost2 = mComplete && (!iDv2 || !iDv2->iLife);
    if (lost1 || lost2) {
        iDelete(true);
        return;
    }
    relayout();
}

void iTube::iDelete(bool quiet)
{
    Q_UNUSED(quiet);
    if (!iLife)
        return;
    listenForPress(false);
    takePresses(false);
    // Gas stops the moment the tube is gone.
    if (mLinked && mModel1 && mModel2) {
        mModel1->cDisLink(*mModel2);
        mModel2->cDisLink(*mModel1);
    }
    mLinked = false;
    mModel1.reset();
    mModel2.reset();
    if (mLid1 && iDv1)
        iDv1->iSetLid(false);
    if (mLid2 && iDv2)
        iDv2->iSetLid(false);
    mLid1 = mLid2 = false;
    iLinking = false;
    mGrabId = -1;
    if (iLabs->iTheLink == this) {
        iLabs->iTheLink = nullptr;
        iLabs->iDoLink = 0;
        iLabs->iDoLink1 = nullptr;
        iLabs->iDoLink2 = nullptr;
    }
    if (cDv)
        cBuild::remove(iLabs->cDm, *cDv);
    iLabs->iRemove(this);
}
