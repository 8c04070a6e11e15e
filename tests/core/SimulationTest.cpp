// The simulation as a whole: time speed, determinism, flat memory and finite numbers for every
// shipped chemical in every state.

#include "support/LabFixture.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

/// Sets up an experiment in a lab, then reports one number that rate-driven processes change.
struct SpeedCase {
    const char* name;
    // Takes the lab by reference and returns a closure that keeps that reference, so the measure
    // must not outlive the lab it was made from.
    std::function<std::function<double()>(Lab&)> setUp;
};

// GoogleTest finds this overload by argument type and prints the name for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const SpeedCase& c, std::ostream* os)
{
    *os << c.name;
}

SpeedCase boiling { "Boiling", [](Lab& lab) {
                       auto v = lab.makeVessel("Boiler");
                       auto water = lab.add(*v, "H2O", 50, 99);
                       return std::function<double()>([&lab, v, water] {
                           // The measure has a side effect: each call heats the vessel before
                           // reading the liquid (state 2). It has to be called once per tick to
                           // keep the water boiling, and it reads 0 once no liquid is left.
                           v->cHeat(400);
                           return lab.find(*v, "H2O", 2) ? lab.find(*v, "H2O", 2)->cMass : 0.0;
                       });
                   } };

SpeedCase dissolvingWithHeat { "DissolvingWithHeat", [](Lab& lab) {
                                  auto v = lab.makeVessel("Beaker1");
                                  lab.add(*v, "H2O", 50, 25);
                                  lab.add(*v, "NaOH", 60, 10); // saturates; the rest stays solid
                                  return std::function<double()>([&lab, v] {
                                      // Reads the temperature of the dissolved portion (state 4),
                                      // which exists only after some NaOH has dissolved. Until
                                      // then the measure is 0, and a start value taken that early
                                      // would count the whole temperature as change.
                                      auto solution = lab.find(*v, "NaOH", 4);
                                      return solution ? solution->cTemp : 0.0;
                                  });
                              } };

SpeedCase reaction { "Reaction", [](Lab& lab) {
                        auto v = lab.makeVessel("Beaker1");
                        lab.add(*v, "H2O", 50, 25);
                        lab.add(*v, "Zn", 5, 25);
                        lab.addDissolved(*v, "HCl", 3, 25);
                        return std::function<double()>(
                            [&lab, v] { return lab.massOf(*v, "ZnCl2"); });
                    } };

class TimeSpeed : public ::testing::TestWithParam<SpeedCase> {
protected:
    /// The change of the measure over `ticks` at `speed`, after two ticks to let things join.
    static double change(double speed, int ticks)
    {
        // Each call builds its own lab, so the runs being compared start from the same setup and
        // share nothing.
        Lab lab;
        auto measure = GetParam().setUp(lab);
        // These ticks run before the speed is set, so the start value does not depend on the speed
        // under test, not even for speed 0.
        lab.simulate(2);
        lab.domain.cSpeed = speed;
        const double start = measure();
        for (int t = 0; t < ticks; ++t) {
            measure(); // also drives the burner where there is one
            lab.simulate(1);
        }
        // The sign is kept: boiling gives a negative change because the liquid shrinks, which is
        // why the caller checks the absolute value.
        return measure() - start;
    }
};

TEST_P(TimeSpeed, DoubleSpeedForNTicksMatchesNormalSpeedForTwiceAsMany)
{
    // Both runs cover the same simulated time, 240 x 1 and 120 x 2. The 3 % tolerance leaves room
    // for the coarser steps of the fast run.
    const double normal = change(1, 240);
    const double fast = change(2, 120);
    // Stops the test before the division below when nothing happened, since a ratio of two zeros
    // would say nothing.
    ASSERT_GT(std::abs(normal), 1e-6);
    EXPECT_NEAR(fast / normal, 1, 0.03);
}

TEST_P(TimeSpeed, SpeedZeroStopsIt)
{
    EXPECT_DOUBLE_EQ(change(0, 120), 0);
}

INSTANTIATE_TEST_SUITE_P(Processes, TimeSpeed,
    ::testing::Values(boiling, dissolvingWithHeat, reaction),
    [](const auto& info) { return std::string(info.param.name); });

/// A scripted experiment: three vessels with dissolving, a reaction, boiling and a tube.
void script(Lab& lab)
{
    auto a = lab.makeVessel("Beaker1");
    auto b = lab.makeVessel("Boiler");
    auto c = lab.makeVessel("Boiler2");
    lab.add(*a, "H2O", 80, 25);
    lab.add(*a, "NaCl", 40, 25);
    lab.add(*b, "H2O", 40, 30);
    lab.add(*b, "Zn", 3, 25);
    lab.addDissolved(*b, "HCl", 4, 25);
    b->cLink(c);
    c->cLink(b);
    // Within a tick the additions, heating and mixing come before the step. The pinned hash
    // depends on this order and on each amount and tick number here.
    for (int t = 0; t < 600; ++t) {
        if (t == 100)
            lab.add(*a, "AgNO3", 2, 25);
        if (t % 3 == 0)
            a->cHeat(300);
        if (t == 300)
            a->cMix(true);
        lab.simulate(1);
    }
}

// Folds the text of each portion into one number. The result depends on the order in which cCore
// is walked as well as on the values.
std::uint64_t hashOfPortions(const cDomain& d)
{
    std::uint64_t h = 1469598103934665603ull;
    for (const auto& [key, p] : d.cCore) {
        char buf[160];
        // Six decimals in exponent form hide differences in the last bits: 12.3456789 becomes
        // 1.234568e+01. A key too long for the buffer is cut off, not overrun.
        std::snprintf(buf, sizeof buf, "%s|%d|%.6e|%.6e|%d;", key.c_str(), p->cState, p->cMass,
            p->cTemp, p->cDepth);
        for (const char* c = buf; *c; ++c)
            h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    }
    return h;
}

