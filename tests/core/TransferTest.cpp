// Moving matter into and between vessels: the pour rate of a tilt, what a pour or a funnel lets
// through and at what strength, the one temperature rule, the gas hand-over through tubes, and
// a chemical from the shelf with its solvent.

#include "support/LabFixture.h"

#include "core/cTransfer.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

class TransferFixture : public LabFixture {
protected:
    /// A vessel with these chemicals, stepped until what dissolves has dissolved.
    std::shared_ptr<cDevice> vesselWith(
        std::initializer_list<std::pair<const char*, double>> contents, double temp = 25)
    {
        auto v = makeVessel("Beaker1");
        for (const auto& [id, mass] : contents)
            cTransfer::add(*v, id, mass, temp);
        simulate(contents.size() > 1 ? 600 : 1);
        return v;
    }
    /// Mass in g of that chemical in that state, queued portions included.
    static double massIn(const cDevice& v, const std::string& id, int state = 0)
    {
        double m = 0;
        auto count = [&](const std::shared_ptr<cMatter>& p) {
            if (p && p->cLife && p->cName == id && (state == 0 || p->cState == state))
                m += p->cMass;
        };
        for (const auto& p : v.cMt->cStack)
            count(p);
        for (const auto& [pos, p] : v.cMt->cAddSubList)
            count(p);
        return m;
    }
};

// --- the rate of a tilt -------------------------------------------------------------------------

struct TiltRow {
    const char* name;
    double tilt; ///< degrees, 0 upright
    double rate; ///< mL per tick
};

void PrintTo(const TiltRow& r, std::ostream* os)
{
    *os << r.name;
}

class PourRate : public TransferFixture, public ::testing::WithParamInterface<TiltRow> { };

