#include "core/cGroup.h"

#include "chemdb/cDb.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cLimits.h"
#include "core/cMatter.h"
#include "core/cReaction.h"
#include "core/cTry.h"
#include "core/iDeviceView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

bool isWater(const cMatter& p)
{
    return p.isWater();
}

constexpr double kNoteGap = 30; // ticks a reaction must pause before it is noted again
// °C at which a solid glows (the Draper point); a fire whose fuel is this hot burns on.
constexpr double kGlowing = 525;
constexpr double kAbsZero = -273; // °C
constexpr double kKw = 1e-14; // ionic product of water at 25 °C, (mol/L)^2
constexpr double kWaterMm = 18.015; // g/mol
// Moles of water per mole dissolved at which a solution has set free half of its heat at infinite
// dilution: the integral heats of solution of sulfuric and nitric acid and of sodium hydroxide
// (CRC) follow n / (n + 1.5) to within a fifth from one mole of water up.
constexpr double kHalfHeatWater = 1.5;

/// J set free when the dissolved amount of `solute`'s chemical in `waterMass` g of water goes
/// from `before` to `after` g. The integral heat of solution H(n) = Q n w / (w + b n), w and n
/// in mol and Q the heat at infinite dilution, is bounded by the water: a drop of water on a
/// concentrated acid sets free a drop's worth, not the acid's whole heat of solution, and what
/// crystallises out takes back what it gave.
double solutionHeat(const cMatter& solute, double waterMass, double before, double after)
{
    if (solute.cDisHeat == 0 || !(solute.cMm > 0) || !(waterMass > 0))
        return 0;
    const double perMol = 2 * solute.cDisHeat * solute.cMm; // the table gives each side half
    const double w = waterMass / kWaterMm;
    const auto integral = [&](double grams) {
        const double n = std::max(grams, 0.0) / solute.cMm;
        return perMol * n * w / (w + kHalfHeatWater * n);
    };
    const double q = integral(after) - integral(before);
    return std::isfinite(q) ? q : 0;
}

/// Heat set free in a solution, shared by heat capacity between the water and a solute.
void warmWaterAndSolute(cMatter& water, cMatter& solute, double heat)
{
    if (heat == 0)
        return;
    const double cw = water.heatedMass() * water.heatCapacity();
    const double cs = solute.heatedMass() * solute.heatCapacity();
    water.warmWithin(heat * cw / (cw + cs));
    solute.warmWithin(heat * cs / (cw + cs));
}

} // namespace

cGroup::cGroup(cDomain& domain)
    : cFather(&domain)
{
}

void cGroup::cAddSub(const std::shared_ptr<cMatter>& portion, int position, bool isNew)
{
    if (!portion)
        return;
    portion->cNew = isNew;
    cAddSubList.emplace_back(position, portion);
}

void cGroup::cExist()
{
    if (!cLife)
        return;
    cTime += 1;
    scan();
    serveQueue();
    merge();
    assignDepths();
    settle();
    merge();
    equaliseSolution();
    stepPortions();
    cStackShow = cStack;
}

// --- scan of neighbours --------------------------------------------------------------------

void cGroup::scan()
{
    const cDb* db = cFather->cDbs;
    const std::size_t n = cStack.size();
    // Something burned a moment ago: a fire that has caught goes on without the igniter.
    const bool burning = !cFire && mLastBurn >= cTime - kNoteGap;
    for (std::size_t i = 0; i < n; ++i) {
        cMatter& a = *cStack[i];
        if (a.cState == 4)
            dilute(a, static_cast<int>(i));
        if (db && a.cLife && a.cMass > 0)
            if (auto r = cTry(*db, a, nullptr, 0, *this, cFire, cIsMix))
                cReact(*r);
        for (std::size_t j = i + 1; j < n; ++j) {
            cMatter& b = *cStack[j];
            if (std::abs(a.cDepth - b.cDepth) > 1)
                continue;
            if (!(a.cMass > 0 && b.cMass > 0) || !a.cLife || !b.cLife)
                continue;
            if (!cIsPour) {
                if (isWater(b) && !a.cIsSolu && a.cSolu > 0)
                    tryDissolve(b, a);
                else if (isWater(a) && !b.cIsSolu && b.cSolu > 0)
                    tryDissolve(a, b);
            }
            if (db && a.cMass > 0 && b.cMass > 0) {
                auto r = cTry(*db, a, &b, 0, *this, cFire, cIsMix);
                if (!r && burning)
                    r = stillBurning(cTry(*db, a, &b, 0, *this, true, cIsMix));
                if (r)
                    cReact(*r);
            }
            exchangeHeat(a, b);
        }
    }
    cFire = false;
}

