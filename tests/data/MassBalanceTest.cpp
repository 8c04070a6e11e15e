// Every shipped reaction keeps the mass of a closed vessel, whatever state its reactants come
// in: solid, liquid or gas, each a degree from where it would change, so that what reacts also
// melts, boils and condenses on the way.

#include "ShippedLab.h"
#include "chemdb/cRct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr double kNone = 9000; // °C: transition points at or above mean "none"
constexpr double kReactantMass = 2; // g of each reactant
constexpr int kTicks = 240;

/// All mass in the vessel, the portions waiting in its queue included.
double heldMass(const cDevice& v)
{
    double m = 0;
    for (const auto& p : v.cMt->cStack)
        if (p->cLife)
            m += p->cMass;
    for (const auto& [pos, p] : v.cMt->cAddSubList)
        if (p->cLife)
            m += p->cMass;
    return m;
}

/// A temperature at which `c` takes `state`, inside the reaction's range where it can be, a
/// degree from the state's nearer end there.
double temperatureFor(const cChem& c, int state, const cRct& r)
{
    const double mp = c.mp < kNone ? c.mp : 1e6;
    const double bp = c.bp < kNone ? c.bp : 1e6;
    double lo = state == 1 ? -273 : state == 2 ? mp : bp;
    double hi = state == 1 ? mp : state == 2 ? bp : 1e6;
    if (r.cond == cRct::Cond::Range && std::max(lo, r.tLow) < std::min(hi, r.tHigh)) {
        lo = std::max(lo, r.tLow);
        hi = std::min(hi, r.tHigh);
    }
    if (hi - lo <= 2)
        return (lo + hi) / 2;
    return state == 3 ? lo + 1 : hi - 1;
}

TEST(MassBalance, EveryShippedReactionKeepsAClosedVesselsMassInEveryState)
{
    ShippedLab lab;
    std::ostringstream faults;
    int runs = 0;
    for (const auto& [id, r] : lab.db->RDb) {
        const std::size_t n = std::min<std::size_t>(r.cA.size(), 2);
        const cChem* a = n > 0 ? lab.db->chem(r.cA[0]) : nullptr;
        const cChem* b = n > 1 ? lab.db->chem(r.cA[1]) : nullptr;
        if (!a || (n > 1 && !b))
            continue;
        for (int sa = 1; sa <= 3; ++sa)
            for (int sb = 1; sb <= (n > 1 ? 3 : 1); ++sb) {
                auto v = lab.makeVessel("Beaker1");
                v->cLid = true;
                v->cClear();
                lab.add(*v, a->nm, kReactantMass, temperatureFor(*a, sa, r));
                if (b)
                    lab.add(*v, b->nm, kReactantMass, temperatureFor(*b, sb, r));
                if (!r.cata.empty())
                    lab.add(*v, r.cata, 1, 25);
                const double before = heldMass(*v);
                double created = 0;
                double lost = 0;
                for (int t = 0; t < kTicks; ++t) {
                    v->cMt->cFire = r.cond == cRct::Cond::Ignite;
                    v->cMix(r.cond == cRct::Cond::Shock);
                    lab.simulate(1);
                    const double change = heldMass(*v) - before;
                    created = std::max(created, change);
                    lost = std::max(lost, -change);
                }
                ++runs;
                // Nothing is made from nothing; what goes is the crumbs below the lab's smallest
                // mass, which die.
                if (!(created <= 1e-9 * before && lost <= 1e-4 * before))
                    faults << id << " in states " << sa << "," << sb << ": " << created
                           << " g created, " << lost << " g lost\n";
                lab.domain.cRemove2(v->cName);
                lab.domain.cRemove2(v->cMt->cName);
            }
    }
    EXPECT_GT(runs, 1000);
    EXPECT_EQ(faults.str(), "");
}

} // namespace