TEST_P(PourRate, TiltSetsTheFlowAndThePourMovesIt)
{
    const TiltRow& r = GetParam();
    EXPECT_NEAR(cTransfer::pourRate(r.tilt), r.rate, 1e-12);
    auto from = vesselWith({ { "H2O", 100 } });
    auto to = makeVessel("Beaker1");
    for (int i = 0; i < 30; ++i)
        cTransfer::pour(
            *from->cMt, *to->cMt, cTransfer::pourRate(r.tilt), cTransfer::cPass::NonGas);
    // Water's density is 1: 30 ticks at the rate move 30 times that many grams, none made or lost.
    EXPECT_NEAR(massIn(*to, "H2O"), 30 * r.rate, 1e-9);
    EXPECT_NEAR(massIn(*from, "H2O") + massIn(*to, "H2O"), 100, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Tilts, PourRate,
    ::testing::Values(TiltRow { "Upright", 0, 0 }, TiltRow { "AtTheEdge", -80, 0 },
        TiltRow { "JustPast", -85, 0.1 }, TiltRow { "Steep", -110, 0.6 },
        TiltRow { "Steepest", -119.9, 0.798 }),
    [](const auto& info) { return std::string(info.param.name); });

// --- what passes --------------------------------------------------------------------------------

struct PassRow {
    const char* name;
    cTransfer::cPass pass;
    const char* chemical;
    int state; ///< the state it stands in before the pour
    bool passes;
};

void PrintTo(const PassRow& r, std::ostream* os)
{
    *os << r.name;
}

class PourPasses : public TransferFixture, public ::testing::WithParamInterface<PassRow> { };

TEST_P(PourPasses, AGlassKeepsItsGasAndAFilterItsSolids)
{
    const PassRow& r = GetParam();
    auto from = vesselWith({ { "H2O", 50 }, { r.chemical, 5 } });
    ASSERT_GT(massIn(*from, r.chemical, r.state), 0) << "the setting is not as the row says";
    auto to = makeVessel("Beaker1");
    const double before = massIn(*to, r.chemical);
    cTransfer::pour(*from->cMt, *to->cMt, 1, r.pass);
    EXPECT_EQ(massIn(*to, r.chemical) > before, r.passes);
}

INSTANTIATE_TEST_SUITE_P(Passes, PourPasses,
    ::testing::Values(PassRow { "GlassPoursASolid", cTransfer::cPass::NonGas, "Zn", 1, true },
        PassRow { "GlassKeepsItsGas", cTransfer::cPass::NonGas, "O2", 3, false },
        PassRow { "GlassPoursASolution", cTransfer::cPass::NonGas, "NaCl", 4, true },
        PassRow { "FilterKeepsASolid", cTransfer::cPass::Filtered, "Zn", 1, false },
        PassRow { "FilterPassesASolution", cTransfer::cPass::Filtered, "NaCl", 4, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferFixture, ASolutionArrivesAtItsStrengthAsASolution)
{
    auto from = vesselWith({ { "H2O", 100 }, { "NaCl", 10 } });
    ASSERT_NEAR(massIn(*from, "NaCl", 4), 10, 1e-9);
    auto to = makeVessel("Beaker1");
    const cMatter* shown = cTransfer::pour(*from->cMt, *to->cMt, 20, cTransfer::cPass::NonGas);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cName, "NaCl"); // the stream shows the solution
    EXPECT_NEAR(massIn(*to, "H2O"), 20, 1e-9);
    EXPECT_NEAR(massIn(*to, "NaCl", 4), 2, 1e-9); // a fifth of the water takes a fifth of the salt
    EXPECT_NEAR(massIn(*from, "NaCl") + massIn(*to, "NaCl"), 10, 1e-9);
    EXPECT_EQ(cTransfer::pour(*from->cMt, *from->cMt, 5, cTransfer::cPass::NonGas), nullptr);
}

// --- the one temperature rule -------------------------------------------------------------------

struct JoinRow {
    const char* name;
    double mass1, temp1; ///< the receiver (water, 4120 J/(kg °C) in the small tables)
    double mass2, temp2, heat2; ///< what arrives and its specific heat
    double temp; ///< the result
};

void PrintTo(const JoinRow& r, std::ostream* os)
{
    *os << r.name;
}

class Join : public TransferFixture, public ::testing::WithParamInterface<JoinRow> { };

TEST_P(Join, ArrivingMatterMeetsAtTheHeatCapacityWeightedMean)
{
    const JoinRow& r = GetParam();
    auto p = domain.matter(domain.cCreatMatter("H2O", r.mass1, r.temp1));
    cTransfer::join(*p, r.mass2, r.temp2, r.heat2);
    EXPECT_NEAR(p->cTemp, r.temp, 1e-9);
    EXPECT_NEAR(p->cMass, r.mass1 + r.mass2, 1e-12);
    EXPECT_NEAR(p->cVol, p->cMass / p->cDensity, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Rows, Join,
    ::testing::Values(JoinRow { "ColdIntoHotCools", 50, 80, 50, 20, 4120, 50 },
        JoinRow { "ALittleChangesLittle", 90, 20, 10, 100, 4120, 28 },
        // 10 g at 4120 J/(kg °C) outweigh 10 g at 1000 about four to one.
        JoinRow { "HeatCapacityWeighs", 10, 80, 10, 20, 1000, (4120 * 80 + 1000 * 20) / 5120.0 },
        JoinRow { "NothingArrives", 10, 80, 0, 20, 4120, 80 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferFixture, PouringColdIntoHotCoolsIt)
{
    auto hot = vesselWith({ { "H2O", 50 } }, 80);
    auto cold = vesselWith({ { "H2O", 50 } }, 20);
    cTransfer::pour(*cold->cMt, *hot->cMt, 50, cTransfer::cPass::NonGas);
    auto water = find(*hot, "H2O", 2);
    ASSERT_NE(water, nullptr);
    EXPECT_NEAR(water->cMass, 100, 1e-4); // less what one tick evaporates at 80 °C
    EXPECT_NEAR(water->cTemp, 50, 0.5); // one tick of cooling toward the room has passed
}

// --- by the drop --------------------------------------------------------------------------------

struct DoseRow {
    const char* name;
    std::vector<std::pair<const char*, double>> contents; ///< g in the source
    std::vector<std::pair<const char*, double>> dose; ///< g of each that one dose moves
};

void PrintTo(const DoseRow& r, std::ostream* os)
{
    *os << r.name;
}

class Dose : public TransferFixture, public ::testing::WithParamInterface<DoseRow> { };

TEST_P(Dose, EveryLiquidLayerGivesFiveMillilitresOrWhatItHolds)
{
    const DoseRow& r = GetParam();
    auto from = makeVessel("Beaker1");
    for (const auto& [id, mass] : r.contents)
        cTransfer::add(*from, id, mass, 25);
    simulate(3);
    auto dropper = makeVessel("Dropper");
    std::map<std::string, double> before;
    for (const auto& [id, mass] : r.dose)
        before[id] = massIn(*from, id) + massIn(*dropper, id);
    const int layers = cTransfer::dose(*from->cMt, *dropper->cMt);
    int moved = 0;
    for (const auto& [id, mass] : r.dose) {
        EXPECT_NEAR(massIn(*dropper, id), mass, 1e-9) << id;
        EXPECT_NEAR(massIn(*from, id) + massIn(*dropper, id), before[id], 1e-9) << id;
        moved += mass > 0 && id != std::string("O2");
    }
    EXPECT_EQ(layers, moved);
}

INSTANTIATE_TEST_SUITE_P(Rows, Dose,
    ::testing::Values(
        // C8H18 (0.70 g/mL) floats on the water: 5 mL of each, 3.5 g and 5 g.
        DoseRow { "OilOverWater", { { "H2O", 100 }, { "C8H18", 14 } },
            { { "H2O", 5 }, { "C8H18", 3.5 } } },
        // A 2 mL layer gives its 1.4 g, not the 3.5 g of a full dose.
        DoseRow { "ALayerOfTwoMillilitres", { { "H2O", 100 }, { "C8H18", 1.4 } },
            { { "H2O", 5 }, { "C8H18", 1.4 } } },
        DoseRow { "LessThanADoseOfEverything", { { "H2O", 3 } }, { { "H2O", 3 } } },
        // The room's air in the dropper is not the source's: no gas moves from the beaker.
        DoseRow { "SolidsAndGasesStay", { { "Zn", 10 } }, { { "Zn", 0 } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferFixture, ADoseOfASolutionIsFiveMillilitresOfTheMixture)
{
    auto from = vesselWith({ { "H2O", 100 }, { "NaCl", 10 } });
    const cMatter* water = from->cMt->cGetWater();
    auto salt = find(*from, "NaCl", 4);
    ASSERT_TRUE(water && salt);
    const double solution = water->cVol + salt->cVol;
    const double share = cTransfer::kDose / solution;
    auto dropper = makeVessel("Dropper");
    EXPECT_EQ(cTransfer::dose(*from->cMt, *dropper->cMt), 2);
    // Water and salt leave in the proportion they are mixed, 5 mL of them together, and the
    // salt arrives dissolved (not 5 mL of solid salt's density in salt).
    EXPECT_NEAR(massIn(*dropper, "H2O"), 100 * share, 1e-9);
    EXPECT_NEAR(massIn(*dropper, "NaCl", 4), 10 * share, 1e-9);
    EXPECT_NEAR(massIn(*from, "NaCl") + massIn(*dropper, "NaCl"), 10, 1e-9);
}

TEST_F(TransferFixture, ADoseMeetsItsOwnChemicalAtTheHeatCapacityWeightedMean)
{
    // 5 g at 20 °C into 50 g at 80 °C: 55 g at 74.55 °C, cooler than the receiver was.
    auto cold = vesselWith({ { "H2O", 5 } }, 20);
    auto hot = vesselWith({ { "H2O", 50 } }, 80);
    auto water = find(*hot, "H2O", 2);
    ASSERT_TRUE(water);
    const double m1 = water->cMass, t1 = water->cTemp;
    const double t2 = find(*cold, "H2O", 2)->cTemp;
    EXPECT_EQ(cTransfer::dose(*cold->cMt, *hot->cMt), 1);
    EXPECT_NEAR(water->cMass, m1 + 5, 1e-9);
    EXPECT_NEAR(water->cTemp, (m1 * t1 + 5 * t2) / (m1 + 5), 1e-9);
    EXPECT_NEAR((50 * 80 + 5 * 20) / 55.0, 74.545, 1e-3);
}

TEST_F(TransferFixture, DosesBackAndForthNeverMakeOrLoseMatter)
{
    auto a = vesselWith({ { "H2O", 40 }, { "NaCl", 4 }, { "C8H18", 6 } });
    auto b = vesselWith({ { "H2O", 2 } });
    auto total = [&](const char* id) { return massIn(*a, id) + massIn(*b, id); };
    const double water = total("H2O"), salt = total("NaCl"), oil = total("C8H18");
    for (int i = 0; i < 40; ++i) {
        cTransfer::dose(i % 3 ? *a->cMt : *b->cMt, i % 3 ? *b->cMt : *a->cMt);
        simulate(1);
    }
    EXPECT_NEAR(total("H2O"), water, 1e-6);
    EXPECT_NEAR(total("NaCl"), salt, 1e-9);
    EXPECT_NEAR(total("C8H18"), oil, 1e-9);
    EXPECT_EQ(cTransfer::dose(*a->cMt, *a->cMt), 0);
}

// --- through tubes ------------------------------------------------------------------------------

TEST_F(TransferFixture, TheGasHandOverJoinsOrQueuesAndLeavesTheRestAlone)
{
    auto to = vesselWith({});
    auto o2 = find(*to, "O2", 3);
    ASSERT_NE(o2, nullptr);
    const double m1 = o2->cMass, t1 = o2->cTemp;
    auto hotO2 = domain.matter(domain.cCreatMatter("O2", 0.2, 200));
    auto h2 = domain.matter(domain.cCreatMatter("H2", 0.02, 200));
    auto water = domain.matter(domain.cCreatMatter("H2O", 5, 50));
    ASSERT_EQ(hotO2->cState, 3);
    ASSERT_EQ(water->cState, 2);
    const std::vector<cGroup::cTaken> taken { { hotO2, 140, 200, 0.2 }, { h2, 220, 200, 0.02 },
        { water, 5, 50, 5 } };
    cTransfer::handOver(taken, *to->cMt, 0.5);
    // Same substance: the heat-capacity weighted mean is the mass-weighted one.
    EXPECT_NEAR(o2->cMass, m1 + 0.1, 1e-12);
    EXPECT_NEAR(o2->cTemp, (m1 * t1 + 0.1 * 200) / (m1 + 0.1), 1e-9);
    // A gas the vessel lacks waits in the queue; a liquid never goes through a tube.
    EXPECT_NEAR(massIn(*to, "H2"), 0.01, 1e-12);
    EXPECT_EQ(massIn(*to, "H2O"), 0);
}

// --- the igniter and the freezer ----------------------------------------------------------------

struct FlameRow {
    const char* name;
    const char* type;
    int atmosphere; ///< preset: 1 pure oxygen, 2 protective gas, 3 basic air, 7 carbon dioxide
    const char* extra; ///< a chemical added before, or ""
    cTransfer::cFlame flame;
    int roomAfter = 0; ///< the room's preset once the vessel is filled (0: unchanged)
    bool lid = false;
};

void PrintTo(const FlameRow& r, std::ostream* os)
{
    *os << r.name;
}

class Ignite : public TransferFixture, public ::testing::WithParamInterface<FlameRow> { };

TEST_P(Ignite, OxygenOrAnOpenDishBurnsAndTheGasesSayHow)
{
    const FlameRow& r = GetParam();
    domain.setAtmosphere(r.atmosphere);
    auto v = makeVessel(r.type);
    if (*r.extra)
        cTransfer::add(*v, r.extra, r.extra == std::string("H2") ? 0.01 : 2, 25);
    simulate(2);
    if (r.roomAfter)
        domain.setAtmosphere(r.roomAfter);
    v->cLid = r.lid;
    const double before = v->cGetTemp();
    EXPECT_EQ(cTransfer::ignite(*v), r.flame);
    const bool burns = r.flame != cTransfer::cFlame::None;
    EXPECT_EQ(v->cMt->cFire, burns);
    EXPECT_EQ(v->cGetTemp() > before, burns);
}

INSTANTIATE_TEST_SUITE_P(Rows, Ignite,
    ::testing::Values(FlameRow { "PureOxygen", "Beaker1", 1, "", cTransfer::cFlame::OxygenOnly },
        FlameRow { "Air", "Beaker1", 3, "", cTransfer::cFlame::OtherGas },
        FlameRow { "HydrogenInOxygen", "Beaker1", 1, "H2", cTransfer::cFlame::Hydrogen },
        FlameRow { "ProtectiveGas", "Beaker1", 2, "", cTransfer::cFlame::None },
        FlameRow { "DishWithoutOxygen", "Watch", 7, "NaCl", cTransfer::cFlame::OtherGas },
        FlameRow { "DishInProtectiveGas", "Watch", 2, "NaCl", cTransfer::cFlame::None },
        // Hydrogen with no oxygen inside pops where it meets the room's air at the mouth.
        FlameRow { "HydrogenAtAnOpenMouthInAir", "TT", 2, "H2", cTransfer::cFlame::Hydrogen, 3 },
        FlameRow { "HydrogenUnderALid", "TT", 2, "H2", cTransfer::cFlame::None, 3, true },
        FlameRow { "HydrogenInAProtectiveRoom", "TT", 2, "H2", cTransfer::cFlame::None }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferFixture, TheFreezerCoolsEveryLayer)
{
    auto v = vesselWith({ { "H2O", 20 }, { "Zn", 5 } }, 40);
    const double before = v->cGetTemp();
    cTransfer::freeze(*v);
    for (const auto& p : v->cMt->cStack) {
        if (p->cState != 3) {
            EXPECT_LT(p->cTemp, 40) << p->cName;
        }
    }
    EXPECT_LT(v->cGetTemp(), before);
}

// --- from the shelf -----------------------------------------------------------------------------

struct ShelfRow {
    const char* name;
    const char* key;
    double water; ///< g of water in the vessel before
    double solvent; ///< g of water the chemical brings
};

void PrintTo(const ShelfRow& r, std::ostream* os)
{
    *os << r.name;
}

class FromShelf : public TransferFixture, public ::testing::WithParamInterface<ShelfRow> { };

TEST_P(FromShelf, ASolutionBringsItsWaterAndNeverTakesWaterAway)
{
    const ShelfRow& r = GetParam();
    domain.sTemp = 18;
    auto v = r.water > 0 ? vesselWith({ { "H2O", r.water } }, 18) : makeVessel("Beaker1");
    const cTransfer::cAdded added = cTransfer::addFromShelf(*v, *db, r.key, 10);
    ASSERT_NE(added.portion, nullptr);
    EXPECT_EQ(added.portion->cName, r.key);
    EXPECT_EQ(added.portion->cTemp, 18); // at room temperature
    EXPECT_EQ(added.solvent != nullptr, r.solvent > 0);
    EXPECT_NEAR(massIn(*v, "H2O"), r.water + r.solvent, 1e-9);
    simulate(5);
    EXPECT_GE(massIn(*v, "H2O") + 1e-9, r.water + r.solvent);
}

INSTANTIATE_TEST_SUITE_P(Rows, FromShelf,
    ::testing::Values(ShelfRow { "SolutionIntoWater", "HCl", 100, 6.4 },
        ShelfRow { "SolutionIntoAnEmptyVessel", "HCl", 0, 6.4 },
        ShelfRow { "SolidBringsNothing", "NaCl", 100, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferFixture, AnAcidFromTheShelfIsPouredAsALiquidAndStaysInItsWater)
{
    // Hydrogen chloride is a gas at room temperature; its bottle holds the concentrated acid
    // (36 %), which is poured by the millilitre and keeps all of it dissolved, in an empty beaker
    // as in water.
    for (double water : { 0.0, 100.0 }) {
        auto v = water > 0 ? vesselWith({ { "H2O", water } }) : makeVessel("Beaker1");
        const cTransfer::cAdded added = cTransfer::addFromShelf(*v, *db, "HCl", 10);
        ASSERT_NE(added.portion, nullptr);
        EXPECT_EQ(added.portion->cState, 4);
        EXPECT_EQ(added.state, 2) << water;
        EXPECT_NEAR(added.density, 1.18, 1e-9);
        simulate(30);
        EXPECT_NEAR(massIn(*v, "HCl", 4), 3.6, 1e-6) << water;
        EXPECT_EQ(massIn(*v, "HCl", 3), 0) << "no gas out of the bottle, " << water;
    }
}

TEST_F(TransferFixture, NothingIsAddedOfNoAmountOrNoChemical)
{
    auto v = makeVessel("Beaker1");
    for (double bad : { 0.0, -1.0, std::nan("") })
        EXPECT_EQ(cTransfer::addFromShelf(*v, *db, "NaCl", bad).portion, nullptr) << bad;
    EXPECT_EQ(cTransfer::addFromShelf(*v, *db, "", 5).portion, nullptr);
}

} // namespace
