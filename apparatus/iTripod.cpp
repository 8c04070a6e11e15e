/*
 * Builds the tripod's picture and keeps its two slots, a burner below and a vessel on top. iLinkTo
 * fills a slot, wireHeat then matches the burner's target to what stands above, and iDragLink puts
 * the vessel back on the top at the tripod's depth scale. iDisLink undoes this and restores the
 * plain look. During a carry, moved drops the burner; at its end, setDown searches for a new one
 * through iTestHit and then removes a tripod left outside the bench.
 */
#include "apparatus/iTripod.h"

#include "apparatus/iHeater.h"
#include "bench/iFactory.h"
#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "core/cStructure.h"
#include "settings/Window.h"

void iTripod::registerKind(iFactory& factory)
{
    factory.registerKind("iTripod",
        [](iLab& lab, const std::string& name, std::shared_ptr<cObject> model) -> iBase* {
            // Any model other than a cStructure, or a null one, yields null instead of a view.
            if (!std::dynamic_pointer_cast<cStructure>(model))
                return nullptr;
            return new iTripod(lab, name, std::move(model));
        });
}

iTripod::iTripod(iLab& lab, const std::string& name, std::shared_ptr<cObject> model)
    : iSupport(lab, name, std::move(model), "iTripod")
{
    iShadow = makePart(this, QStringLiteral("iShadow"), -1);
    // What hangs under iD scales with it, the blurred copy and the top included; the shadow and
    // both iHitObj areas hang on the tripod itself and do not.
    iD = new Clip(this);
    iD->setFlag(ItemHasNoContents, true);
    addPart(QStringLiteral("iD"), iD);
    Clip* body = makeFrames(iD, QStringLiteral("Tripod"), 0);
    if (!body->hasArt())
        body->setFallback(QRectF(-56, -114, 116, 114), QColor(60, 66, 72), QColor(24, 28, 32));
    Blurs = makeFrames(iD, QStringLiteral("Tripod"), 1);
    Blurs->setBlur(3);
    Blurs->setOpacity(0);
    Blurs->setVisible(false);
    movGn = makePart(body, QStringLiteral("movGn"), 1);
    movGn->setVisible(false);
    mBlurGn = makePart(Blurs, QStringLiteral("movGn"), 1);
    mBlurGn->setBlur(3);
    mBlurGn->setVisible(false);
    setBodies(iD, body, Blurs);
    // The top: a plain area the bench's hit test meets (an apparatus base, as the test wants).
    mTop = new iBase(lab, name + "_top", cDv);
    mTop->setScale(1);
    mTop->setParentItem(iD);
    QRectF top = art().bounds(artFile(), QStringLiteral("iSr"));
    mTop->setArea(top.isEmpty() ? QRectF(-50, -152, 104, 56) : top);
    mHitObj = makeArea(this, QStringLiteral("iHitObj"), QRectF(-34, -46, 68, 58));
    mHitObj2 = makeArea(this, QStringLiteral("iHitObj2"), QRectF(-58, -64, 120, 66));
    for (const char* id : { "iHitTop", "iHitLegL", "iHitLegR" }) {
        Clip* a = makeArea(iD, QString::fromLatin1(id), QRectF());
        a->setZValue(3);
    }
    iLabs->iDvNumSet(1);
}

iTripod::~iTripod() = default;

void iTripod::iConnect()
{
    for (const char* id : { "iHitTop", "iHitLegL", "iHitLegR" })
        if (Clip* a = iD->part(QString::fromLatin1(id)))
            pressOn(a);
}

void iTripod::setLook(int look)
{
    // Body and blurred copy must stand on the same frame, or the legs would differ as the tripod
    // goes out of focus.
    mLook = look;
    if (auto* body = iD->part(QStringLiteral("Tripod")))
        body->gotoAndStop(look);
    Blurs->gotoAndStop(look);
}

// --- slots
// ----------------------------------------------------------------------------------------

