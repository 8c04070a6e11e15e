#include "apparatus/iHeater.h"

#include "bench/iFactory.h"
#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "core/cDevice.h"
#include "core/cHeater.h"
#include "report/ActionType.h"
#include "settings/Window.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

/// Frames of the flame, each shown for this many ticks: a lazy flicker, not a strobe.
constexpr int kFlameFrames = 8;
constexpr int kTicksPerFlame = 3;

} // namespace

void iHeater::registerKinds(iFactory& factory)
{
    for (int type : { 1, 2 })
        factory.registerKind(type == 1 ? "iHeater1" : "iHeater2",
            [type](iLab& lab, const std::string& name, std::shared_ptr<cObject> model) -> iBase* {
                if (!std::dynamic_pointer_cast<cHeater>(model))
                    return nullptr;
                return new iHeater(lab, name, std::move(model), type);
            });
}

iHeater::iHeater(iLab& lab, const std::string& name, std::shared_ptr<cObject> model, int type)
    : iApparatus(lab, name, std::move(model), type == 1 ? "iHeater1" : "iHeater2")
    , iHeaterType(type == 1 ? 1 : 2)
    , MaxCap(type == 1 ? 500 : 1000)
{
    iGenr = "Heater";
    mFlicker = static_cast<int>(std::hash<std::string> {}(name) % kFlameFrames);

    // The shadow sits 9 units above the foot's centre (its picture reaches down to the foot).
    iShadow = makePart(this, QStringLiteral("iShadow"), -1);
    iShadow->setPos(0, -9);
    iD = new Clip(this);
    iD->setFlag(ItemHasNoContents, true);
    addPart(QStringLiteral("iD"), iD);
    Device = makePart(iD, QStringLiteral("Device"), 0);
    if (!Device->hasArt())
        Device->setFallback(QRectF(-22, -60, 44, 60), QColor(70, 80, 92), QColor(30, 34, 40));
    Blurs = makePart(iD, QStringLiteral("Device"), 1);
    Blurs->setBlur(3);
    Blurs->setOpacity(0);
    Blurs->setVisible(false);
    iFire = makeFrames(iD, QStringLiteral("fire"), 2);
    iFire->setVisible(false);
    setBodies(iD, Device, Blurs);
    mHitObj = makeArea(this, QStringLiteral("iHitObj"), QRectF(-26, -70, 52, 72));
    mHitObj->setZValue(3);
    mHitObj2 = makeArea(this, QStringLiteral("iHitObj2"), QRectF(-26, -12, 52, 16));
    showLook();

    iLabs->iDvNumSet(1);
}

iHeater::~iHeater() = default;

void iHeater::iConnect()
{
    iLabs->pointer().onBegin(mHitObj, [this](const PointerEvent& e) { onPress(e); });
}

double iHeater::lift() const
{
    return iD->y();
}

void iHeater::showLook()
{
    iFire->setVisible(iIsIgn);
}

// --- lighting ---------------------------------------------------------------------------------

void iHeater::iDoIgn(bool on)
{
    if (!iLife)
        return;
    if (on && !iIsIgn) {
        iLabs->record(ActionType::IGNITE, iUID);
        // Two at once: the click of the gas catching under the fuller whoosh of the flame.
        play("inmIgn", 0.4);
        play("inmIgn");
    } else if (!on && iIsIgn) {
        iLabs->record(ActionType::DISIGNITE, iUID);
        play("inmIgn", 0.4);
    }
    iIsIgn = on;
    showLook();
}

void iHeater::iDoIgn2()
{
    if (!iLife)
        return;
    iIsIgn = true;
    showLook();
}

// --- the frame ----------------------------------------------------------------------------------

void iHeater::iProg()
{
    if (!iLife)
        return;
    stepLift();
    if (!iIsLink && iD->y() == 0)
        iD->setPos(0, 0);
    iShadow->setPos(0, -9);
    if (iIsIgn) {
        const long n = iLabs->frame() / kTicksPerFlame + mFlicker;
        iFire->gotoAndStop(1 + static_cast<int>(n % kFlameFrames));
        iHeatDv();
    }
}