std::optional<cReaction> cGroup::stillBurning(std::optional<cReaction> r) const
{
    // A fuel burning in its oxidiser (magnesium in air, thermite) keeps itself above its
    // ignition point with its own heat: lit once, it burns on while it glows, until one of the
    // two is used up, they part or it is quenched. A salt coloured in the flame only glows while
    // it is in it.
    if (!r || !r->cIgn || r->oneSubstance())
        return std::nullopt;
    const auto it = cFmlBox.find(r->cId);
    if (it == cFmlBox.end() || it->second < cTime - kNoteGap)
        return std::nullopt;
    double glow = kAbsZero;
    for (const cMatter* p : r->cS)
        if (p->cState != 3)
            glow = std::max(glow, p->cTemp);
    if (glow < kGlowing)
        return std::nullopt;
    return r;
}

double cGroup::queuedDissolvedMass(const std::string& id) const
{
    double d = 0;
    for (const auto& [pos, p] : cAddSubList)
        if (p->cLife && p->cState == 4 && p->cName == id)
            d += std::max(0.0, p->cMass);
    return d;
}

void cGroup::tryDissolve(cMatter& water, cMatter& solute)
{
    const double limit = water.cMass / 100 * solute.cSolu;
    double dissolved = queuedDissolvedMass(solute.cName);
    for (const auto& p : cStack)
        if (p->cLife && p->cState == 4 && p->sameChemical(solute))
            dissolved += std::max(0.0, p->cMass);
    if (!(dissolved < limit - cAppx))
        return;
    const double a = std::min(limit - cAppx - dissolved, solute.cMass);
    if (!(a > 0))
        return;
    solute.cMass -= a;
    solute.flowVol(0);
    auto key = cFather->cCreatMatter(solute.cName, a, solute.cTemp);
    auto p = cFather->matter(key);
    // The heat goes with the mass dissolved, so 10 g warm twice as much as 5 g and the crumbs of
    // a top-up bring only their own small share; it is set free in the solution, which warms as
    // one body.
    warmWaterAndSolute(water, *p, solutionHeat(*p, water.cMass, dissolved, dissolved + a));
    p->flowSolu(true);
    cAddSub(p, indexOf(&water));
}

void cGroup::dilute(cMatter& p, int index)
{
    if (!p.cLife || !(p.cMass > 0))
        return;
    cMatter* water = cGetWater();
    if (water) {
        const double limit = water->cMass / 100 * p.cSolu;
        if (p.cMass > limit + cAppx) {
            const double excess = p.cMass - std::max(limit, 0.0);
            double dissolved = queuedDissolvedMass(p.cName);
            for (const auto& q : cStack)
                if (q->cLife && q->cState == 4 && q->sameChemical(p))
                    dissolved += std::max(0.0, q->cMass);
            const double heat = solutionHeat(p, water->cMass, dissolved, dissolved - excess);
            p.cMass = std::max(limit, 0.0);
            p.flowVol(0);
            warmWaterAndSolute(*water, p, heat);
            auto key = cFather->cCreatMatter(p.cName, excess, p.cTemp);
            auto back = cFather->matter(key);
            back->flowSolu(false);
            cAddSub(back, indexOf(water));
        }
        return;
    }
    auto key = cFather->cCreatMatter(p.cName, p.cMass, p.cTemp);
    auto back = cFather->matter(key);
    back->flowSolu(false);
    cAddSub(back, index);
    p.cMass = 0;
    p.flowVol(0);
}

void cGroup::exchangeHeat(cMatter& a, cMatter& b)
{
    if (a.cTemp == b.cTemp || !(a.cMass > 0 && b.cMass > 0))
        return;
    // One flow between the two, at the slower of their rates: what one gives, the other takes,
    // and neither passes the temperature they would share.
    const double k = cFather->cSpeed * cMixSpeed;
    const double rate = std::min(a.cH_R, b.cH_R);
    cMatter::exchange(a, b, rate * (b.cTemp - a.cTemp) * k);
}

// --- reactions -----------------------------------------------------------------------------

