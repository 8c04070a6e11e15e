/*
 * Builds a steel stand from a plate-and-rod body, a ring clamp inside that body and separate press
 * areas, and keeps what it holds in two slots. iLinkTo and iDisLink change a slot first and then
 * refresh what depends on both slots: the burner's heat target, the funnel's drain target and the
 * clamp's picture. iDragLink turns the slot offsets into bench positions, counting slot 1 from the
 * ring, so a change of the ring's height reaches the vessel it holds.
 */
#include "apparatus/iStructure.h"

#include "apparatus/iHeater.h"
#include "apparatus/iSteelRing.h"
#include "bench/iFactory.h"
#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "chemdb/cVesselType.h"
#include "core/cStructure.h"
#include "settings/Window.h"

#include <cmath>

namespace {

bool isType(const iBase* b, const char* type)
{
    return b && b->iType == type;
}

} // namespace

void iStructure::registerKind(iFactory& factory)
{
    factory.registerKind("iStructure",
        [](iLab& lab, const std::string& name, std::shared_ptr<cObject> model) -> iBase* {
            // A model that is null or of another class yields no view; the cast has to come before
            // the model is moved away below.
            if (!std::dynamic_pointer_cast<cStructure>(model))
                return nullptr;
            return new iStructure(lab, name, std::move(model));
        });
}

iStructure::iStructure(iLab& lab, const std::string& name, std::shared_ptr<cObject> model)
    : iSupport(lab, name, std::move(model), "iStructure")
{
    iShadow = makePart(this, QStringLiteral("iShadow"), -1);
    iD = new Clip(this);
    iD->setFlag(ItemHasNoContents, true);
    addPart(QStringLiteral("iD"), iD);
    Clip* body = makePart(iD, QStringLiteral("Device_1"), 0);
    if (!body->hasArt())
        body->setFallback(QRectF(-130, -24, 214, 50), QColor(50, 60, 72), QColor(20, 24, 30));
    // A second copy of the same picture, kept hidden and fully transparent until the out-of-focus
    // look needs it.
    Blurs = makePart(iD, QStringLiteral("Device_1"), 1);
    Blurs->setBlur(3);
    Blurs->setOpacity(0);
    Blurs->setVisible(false);
    setBodies(iD, body, Blurs);
    // The ring is a child of iD, so its position is in the body's unscaled units, which is what
    // lets iDragLink add it to a slot offset.
    mRing = new iSteelRing(lab, *this, iD);
    mRing->setZValue(2);
    mHit = makeArea(this, QStringLiteral("iHit"), QRectF(-132, -26, 216, 54));
    mHitRod = makeArea(this, QStringLiteral("iHitRod"), QRectF(-100, -409, 20, 385));
    mHitObj2 = makeArea(this, QStringLiteral("iHitObj2"), QRectF(-58, -28, 126, 46));
    for (Clip* a : { mHit, mHitRod })
        a->setZValue(3);
    iLabs->iDvNumSet(1);
}

iStructure::~iStructure() = default;

void iStructure::iConnect()
{
    pressOn(mHit);
    pressOn(mHitRod);
    mRing->iConnect();
}

iBase* iStructure::iSr() const
{
    return mRing;
}

void iStructure::changeScale(double y)
{
    iSupport::changeScale(y);
    // Darkening starts below a depth scale of 0.9 and is zero or negative: a scale of 0.8 gives
    // -0.1, a scale of 0.95 gives 0.
    mRing->takeLook(blurAmount(), depthScale() < 0.9 ? depthScale() - 0.9 : 0);
}

// --- slots
// ----------------------------------------------------------------------------------------

void iStructure::iLinkTo(iBase* obj, int how)
{
    if (!obj || !iLife)
        return;
    auto* vessel = qobject_cast<iDevice*>(obj);
    // The value of how picks the slot: 1 is the base, which takes a burner or a vessel, and 2 is
    // the ring, which takes a vessel alone. Other values change no slot.
    if (how == 1) {
        iLinkBox[0] = { obj, QPointF(kBaseDx, kBaseDy), false };
        obj->iLink = this;
        play("inmIr");
        wireHeat();
        // A funnel in the ring drains into a vessel put under it.
        if (iDevice* funnel = vesselIn(1); funnel && isType(funnel, "Funnel"))
            funnel->leakToObj = vessel;
    } else if (how == 2 && vessel) {
        const bool tube = isType(vessel, "TT");
        // With the ring at (-90, -200), a tube ends up at (-11, -127) from the stand's origin and
        // another vessel at (10, -200), before scaling.
        iLinkBox[1] = { obj, tube ? QPointF(kTubeDx, kTubeDy) : QPointF(kRingDx, 0), true };
        obj->iLink = this;
        play("inmIr");
        vessel->iStrap(tube || isType(vessel, "Funnel"));
        vessel->iRot(tube);
        mRing->setLook(tube ? 2 : 1);
        wireHeat();
        if (!burnerIn(0) && isType(vessel, "Funnel"))
            vessel->leakToObj = vesselIn(0);
    }
    iDragLink();
}

void iStructure::iDisLink(iBase* obj)
{
    if (!obj)
        return;
    // The burner's target is cleared while it is still at hand; once it has left its slot,
    // wireHeat no longer finds it.
    if (auto* burner = qobject_cast<iHeater*>(obj))
        burner->leakToObj = nullptr;
    auto* vessel = qobject_cast<iDevice*>(obj);
    if (vessel && (isType(vessel, "Funnel") || isType(vessel, "TT"))) {
        vessel->iRot(false);
        vessel->iStrap(false);
        vessel->leakToObj = nullptr;
    }
    // The slot must be empty before the targets are worked out again. If the base vessel is
    // leaving, vesselIn(0) is then null and the funnel stops draining into it.
    const int slot = release(obj);
    if (iDevice* funnel = vesselIn(1); funnel && isType(funnel, "Funnel"))
        funnel->leakToObj = vesselIn(0);
    if (vessel)
        wireHeat();
    if (slot == 1)
        mRing->setLook(1);
    if (!held(0) && !held(1))
        iIsLink = false;
}

void iStructure::iDragLink()
{
    const double r = Window::getRes(), s = depthScale();
    for (std::size_t k = 0; k < iLinkBox.size(); ++k) {
        iBase* obj = held(static_cast<int>(k));
        if (!obj)
            continue;
        const LinkEntry& e = iLinkBox[k];
        QPointF at = e.point;
        if (e.onRing)
            at += mRing->pos();
        // A funnel hangs lower than other vessels: 115 units are added to its y, so ring height
        // -200 puts it at -85.
        if (k == 1 && isType(obj, "Funnel"))
            at += QPointF(0, kFunnelDy);
        // Offsets grow with the screen factor and the depth scale: the base offset (5, 10) at r =
        // 1 and s = 0.8 becomes (4, 8).
        obj->setPos(x() + at.x() * r * s, y() + at.y() * r * s);
        if (auto* v = qobject_cast<iDevice*>(obj))
            v->ref(y());
        else if (auto* h = qobject_cast<iHeater*>(obj))
            h->ref(y());
    }
}

void iStructure::iDelete(bool quiet)
{
    if (!iLife)
        return;
    // A height drag still under way is ended before the stand goes, and the ring is marked dead
    // with it because it lives inside the stand's body.
    mRing->stop();
    mRing->iLife = false;
    iSupport::iDelete(quiet);
}

// --- the save code ----------------------------------------------------------------------------

double iStructure::iCodeHeight() const
{
    return mRing->height();
}

void iStructure::iSetCodeHeight(double height)
{
    mRing->setHeight(height);
}