void iTripod::iLinkTo(iBase* obj, int how)
{
    if (!obj || !iLife)
        return;
    // With r 1 and a depth scale of 0.8 the burner's gap of 25 becomes 20, so a tripod dropped
    // over a burner at y 400 stands at y 420.
    const double r = Window::getRes();
    if (auto* burner = qobject_cast<iHeater*>(obj); burner && (how == 0 || how == 1)) {
        iLinkBox[0] = { obj, QPointF(0, 1), false };
        obj->iLink = this;
        play("inmIr");
        // The slot is filled before the heat is wired, so burner and vessel may arrive in either
        // order.
        wireHeat();
        burner->iLinked = "Tripod";
        setLook(burner->iHeaterType == 1 ? 2 : 3);
        // Dropped over a burner, the tripod stands round it; a burner slid under goes to the
        // middle. Either way it stands a little behind the tripod's origin, at the tripod's depth.
        if (how == 0)
            setPos(burner->x(), burner->y() + kBurnerDy * r * burner->depthScale());
        else
            burner->setPos(x(), y() - kBurnerDy * r * depthScale());
        burner->changeScale(burner->y());
    } else if (auto* vessel = qobject_cast<iDevice*>(obj); vessel && how == 2) {
        const bool small = vessel->isSmall;
        iLinkBox[1] = { obj, small ? QPointF(kSmallDx, kSmallDy) : QPointF(kTopDx, kTopDy), false };
        obj->iLink = this;
        movGn->setVisible(small);
        mBlurGn->setVisible(small);
        play("inmIr");
        wireHeat();
    }
    iLabs->iSortDepth();
    iDragLink();
}

void iTripod::iDisLink(iBase* obj)
{
    if (!obj)
        return;
    if (auto* burner = qobject_cast<iHeater*>(obj)) {
        // Cleared here because wireHeat, run after the release, no longer finds this burner in
        // slot 0.
        burner->leakToObj = nullptr;
        burner->iLink = nullptr;
        burner->iLinked.clear();
        burner->iIsLink = false;
        setLook(1);
    }
    if (auto* v = qobject_cast<iDevice*>(obj); v && v->iType == "Funnel") {
        v->iStrap(false);
        v->leakToObj = nullptr;
    }
    const int slot = release(obj);
    wireHeat();
    // A slot of -1 means obj was not held here, so its iLink is left alone.
    if (slot >= 0)
        obj->iLink = nullptr;
    if (slot == 1) {
        movGn->setVisible(false);
        mBlurGn->setVisible(false);
    }
    if (!held(0) && !held(1))
        iIsLink = false;
}

void iTripod::iDragLink()
{
    // Only the vessel follows; a carried tripod has already let go of its burner in moved.
    iDevice* v = vesselIn(1);
    if (!v)
        return;
    // With r 1 and s 0.9, an ordinary vessel lands 4.5 right of the origin and 99 above it.
    const double r = Window::getRes(), s = depthScale();
    const QPointF at = iLinkBox[1].point;
    v->setPos(x() + (at.x() + 3) * r * s, y() + at.y() * r * s);
    // Takes the tripod's y, not the vessel's own, which lies higher up the screen.
    v->ref(y());
}

// --- carrying
// -------------------------------------------------------------------------------------

void iTripod::moved()
{
    // The tripod is lifted off its burner, which stays where it stands.
    if (iHeater* b = burnerIn(0))
        iDisLink(b);
}

void iTripod::iTestHit()
{
    if (!iLife || held(0))
        return;
    if (iBase* burner = iLabs->iHitTripod(this))
        iLabs->iLink(this, burner, 0);
}

void iTripod::setDown()
{
    // Comes first because linking to a burner can move the tripod, and the bounds apply to where
    // it ends up.
    iTestHit();
    if (x() < 0 || x() > 1024 || y() < 0 || y() > 768)
        iDelete(false);
}
