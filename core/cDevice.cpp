#include "core/cDevice.h"

#include "chemdb/cVesselType.h"
#include "core/cDomain.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNoPoint = 9000; // °C: transition points at or above mean "none"
constexpr double kAbsZeroC = -273; // °C

} // namespace

std::shared_ptr<cDevice> cDevice::make(
    cDomain& domain, const std::shared_ptr<cGroup>& group, const std::string& type)
{
    if (!group)
        return nullptr;
    auto d = std::make_shared<cDevice>(domain, group, type);
    group->cDv = d;
    return d;
}

cDevice::cDevice(cDomain& domain, std::shared_ptr<cGroup> group, const std::string& type)
    : cFather(&domain)
    , cMt(std::move(group))
{
    cLife = true;
    cTemp = domain.sTemp;
    cType = type;
    const cVesselType* row = vesselType(type);
    mOpenDish = row && row->has(kOpenDish);
    cMaxTemp = domain.cData(*this, "MaxTemp");
    cVol = domain.cData(*this, "Vol");
    cHeatCap = domain.cData(*this, "HeatCap");
    copyAtmosphere();
    // Every new vessel, the dropper included, starts full of air.
    pushAir(cVol + extraSpace() - cMt->cTotalVol - cMt->queuedVol());
}

double cDevice::extraSpace() const
{
    return mOpenDish ? 20 : 0;
}

void cDevice::copyAtmosphere()
{
    cAtm = cFather->sAtm;
    cAtmPct = cFather->sAtmPct;
}

void cDevice::cExist()
{
    cMt->cLife = cLife;
    if (!cLife)
        return;
    if (cAtm != cFather->sAtm || cAtmPct != cFather->sAtmPct)
        copyAtmosphere();
    const double evaporated = evaporate();
    exchange(evaporated);
    // Every layer but the one resting on the bench or the flame gives heat to the room through
    // the glass; a vessel of nothing but gas touches the glass all over, so its gas does too.
    const int deepest = cMt->cGetMaxDepth();
    for (int d = 0; d < deepest; ++d)
        cMt->cHeat(cTemp, d);
    if (onlyGasAt(deepest))
        coolGasWithGlass(deepest);
    if (cMt->cMaxTemp > cMaxTemp)
        cMt->cIsExp = true;
}

void cDevice::exchange(double evaporated)
{
    // What waits in the queue joins before anything else happens; counting it keeps a new or
    // just-filled vessel from taking in air twice. What evaporated this tick is gone already.
    const double v = cMt->cTotalVol + cMt->queuedVol() - evaporated;
    const double extra = extraSpace();
    const bool linked = !cLinkTo.empty();
    const bool open = !cLid && cType != "Dropper" && !linked && !cIsLeak;
    if (v > cVol + cAppx + extra) {
        if (open)
            overflow(v);
        else if (linked)
            transfer(v);
    } else if (v < cVol - cAppx) {
        if (open)
            pushAir(cVol + extra - v);
    } else if (mOpenDish && !cLid && !linked && !cIsLeak) {
        if (v < cVol + 20)
            pushAir(cVol + extra - v);
    }
}

bool cDevice::onlyGasAt(int depth) const
{
    bool any = false;
    for (const auto& p : cMt->cStack)
        if (p->cLife && p->cDepth == depth) {
            if (p->cState != 3)
                return false;
            any = true;
        }
    return any;
}

double cDevice::surfaceArea() const
{
    // cm²: a beaker's mouth grows with the two-thirds power of its capacity (250 mL: 34 cm²);
    // a watch glass or a dish spreads its contents three times as wide.
    return kMouth * std::cbrt(cVol * cVol) * (mOpenDish ? 3 : 1);
}