void cGroup::cReact(const cReaction& r)
{
    const double k = cFather->cSpeed * cMixSpeed;
    const double zFull = r.cSpeed * k;
    const double qFull = r.cHR * k;
    const int slots = r.oneSubstance() ? 1 : 2;

    // The tick's extent is bounded by the scarcer reactant, so nothing is taken that is not there.
    double z = std::isfinite(zFull) ? std::max(zFull, 0.0) : 0;
    for (int s = 0; s < slots; ++s) {
        const cMatter& p = *r.cS[s];
        const double avail = p.cMm > 0 ? std::max(p.cMass, 0.0) / p.cMm * 1000 : 0;
        z = std::min(z, avail / r.cN[s]);
    }
    z = std::max(z, 0.0);
    // A full vessel has no place for a chemical it does not hold yet: a reaction that would make
    // one waits until a place frees, so what it takes is never lost.
    if (z > 0 && !roomForProducts(r))
        z = 0;
    const double q = zFull > 0 && std::isfinite(qFull) ? qFull * (z / zFull) : 0;

    if (r.cIgn)
        cBurnEng = q;
    if (r.cIgn && z > 0)
        mLastBurn = cTime;
    if (r.cExp)
        cIsExp = true;
    if (r.cGExp)
        cIsGExp = true;
    if (r.cEle)
        cIsEle = true;
    if (r.cBB)
        cIsBB = true;
    if (r.cE1)
        cIsE1 = true;
    cIsDet = r.cDet;
    cIsLDet = r.cLDet;

    // A dissolved reactant hosts a precipitate; a dissolved or liquid one is the liquid that
    // bubbles and, in a reaction in solution, takes the heat of what does not dissolve.
    cMatter* precHost = nullptr;
    cMatter* bubbleHost = nullptr;
    for (int s = 0; s < slots; ++s) {
        cMatter& p = *r.cS[s];
        if (p.cState == 4)
            precHost = &p;
        if (p.cState == 4 || p.cState == 2)
            bubbleHost = &p;
        if (r.cIgn) {
            p.cIsIgn = true;
            p.cIgnCol = r.cIgnCol;
            p.cIgnAlp = r.cIgnAlp;
        }
    }
    // A metal dissolving in acid, a precipitate forming, a gas bubbling out: they lie in the
    // liquid and the reaction's heat is set free into it, so their share warms the liquid
    // instead of throwing a thin ribbon or a wisp of hydrogen to hundreds of degrees.
    const auto intoLiquid = [bubbleHost](const cMatter& p) {
        return bubbleHost && &p != bubbleHost && (p.cState == 1 || p.cState == 3);
    };
    const cDb* db = cFather->cDbs;
    const auto madeHere = [db](const std::string& id, double n) {
        return std::isfinite(n) && n > 0 && db && db->chem(id);
    };

    if (z > 0) {
        // Each share is worked out on the mass the reactant held before the tick's take: what
        // reacts away carries the heat of what it held, and the last crumb of a reactant is
        // never heated as if it were all. The take comes first, so the heat cannot boil off
        // what the reaction is about to use.
        std::array<double, 2> held {};
        for (int s = 0; s < slots; ++s) {
            held[s] = r.cS[s]->heatedMass();
            r.cS[s]->flowMmol(-r.cN[s] * z);
        }
        if (bubbleHost) {
            // What lies in a solution, or is the solution, warms it as one body: a dissolved
            // trace left where the water has just boiled off never takes a share on its own.
            const auto inSolution = [](const cMatter& p) { return p.cState == 4 || p.isWater(); };
            double toLiquid = 0;
            double toSolution = 0;
            for (int s = 0; s < slots; ++s) {
                cMatter& p = *r.cS[s];
                if (intoLiquid(p))
                    toLiquid += q;
                else if (inSolution(p))
                    toSolution += q;
                else
                    p.flowEnergy(q, held[s]);
            }
            for (std::size_t i = 0; i < r.cSP->size(); ++i)
                if (madeHere((*r.cSP)[i], r.cNP[i]))
                    if (const cMatter* have = firstOf((*r.cSP)[i])) {
                        if (intoLiquid(*have))
                            toLiquid += q;
                        else if (inSolution(*have))
                            toSolution += q;
                    }
            if (inSolution(*bubbleHost))
                toSolution += toLiquid;
            else if (toLiquid != 0)
                bubbleHost->flowEnergy(toLiquid, held[bubbleHost == r.cS[0] ? 0 : 1]);
            warmSolution(toSolution);
        } else {
            int shares = slots;
            for (std::size_t i = 0; i < r.cSP->size(); ++i)
                if (madeHere((*r.cSP)[i], r.cNP[i]) && firstOf((*r.cSP)[i]))
                    ++shares;
            shareHeat(r, q * shares, held);
        }
    }

    if (z > 0) {
        const cMatter& first = *r.cS[0];
        const int below = std::max(r.cS[0]->cNumber, r.cS[1]->cNumber);
        const bool gases = r.cS[0]->cState == 3 && r.cS[1]->cState == 3;
        for (std::size_t i = 0; i < r.cSP->size(); ++i) {
            const std::string& id = (*r.cSP)[i];
            const double n = r.cNP[i];
            // A product the tables do not know, or without a usable coefficient, is not made.
            if (!madeHere(id, n))
                continue;
            if (cMatter* have = firstOf(id)) {
                have->flowMmol(n * z);
                // Its share went into the liquid, the solution or the heat shared above, unless
                // it is a liquid of its own.
                if (bubbleHost && !intoLiquid(*have) && have->cState != 4 && !have->isWater())
                    have->flowEnergy(q);
                if (bubbleHost && have->cState == 3)
                    bubbleHost->cDoBubble(true);
                continue;
            }
            auto key = cFather->cCreatMatter(id, 0, first.cTemp);
            auto p = cFather->matter(key);
            p->flowMmol(n * z);
            cAddSub(p, below);
            if (precHost && p->cState == 1 && p->cSolu <= 1)
                precHost->cDoPrec(true, p->cColor);
            if (gases && p->cState == 1)
                p->cDoMist(true, p->cColor);
        }
    }

    auto it = cFmlBox.find(r.cId);
    if (it == cFmlBox.end() || cTime - it->second > kNoteGap)
        cFather->cNoteFml(r.cId, viewName());
    cFmlBox[r.cId] = cTime;
}