TEST(Determinism, ScriptedExperimentWithAFixedSeedEndsInThePinnedState)
{
    Lab first(7);
    script(first);
    Lab second(7);
    script(second);
    // Two runs in one process must agree with each other; the constant below also catches a change
    // in behaviour that affects both alike. A deliberate change to the model or the script needs a
    // new constant.
    EXPECT_EQ(hashOfPortions(first.domain), hashOfPortions(second.domain));
    EXPECT_EQ(hashOfPortions(first.domain), 8484408699455805833ull);
}

TEST(Memory, DeadPortionsLeaveTheRegistrySoABusyLabStaysFlat)
{
    Lab lab;
    std::vector<std::shared_ptr<cDevice>> vessels;
    for (int i = 0; i < 6; ++i) {
        auto v = lab.makeVessel("Boiler");
        lab.add(*v, "H2O", 40, 25);
        lab.add(*v, "NaCl", 20, 25);
        lab.add(*v, "Zn", 2, 25);
        lab.addDissolved(*v, "HCl", 3, 25);
        vessels.push_back(v);
    }
    // Counts what the vessels hold, both stacked portions and those still queued to join.
    auto registered = [&] {
        std::size_t n = 0;
        for (const auto& v : vessels)
            n += v->cMt->cStack.size() + v->cMt->cAddSubList.size();
        return n;
    };
    std::size_t peak = 0;
    for (int t = 0; t < 4000; ++t) {
        for (std::size_t i = 0; i < vessels.size(); i += 2)
            vessels[i]->cHeat(500);
        lab.simulate(1);
        // Checked after each tick: a dead portion left in the registry, or a live one missing from
        // it, breaks the equality at once.
        ASSERT_EQ(lab.domain.cCore.size(), registered()) << "tick " << t;
        peak = std::max(peak, lab.domain.cCore.size());
    }
    EXPECT_LT(peak, 100u);
}

// A missing file and an empty one both give an empty string, and the callers treat them alike.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool finitePortion(const cMatter& p)
{
    const double fields[]
        = { p.cMass, p.cVol, p.cTemp, p.cDensity, p.cMm, p.cMp, p.cBp, p.cSolu, p.cH_C, p.cMolar,
              p.cMol, p.cPower, p.cEva, p.cAlp, p.cAlp2, p.cAlp4, p.cIgnAlp, p.cDisHeat };
    for (double f : fields)
        if (!std::isfinite(f))
            return false;
    // Density must be above zero, not just finite, because volume is mass divided by density.
    return p.cDensity > 0 && p.cState >= 1 && p.cState <= 4;
}

TEST(ShippedTables, EveryChemicalInEveryStateStaysFinite)
{
    const std::string dir = KOLBRIN_SOURCE_DIR "/CSV/";
    const std::string cdb = readFile(dir + "cdb.csv");
    // Only the main table is required; the other three are optional, and a missing reaction table
    // is replaced by its header alone.
    if (cdb.empty())
        GTEST_SKIP() << "no shipped chemical table at " << dir;
    const std::string rdb = readFile(dir + "rdb.csv");
    Lab lab(1, cdb, rdb.empty() ? std::string(labdata::kRctHeader) : rdb);
    if (const std::string odb = readFile(dir + "odb.csv"); !odb.empty())
        lab.addChemicals(odb);
    if (const std::string ordb = readFile(dir + "ordb.csv"); !ordb.empty())
        lab.addReactionTable(ordb);
    // Without this, a table that parsed to nothing would pass, as the loop would not run and the
    // final count would be 0 = 0 x 4.
    ASSERT_GT(lab.db->SDb.size(), 10u);

    int n = 0;
    for (const auto& [id, chem] : lab.db->SDb) {
        const double mp = std::isfinite(chem.mp) ? chem.mp : 0;
        const double bp = std::isfinite(chem.bp) ? chem.bp : 0;
        // Below melting, between the two points, above boiling, and 25 °C. With points 0 and 100
        // these are -5, 50, 105 and 25; a non-finite point counts as 0.
        const double temps[] = { mp - 5, (mp + bp) / 2, bp + 5, 25 };
        for (int s = 0; s < 4; ++s) {
            auto v = lab.makeVessel("Boiler");
            lab.add(*v, "H2O", 30, 25);
            auto p = lab.add(*v, id, 5, temps[s]);
            if (s == 3)
                p->flowSolu(true);
            lab.simulate(3);
            v->cHeat(600);
            lab.simulate(1);
            // Checks the whole stack, so the water, the gases and any products must be finite too,
            // not just the chemical under test.
            for (const auto& q : v->cMt->cStack)
                EXPECT_TRUE(finitePortion(*q)) << id << " state case " << s << ": " << q->cKey;
            EXPECT_TRUE(std::isfinite(v->cGetTemp()) && std::isfinite(v->cGetpH())) << id;
            EXPECT_TRUE(std::isfinite(v->cMt->cTotalVol)) << id;
            // Empties the vessel and takes both it and its contents object out of the domain, so
            // that later cases do not go on stepping the earlier vessels.
            v->cClear();
            lab.domain.cRemove2(v->cName);
            lab.domain.cRemove2(v->cMt->cName);
            ++n;
        }
    }
    EXPECT_EQ(n, static_cast<int>(lab.db->SDb.size()) * 4);
}

} // namespace