void cDevice::coolGasWithGlass(int depth)
{
    // The gas and the glass around it are one body: the glass outweighs the gas by hundreds of
    // times and gives the heat to the room at the rate any layer does, so hot gas cools over
    // seconds instead of at once. Without glass to speak of (the dropper), it cools as a layer.
    if (!(cHeatCap > 0)) {
        cMt->cHeat(cTemp, depth);
        return;
    }
    double gas = 0; // J/°C
    for (const auto& p : cMt->cStack)
        if (p->cLife && p->cDepth == depth)
            gas += std::max(p->cMass, 0.0) * p->heatCapacity() / 1000;
    const double k = std::min(1.0, 0.1 * cFather->cSpeed / (gas + cHeatCap));
    for (const auto& p : cMt->cStack)
        if (p->cLife && p->cDepth == depth && std::isfinite(p->cTemp)) {
            const double before = p->cTemp;
            p->cTemp += k * (cTemp - p->cTemp);
            p->cEva = (p->cTemp - before) * std::max(p->cMass, 0.0) * p->heatCapacity() / 1000;
        }
}

double cDevice::evaporate()
{
    // Below its boiling point a liquid warmer than the room loses vapour from its surface at a
    // rate that follows its vapour pressure (Clausius-Clapeyron from the boiling point and the
    // heat of vaporisation), and pays for it with its latent heat. The vapour leaves with the
    // room's air. A 250 mL beaker of water at 90 °C loses about 25 g an hour; at the boiling
    // point the heat that keeps it there boils it (cMatter's phase change).
    if (cLid || cType == "Dropper" || !cLinkTo.empty() || !(cVol > 0))
        return 0;
    cMatter* surface = nullptr;
    for (const auto& p : cMt->cStack)
        if (p->cLife && p->cIsSurf) {
            surface = p.get();
            break;
        }
    if (!surface || surface->cState != 2 || !(surface->cMass > 0) || !(surface->cMm > 0)
        || !(surface->cBp < kNoPoint) || surface->cTemp >= surface->cBp
        || !(surface->cTemp > cTemp))
        return 0;
    constexpr double kGas = 8.314; // J/(mol K)
    const double latent = surface->latentHeat(2, 3); // J/g
    const double t = surface->cTemp + 273.15;
    const double tb = surface->cBp + 273.15;
    if (!(t > 0) || !(tb > 0))
        return 0;
    const double room = cTemp + 273.15;
    const auto pressure = [&](double kelvin) { // atm, at most the boiling point's
        return std::exp(-latent * surface->cMm / kGas * (1 / std::min(kelvin, tb) - 1 / tb));
    };
    // The room's air holds the vapour of what stands open in it at the room's temperature, so a
    // liquid at rest keeps its mass and a warmer one loses what its vapour pressure exceeds it by.
    const double excess = room > 0 ? pressure(t) - pressure(room) : 0;
    if (!(excess > 0))
        return 0;
    const double perTick = kFlux * surfaceArea() * excess * cFather->cSpeed / 60;
    const double a = std::min(perTick, surface->cMass);
    if (!(a > 0) || !std::isfinite(a))
        return 0;
    const double before = surface->cMass;
    const double volBefore = surface->cVol;
    surface->cMass -= a;
    surface->flowVol(0);
    // The latent heat comes out of what stays, worked out on the mass it had.
    surface->cTemp -= a * latent * 1000 / (std::max(before, 0.001) * surface->heatCapacity());
    if (surface->cTemp < kAbsZeroC)
        surface->cTemp = kAbsZeroC;
    return volBefore - surface->cVol;
}

void cDevice::pushAir(double freeSpace)
{
    if (!(freeSpace > 0))
        return;
    for (std::size_t i = 0; i < cAtm.size() && i < cAtmPct.size(); ++i) {
        const double f = cAtmPct[i];
        if (!(std::isfinite(f) && f > 0))
            continue;
        auto key = cFather->cCreatMatter(cAtm[i], 0, cTemp);
        auto p = cFather->matter(key);
        p->holdAsGas();
        p->flowVolToMass(freeSpace * f);
        cMt->cAddSub(p, 0);
    }
}

void cDevice::overflow(double totalVol)
{
    const auto top = cMt->cGetSubAt(0);
    double s = 0;
    for (const auto& p : top)
        s += p->cVol;
    if (!(s > 0))
        return;
    const double q = std::clamp((totalVol - cVol) / s, 0.0, 1.0);
    cMt->cPopSubAtPct(0, q);
}