void cGroup::warmSolution(double heat)
{
    if (heat == 0 || !std::isfinite(heat))
        return;
    double capacity = 0; // J/°C
    for (const auto& p : cStack)
        if (p->cLife && p->cMass > 0 && (p->cState == 4 || p->isWater()))
            capacity += p->cMass * p->heatCapacity() / 1000;
    if (!(capacity > 0))
        return;
    for (const auto& p : cStack)
        if (p->cLife && p->cMass > 0 && (p->cState == 4 || p->isWater()))
            p->warmWithin(heat * (p->cMass * p->heatCapacity() / 1000) / capacity);
}

void cGroup::shareHeat(const cReaction& r, double heat, const std::array<double, 2>& held)
{
    // Without a liquid to take it, the heat of a reaction stays where it is set free, shared by
    // heat capacity. A solid burning in a gas, or two solids, warm with the rest of their layer
    // and what forms on them (the flame is at the solid). Two gases react all through the gas
    // of their layer, which then warms as a whole together with the glass around it, whose heat
    // capacity outweighs any gas and which passes what it takes on to the bench. So neither the
    // first milligrams of a product nor the last wisp of a reactant take the heat of the whole
    // reaction, and the thermometer reads what a chemist would.
    const int slots = r.oneSubstance() ? 1 : 2;
    bool gasPhase = true;
    int depths[2] = { -1, -1 };
    for (int s = 0; s < slots; ++s)
        gasPhase = gasPhase && r.cS[s]->cState == 3;
    for (int s = 0; s < slots; ++s)
        if ((r.cS[s]->cState == 3) == gasPhase)
            depths[s] = r.cS[s]->cDepth;
    // A reactant counts with what it held before the tick's take.
    const auto mass = [&](const cMatter& p) {
        for (int s = 0; s < slots; ++s)
            if (&p == r.cS[s])
                return held[s];
        return p.cMass;
    };
    const auto shares = [&](const cMatter& p) {
        return p.cLife && mass(p) > 0 && p.cState != 4 && (p.cState == 3) == gasPhase
            && (p.cDepth == depths[0] || p.cDepth == depths[1]);
    };
    auto d = cDv.lock();
    double capacity = gasPhase && d ? d->cHeatCap : 0; // J/°C
    for (const auto& p : cStack)
        if (shares(*p))
            capacity += mass(*p) * p->heatCapacity() / 1000;
    if (!(capacity > 0) || !std::isfinite(heat))
        return;
    // Worked out first: the flows change masses and temperatures, never who shares.
    const double perDegree = heat / capacity;
    for (const auto& p : cStack)
        if (shares(*p)) {
            const double m = mass(*p);
            p->flowEnergy(perDegree * m * p->heatCapacity() / 1000, m);
        }
}

