#include "core/cTransfer.h"

#include "chemdb/cDb.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cMatter.h"

#include <algorithm>
#include <cmath>

namespace {

/// The tilt beyond which substance flows, in degrees.
constexpr double kFlowTilt = -80;

/// The portion of the same chemical in the same state that a pour joins, or null.
cMatter* receiverFor(const cGroup& target, const cMatter& poured)
{
    for (const auto& q : target.cG())
        if (q && q->cLife && q->cMass > 0 && q->cState == poured.cState && q->sameChemical(poured))
            return q.get();
    return nullptr;
}

/// Moves `moved` g of `p` into `to`: into its portion of the same chemical in the same state by
/// the one temperature rule, else as a new portion at p's temperature, queued above the bottom
/// layer (a solute arriving as a solute; without water there the target's step frees it).
/// False when nothing could be made.
bool moveInto(cMatter& p, double moved, cGroup& to)
{
    if (cMatter* r = receiverFor(to, p); r && r->cDensity > 0) {
        cTransfer::join(*r, moved, p.cTemp, p.heatCapacity());
    } else {
        cDomain& dm = *to.cFather;
        auto np = dm.matter(dm.cCreatMatter(p.cName, moved, p.cTemp));
        if (!np)
            return false;
        if (p.cState == 4)
            np->flowSolu(true);
        to.cAddSub(np, 1);
    }
    p.flowVol(moved / p.cDensity);
    return true;
}

} // namespace

std::shared_ptr<cMatter> cTransfer::add(
    cDevice& to, const std::string& chemical, double mass, double temp, bool dissolved)
{
    if (!to.cMt)
        return nullptr;
    cDomain& dm = *to.cFather;
    auto p = dm.matter(dm.cCreatMatter(chemical, mass, temp));
    if (!p)
        return nullptr;
    if (dissolved)
        p->flowSolu(true);
    to.cMt->cAddSub(p, 1, true);
    return p;
}

namespace {

/// The reagents of a school shelf: mass fraction and density at 20 °C (CRC Handbook, aqueous
/// solutions). Hydrogen chloride, ammonia and hydrogen bromide are gases: their bottles hold
/// them dissolved; the strong acids are the concentrated ones that oxidise metals.
struct StockRow {
    const char* key;
    double share;
    double density;
};
constexpr StockRow kStocks[] = {
    { "HCl", 0.36, 1.18 },
    { "HBr", 0.48, 1.49 },
    { "HNO3", 0.68, 1.41 },
    { "H2SO4", 0.98, 1.84 },
    { "H3PO4", 0.85, 1.69 },
    { "NH3", 0.25, 0.91 },
    { "H2O2", 0.30, 1.11 },
};

/// A chemical of type "Solution" the table above does not name: a tenth of its mass of water,
/// or as much more as dissolves it all, at the density the two have when mixed.
cTransfer::cStock mixedStock(const cDb& db, const std::string& key)
{
    double share = 1 / 1.1;
    const double solu = db.cLoadNum(key, "solu");
    if (solu > 0 && std::isfinite(solu))
        share = std::min(share, solu / (100 + solu) * 0.95);
    double rho = db.cLoadNum(key, "ds2");
    if (!(rho > 0))
        rho = db.cLoadNum(key, "ds1");
    if (!(rho > 0) || !std::isfinite(rho))
        rho = 1;
    constexpr double kWater = 0.997;
    return { share, 1 / (share / rho + (1 - share) / kWater) };
}

} // namespace

std::optional<cTransfer::cStock> cTransfer::stock(const cDb& db, const std::string& key)
{
    if (db.cLoadText(key, "tp") != "Solution")
        return std::nullopt;
    for (const StockRow& r : kStocks)
        if (key == r.key)
            return cStock { r.share, r.density };
    return mixedStock(db, key);
}

double cTransfer::solventShare(const cDb& db, const std::string& key)
{
    const auto s = stock(db, key);
    return s && s->share > 0 ? (1 - s->share) / s->share : 0;
}

cTransfer::cAdded cTransfer::addFromShelf(
    cDevice& to, const cDb& db, const std::string& key, double mass)
{
    cAdded out;
    if (!to.cMt || key.empty() || !std::isfinite(mass) || mass <= 0)
        return out;
    std::string name = db.cLoadText(key, "fnm");
    if (name.empty())
        name = key;
    cDomain& dm = *to.cFather;
    const double t = dm.sTemp;
    const std::optional<cStock> solution = stock(db, key);
    const double chemical = solution ? mass * solution->share : mass;
    auto portion = dm.matter(dm.cCreatMatter(name, chemical, t));
    if (!portion)
        return out;
    out.state = portion->cState;
    out.density = portion->cDensity;
    if (solution) {
        out.state = 2;
        out.density = solution->density;
        if (mass - chemical > 0)
            out.solvent = add(to, "H2O", mass - chemical, t);
        // Mixed when the bottle was filled, long cooled: concentrated nitric or sulfuric acid
        // from the shelf must not boil in the glass it is poured into, and hydrogen chloride
        // stays in its water.
        portion->flowSolu(true);
    }
    to.cMt->cAddSub(portion, 1, true);
    out.portion = std::move(portion);
    return out;
}

double cTransfer::pourRate(double tilt)
{
    return tilt < kFlowTilt ? (-tilt + kFlowTilt) / 50 : 0;
}