void iHeater::stepLift()
{
    const double y = iD->y();
    if (y > mLiftTarget)
        iD->setY(std::max(mLiftTarget, y - 3));
    else if (y < mLiftTarget)
        iD->setY(std::min(mLiftTarget, y + 3));
}

int iHeater::iHeatDv()
{
    iDevice* v = leakToObj.data();
    if (!iLife || !iIsIgn || !v || !v->iLife)
        return 0;
    // Measured in the bench's own units, as on a 1024-wide screen at the front of the bench:
    // the supports' offsets grow with the screen factor and the depth scale, the flame does not.
    const double unit = Window::getRes() * std::max(0.05, v->depthScale());
    const double dis = (y() - v->y()) / unit - kHotGap;
    const int t = cHeater::flameAt(MaxCap, dis);
    if (auto m = v->device())
        m->cHeat(t);
    return t;
}

void iHeater::ref(double y)
{
    if (mLiftTarget == 0 && iD->y() == 0)
        iD->setPos(0, 0);
    iShadow->setPos(0, -9);
    changeScale(y);
}

void iHeater::changeScale(double y)
{
    iApparatus::changeScale(y);
    // Far back a burner fades a little into the room, as its glass and steel catch less light.
    const double s = depthScale();
    iD->setOpacity(s < 0.9 ? (s + 0.1) * 0.8 : 1);
}

// --- carrying -------------------------------------------------------------------------------

void iHeater::onPress(const PointerEvent& e)
{
    if (!beginCarry(e.id))
        return;
    iMove = false;
    iLabs->iDrag = true;
    if (iLabs->iSelected() == this)
        iLabs->cancelAll();
    // Merely touching a burner takes it off its support until it is let go again.
    leaveSupport();
}

void iHeater::iStartDrag(int pointerId)
{
    if (!beginCarry(pointerId, true)) {
        // The finger that pulled it out has lifted already: it is dropped where it is.
        iMove = true;
        carryEnd({ PointerEvent::End, pointerId, pos(), pointerId == PointerRouter::kMouseId });
        return;
    }
    iMove = true;
    iLabs->iDrag = true;
    mLiftTarget = -10;
    changeScale(y());
}

void iHeater::carryMove(const PointerEvent&)
{
    if (!iMove) {
        if (iLabs->iSelected() == this)
            iLabs->cancelAll();
        mLiftTarget = -10;
        if (!iFirst)
            closeDrawers();
    }
    iD->setX(0);
    iMove = true;
    changeScale(y());
}

void iHeater::carryEnd(const PointerEvent&)
{
    mLiftTarget = 0;
    iShadow->setVisible(true);
    iLabs->iSortDepth();
    if (iFirst) {
        iPans->iReset();
        if (y() < 300) {
            // Let go over the panel: it went back into the drawer.
            iLabs->iDrag = false;
            iDelete(true);
            return;
        }
    } else if (!iMove) {
        iLabs->setSelected(this);
    }
    if (iMove)
        play("inmDropHeater");
    iLabs->iDrag = false;
    iTestHit();
    iFirst = false;
    iMove = false;
    changeScale(y());
    if (y() > 768 || y() < 0)
        iDelete(false);
}

// --- supports -----------------------------------------------------------------------------------

void iHeater::iTestHit()
{
    if (!iLife || iLink)
        return;
    if (iBase* support = iLabs->iHitForHeater(this))
        iLabs->iLink(support, this, 1);
}

void iHeater::iSetDown()
{
    iFirst = false;
    iMove = false;
    mLiftTarget = 0;
    iD->setPos(0, 0);
    changeScale(y());
}

void iHeater::leaveSupport()
{
    iIsLink = false;
    if (!iLink)
        return;
    iBase* support = iLink;
    support->iDisLink(this);
    iLink = nullptr;
    iLinked.clear();
    leakToObj = nullptr;
}

void iHeater::iDelete(bool sound)
{
    if (!iLife)
        return;
    leaveSupport();
    removeFromBench();
    iIsIgn = false;
    if (sound)
        play("inmDelete");
}