std::string cGroup::viewName() const
{
    auto d = cDv.lock();
    return d && d->iDv ? d->iDv->iUID() : std::string();
}

// --- queue, merge, depths, settling --------------------------------------------------------

void cGroup::serveQueue()
{
    // Served in queue order; a position before the top means the top, so nothing is lost.
    std::vector<std::pair<int, std::shared_ptr<cMatter>>> list;
    list.swap(cAddSubList);
    for (auto& [pos, p] : list) {
        if (!p->cLife)
            continue;
        if (cStack.size() >= cLimits::kPortionsPerVessel) {
            // A full vessel takes in no further portion: what comes joins its own chemical, and
            // a chemical the vessel does not hold yet waits in the queue for a place (merged
            // with what of it waits already, so the queue stays as short as the chemicals).
            if (!joinWhenFull(*p))
                waitForPlace(p);
            continue;
        }
        const std::size_t at
            = std::min<std::size_t>(static_cast<std::size_t>(std::max(pos, 0)), cStack.size());
        cStack.insert(cStack.begin() + static_cast<std::ptrdiff_t>(at), std::move(p));
    }
}

void cGroup::waitForPlace(const std::shared_ptr<cMatter>& p)
{
    for (auto& [pos, q] : cAddSubList)
        if (q->cLife && q->cState == p->cState && q->sameChemical(*p)) {
            const double m1 = std::max(q->cMass, 0.0);
            const double m2 = std::max(p->cMass, 0.0);
            if (m1 + m2 > 0)
                q->cTemp = (q->cTemp * m1 + p->cTemp * m2) / (m1 + m2);
            q->cMass = m1 + m2;
            q->flowVol(0);
            p->cDie();
            return;
        }
    cAddSubList.emplace_back(0, p);
}

bool cGroup::roomForProducts(const cReaction& r) const
{
    std::size_t places = cStack.size() + cAddSubList.size();
    if (places < cLimits::kPortionsPerVessel)
        return true;
    const cDb* db = cFather->cDbs;
    for (std::size_t i = 0; i < r.cSP->size(); ++i) {
        const std::string& id = (*r.cSP)[i];
        if (!(std::isfinite(r.cNP[i]) && r.cNP[i] > 0 && db && db->chem(id)) || firstOf(id))
            continue;
        const bool queued = std::any_of(cAddSubList.begin(), cAddSubList.end(),
            [&id](const auto& e) { return e.second->cLife && e.second->cName == id; });
        if (!queued && ++places > cLimits::kPortionsPerVessel)
            return false;
    }
    return true;
}

bool cGroup::joinWhenFull(cMatter& p)
{
    // The same chemical in the same state first, else in any state (it melts, freezes or boils
    // from there), at the heat-capacity-weighted mean of one substance: the mass-weighted one.
    cMatter* into = nullptr;
    for (const auto& q : cStack)
        if (q->cLife && q->sameChemical(p) && (!into || q->cState == p.cState)) {
            into = q.get();
            if (q->cState == p.cState)
                break;
        }
    if (!into)
        return false;
    const double m1 = std::max(into->cMass, 0.0);
    const double m2 = std::max(p.cMass, 0.0);
    if (m1 + m2 > 0)
        into->cTemp = (into->cTemp * m1 + p.cTemp * m2) / (m1 + m2);
    into->cMass = m1 + m2;
    into->cIsAir = into->cIsAir || (into->cState == p.cState && p.cIsAir);
    into->flowVol(0);
    p.cDie();
    return true;
}

void cGroup::merge()
{
    for (std::size_t i = 0; i < cStack.size(); ++i) {
        const int state = cStack[i]->cState;
        // Gas fills the one headspace and a solute the one solution, wherever they lie in the
        // stack. A liquid touches its own kind only through what is dissolved in it; a solid
        // within its heap of solids.
        const bool anywhere = state == 3 || state == 4;
        for (std::size_t j = i + 1; j < cStack.size();) {
            const cMatter& b = *cStack[j];
            if (b.cState == state && b.sameChemical(*cStack[i])) {
                combine(i, j);
                continue;
            }
            if (!anywhere && b.cState != 4 && (b.cState != state || state == 2))
                break;
            ++j;
        }
    }
    std::erase_if(cStack, [](const std::shared_ptr<cMatter>& p) {
        if (p->cMass > 0 && p->cLife)
            return false;
        p->cDie();
        return true;
    });
}

