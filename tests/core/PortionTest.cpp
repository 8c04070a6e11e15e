// Substance portions: phase changes, energy flows, death, and finite numbers on bad input.

#include "support/LabFixture.h"

#include <cmath>
#include <functional>

namespace {

/// A lidded vessel with the air taken out, so one portion can be watched alone.
class PortionFixture : public LabFixture {
protected:
    // The tests weigh contents by name, so air left in the vessel would blur what they read. The
    // lid goes on before the clearing and stays on for the whole test.
    std::shared_ptr<cDevice> emptyVessel()
    {
        auto v = makeVessel("Beaker1");
        v->cLid = true;
        v->cClear();
        return v;
    }
};

// One row drives one change of state: the start lies a degree or less from the transition point
// and the target well beyond it.
struct PhaseCase {
    const char* name;
    double startTemp; ///< °C of 20 g of water
    double target; ///< °C the portion's layer is driven toward every tick
    double heldAt; ///< °C the original portion is held at while it changes state
    // The rows give the numbering: 1 is solid, 2 liquid and 3 gas. State 4, used further down, is
    // dissolved.
    int newState; ///< state of the portion that takes the mass
    int ticks;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails;
// without it the struct would appear as raw bytes.
void PrintTo(const PhaseCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class PhaseChange : public PortionFixture, public ::testing::WithParamInterface<PhaseCase> { };

TEST_P(PhaseChange, HoldsTheTransitionPointWhileMassMovesAndNoneIsLost)
{
    const PhaseCase& c = GetParam();
    auto v = emptyVessel();
    auto p = add(*v, "H2O", 20, c.startTemp);
    for (int t = 0; t < c.ticks; ++t) {
        // The depth is read again each tick, so the heat follows the portion if its layer moves.
        // The drive is repeated because a single push would not keep the change going.
        v->cMt->cHeat(c.target, p->cDepth);
        simulate(1);
    }
    // The change must still be under way here: the held temperature below means something only
    // while the original portion has mass left. A row's tick count therefore has to stop short of
    // the full change.
    ASSERT_TRUE(p->cLife);
    EXPECT_DOUBLE_EQ(p->cTemp, c.heldAt);
    auto grown = find(*v, "H2O", c.newState);
    ASSERT_TRUE(grown);
    EXPECT_GT(grown->cMass, 0.01);
    // The sum runs over every state of water, so mass that left the old portion must turn up in
    // the new one.
    EXPECT_NEAR(massOf(*v, "H2O"), 20, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Water, PhaseChange,
    ::testing::Values(PhaseCase { "IceMelts", -1, 100, 0, 2, 60 },
        PhaseCase { "WaterBoils", 99.9, 150, 100, 3, 60 },
        PhaseCase { "SteamCondenses", 101, 50, 100, 2, 10 },
        PhaseCase { "WaterFreezes", 1, -100, 0, 1, 60 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortionFixture, IceMeltsCompletelyInWarmWaterAndLeavesRegistryAndStack)
{
    auto v = emptyVessel();
    auto water = add(*v, "H2O", 100, 60);
    auto ice = add(*v, "H2O", 10, -10);
    simulate(1);
    ASSERT_EQ(ice->cState, 1);
    bool heldAtZero = false;
    // The loop normally ends when the ice dies. The 20000 ticks are only a ceiling, so ice that
    // never melts fails the check below instead of hanging the test.
    for (int t = 0; t < 20000 && ice->cLife; ++t) {
        simulate(1);
        // Latched, and read only while the ice lives, because the plateau at 0 °C is over by the
        // time the loop ends.
        heldAtZero = heldAtZero || (ice->cLife && ice->cTemp == 0);
    }
    EXPECT_TRUE(heldAtZero);
    EXPECT_FALSE(ice->cLife);
    // The local handle keeps the dead portion readable, so its key can still be looked up; the
    // registry and the stack must both have let go of it.
    EXPECT_EQ(domain.matter(ice->cKey), nullptr);
    for (const auto& p : v->cMt->cStack)
        EXPECT_NE(p, ice);
    EXPECT_NEAR(massOf(*v, "H2O"), 110, 1e-6);
}

TEST_F(PortionFixture, BoilingTakesTheLatentHeatAndTheSteamIsBornAtTheBoilingPoint)
{
    auto v = emptyVessel();
    auto water = add(*v, "H2O", 100, 99.99);
    simulate(1);
    water->flowEnergy(500); // 1.21 °C on 100 g: 0.01 to reach 100, the rest beyond it
    EXPECT_TRUE(v->cMt->cAddSubList.empty()); // a flow of heat carries no mass off by itself
    simulate(1);
    ASSERT_EQ(v->cMt->cAddSubList.size(), 1u); // the steam joins at the next step
    const auto& steam = v->cMt->cAddSubList[0].second;
    const double beyond = 500 - 0.01 * 100 * 4.12; // J past the boiling point
    EXPECT_NEAR(water->latentHeat(2, 3), 2257, 1e-9);
    EXPECT_NEAR(steam->cMass, beyond / 2257, 1e-6);
    EXPECT_EQ(steam->cState, 3);
    EXPECT_DOUBLE_EQ(steam->cTemp, 100); // born at the boiling point, not a degree above it
    EXPECT_DOUBLE_EQ(water->cTemp, 100);
    simulate(1);
    EXPECT_NEAR(massOf(*v, "H2O"), 100, 1e-9);
}

struct EvaporationCase {
    const char* name;
    double temp; ///< °C of 100 g of water in a beaker in a room at 25 °C
    bool lid;
    double least; ///< g lost in a minute, at least
    double most; ///< ... at most
};

void PrintTo(const EvaporationCase& c, std::ostream* os)
{
    *os << c.name;
}

class Evaporation : public PortionFixture,
                    public ::testing::WithParamInterface<EvaporationCase> { };

TEST_P(Evaporation, IsSlowBelowTheBoilingPointAndOnlyFromAnOpenVessel)
{
    // A beaker of hot water once lost 3 g a second: every joule it took carried a milligram off.
    const EvaporationCase& c = GetParam();
    auto v = makeVessel("Beaker1");
    v->cLid = c.lid;
    auto water = add(*v, "H2O", 100, c.temp);
    simulate(3600);
    EXPECT_GE(100 - massOf(*v, "H2O"), c.least);
    EXPECT_LE(100 - massOf(*v, "H2O"), c.most);
    EXPECT_LT(water->cTemp, c.temp + 1e-9); // what evaporates takes its latent heat along
}

INSTANTIATE_TEST_SUITE_P(Water, Evaporation,
    ::testing::Values(EvaporationCase { "AtTheRoomsTemperature", 25, false, 0, 1e-9 },
        EvaporationCase { "Hot", 90, false, 0.05, 1 },
        EvaporationCase { "HotUnderALid", 90, true, 0, 1e-9 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortionFixture, BoilingGoesNoFasterThanTheFlameSuppliesHeat)
{
    auto v = makeVessel("Beaker1");
    add(*v, "H2O", 100, 99.9); // at 100 °C itself it would be steam
    simulate(2);
    const double before = massOf(*v, "H2O");
    const double flame = v->cTemp + cDevice::kFlameReach * (400 - v->cTemp);
    const double perTick = 0.1 * (flame - 100); // J, what the flame gives the water at 100 °C
    const int ticks = 600;
    for (int t = 0; t < ticks; ++t) {
        v->cHeat(400);
        simulate(1);
    }
    const double boiled = before - massOf(*v, "H2O");
    EXPECT_LE(boiled, perTick * ticks / 2257 * 1.01);
    EXPECT_GT(boiled, perTick * ticks / 2257 * 0.3); // most of the steam leaves the beaker
}

// After a step, 100 J would have taken 0.1 g and left 9.9 g. A freshly created portion must keep
// all 10 g.
TEST_F(PortionFixture, NoEvaporationBeforeThePortionHasStepped)
{
    auto p = domain.matter(domain.cCreatMatter("H2O", 10, 25));
    p->flowEnergy(100);
    EXPECT_DOUBLE_EQ(p->cMass, 10);
}

struct DeathCase {
    const char* name;
    const char* chem;
    double temp;
    double mass;
    bool alive;
};

void PrintTo(const DeathCase& c, std::ostream* os)
{
    *os << c.name;
}

class Death : public PortionFixture, public ::testing::WithParamInterface<DeathCase> { };

// The life flag and the registry have to agree: a dead portion is gone from the domain, a living
// one can still be found by its key.
TEST_P(Death, TinyGasLivesTinyLiquidDies)
{
    auto v = emptyVessel();
    auto p = add(*v, GetParam().chem, GetParam().mass, GetParam().temp);
    simulate(3);
    EXPECT_EQ(p->cLife, GetParam().alive);
    EXPECT_EQ(domain.matter(p->cKey) != nullptr, GetParam().alive);
}

// The first two rows share one mass, 0.000005 g, so only the state decides between life and death.
// A gas still dies at exactly zero.
INSTANTIATE_TEST_SUITE_P(Thresholds, Death,
    ::testing::Values(DeathCase { "TinyGas", "O2", 25, 0.000005, true },
        DeathCase { "TinyLiquid", "H2O", 25, 0.000005, false },
        DeathCase { "NegativeMass", "H2O", 25, -3, false },
        DeathCase { "EmptyGas", "O2", 25, 0, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortionFixture, EnergyFlowsWarmTheRealMassAndGasTakesTenfoldHeat)
{
    // A small portion takes the energy on its own mass, down to a milligram.
    auto half = domain.matter(domain.cCreatMatter("H2O", 0.5, 20));
    // Water takes 4.12 J per gram and degree, so 4.12 J on 0.5 g gives 2 degrees. The portion has
    // not stepped, so no energy goes into evaporation.
    half->flowEnergy(4.12);
    EXPECT_NEAR(half->cTemp, 22, 1e-12);
    auto wisp = domain.matter(domain.cCreatMatter("H2O", 0.0001, 20));
    // The mass counts as at least 0.001 g: 0.00412 / (0.001 * 4.12) is 1 degree. On its true
    // 0.0001 g it would have warmed by 10.
    wisp->flowEnergy(0.00412);
    EXPECT_NEAR(wisp->cTemp, 21, 1e-12);

    auto liquid = domain.matter(domain.cCreatMatter("H2O", 1000, 50));
    auto gas = domain.matter(domain.cCreatMatter("H2O", 1000, 150));
    liquid->cPreFlowHeat(1, 500);
    gas->cPreFlowHeat(1, 500);
    // Exactly tenfold for equal masses, although the liquid is 450 degrees from the 500 and the
    // gas only 350.
    EXPECT_DOUBLE_EQ(gas->cEva, 10 * liquid->cEva);

    // Heat exchange caps at the equalising energy instead of overshooting the partner.
    auto hot = domain.matter(domain.cCreatMatter("H2O", 1, 80));
    auto cold = domain.matter(domain.cCreatMatter("H2O", 1, 20));
    hot->cPreFlow(-1e6, *cold);
    // Equal masses at 80 and 20 °C meet at 50, however large the energy asked for.
    EXPECT_NEAR(hot->cTemp, 50, 1e-9);
}

struct ExchangeCase {
    const char* name;
    const char* a;
    double massA, tempA;
    const char* b;
    double massB, tempB;
    double offer; ///< J into a
};

void PrintTo(const ExchangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class Exchange : public PortionFixture, public ::testing::WithParamInterface<ExchangeCase> { };

TEST_P(Exchange, NeverCrossesTheCommonTemperatureAndGivesWhatItTakes)
{
    const ExchangeCase& c = GetParam();
    auto a = domain.matter(domain.cCreatMatter(c.a, c.massA, c.tempA));
    auto b = domain.matter(domain.cCreatMatter(c.b, c.massB, c.tempB));
    const double ca = c.massA * a->heatCapacity() / 1000;
    const double cb = c.massB * b->heatCapacity() / 1000;
    const double passed = cMatter::exchange(*a, *b, c.offer);
    ASSERT_TRUE(std::isfinite(a->cTemp) && std::isfinite(b->cTemp));
    // Neither passes the other: the one that was hotter is still at least as hot.
    EXPECT_EQ(c.tempA > c.tempB, a->cTemp >= b->cTemp);
    EXPECT_LE(std::abs(passed), std::abs(c.offer));
    // The heat a took is the heat b gave, to the rounding of the larger body's temperature.
    const double scale = std::max({ std::abs(c.tempA), std::abs(c.tempB), 1.0 });
    EXPECT_NEAR((a->cTemp - c.tempA) * ca, passed, 1e-9 * scale * std::max(ca, 1e-300));
    EXPECT_NEAR((b->cTemp - c.tempB) * cb, -passed, 1e-9 * scale * cb);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Exchange,
    ::testing::Values(ExchangeCase { "EqualMassesMeetHalfway", "H2O", 1, 80, "H2O", 1, 20, -1e6 },
        ExchangeCase { "SmallOfferPassesWhole", "H2O", 10, 20, "H2O", 10, 80, 5 },
        ExchangeCase { "HotWispOfGasOnWater", "O2", 0.0002, 900, "H2O", 50, 25, -1e3 },
        ExchangeCase { "SpeckAtAMillionDegrees", "H2O", 5e-324, 1e6, "H2O", 50, 25, -1e3 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortionFixture, ACrumbGivesTheWaterTheHeatItHeldAndNoMore)
{
    // The exchange once worked a crumb's heat out as if it weighed a milligram: 0.2 mg of hot
    // zinc gave the water five times the heat it held.
    auto v = emptyVessel();
    auto water = add(*v, "H2O", 50, 25);
    auto crumb = add(*v, "Zn", 0.0002, 400);
    simulate(1); // both join
    const double held = (crumb->cTemp - water->cTemp) * 0.0002 * crumb->heatCapacity() / 1000;
    simulate(1);
    const double given = (400 - crumb->cTemp) * 0.0002 * crumb->heatCapacity() / 1000;
    const double taken = (water->cTemp - 25) * 50 * water->heatCapacity() / 1000;
    EXPECT_GT(given, 0);
    EXPECT_LE(given, held * (1 + 1e-9));
    EXPECT_NEAR(taken, given, 1e-9 * held + 1e-12);
}

class Speck : public PortionFixture, public ::testing::WithParamInterface<double> { };

TEST_P(Speck, AtAMillionDegreesHeatsNothingAndExplodesNothing)
{
    // A speck of water at 1e6 °C once gave its neighbours a thousand joules a tick: it was
    // counted as a milligram, and the air it touched went to thousands of degrees.
    auto v = makeVessel("Beaker1");
    auto water = add(*v, "H2O", 50, 25);
    simulate(1);
    add(*v, "H2O", GetParam(), 1e6);
    for (int t = 0; t < 120; ++t) {
        simulate(1);
        for (const auto& p : v->cMt->cStack) {
            ASSERT_TRUE(std::isfinite(p->cMass) && std::isfinite(p->cTemp));
            if (p->cMass > 1e-5) { // the speck's neighbours
                ASSERT_LT(p->cTemp, 30) << p->cName << " at tick " << t;
            }
        }
    }
    EXPECT_FALSE(v->cMt->cIsExp);
    EXPECT_NEAR(water->cTemp, 25, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Masses, Speck, ::testing::Values(5e-324, 1e-9, 1e-6));

// The value is a double for every kind of field, so flags and colours travel as numbers too; the
// predicate judges the portion after the write.
struct FieldCase {
    const char* name;
    const char* field;
    double value;
    std::function<bool(const cMatter&)> holds;
};

void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.name;
}

class FlowByName : public PortionFixture, public ::testing::WithParamInterface<FieldCase> { };

TEST_P(FlowByName, SetsTheFieldAndDecidesTheStateAgain)
{
    auto v = emptyVessel();
    auto p = add(*v, "H2O", 10, 25);
    simulate(1);
    p->cFlow(GetParam().value, GetParam().field);
    EXPECT_TRUE(GetParam().holds(*p));
    // Volume must follow mass and density in every row, including refused writes and the dead
    // portion, whose mass and volume are both 0.
    EXPECT_DOUBLE_EQ(p->cVol, p->cMass / p->cDensity);
}

INSTANTIATE_TEST_SUITE_P(Fields, FlowByName,
    ::testing::Values(
        FieldCase { "TemperatureDecidesTheState", "cTemp", 150,
            [](const cMatter& p) { return p.cTemp == 150 && p.cState == 3 && p.cDensity < 0.01; } },
        FieldCase { "DissolvedFlag", "cIsSolu", 1,
            [](const cMatter& p) { return p.cIsSolu && p.cState == 4; } },
        FieldCase { "Constant", "cKOH", 1e-5, [](const cMatter& p) { return p.cKOH == 1e-5; } },
        FieldCase { "Colour", "cPrecColor", 0xFF00FF,
            [](const cMatter& p) { return p.cPrecColor == 0xFF00FFu; } },
        FieldCase { "OneShotFlag", "cBubbleD", 1, [](const cMatter& p) { return p.cBubbleD; } },
        FieldCase { "Depth", "cDepth", 3.4, [](const cMatter& p) { return p.cDepth == 3; } },
        FieldCase {
            "DeathIsFinal", "cLife", 0, [](const cMatter& p) { return !p.cLife && p.cMass == 0; } },
        FieldCase { "TextTakesNoNumber", "cName", 5,
            [](const cMatter& p) { return p.cName == "H2O" && p.cState == 2; } },
        FieldCase { "InfinityIsRefused", "cTemp", INFINITY,
            [](const cMatter& p) { return p.cTemp == 25 && p.cState == 2; } },
        FieldCase { "UnknownNameChangesNothing", "cWeight", 7,
            [](const cMatter& p) { return p.cMass == 10 && p.cTemp == 25; } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortionFixture, ADeadPortionTakesNoField)
{
    auto v = emptyVessel();
    auto p = add(*v, "H2O", 10, 25);
    simulate(1);
    p->cDie();
    p->cFlow(80, "cTemp");
    EXPECT_EQ(p->cTemp, 25);
    EXPECT_FALSE(p->cLife);
}

// Water at exactly 0 or 100 °C sits on the border between two states and must still get one of
// them, since the density behind the volume depends on it.
TEST_F(PortionFixture, UnknownChemicalsAndExactTransitionPointsGetAFiniteVolume)
{
    for (double t : { 0.0, 100.0 }) {
        auto p = domain.matter(domain.cCreatMatter("H2O", 10, t));
        EXPECT_NE(p->cState, 0) << t;
        EXPECT_TRUE(std::isfinite(p->cVol) && p->cVol > 0) << t;
    }
    auto ghost = domain.matter(domain.cCreatMatter("Unobtainium", 10, 25));
    EXPECT_EQ(ghost->cState, 1);
    // An unknown chemical falls back to a solid of density 1.5, so 10 g has a volume of about 6.67
    // rather than a division by zero.
    EXPECT_DOUBLE_EQ(ghost->cDensity, 1.5);
    EXPECT_TRUE(std::isfinite(ghost->cVol) && ghost->cVol > 0);
    auto v = makeVessel("Beaker1");
    v->cMt->cAddSub(ghost, 1);
    ghost->flowEnergy(10);
    simulate(10);
    EXPECT_TRUE(std::isfinite(ghost->cTemp));
    // The molar mass stays 0 for an unknown chemical, so code that divides by it has to check
    // first.
    EXPECT_DOUBLE_EQ(ghost->cMolar, 0);
}

struct BadInputCase {
    const char* name;
    double mass;
    double temp;
};

void PrintTo(const BadInputCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadInput : public PortionFixture, public ::testing::WithParamInterface<BadInputCase> { };

TEST_P(BadInput, KeepsEveryPortionFinite)
{
    auto v = makeVessel("Beaker1");
    add(*v, "H2O", 50, 25);
    add(*v, "NaCl", 5, 25);
    auto p = add(*v, "H2O", GetParam().mass, GetParam().temp);
    auto q = add(*v, "Zn", GetParam().mass, GetParam().temp);
    for (int t = 0; t < 200; ++t) {
        // The bad temperature also arrives as outside heat on every tick, so the limits are tested
        // on the heating path as well as at creation.
        v->cHeat(GetParam().temp);
        simulate(1);
    }
    for (const auto& s : v->cMt->cStack) {
        EXPECT_TRUE(std::isfinite(s->cMass)) << s->cKey;
        EXPECT_TRUE(std::isfinite(s->cVol)) << s->cKey;
        // A NaN fails both comparisons, so these two lines also prove that the temperature is a
        // number.
        EXPECT_GE(s->cTemp, -273) << s->cKey;
        EXPECT_LE(s->cTemp, 1e6) << s->cKey;
    }
    // These readings are derived from the whole contents, where one bad portion would be enough to
    // spoil the result.
    EXPECT_TRUE(std::isfinite(v->cGetTemp()));
    EXPECT_TRUE(std::isfinite(v->cGetpH()));
    EXPECT_TRUE(std::isfinite(v->cMt->cTotalVol));
}

// NaN needs rows of its own beside infinity: it compares false with everything, so a plain limit
// check can let it through.
INSTANTIATE_TEST_SUITE_P(Extremes, BadInput,
    ::testing::Values(BadInputCase { "FarBelowAbsoluteZero", 10, -1e9 },
        BadInputCase { "FarAboveAMillion", 10, 1e9 },
        BadInputCase { "NaNTemperature", 10, std::nan("") },
        BadInputCase { "InfiniteTemperature", 10, INFINITY },
        BadInputCase { "NegativeMass", -40, 25 }, BadInputCase { "NaNMass", std::nan(""), 25 },
        BadInputCase { "InfiniteMass", INFINITY, 25 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
