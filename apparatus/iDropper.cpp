#include "apparatus/iDropper.h"

#include "bench/ArtFile.h"
#include "bench/iFactory.h"
#include "bench/iLab.h"
#include "bench/iPanel.h"
#include "chemdb/cVesselType.h"
#include "core/cDevice.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"
#include "platform/qt/ArtCache.h"
#include "report/ActionType.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// Rounded to the nearest whole number, halves up.
int roundHalfUp(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

/// The vessels whose volume the readout shows while the dropper fills or empties them.
bool showsVolume(const std::string& type)
{
    const cVesselType* row = apparatusType("iDevice", type);
    return row && row->has(kShowsVolume);
}

/// The strength of a solution's colour (its layer's opacity) at which the glass takes it fully.
constexpr double kColoured = 0.3;

cGroup* groupOf(const iBase* view)
{
    auto dev = view ? std::dynamic_pointer_cast<cDevice>(view->cDv) : nullptr;
    return dev && dev->cLife ? dev->cMt.get() : nullptr;
}

} // namespace

void iDropper::registerKind(iFactory& factory)
{
    factory.registerKind("iDropper",
        [](iLab& lab, const std::string& name, std::shared_ptr<cObject> model) -> iBase* {
            auto dev = std::dynamic_pointer_cast<cDevice>(model);
            return dev ? new iDropper(lab, name, dev) : nullptr;
        });
}

iDropper::iDropper(iLab& lab, const std::string& name, const std::shared_ptr<cDevice>& model)
    : iBase(lab, name, model)
    , mModel(model)
{
    iType = model->cType;
    iTapTime = cTransfer::kDose;
    setFlag(ItemHasNoContents, true);
    buildParts();
}

iDropper::~iDropper()
{
    if (mListen)
        iLabs->pointer().unlisten(mListen);
}

void iDropper::buildParts()
{
    const QString file = artFileOf("iDropper");
    const bool drawn = art().has(file, QStringLiteral("Device"));
    iShadow = new Clip(this);
    iShadow->setArt(file, QStringLiteral("iShadow"));
    addPart(QStringLiteral("iShadow"), iShadow);
    iD = new Clip(this);
    iD->setFlag(ItemHasNoContents, true);
    iD->setZValue(1);
    addPart(QStringLiteral("iD"), iD);
    auto* glass = new Clip(iD);
    glass->setArt(file, QStringLiteral("Device"));
    glass->setZValue(1);
    iD->addPart(QStringLiteral("Device"), glass);
    Ball = new Clip(iD);
    Ball->setFrameArt(file, QStringLiteral("Ball"));
    if (Ball->totalFrames() < 2)
        Ball->setFrameCount(2);
    iD->addPart(QStringLiteral("Ball"), Ball);
    Ball->gotoAndStop(2);
    iAction = new Clip(this);
    iAction->setFrameArt(file, QStringLiteral("iAction"));
    if (iAction->totalFrames() < kLeak + 1)
        iAction->setFrameCount(33);
    iAction->setZValue(2);
    addPart(QStringLiteral("iAction"), iAction);
    // The suck comes to rest holding the dose, the release back on the first frame.
    iAction->setScript(kHolding, [](Clip& c) { c.stop(); });
    iAction->setScript(iAction->totalFrames(), [](Clip& c) { c.gotoAndStop(1); });
    iAction->gotoAndStop(1);
    if (!drawn) {
        glass->setFallback(QRectF(-4.5, 0, 9, 50), QColor(220, 240, 245, 120), QColor(72, 96, 109));
        iAction->setFallback(QRectF(-10, -44, 20, 44), QColor(160, 60, 48));
    }
    mHitObj = new Clip(this);
    QRectF hit = art().bounds(file, QStringLiteral("iHitObj"));
    mHitObj->setArea(hit.isEmpty() ? QRectF(-14, -46, 28, 100) : hit);
    // The dropper and its shadow take no touches: the tool's finger is followed instead.
    setAcceptedMouseButtons(Qt::NoButton);
}

std::shared_ptr<cDevice> iDropper::device() const
{
    return mModel.lock();
}

// --- parking and the squeeze ------------------------------------------------------------------

void iDropper::iStart(iBase* vessel, int touchId)
{
    leakToObj = vessel;
    mTouch = touchId;
    iAction->setVisible(true);
    if (!mListen)
        mListen = iLabs->pointer().listen([this](const PointerEvent& e) { onPointer(e); });
}

void iDropper::iStop()
{
    leakToObj = nullptr;
    mTouch = -1;
    if (mListen)
        iLabs->pointer().unlisten(mListen);
    mListen = 0;
}