void cDevice::transfer(double totalVol)
{
    // A delivery tube: the vessel that makes gas is closed by the tube's stopper, so all it
    // cannot hold is pushed through to the vessels on the other ends (as a whole: pushing only
    // the share that brings two vessels to their mean left most of the gas at home). A vessel
    // that is fed by a tube never feeds it back; when it has no other tube to pass its own excess
    // on to, it is the end of the line and lets it out of its mouth, as a gas jar or a tube of
    // limewater does.
    std::vector<cDevice*> receivers;
    for (const auto& w : cLinkTo)
        if (auto l = w.lock(); l && l->cLife && l.get() != this && !fedBy(*l)
            && std::find(receivers.begin(), receivers.end(), l.get()) == receivers.end())
            receivers.push_back(l.get());
    if (receivers.empty()) {
        overflow(totalVol);
        return;
    }
    const double excess = totalVol - cVol;
    double top = 0;
    for (const auto& p : cMt->cGetSubAt(0))
        if (p->cLife)
            top += p->cVol;
    if (!(excess > 0) || !(top > 0))
        return;
    // Taken once and divided among the receivers: never more than is there, never a negative
    // amount, and no matter made by handing one take to several vessels.
    const auto taken = cMt->cPopSubAtPct(0, std::min(1.0, excess / top));
    const double share = 1.0 / static_cast<double>(receivers.size());
    for (cDevice* r : receivers) {
        cTransfer::handOver(taken, *r->cMt, share);
        auto it = std::find_if(
            r->mFedBy.begin(), r->mFedBy.end(), [this](const auto& e) { return e.first == this; });
        if (it == r->mFedBy.end())
            r->mFedBy.emplace_back(this, r->cMt->cTime);
        else
            it->second = r->cMt->cTime;
    }
}

bool cDevice::fedBy(const cDevice& link) const
{
    for (const auto& [who, tick] : mFedBy)
        if (who == &link)
            return cMt->cTime - tick <= 1;
    return false;
}

void cDevice::cHeat(double t)
{
    // The flame heats the contents through the glass, and the hot glass gives heat back to the
    // room all the while, so the bottom settles where the two balance: kFlameReach of the way
    // from the room to the flame, never at the flame's own temperature. A test tube clamped over
    // a Bunsen burner (980 °C) holds its crystals near 690 °C, hot enough to drive the water out
    // of copper sulfate or the oxygen out of potassium permanganate and below the 900 °C at which
    // the glass gives way.
    if (!std::isfinite(t))
        return;
    const double flame = cTemp + kFlameReach * (t - cTemp);
    const int deepest = cMt->cGetMaxDepth();
    static constexpr double share[] = { 1, 0.8, 0.4, 0.2 };
    for (int k = 0; k < 4 && deepest - k >= 0; ++k)
        cMt->cHeat(share[k] * flame, deepest - k);
}

void cDevice::cMix(bool flag)
{
    cMt->cMix(flag);
}

void cDevice::cClear()
{
    cMt->cClear();
}

int cDevice::cLink(const std::shared_ptr<cDevice>& other)
{
    cLinkTo.push_back(other);
    return static_cast<int>(cLinkTo.size()) - 1;
}

void cDevice::cDisLink(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= cLinkTo.size())
        return;
    cLinkTo.erase(cLinkTo.begin() + index);
}

void cDevice::cDisLink(const cDevice& other)
{
    for (auto it = cLinkTo.begin(); it != cLinkTo.end(); ++it)
        if (it->lock().get() == &other) {
            cLinkTo.erase(it);
            return;
        }
}

bool cDevice::cHasLink(const cDevice& other) const
{
    for (const auto& w : cLinkTo)
        if (w.lock().get() == &other)
            return true;
    return false;
}

double cDevice::cGetTemp() const
{
    return cMt->cGetTemp();
}

double cDevice::cGetpH() const
{
    return cMt->cGetpH();
}