void cGroup::combine(std::size_t i, std::size_t j)
{
    cMatter& a = *cStack[i];
    cMatter& b = *cStack[j];
    const bool keepA = a.cSign < b.cSign;
    cMatter& keep = keepA ? a : b;
    const double ma = std::max(a.cMass, 0.0);
    const double mb = std::max(b.cMass, 0.0);
    // Same substance, same state: the heat capacity weights are the masses.
    const double t
        = ma + mb > 0 ? (a.cTemp * ma + b.cTemp * mb) / (ma + mb) : (a.cTemp + b.cTemp) / 2;
    keep.cMass = a.cMass + b.cMass;
    keep.cTemp = t;
    keep.cIsAir = a.cIsAir || b.cIsAir;
    keep.flowVol(0);
    // The merged portion takes the upper place.
    if (!keepA)
        std::swap(cStack[i], cStack[j]);
    auto gone = cStack[j];
    cStack.erase(cStack.begin() + static_cast<std::ptrdiff_t>(j));
    gone->cDie();
}

void cGroup::assignDepths()
{
    int depth = -1;
    int remembered = -1;
    cMatter* surface = nullptr;
    cMatter* water = cGetWater();
    for (const auto& sp : cStack) {
        cMatter& p = *sp;
        if (p.cIsMix) {
            p.cDepth = 1;
            continue;
        }
        if (p.cState == 4)
            continue;
        if (p.cState == 2 || p.cState != remembered)
            ++depth;
        p.cDepth = depth;
        remembered = p.cState;
        if (p.cState == 2 && !surface)
            surface = &p;
    }
    for (const auto& sp : cStack) {
        cMatter& p = *sp;
        if (!p.cIsMix && p.cState == 4 && water)
            p.cDepth = water->cDepth;
        if (!p.cIsMix)
            p.cIsSurf = false;
    }
    if (!cStack.empty()) {
        if (!surface)
            surface = cStack.front().get();
        surface->cIsSurf = true;
    }
}

void cGroup::settle()
{
    const std::size_t n = cStack.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (!(cStack[i]->cDensity > cStack[j]->cDensity))
                continue;
            std::swap(cStack[i], cStack[j]);
            cMatter& up = *cStack[i];
            cMatter& down = *cStack[j];
            if ((up.cState == 3 && down.cState == 2) || (down.cState == 4 && up.cState == 3))
                down.cDoBubble(true);
            if (down.cState != 4)
                break;
        }
    }
}

void cGroup::stepPortions()
{
    // Stepping moves mass only through the queue and phase changes of already counted
    // portions, so one solution volume serves every dissolved portion of this step.
    mStepSolVol = cGetSolVol();
    mStepping = true;
    for (std::size_t i = 0; i < cStack.size(); ++i) {
        cMatter& p = *cStack[i];
        p.cNumber = static_cast<int>(i);
        p.cIsMix = cIsMix;
        p.cExist(*this);
        // A portion that died in its step takes its temperature with it, and a trace below the
        // lab's smallest amount holds too little heat to crack the glass, however hot it is.
        if (p.cLife && p.cTemp > cMaxTemp && p.cMass > cFather->sFilter)
            cMaxTemp = p.cTemp;
    }
    mStepping = false;
    // A portion that died in its step leaves the stack now, so the views never see it.
    std::erase_if(cStack, [](const std::shared_ptr<cMatter>& p) { return !p->cLife; });
    cTotalMVol = cTotalLVol = cTotalVol = 0;
    for (std::size_t i = 0; i < cStack.size(); ++i) {
        cMatter& p = *cStack[i];
        p.cNumber = static_cast<int>(i);
        if (p.cState != 3)
            cTotalMVol += p.cVol;
        if (p.cState == 2 || p.cState == 4)
            cTotalLVol += p.cVol;
        if (!(p.cState == 4 && p.cStateInit == 2))
            cTotalVol += p.cVol;
    }
}

// --- questions -----------------------------------------------------------------------------

double cGroup::queuedVol() const
{
    double v = 0;
    for (const auto& [pos, p] : cAddSubList)
        if (p->cLife && !(p->cState == 4 && p->cStateInit == 2))
            v += p->cVol;
    return v;
}

int cGroup::indexOf(const cMatter* p) const
{
    for (std::size_t i = 0; i < cStack.size(); ++i)
        if (cStack[i].get() == p)
            return static_cast<int>(i);
    return 0;
}

cMatter* cGroup::firstOf(const std::string& id) const
{
    for (const auto& p : cStack)
        if (p->cLife && p->cName == id)
            return p.get();
    return nullptr;
}

