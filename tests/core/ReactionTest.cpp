// Reactions: the matcher's key order and conditions, rates, mass, effects, notes, bad records.

#include "core/cTry.h"
#include "support/LabFixture.h"

#include <cmath>

namespace {

// Helpers shared by the reaction tests. They work either on a lidded vessel stepped through
// simulate, or on loose portions handed straight to the matcher, so that matching can be tested
// apart from rates and mixing.
class ReactionFixture : public LabFixture {
protected:
    std::shared_ptr<cDevice> closedVessel(const std::string& type = "Beaker1")
    {
        // The vessel is emptied after it is made, so any O2 a test finds was added by the test or
        // made by a reaction. CatalystMustBeInTheVessel needs this to expect exactly 0 g at the
        // start.
        auto v = makeVessel(type);
        v->cLid = true;
        v->cClear();
        return v;
    }
    /// A loose portion for the matcher: `dissolved` sets state 4.
    std::shared_ptr<cMatter> portion(const std::string& id, double temp, bool dissolved = false)
    {
        auto p = domain.matter(domain.cCreatMatter(id, 1, temp));
        // At creation the temperature decides the state, so the dissolved state has to be set
        // afterwards. HCl at 25 °C is a gas without this step and state 4 with it.
        if (dissolved)
            p->flowSolu(true);
        return p;
    }
    /// Mailbox reads as the bench does each frame: count and empty.
    int takeNotes()
    {
        // The box holds a single id, so two notes between reads would count as one. Call this
        // after every single tick when counting. Only the id is cleared; cFmlBoxIdD keeps the last
        // vessel name.
        const int n = domain.cFmlBoxId.empty() ? 0 : 1;
        domain.cFmlBoxId.clear();
        return n;
    }
};

struct Reactant {
    const char* id;
    double temp;
    bool dissolved;
};

// One pair of portions with the fire and stirring flags handed to the matcher. The expected id
// must come out the same for both stacking orders.
struct MatchCase {
    const char* name;
    Reactant a, b;
    bool fire, shock;
    const char* id; ///< the matched id, "" for no match
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class Matcher : public ReactionFixture, public ::testing::WithParamInterface<MatchCase> {
protected:
    void SetUp() override
    {
        // Columns used here: id, rate, reactants, products, coefficients (reactants first, then
        // products), temperature range, required state per reactant, and heat in the ninth; a
        // catalyst goes in the eleventh. States are 1 solid, 2 liquid, 3 gas, 4 dissolved, so
        // "1-4" asks for solid zinc and dissolved acid.
        addReactions("Zn_H2O2,1,Zn-H2O2,ZnO-H2O,1-1-1-1,0-100,1-2,,0,,\r\n"
                     "Zn_CH3COOH,1,Zn-CH3COOH,H2,1-2-1,0-100,1-4,,0,,\r\n"
                     "C8H18_O2,1,C8H18-O2,CO2-H2O,2-25-16-18,50-100,2-3,,0,,\r\n");
    }
};

TEST_P(Matcher, FindsTheRecordWhicheverPortionIsAbove)
{
    const MatchCase& c = GetParam();
    auto v = closedVessel();
    auto a = portion(c.a.id, c.a.temp, c.a.dissolved);
    auto b = portion(c.b.id, c.b.temp, c.b.dissolved);
    for (auto [upper, lower] : { std::pair { a, b }, std::pair { b, a } }) {
        // A null record turns into an empty string, so cases that expect no match go through the
        // same comparison as the others.
        auto r = cTry(*db, *upper, lower.get(), 0, *v->cMt, c.fire, c.shock);
        EXPECT_EQ(r ? r->cId : std::string(), c.id) << upper->cName << " above " << lower->cName;
    }
}

// A required liquid accepts a dissolved portion, but not the reverse. The range is checked on the
// liquid or dissolved partner: zinc at 150 °C reacts with acid at 25 °C, while acid at 150 °C
// fails 0-100. With range 50-100, octane at 60 °C burns in O2 at 25 °C, but octane at 25 °C does
// not in O2 at 60 °C. Two gases must both be in range. The failing fire and stirring cases set the
// other flag, proving that one cannot stand in for the other.
INSTANTIATE_TEST_SUITE_P(KeysAndConditions, Matcher,
    ::testing::Values(MatchCase { "SolidBeforeDissolved", { "Zn", 25, false }, { "HCl", 25, true },
                          false, false, "Zn_HCl" },
        MatchCase { "TwoDissolvedByIdentifier", { "NaOH", 25, true }, { "HCl", 25, true }, false,
            false, "HCl_NaOH" },
        MatchCase { "RequiredLiquidMetByDissolved", { "Zn", 25, false }, { "H2O2", 25, true },
            false, false, "Zn_H2O2" },
        MatchCase { "RequiredDissolvedNotMetByLiquid", { "Zn", 25, false },
            { "CH3COOH", 25, false }, false, false, "" },
        MatchCase { "RequiredDissolvedMet", { "Zn", 25, false }, { "CH3COOH", 25, true }, false,
            false, "Zn_CH3COOH" },
        MatchCase { "WrongState", { "Zn", 25, false }, { "HCl", 25, false }, false, false, "" },
        MatchCase { "OutOfRange", { "Zn", 25, false }, { "HCl", 150, true }, false, false, "" },
        MatchCase { "SolidReactsAtTheLiquidsTemperature", { "Zn", 150, false }, { "HCl", 25, true },
            false, false, "Zn_HCl" },
        MatchCase { "GasExemptBesideLiquid", { "C8H18", 60, false }, { "O2", 25, false }, false,
            false, "C8H18_O2" },
        MatchCase {
            "LiquidMustBeInRange", { "C8H18", 25, false }, { "O2", 60, false }, false, false, "" },
        MatchCase { "BothGasesInRange", { "HCl", 25, false }, { "NH3", 25, false }, false, false,
            "HCl_NH3" },
        MatchCase {
            "OneGasOutOfRange", { "HCl", 400, false }, { "NH3", 25, false }, false, false, "" },
        MatchCase { "IgniteNeedsFire", { "H2", 25, false }, { "O2", 25, false }, false, true, "" },
        MatchCase {
            "IgniteWithFire", { "H2", 25, false }, { "O2", 25, false }, true, false, "H2_O2" },
        MatchCase {
            "ShockNeedsStirring", { "Mg", 25, false }, { "O2", 25, false }, true, false, "" },
        MatchCase {
            "ShockWhileStirred", { "Mg", 25, false }, { "O2", 25, false }, false, true, "Mg_O2" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReactionFixture, CatalystMustBeInTheVessel)
{
    auto v = closedVessel();
    add(*v, "H2O2", 10, 25);
    simulate(2);
    EXPECT_DOUBLE_EQ(massOf(*v, "O2"), 0);
    auto mn = add(*v, "MnO2", 1, 25);
    simulate(5);
    const double o2 = massOf(*v, "O2");
    EXPECT_GT(o2, 0);
    // Killing the catalyst must stop the reaction while the peroxide is still there, so the O2
    // already made may hardly rise afterwards.
    mn->cDie();
    simulate(5);
    EXPECT_NEAR(massOf(*v, "O2"), o2, 1e-3 * 0.032 * 2); // at most the tick it left
}

TEST_F(ReactionFixture, OneSubstanceTakesItsCoefficientOncePerTick)
{
    auto g = std::dynamic_pointer_cast<cGroup>(domain.cCreate("solo", "cGroup"));
    auto lime = domain.matter(domain.cCreatMatter("CaCO3", 10, 900));
    g->cAddSub(lime, 0);
    // The first step only lets the lime join the stack; the second one reacts.
    g->cExist();
    // Read after the joining step, so the difference covers one reacting tick: 1 J on 10 g at 840
    // J per kg and degree is about 0.119 °C.
    const double heatBefore = lime->cTemp;
    g->cExist();
    EXPECT_NEAR(lime->cMass, 10 - 0.10009, 1e-12); // 1 mmol at rate 1, coefficient 1
    double cao = 0, co2 = 0;
    for (const auto& p : g->cStack) {
        if (p->cName == "CaO")
            cao += p->cMass;
        if (p->cName == "CO2")
            co2 += p->cMass;
    }
    EXPECT_NEAR(cao, 0.05608, 1e-12);
    EXPECT_NEAR(co2, 0.04401, 1e-12);
    // -1 J once, taken on the 10 g the lime held before the tick's share reacted away.
    EXPECT_NEAR(heatBefore - lime->cTemp, 1000 * 1.0 / (10 * 840), 1e-12);
}

TEST_F(ReactionFixture, AReactionInSolutionWarmsTheSolutionNotTheRibbonOrTheHydrogen)
{
    // Zinc in acid, 1 J per tick to each taking part: the zinc's and the hydrogen's shares are
    // set free into the acid, and the acid shares them with its water. A bare group: no
    // cooling, no air.
    auto g = std::dynamic_pointer_cast<cGroup>(domain.cCreate("acid", "cGroup"));
    auto water = domain.matter(domain.cCreatMatter("H2O", 50, 25));
    auto acid = domain.matter(domain.cCreatMatter("HCl", 3, 25));
    acid->flowSolu(true);
    auto zinc = domain.matter(domain.cCreatMatter("Zn", 0.5, 25));
    g->cAddSub(water, 0);
    g->cAddSub(acid, 0);
    g->cAddSub(zinc, 1);
    g->cExist();
    int ticks = 0;
    for (int t = 0; t < 40 && zinc->cLife; ++t) {
        const double before = zinc->cMass;
        g->cExist();
        // Counts only ticks in which zinc was used up, since the joining and dissolving ticks
        // release no reaction heat and would spoil the bounds below.
        ticks += zinc->cMass < before ? 1 : 0;
        EXPECT_NEAR(zinc->cTemp, water->cTemp, 0.5) << "tick " << t;
        // Hydrogen is born at the acid's temperature, before the acid shares its heat.
        for (const auto& p : g->cStack) {
            if (p->cName == "H2") {
                EXPECT_LE(p->cTemp, water->cTemp + 1) << "tick " << t;
            }
        }
    }
    // Without enough reacting ticks the heat bounds would hold almost trivially.
    ASSERT_GT(ticks, 5);
    double heat = 0; // J held above 25 °C by the solution
    for (const auto& p : g->cStack)
        if (p->cState == 4 || p->isWater())
            heat += p->cMass * p->heatCapacity() / 1000 * (p->cTemp - 25);
    // At least the two reactants' shares every tick, at most theirs and both products'.
    EXPECT_GE(heat, 2 * (ticks - 1));
    // Two reactants and two products at 1 J each give 4 J per tick. For 10 reacting ticks the
    // solution must hold between 18 and 40 J.
    EXPECT_LE(heat, 4 * ticks);
}

TEST_F(ReactionFixture, StirringRunsOneAndAHalfTimesFasterWithOneAndAHalfTimesTheHeat)
{
    // Runs one reacting tick in a fresh group and returns the mass lost and the temperature drop
    // times the mass before that tick. The second value is proportional to the heat, and the heat
    // capacity cancels when the two runs are divided.
    auto run = [&](bool stir) {
        auto g = std::dynamic_pointer_cast<cGroup>(domain.cCreate(stir ? "s" : "c", "cGroup"));
        auto lime = domain.matter(domain.cCreatMatter("CaCO3", 10, 900));
        g->cAddSub(lime, 0);
        g->cMix(stir);
        g->cExist();
        const double m = lime->cMass;
        const double t = lime->cTemp;
        g->cExist();
        return std::pair { m - lime->cMass, (t - lime->cTemp) * m };
    };
    const auto calm = run(false);
    const auto stirred = run(true);
    EXPECT_NEAR(stirred.first / calm.first, 1.5, 1e-9);
    EXPECT_NEAR(stirred.second / calm.second, 1.5, 1e-9);
}

TEST_F(ReactionFixture, SpeedZeroMovesNothingButStillSignalsAndNotes)
{
    // With no mass moving, the match itself must still raise the bubbling flag and post the note.
    // Five ticks of one unbroken run give one note.
    domain.cSpeed = 0;
    auto v = closedVessel();
    add(*v, "Zn", 5, 25);
    add(*v, "H2O", 50, 25);
    add(*v, "HCl", 3, 25);
    int notes = 0;
    for (int t = 0; t < 5; ++t) {
        simulate(1);
        notes += takeNotes();
    }
    EXPECT_EQ(notes, 1);
    EXPECT_TRUE(v->cMt->cIsBB);
    EXPECT_DOUBLE_EQ(massOf(*v, "Zn"), 5);
    EXPECT_DOUBLE_EQ(massOf(*v, "H2"), 0);
}

TEST_F(ReactionFixture, ClosedVesselKeepsItsMassWhileReactionsUseUpAReactant)
{
    // The acid is in excess, so both other reactants can run out: 2 g NaOH takes about 0.050 mol
    // HCl and 0.5 g zinc about 0.015 mol, out of the 0.137 mol in 5 g.
    auto v = closedVessel("Boiler");
    add(*v, "H2O", 80, 25);
    add(*v, "HCl", 5, 25);
    add(*v, "NaOH", 2, 25);
    add(*v, "Zn", 0.5, 25);
    simulate(1);
    // Taken once the portions have joined, so every later tick is compared with the full contents.
    const double start = totalMass(*v);
    for (int t = 0; t < 3000; ++t) {
        simulate(1);
        for (const auto& p : v->cMt->cStack)
            ASSERT_GE(p->cMass, 0) << p->cKey << " at tick " << t;
        ASSERT_NEAR(totalMass(*v), start, 1e-9 * start) << "tick " << t;
    }
    EXPECT_DOUBLE_EQ(massOf(*v, "Zn"), 0);
    EXPECT_DOUBLE_EQ(massOf(*v, "NaOH"), 0);
    // The zinc limits the yield: 0.5 g is 7.65 mmol, which makes about 1.042 g ZnCl2 and 0.0154 g
    // H2.
    EXPECT_NEAR(massOf(*v, "ZnCl2"), 0.5 / 65.38 * 136.28, 1e-9);
    EXPECT_NEAR(massOf(*v, "H2"), 0.5 / 65.38 * 2.02, 1e-9);
}

TEST_F(ReactionFixture, TheTickThatUsesAReactantUpMakesTheProductsOfWhatItTook)
{
    auto g = std::dynamic_pointer_cast<cGroup>(domain.cCreate("solo", "cGroup"));
    auto lime = domain.matter(domain.cCreatMatter("CaCO3", 0.05, 900)); // half a tick's worth
    g->cAddSub(lime, 0);
    g->cExist();
    g->cExist();
    EXPECT_FALSE(lime->cLife);
    // A full tick would take 0.10009 g. Products made for a full tick from only 0.05 g of lime
    // would create mass, so they must shrink with what was really taken.
    double made = 0;
    for (const auto& p : g->cStack)
        made += p->cMass;
    EXPECT_NEAR(made, 0.05, 1e-12);
}

TEST_F(ReactionFixture, NotedOncePerRunAndAgainAfterAPauseOfMoreThanThirtyTicks)
{
    NamedView view("Beaker 1");
    auto v = closedVessel();
    // The view supplies the vessel name that goes out with the note, so it is attached before
    // anything can react.
    v->iDv = &view;
    add(*v, "H2O2", 20, 25);
    auto mn = add(*v, "MnO2", 1, 25);
    int notes = 0;
    for (int t = 0; t < 100; ++t) {
        simulate(1);
        // The name has to be checked before takeNotes empties the id.
        if (!domain.cFmlBoxId.empty()) {
            EXPECT_EQ(domain.cFmlBoxIdD, "Beaker 1");
        }
        notes += takeNotes();
    }
    EXPECT_EQ(notes, 1);

    // Stops the reaction by killing the catalyst, waits, then restarts it with a new portion and
    // counts the notes over ten ticks. The new portion replaces mn, so the next call kills the
    // right one.
    auto pauseFor = [&](int ticks) {
        mn->cDie();
        simulate(ticks);
        mn = add(*v, "MnO2", 1, 25);
        int n = 0;
        for (int t = 0; t < 10; ++t) {
            simulate(1);
            n += takeNotes();
        }
        return n;
    };
    EXPECT_EQ(pauseFor(20), 0);
    EXPECT_EQ(pauseFor(40), 1);

    auto dropper = closedVessel("Dropper");
    add(*dropper, "H2O2", 2, 25);
    add(*dropper, "MnO2", 0.1, 25);
    simulate(2);
    // This vessel has no view, so its note must overwrite the "Beaker 1" left in cFmlBoxIdD with
    // an empty name.
    EXPECT_EQ(domain.cFmlBoxId, "H2O2");
    EXPECT_EQ(domain.cFmlBoxIdD, "");
}

TEST_F(ReactionFixture, EffectsReachPortionsAndGroup)
{
    auto brine = closedVessel();
    add(*brine, "H2O", 50, 25);
    add(*brine, "AgNO3", 1, 25);
    add(*brine, "NaCl", 1, 25);
    simulate(3);
    bool prec = false;
    for (const auto& p : brine->cMt->cStack)
        if (p->cPrec) {
            prec = true;
            EXPECT_EQ(p->cPrecColor, 0xF0F0F0u);
        }
    EXPECT_TRUE(prec);

    auto fumes = closedVessel();
    add(*fumes, "HCl", 0.1, 25);
    add(*fumes, "NH3", 0.1, 25);
    simulate(3);
    auto smoke = find(*fumes, "NH4Cl", 1);
    ASSERT_TRUE(smoke);
    EXPECT_TRUE(smoke->cMist);
    EXPECT_EQ(smoke->cMistColor, 0xFFFFFFu);

    auto torch = closedVessel();
    auto mg = add(*torch, "Mg", 5, 25);
    add(*torch, "O2", 1, 25);
    // The magnesium record fires only while stirred, and stirring also multiplies the burn energy
    // by 1.5, giving 45 below.
    torch->cMix(true);
    simulate(3);
    EXPECT_TRUE(mg->cIsIgn);
    EXPECT_EQ(mg->cIgnCol, 0xFFFFEEu);
    EXPECT_DOUBLE_EQ(mg->cIgnAlp, 0.9);
    EXPECT_NEAR(torch->cMt->cBurnEng, 30 * 1.5, 1e-9);

    auto bang = closedVessel();
    add(*bang, "H2", 0.01, 25);
    add(*bang, "O2", 0.1, 25);
    simulate(2);
    EXPECT_FALSE(bang->cMt->cIsExp);
    // The gases have already met without exploding, so the flame alone makes the difference in the
    // next tick.
    bang->cMt->cFire = true;
    simulate(1);
    EXPECT_TRUE(bang->cMt->cIsExp);
}

TEST_F(ReactionFixture, GasProductBubblesThroughTheSolution)
{
    auto v = closedVessel();
    add(*v, "H2O", 50, 25);
    add(*v, "Zn", 5, 25);
    add(*v, "HCl", 3, 25);
    simulate(4);
    auto acid = find(*v, "HCl", 4);
    ASSERT_TRUE(acid);
    // Earlier ticks may have set the flag. Clearing it proves that the next reacting tick sets it
    // again.
    acid->cBubbleD = false;
    simulate(1);
    EXPECT_TRUE(acid->cBubbleD);
}

struct BadRecordCase {
    const char* name;
    const char* row; ///< replaces the Zn_HCl record
    bool runs; ///< zinc is used at all
};

void PrintTo(const BadRecordCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadRecord : public ReactionFixture, public ::testing::WithParamInterface<BadRecordCase> { };

TEST_P(BadRecord, KeepsTheLabFiniteAndNeverTakesMoreThanIsThere)
{
    // The row goes in before the vessel is filled, so no tick runs on the good record.
    addReactions(GetParam().row);
    auto v = closedVessel();
    add(*v, "H2O", 50, 25);
    add(*v, "Zn", 1, 25);
    add(*v, "HCl", 3, 25);
    for (int t = 0; t < 300; ++t)
        simulate(1);
    for (const auto& p : v->cMt->cStack) {
        EXPECT_TRUE(std::isfinite(p->cMass) && p->cMass >= 0) << p->cKey;
        EXPECT_TRUE(std::isfinite(p->cTemp) && std::isfinite(p->cVol)) << p->cKey;
    }
    EXPECT_EQ(massOf(*v, "Zn") < 1, GetParam().runs);
    // Bounds what stays registered after 300 ticks, so a bad row that left a new entry behind
    // every tick would fail here.
    EXPECT_LE(domain.cCore.size(), 20u);
}

// Faults in the products or the heat still let zinc be used up, and a rate of 1e300 is limited by
// what the vessel holds. A zero, unreadable or missing coefficient, a zero or unreadable rate,
// missing states or an absent catalyst must keep the reaction from running at all.
INSTANTIATE_TEST_SUITE_P(Rows, BadRecord,
    ::testing::Values(
        BadRecordCase { "NoProducts", "Zn_HCl,0.5,Zn-HCl,,1-2,0-100,1-4,,1,,\r\n", true },
        BadRecordCase {
            "UnknownProduct", "Zn_HCl,0.5,Zn-HCl,Xq3-H2,1-2-1-1,0-100,1-4,,1,,\r\n", true },
        BadRecordCase {
            "ZeroCoefficient", "Zn_HCl,0.5,Zn-HCl,ZnCl2-H2,0-2-1-1,0-100,1-4,,1,,\r\n", false },
        BadRecordCase {
            "NaNCoefficient", "Zn_HCl,0.5,Zn-HCl,ZnCl2-H2,x-2-1-1,0-100,1-4,,1,,\r\n", false },
        BadRecordCase {
            "MissingCoefficients", "Zn_HCl,0.5,Zn-HCl,ZnCl2-H2,,0-100,1-4,,1,,\r\n", false },
        BadRecordCase {
            "NaNRate", "Zn_HCl,fast,Zn-HCl,ZnCl2-H2,1-2-1-1,0-100,1-4,,1,,\r\n", false },
        BadRecordCase { "ZeroRate", "Zn_HCl,0,Zn-HCl,ZnCl2-H2,1-2-1-1,0-100,1-4,,1,,\r\n", false },
        BadRecordCase {
            "HugeRate", "Zn_HCl,1e300,Zn-HCl,ZnCl2-H2,1-2-1-1,0-100,1-4,,1e300,,\r\n", true },
        BadRecordCase {
            "NaNHeat", "Zn_HCl,0.5,Zn-HCl,ZnCl2-H2,1-2-1-1,0-100,1-4,,hot,,\r\n", true },
        BadRecordCase {
            "MissingCatalyst", "Zn_HCl,0.5,Zn-HCl,ZnCl2-H2,1-2-1-1,0-100,1-4,,1,,Xq3\r\n", false },
        BadRecordCase {
            "MissingStates", "Zn_HCl,0.5,Zn-HCl,ZnCl2-H2,1-2-1-1,0-100,,,1,,\r\n", false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