void iDropper::onPointer(const PointerEvent& e)
{
    // Only the finger that holds the dropper tool squeezes.
    if (e.phase != PointerEvent::Move || e.id != mTouch)
        return;
    iSqueeze(e.pos.y());
}

int iDropper::suckFrame(double y, double ty)
{
    return roundHalfUp((y + 30 - ty) / 8);
}

int iDropper::leakFrame(double y, double ty)
{
    return roundHalfUp((ty - (y - 40)) / 7);
}

void iDropper::iSqueeze(double ty)
{
    if (!leakToObj)
        return;
    // A target that exploded or was taken away in the meantime takes no dose and gives none.
    if (!target()) {
        iStop();
        return;
    }
    const double y = scenePos().y();
    const int frame = iAction->currentFrame();
    if (!isSucked && frame < kHolding) {
        const int a = suckFrame(y, ty);
        if (a > 12) {
            iAction->gotoAndPlay(kSuck);
            isSucked = true;
            iTrySuck();
            Ball->gotoAndStop(1);
        } else {
            iAction->gotoAndStop(std::max(a, 1));
        }
    } else if (isSucked && frame >= kHolding) {
        const int a = leakFrame(y, ty);
        if (a > 11) {
            iAction->gotoAndPlay(kLeak);
            isSucked = false;
            iTryLeak();
            Ball->gotoAndStop(2);
        } else {
            iAction->gotoAndStop(kHolding + std::max(a, 0));
        }
    }
    // Otherwise an animation is still running: the move waits for it.
}

// --- the doses --------------------------------------------------------------------------------

iBase* iDropper::target() const
{
    iBase* t = leakToObj.data();
    return t && t->iLife && t->isVessel() && groupOf(t) ? t : nullptr;
}

void iDropper::readout()
{
    if (iBase* t = target(); t && showsVolume(t->iType))
        iPans->AmsShowVolume(t);
}

void iDropper::iTrySuck()
{
    iBase* t = target();
    auto me = mModel.lock();
    if (!t || !me || !me->cMt)
        return;
    readout();
    iLabs->record(ActionType::SUCK, t->iUID);
    cTransfer::dose(*groupOf(t), *me->cMt, iTapTime);
}

void iDropper::iTryLeak()
{
    iBase* t = target();
    auto me = mModel.lock();
    if (!t || !me || !me->cMt)
        return;
    readout();
    if (cTransfer::dose(*me->cMt, *groupOf(t), iTapTime) == 0)
        return;
    iLabs->playSound("inmTap");
    iLabs->record(ActionType::LEAK, t->iUID);
}

// --- the step ---------------------------------------------------------------------------------

void iDropper::iProg()
{
    if (mModel.lock())
        tintBall();
}

void iDropper::tintBall()
{
    auto me = mModel.lock();
    const cGroup& g = *me->cMt;
    // What shows in the glass: the largest liquid, coloured by what is dissolved in the water as
    // strongly as a vessel's layer shows it (the solute's colour at its share of saturation).
    const cMatter* liquid = nullptr;
    for (const auto& p : g.cG())
        if (p && p->cLife && p->cState == 2 && p->cMass > 0 && (!liquid || p->cVol > liquid->cVol))
            liquid = p.get();
    const cMatter* water = g.cGetWater();
    const cMatter* solute = nullptr;
    double strength = 0;
    for (const auto& p : g.cG()) {
        if (!p || !p->cLife || p->cState != 4 || !water || !(water->cVol > 0))
            continue;
        const double ratio = p->cVol / water->cVol;
        const double limit = p->cSolu / 100;
        const double s = limit > 0 && ratio < limit ? p->cAlp4 * ratio / limit : p->cAlp4;
        if (s > strength) {
            strength = s;
            solute = p.get();
        }
    }
    QColor colour = QColor::fromRgb(liquid ? liquid->cColor : 0xFFFFFF);
    if (solute) {
        const QColor c = QColor::fromRgb(solute->cSoluColor);
        const double k = std::min(1.0, strength / kColoured);
        colour = QColor::fromRgbF(colour.redF() + (c.redF() - colour.redF()) * k,
            colour.greenF() + (c.greenF() - colour.greenF()) * k,
            colour.blueF() + (c.blueF() - colour.blueF()) * k);
    }
    // Sucked from a vessel without a liquid: the bulb counts as full, the glass shows air.
    Ball->setOpacity(liquid || !isSucked ? 1 : 0.25);
    const std::uint32_t rgb = colour.rgb() & 0xFFFFFF;
    if (rgb == mTint)
        return;
    mTint = rgb;
    Ball->setTint(colour, 0.85);
}