void cGroup::cHeat(double target, int depth)
{
    for (const auto& p : cStack)
        if (p->cDepth == depth) {
            if (!((p->cState == 4 || isWater(*p)) && heatSolution(target)))
                p->cPreFlowHeat(0.1 * (target - p->cTemp), target);
            return;
        }
}

bool cGroup::heatSolution(double target)
{
    // The water and what is dissolved in it warm and cool as one body: the offer is worked out
    // on the solution's temperature and shared by heat capacity, so every part moves alike and
    // the heat of a reaction in solution is not drained through its lightest solute.
    cMatter* water = cGetWater();
    if (!water)
        return false;
    double capacity = 0; // g J/(kg °C)
    double weighted = 0;
    for (const auto& p : cStack)
        if (p->cLife && (p.get() == water || p->cState == 4) && p->cMass > 0) {
            const double c = p->heatedMass() * p->heatCapacity();
            capacity += c;
            weighted += c * p->cTemp;
        }
    if (!(capacity > 0))
        return false;
    const double temp = weighted / capacity;
    const double e = 0.1 * (target - temp) * cFather->cSpeed;
    if (e == 0 || !std::isfinite(e))
        return true;
    const double r = 1000 * e / capacity;
    const bool overshoot = e > 0 ? temp + r > target : temp + r < target;
    if (overshoot && e > 0 && water->cTemp <= water->cBp && target > water->cBp) {
        // On the way to the target the water boils: the heat beyond its boiling point goes into
        // steam at the latent heat (its phase change), instead of setting it past the point.
        const double need = (target - temp) * capacity / 1000
            + std::max(water->cMass, 0.0) * water->latentHeat(2, 3);
        water->flowEnergy(std::min(e, need));
        return true;
    }
    for (const auto& p : cStack)
        if (p->cLife && (p.get() == water || p->cState == 4) && p->cMass > 0) {
            const double share = e * p->heatedMass() * p->heatCapacity() / capacity;
            p->cEva = share;
            if (overshoot)
                p->cTemp = target;
            else
                p->flowEnergy(share);
        }
    return true;
}

void cGroup::equaliseSolution()
{
    // A dissolved portion is at the temperature of the solution it is in. Dissolving, reactions
    // and the exchange of the scan leave water and solutes apart; they meet at the
    // heat-capacity-weighted mean, so the heat moved is the heat there was.
    cMatter* water = cGetWater();
    if (!water)
        return;
    double capacity = 0;
    double weighted = 0;
    bool solutes = false;
    for (const auto& p : cStack)
        if (p->cLife && (p.get() == water || p->cState == 4) && p->cMass > 0) {
            const double c = p->cMass * p->heatCapacity();
            capacity += c;
            weighted += c * p->cTemp;
            solutes = solutes || p->cState == 4;
        }
    if (!solutes || !(capacity > 0))
        return;
    const double temp = weighted / capacity;
    if (!std::isfinite(temp))
        return;
    // A solution boils at its water's boiling point: heat that would take it past the point
    // boils water instead, so the last of the water does not leave its solutes far above it.
    const double point = std::min(temp, water->cBp);
    for (const auto& p : cStack)
        if (p->cLife && (p.get() == water || p->cState == 4) && p->cMass > 0)
            p->cTemp = point;
    if (temp > point)
        water->flowEnergy((temp - point) * capacity / 1000, water->cMass);
}