const cMatter* cTransfer::pour(cGroup& from, cGroup& to, double volume, cPass pass)
{
    if (!(volume > 0) || &from == &to)
        return nullptr;
    const cMatter* passed = nullptr;
    const cMatter* water = from.cGetWater();
    const double waterShare
        = water && water->cMass > 0 ? std::min(1.0, water->cDensity * volume / water->cMass) : 1.0;
    // The published stack is walked by value: the flows below change masses, not the list.
    const std::vector<std::shared_ptr<cMatter>> shown = from.cG();
    for (const auto& sp : shown) {
        if (!sp || !sp->cLife || !(sp->cMass > 0) || !(sp->cDensity > 0))
            continue;
        cMatter& p = *sp;
        const bool passes
            = pass == cPass::Filtered ? (p.cState == 2 || p.cState == 4) : p.cState != 3;
        if (!passes)
            continue;
        const double moved = p.cState == 4 && water ? p.cMass * waterShare
                                                    : std::min(p.cMass, p.cDensity * volume);
        if (!(moved > 0) || !moveInto(p, moved, to))
            continue;
        if (!passed || passed->cState != 4)
            passed = &p;
    }
    return passed;
}

int cTransfer::dose(cGroup& from, cGroup& to, double volume)
{
    if (!(volume > 0) || &from == &to)
        return 0;
    // The water and what is dissolved in it are one solution: a dose of it is `volume` mL of the
    // mixture, each part in the share it is mixed in.
    const cMatter* water = from.cGetWater();
    const double solution = water ? from.cGetSolVol() : 0;
    const double share = solution > 0 ? std::min(1.0, volume / solution) : 0;
    int layers = 0;
    const std::vector<std::shared_ptr<cMatter>> shown = from.cG();
    for (const auto& sp : shown) {
        if (!sp || !sp->cLife || !(sp->cMass > 0) || !(sp->cDensity > 0))
            continue;
        cMatter& p = *sp;
        if (p.cState != 2 && p.cState != 4)
            continue;
        const bool inSolution = water && (p.cState == 4 || &p == water);
        // A layer that holds less than a dose gives what it holds: nothing comes from nowhere.
        const double moved = inSolution ? p.cMass * share : std::min(p.cMass, p.cDensity * volume);
        if (moved > 0 && moveInto(p, moved, to))
            ++layers;
    }
    return layers;
}

void cTransfer::handOver(const std::vector<cGroup::cTaken>& taken, cGroup& to, double share)
{
    cDomain& dm = *to.cFather;
    bool passed = false;
    for (const auto& t : taken) {
        if (!t.portion || t.portion->cState != 3)
            continue;
        const double m2 = t.mass * share;
        if (!(m2 > 0))
            continue;
        passed = true;
        cMatter* have = nullptr;
        for (const auto& p : to.cStack)
            if (p->cLife && p->cName == t.portion->cName) {
                have = p.get();
                break;
            }
        if (have)
            join(*have, m2, t.temp, t.portion->heatCapacity());
        else if (auto p = dm.matter(dm.cCreatMatter(t.portion->cName, m2, t.temp))) {
            // Air stays air in the next vessel too.
            if (t.portion->cIsAir)
                p->holdAsGas();
            to.cAddSub(p, 1);
        }
    }
    // The tube's end dips into what the vessel holds: the gas bubbles up through its liquids,
    // as carbon dioxide through limewater.
    if (passed)
        for (const auto& p : to.cStack)
            if (p->cLife && p->cState == 2 && p->cMass > 0)
                p->cDoBubble(true);
}

namespace {

bool roomHasOxygen(const cDomain& dm)
{
    for (std::size_t i = 0; i < dm.sAtm.size(); ++i)
        if (dm.sAtm[i] == "O2" && (i >= dm.sAtmPct.size() || dm.sAtmPct[i] > 0))
            return true;
    return false;
}

} // namespace

cTransfer::cFlame cTransfer::ignite(cDevice& vessel)
{
    cGroup* g = vessel.cMt.get();
    if (!g)
        return cFlame::None;
    const cDomain& dm = *vessel.cFather;
    const bool openDish = vessel.extraSpace() > 0 && dm.sAtmN != 2;
    bool burnable = false;
    for (const auto& p : g->cStackShow)
        if (p && ((p->cName == "O2" && p->cState == 3) || openDish)) {
            burnable = true;
            break;
        }
    // Hydrogen that has pushed the air out of an open vessel still burns where it meets the
    // room's air at the mouth: the squeaky pop of a tube of hydrogen held to a flame.
    if (!burnable && !vessel.cLid && roomHasOxygen(dm))
        for (const auto& p : g->cStackShow)
            if (p && p->cName == "H2" && p->cState == 3 && p->cMass > 0) {
                burnable = true;
                break;
            }
    if (!burnable)
        return cFlame::None;
    for (int d = 0; d <= g->cGetMaxDepth(); ++d)
        g->cHeat(dm.sIgnTemp, d);
    g->cFire = true;
    for (const auto& p : g->cStackShow) {
        if (!p || p->cState != 3)
            continue;
        if (p->cName == "H2")
            return cFlame::Hydrogen;
        if (p->cName != "O2")
            return cFlame::OtherGas;
    }
    return cFlame::OxygenOnly;
}

void cTransfer::freeze(cDevice& vessel)
{
    cGroup* g = vessel.cMt.get();
    if (!g)
        return;
    const int n = static_cast<int>(g->cStack.size());
    for (int d = 0; d < n; ++d)
        g->cHeat(vessel.cFather->sFrzTemp, d);
}

void cTransfer::join(cMatter& receiver, double mass, double temp, double heatCapacity)
{
    if (!(mass > 0))
        return;
    const double m1 = std::max(receiver.cMass, 0.0);
    const double c1 = m1 * receiver.heatCapacity();
    const double c2 = mass * heatCapacity;
    if (c1 + c2 > 0)
        receiver.cTemp = (c1 * receiver.cTemp + c2 * temp) / (c1 + c2);
    receiver.cMass = m1 + mass;
    // The state, and with it density and colour, does not change here.
    receiver.flowVol(0);
}