std::vector<cGroup::cTaken> cGroup::cPopSubAtPct(int depth, double fraction)
{
    std::vector<cTaken> out;
    if (!std::isfinite(fraction))
        return out;
    fraction = std::clamp(fraction, 0.0, 1.0);
    for (const auto& p : cStack) {
        if (p->cDepth != depth || !p->cLife)
            continue;
        cTaken t;
        t.portion = p;
        t.vol = fraction * p->cVol;
        t.temp = p->cTemp;
        t.mass = fraction * std::max(p->cMass, 0.0);
        p->flowVol(t.vol);
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<std::shared_ptr<cMatter>> cGroup::cGetSubAt(int depth) const
{
    std::vector<std::shared_ptr<cMatter>> out;
    for (const auto& p : cStack)
        if (p->cDepth == depth)
            out.push_back(p);
    return out;
}

int cGroup::cGetMaxDepth() const
{
    int d = 0;
    for (const auto& p : cStack)
        d = std::max(d, p->cDepth);
    return d;
}

cMatter* cGroup::cGetWater() const
{
    for (const auto& p : cStack)
        if (p->cLife && isWater(*p))
            return p.get();
    return nullptr;
}

bool cGroup::cHasSub(const std::string& id) const
{
    return firstOf(id) != nullptr;
}

double cGroup::cGetSolVol() const
{
    if (mStepping)
        return mStepSolVol;
    double v = 0;
    for (const auto& p : cStack)
        if (p->cLife && (p->cState == 4 || isWater(*p)))
            v += p->cVol;
    return v;
}

double cGroup::cGetTemp() const
{
    double m = 0;
    double mt = 0;
    for (const auto& p : cStack)
        if (p->cLife && p->cMass > 0) {
            m += p->cMass;
            mt += p->cMass * p->cTemp;
        }
    if (m > 0)
        return mt / m;
    auto d = cDv.lock();
    return d ? d->cTemp : cFather->sTemp;
}

double cGroup::cGetpH() const
{
    // The proton balance of the water and every dissolved acid and base: the protons given off
    // equal the protons taken up. Strong acids and bases count whole (c × n); a weak acid of Ka
    // gives off c Ka / (Ka + [H+]); a weak base of Kb (a salt of a weak acid too, its anion the
    // base) takes up c [H+] / ([H+] + Kw / Kb); an amphiprotic salt such as a hydrogencarbonate
    // does both. The balance grows with [H+], so it has one root, found by halving in pH.
    bool any = false;
    for (const auto& p : cStack)
        if (p->cLife && p->cState == 4 && std::isfinite(p->cMol) && p->cMol > 0
            && (p->cKOH > 0 || p->cKH > 0 || p->cMOH > 0 || p->cMH > 0))
            any = true;
    if (!any)
        return 7;
    const auto balance = [this](double h) {
        double up = h; // protons taken up, with the free ones
        double off = kKw / h; // protons given off, with water's hydroxide
        for (const auto& p : cStack) {
            if (!p->cLife || p->cState != 4)
                continue;
            const double c = p->cMol;
            if (!(std::isfinite(c) && c > 0))
                continue;
            up += c * p->cMOH;
            off += c * p->cMH;
            if (p->cKOH > 0)
                up += c * h / (h + kKw / p->cKOH);
            if (p->cKH > 0)
                off += c * p->cKH / (p->cKH + h);
        }
        return up - off;
    };
    // pH from -3 to 17 covers every concentration a vessel can hold.
    double acidSide = -3; // pH at which the balance is positive (too many protons)
    double baseSide = 17;
    for (int i = 0; i < 60; ++i) {
        const double mid = (acidSide + baseSide) / 2;
        if (balance(std::pow(10.0, -mid)) > 0)
            acidSide = mid;
        else
            baseSide = mid;
    }
    const double pH = (acidSide + baseSide) / 2;
    return std::isfinite(pH) ? pH : 7;
}

namespace {

/// Rounds halves upward and prints without trailing zeros ("5", "5.2", "-2.2").
std::string rounded(double v, int decimals)
{
    const double f = decimals == 2 ? 100 : 10;
    double r = std::floor(v * f + 0.5) / f;
    if (r == 0)
        r = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, decimals == 2 ? "%.2f" : "%.1f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

} // namespace

std::string cGroup::cShow(int index, const std::string& field) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= cStackShow.size())
        return {};
    const cMatter& p = *cStackShow[static_cast<std::size_t>(index)];
    const cMatter::cValue value = p.cField(field);
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    const double* number = std::get_if<double>(&value);
    if (!number)
        return {};
    const double v = *number;
    if (v > 0) {
        if (field == "cMass")
            return v < 0.1 ? "<0.1" : rounded(v, 1);
        if (field == "cMol" || field == "cMolar")
            return v < 0.1 ? "≈0" : rounded(v, 2);
        return v < 0.1 ? "≈0" : rounded(v, 1);
    }
    if (field == "cMol" && p.cState != 4)
        return "-";
    return rounded(v, 1);
}

void cGroup::cMix(bool flag)
{
    cIsMix = flag;
    cMixSpeed = flag ? 1.5 : 1;
}

void cGroup::cClear()
{
    auto stack = std::move(cStack);
    cStack.clear();
    for (auto& p : stack)
        p->cDie();
    for (auto& [pos, p] : cAddSubList)
        p->cDie();
    cAddSubList.clear();
    cStackShow.clear();
    cTotalVol = cTotalMVol = cTotalLVol = 0;
}

void cGroup::Dispose(const std::string& key)
{
    cFather->cRemove(key);
}
