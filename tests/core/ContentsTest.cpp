// Vessel contents: dissolving and dilution, merging and settling, depths, heat exchange, pH,
// label texts and the mean temperature.

#include "core/cIndicator.h"
#include "core/cLimits.h"
#include "support/LabFixture.h"

#include <cmath>

namespace {

class ContentsFixture : public LabFixture {
protected:
    /// A lidded vessel without air: nothing overflows and nothing but the test's portions.
    std::shared_ptr<cDevice> closedVessel(const std::string& type = "Beaker1")
    {
        auto v = makeVessel(type);
        v->cLid = true;
        v->cClear();
        return v;
    }
    double dissolved(const cDevice& v, const std::string& id)
    {
        double m = 0;
        for (const auto& p : v.cMt->cStack)
            if (p->cName == id && p->cState == 4)
                m += p->cMass;
        return m;
    }
};

struct DissolveCase {
    const char* name;
    double salt; ///< g of NaCl added to 50 g of water
    double dissolved; ///< g dissolved after one step
};

void PrintTo(const DissolveCase& c, std::ostream* os)
{
    *os << c.name;
}

class Dissolving : public ContentsFixture, public ::testing::WithParamInterface<DissolveCase> { };

TEST_P(Dissolving, UpToTheSolubilityAtOnce)
{
    auto v = makeVessel("Beaker1");
    add(*v, "H2O", 50, 25);
    add(*v, "NaCl", GetParam().salt, 25);
    simulate(2);
    EXPECT_NEAR(dissolved(*v, "NaCl"), GetParam().dissolved, 1e-9);
    EXPECT_NEAR(massOf(*v, "NaCl"), GetParam().salt, 1e-9);
    auto solid = find(*v, "NaCl", 1);
    EXPECT_EQ(solid != nullptr, GetParam().salt > GetParam().dissolved);
}

INSTANTIATE_TEST_SUITE_P(Salt, Dissolving,
    ::testing::Values(DissolveCase { "AllOfTenGrams", 10, 10 },
        DissolveCase { "TwentyGramsSaturate", 20, 17.999 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentsFixture, NothingDissolvesWhilePouring)
{
    auto v = makeVessel("Beaker1");
    v->cMt->cIsPour = true;
    add(*v, "H2O", 50, 25);
    add(*v, "NaCl", 5, 25);
    simulate(3);
    EXPECT_DOUBLE_EQ(dissolved(*v, "NaCl"), 0);
}

/// J a solution of `grams` of the test NaOH (20 J/g to each side, 40 J/g in all at infinite
/// dilution) in `water` g of water has set free: 40 J/g × m × w / (w + 1.5 n), w and n in mol.
double naohHeat(double grams, double water)
{
    const double w = water / 18.015, n = grams / 40.0;
    return 40 * grams * w / (w + 1.5 * n);
}

TEST_F(ContentsFixture, DissolvingHeatWarmsTheSolutionAsOneBody)
{
    auto v = closedVessel();
    auto water = add(*v, "H2O", 50, 25);
    add(*v, "NaOH", 1, 25);
    simulate(2);
    auto solute = find(*v, "NaOH", 4);
    ASSERT_TRUE(solute);
    EXPECT_NEAR(water->cTemp, 25 + 1000 * naohHeat(1, 50) / (50 * 4120.0 + 1 * 1490.0), 1e-9);
    EXPECT_DOUBLE_EQ(solute->cTemp, water->cTemp);
    simulate(1);
    add(*v, "NaOH", 2, 25);
    simulate(2);
    EXPECT_NEAR(water->cTemp, 25 + 1000 * naohHeat(3, 50) / (50 * 4120.0 + 3 * 1490.0), 1e-9)
        << "about twice the mass, twice the heat";
}

TEST_F(ContentsFixture, LittleWaterOnMuchSoluteSetsFreeOnlyTheWatersShareAndCrystalsTakeItBack)
{
    // 1 g of water dissolves 1.11 g of the 5 g: at 2 mol of water per mol it has set free 57 %
    // of the heat a dilute solution would, and the drop does not flash to steam.
    auto v = closedVessel();
    auto water = add(*v, "H2O", 1, 25);
    add(*v, "NaOH", 5, 25);
    simulate(2);
    auto solute = find(*v, "NaOH", 4);
    ASSERT_TRUE(solute);
    EXPECT_NEAR(solute->cMass, 1.11 - 0.001, 1e-9);
    const double dissolved = solute->cMass;
    EXPECT_LT(naohHeat(dissolved, 1), 0.6 * 40 * dissolved);
    const double capacity = 1 * 4120.0 + dissolved * 1490.0; // g J/(kg °C)
    EXPECT_NEAR(water->cTemp, 25 + 1000 * naohHeat(dissolved, 1) / capacity, 0.01);
    EXPECT_EQ(water->cState, 2);
    // Half the water taken away: half the solute comes back out of the solution, which gives
    // up the heat that solute had set free in the water that is left.
    water->flowVol(0.5 / water->cDensity);
    const double before = water->cTemp;
    simulate(1);
    ASSERT_NEAR(solute->cMass, 0.555, 0.002);
    const double back = naohHeat(solute->cMass, 0.5) - naohHeat(dissolved, 0.5);
    EXPECT_LT(back, 0);
    // Within what the solution loses to the cooler undissolved pellets beside it meanwhile.
    EXPECT_NEAR(water->cTemp - before, 1000 * back / (0.5 * 4120.0 + solute->cMass * 1490.0), 0.25);
}

TEST_F(ContentsFixture, CoolingTakesTheSolutionAsOneBody)
{
    // A warm, weak salt solution over zinc: the solution's depth is cooled, and its first
    // portion is the lighter dissolved salt. The water and the salt lose heat together, at
    // 0.1 J per °C per tick for the whole body, instead of the few milligrams of salt snapping
    // to room temperature and taking next to nothing out of the water.
    auto v = makeVessel("Beaker1");
    auto water = add(*v, "H2O", 50, 60);
    auto salt = addDissolved(*v, "NaCl", 0.05, 60);
    add(*v, "Zn", 5, 60);
    simulate(60);
    EXPECT_DOUBLE_EQ(salt->cTemp, water->cTemp);
    // 206 J/°C losing about 3.5 J per tick: a degree in a second.
    EXPECT_GT(60 - water->cTemp, 0.7);
    EXPECT_LT(60 - water->cTemp, 1.2);
}

TEST_F(ContentsFixture, BoilingASolutionDryBringsTheSaltBackAsSolid)
{
    auto v = makeVessel("Boiler");
    add(*v, "H2O", 30, 99);
    add(*v, "NaCl", 8, 99);
    simulate(2);
    ASSERT_NEAR(dissolved(*v, "NaCl"), 8, 1e-9);
    bool solidWhileWet = false;
    // Boiling takes the latent heat of what boils: 30 g need a few minutes over the flame.
    for (int t = 0; t < 60000 && v->cMt->cGetWater(); ++t) {
        const double waterBefore = v->cMt->cGetWater()->cMass;
        v->cHeat(800);
        simulate(1);
        if (v->cMt->cGetWater() && find(*v, "NaCl", 1)) {
            solidWhileWet = true;
            // The tick's dilution leaves no more dissolved than the water held when it began.
            EXPECT_LE(dissolved(*v, "NaCl"), waterBefore * 0.36 + 0.0011);
        }
    }
    ASSERT_EQ(v->cMt->cGetWater(), nullptr);
    simulate(2);
    EXPECT_TRUE(solidWhileWet);
    EXPECT_DOUBLE_EQ(dissolved(*v, "NaCl"), 0);
    EXPECT_NEAR(massOf(*v, "NaCl"), 8, 1e-9);
}

struct MergeCase {
    const char* name;
    double m1, t1, m2, t2;
    double temp; ///< °C after merging
};

void PrintTo(const MergeCase& c, std::ostream* os)
{
    *os << c.name;
}

class Merging : public ContentsFixture, public ::testing::WithParamInterface<MergeCase> { };

TEST_P(Merging, TouchingPortionsCombineAtTheMassWeightedMean)
{
    const MergeCase& c = GetParam();
    auto v = closedVessel();
    add(*v, "H2O", c.m1, c.t1);
    add(*v, "H2O", c.m2, c.t2);
    simulate(1);
    ASSERT_EQ(v->cMt->cStack.size(), 1u);
    EXPECT_NEAR(v->cMt->cStack[0]->cMass, c.m1 + c.m2, 1e-12);
    EXPECT_NEAR(v->cMt->cStack[0]->cTemp, c.temp, 1e-9);
    EXPECT_EQ(domain.cCore.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Water, Merging,
    ::testing::Values(MergeCase { "ColdIntoHot", 10, 20, 90, 80, 74 },
        MergeCase { "HotIntoCold", 90, 80, 10, 20, 74 },
        MergeCase { "EqualMasses", 50, 10, 50, 30, 20 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentsFixture, MergeKeepsThePortionWithTheSmallerSerialAsText)
{
    auto v = closedVessel();
    while (domain.cCoreN < 9)
        domain.cCreatMatter("N2", 0, 25);
    auto nine = add(*v, "H2O", 10, 25);
    auto ten = add(*v, "H2O", 10, 25);
    ASSERT_EQ(nine->cSign, "9");
    simulate(1);
    EXPECT_TRUE(ten->cLife);
    EXPECT_FALSE(nine->cLife);
}

TEST_F(ContentsFixture, GasesOfOneKindMergeAcrossTheHeadspace)
{
    // A solid sinking through the gas keeps the gases in their order, so two portions of
    // nitrogen never come to lie side by side; they share one headspace all the same.
    auto v = closedVessel();
    add(*v, "N2", 0.01, 25);
    v->cMt->cAddSub(domain.matter(domain.cCreatMatter("O2", 0.01, 25)), 1);
    v->cMt->cAddSub(domain.matter(domain.cCreatMatter("N2", 0.02, 25)), 2);
    v->cMt->cAddSub(domain.matter(domain.cCreatMatter("Zn", 5, 25)), 0);
    simulate(1);
    int nitrogen = 0;
    for (const auto& p : v->cMt->cStack)
        nitrogen += p->cName == "N2";
    EXPECT_EQ(nitrogen, 1);
    EXPECT_NEAR(massOf(*v, "N2"), 0.03, 1e-15);
}

/// Everything a vessel holds in g, what waits in its queue included.
double heldMass(const cDevice& v)
{
    double m = 0;
    for (const auto& p : v.cMt->cStack)
        m += p->cLife ? p->cMass : 0;
    for (const auto& [pos, p] : v.cMt->cAddSubList)
        m += p->cLife ? p->cMass : 0;
    return m;
}

TEST_F(ContentsFixture, AFullVesselTakesMoreOfWhatItHoldsAndKeepsANewKindWaiting)
{
    // Chemicals the tables lack stay solids of one density, so nothing settles or merges them.
    auto v = closedVessel();
    for (std::size_t i = 0; i < cLimits::kPortionsPerVessel; ++i)
        add(*v, "X" + std::to_string(i), 1, 25);
    simulate(1);
    ASSERT_EQ(v->cMt->cStack.size(), cLimits::kPortionsPerVessel);
    add(*v, "X7", 2, 85);
    add(*v, "Y", 1, 25);
    add(*v, "Y", 0.5, 25);
    simulate(1);
    EXPECT_EQ(v->cMt->cStack.size(), cLimits::kPortionsPerVessel);
    EXPECT_DOUBLE_EQ(massOf(*v, "X7"), 3);
    EXPECT_NEAR(find(*v, "X7")->cTemp, 65, 1e-9);
    simulate(2);
    EXPECT_FALSE(find(*v, "Y"));
    // What finds no place waits, as one portion, and comes in when a place frees.
    EXPECT_DOUBLE_EQ(heldMass(*v), cLimits::kPortionsPerVessel + 2 + 1.5);
    EXPECT_EQ(v->cMt->cAddSubList.size(), 1u);
    find(*v, "X3")->cDie();
    simulate(2);
    ASSERT_TRUE(find(*v, "Y"));
    EXPECT_DOUBLE_EQ(massOf(*v, "Y"), 1.5);
}

TEST_F(ContentsFixture, AReactionInAFullVesselWaitsForAPlaceForItsProduct)
{
    // Ammonia and hydrogen chloride make ammonium chloride, which the vessel does not hold yet.
    auto v = closedVessel();
    for (std::size_t i = 0; i + 2 < cLimits::kPortionsPerVessel; ++i)
        add(*v, "X" + std::to_string(i), 1, 25);
    simulate(1);
    add(*v, "HCl", 0.1, 25);
    add(*v, "NH3", 0.05, 25);
    simulate(1);
    ASSERT_EQ(v->cMt->cStack.size(), cLimits::kPortionsPerVessel);
    const double held = heldMass(*v);
    simulate(10);
    EXPECT_FALSE(find(*v, "NH4Cl"));
    EXPECT_NEAR(heldMass(*v), held, 1e-12);
    find(*v, "X3")->cDie();
    simulate(10);
    EXPECT_TRUE(find(*v, "NH4Cl"));
    EXPECT_NEAR(heldMass(*v), held - 1, 1e-9);
}

TEST_F(ContentsFixture, SettlingSinksSolidsAndLiftsGasThroughLiquidWithBubbles)
{
    auto v = makeVessel("Beaker1");
    auto water = add(*v, "H2O", 50, 25);
    simulate(1);
    auto salt = add(*v, "Zn", 5, 25); // queued at 1: between the air and the water
    simulate(1);
    EXPECT_GT(salt->cNumber, water->cNumber);

    auto gas = domain.matter(domain.cCreatMatter("H2", 0.001, 25));
    v->cMt->cAddSub(gas, 99); // below everything
    water->cBubbleD = false;
    simulate(3);
    EXPECT_LT(gas->cNumber, water->cNumber);
    EXPECT_TRUE(water->cBubbleD);
}

TEST_F(ContentsFixture, DepthsAndSurface)
{
    auto v = makeVessel("Beaker1");
    auto oil = add(*v, "C8H18", 20, 25);
    auto water = add(*v, "H2O", 50, 25);
    auto salt = add(*v, "NaCl", 5, 25);
    auto zinc = add(*v, "Zn", 5, 25);
    auto lime = add(*v, "CaCO3", 5, 25);
    simulate(4);
    auto air = find(*v, "O2");
    auto brine = find(*v, "NaCl", 4);
    ASSERT_TRUE(air && brine);
    EXPECT_EQ(air->cDepth, 0);
    EXPECT_EQ(oil->cDepth, 1);
    EXPECT_EQ(water->cDepth, 2);
    EXPECT_EQ(brine->cDepth, water->cDepth);
    EXPECT_EQ(zinc->cDepth, 3);
    EXPECT_EQ(lime->cDepth, 3); // consecutive solids share a depth
    EXPECT_TRUE(oil->cIsSurf);
    EXPECT_FALSE(water->cIsSurf);
    EXPECT_EQ(v->cMt->cGetMaxDepth(), 3);
    EXPECT_FALSE(salt->cLife); // all of it dissolved

    v->cMix(true);
    simulate(2);
    for (const auto& p : v->cMt->cStack)
        EXPECT_EQ(p->cDepth, 1) << p->cKey;
}

TEST_F(ContentsFixture, OnlySolidsDrawTheSurfaceOnTheTop)
{
    auto v = closedVessel();
    auto zinc = add(*v, "Zn", 5, 25);
    add(*v, "NaCl", 5, 25);
    simulate(2);
    EXPECT_TRUE(v->cMt->cStack[0]->cIsSurf);
    EXPECT_EQ(v->cMt->cStack.size(), 2u);
    (void)zinc;
}

TEST_F(ContentsFixture, HeatExchangeConservesEnergyAndStirringSpeedsItUp)
{
    // A group without a vessel: nothing cools it, so only the exchange moves heat.
    auto run = [&](bool stir) {
        auto g = std::dynamic_pointer_cast<cGroup>(
            domain.cCreate(stir ? "stirred" : "calm", "cGroup"));
        auto oil = domain.matter(domain.cCreatMatter("C8H18", 50, 20));
        auto water = domain.matter(domain.cCreatMatter("H2O", 50, 80));
        g->cAddSub(oil, 0);
        g->cAddSub(water, 1);
        g->cMix(stir);
        g->cExist();
        const double before = oil->cMass * 2230 * oil->cTemp + water->cMass * 4120 * water->cTemp;
        for (int t = 0; t < 50; ++t)
            g->cExist();
        const double after = oil->cMass * 2230 * oil->cTemp + water->cMass * 4120 * water->cTemp;
        EXPECT_NEAR(after, before, std::abs(before) * 1e-12);
        return 80 - water->cTemp;
    };
    const double calm = run(false);
    const double stirred = run(true);
    EXPECT_GT(calm, 0);
    EXPECT_NEAR(stirred / calm, 1.5, 0.01);
}

TEST_F(ContentsFixture, AnAmountTooSmallToLiveNeverMarksTheVesselToExplode)
{
    auto v = closedVessel();
    add(*v, "H2O", 50, 25);
    add(*v, "H2O", 5e-324, 1e6);
    simulate(3);
    EXPECT_FALSE(v->cMt->cIsExp);
}

struct PhCase {
    const char* name;
    const char* chem; ///< 0.1 mol of it per litre of 100 g water
    double mm;
    double pH;
};

void PrintTo(const PhCase& c, std::ostream* os)
{
    *os << c.name;
}

class Ph : public ContentsFixture, public ::testing::WithParamInterface<PhCase> { };

TEST_P(Ph, FromTheNetProtonBalance)
{
    auto v = closedVessel();
    add(*v, "H2O", 100, 25);
    if (GetParam().mm > 0)
        add(*v, GetParam().chem, 0.01 * GetParam().mm, 25);
    simulate(3);
    EXPECT_NEAR(v->cGetpH(), GetParam().pH, 0.01);
}

INSTANTIATE_TEST_SUITE_P(TenthMolar, Ph,
    ::testing::Values(PhCase { "PureWater", "H2O", 0, 7.0 },
        PhCase { "StrongAcid", "HCl", 36.46, 1.0 }, PhCase { "StrongBase", "NaOH", 40.00, 13.0 },
        PhCase { "WeakAcid", "CH3COOH", 60.05, 2.87 }, PhCase { "WeakBase", "NH3", 17.03, 11.13 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentsFixture, EmptyVesselReadsItsOwnTemperature)
{
    auto v = closedVessel();
    domain.sTemp = 40;
    simulate(1);
    EXPECT_DOUBLE_EQ(v->cGetTemp(), 25);
    EXPECT_DOUBLE_EQ(v->cGetpH(), 7);
}

struct ShowCase {
    const char* name;
    const char* chem;
    double mass;
    double temp;
    const char* field;
    const char* text;
};

void PrintTo(const ShowCase& c, std::ostream* os)
{
    *os << c.name;
}

class Label : public ContentsFixture, public ::testing::WithParamInterface<ShowCase> { };

TEST_P(Label, RoundsHalvesUpward)
{
    auto v = closedVessel();
    add(*v, GetParam().chem, GetParam().mass, GetParam().temp);
    simulate(1);
    EXPECT_EQ(v->cMt->cShow(0, GetParam().field), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Fields, Label,
    ::testing::Values(ShowCase { "TinyMass", "Zn", 0.05, 25, "cMass", "<0.1" },
        ShowCase { "Mass", "Zn", 12.345, 25, "cMass", "12.3" },
        ShowCase { "ColdTemperature", "H2O", 10, -5.24, "cTemp", "-5.2" },
        ShowCase { "HalfDownward", "H2O", 10, -2.25, "cTemp", "-2.2" },
        ShowCase { "FewMoles", "Zn", 3.2, 25, "cMolar", "≈0" },
        ShowCase { "Moles", "Zn", 65.38, 25, "cMolar", "1" },
        ShowCase { "NotDissolved", "Zn", 5, 25, "cMol", "-" },
        ShowCase { "Name", "Zn", 5, 25, "cName", "Zn" },
        // Every field of a portion shows, not only the label's five quantities.
        ShowCase { "DisplayName", "Zn", 5, 25, "cRName", "Zn" },
        ShowCase { "BoilingPoint", "Zn", 5, 25, "cBp", "907" },
        ShowCase { "SpecificHeat", "Zn", 5, 25, "cH_C", "390" },
        ShowCase { "MolarMass", "Zn", 5, 25, "cMm", "65.4" },
        ShowCase { "Solubility", "ZnCl2", 5, 25, "cSolu", "432" },
        ShowCase { "TopDepth", "Zn", 5, 25, "cDepth", "0" },
        ShowCase { "StateCode", "Zn", 5, 25, "cState", "1" },
        ShowCase { "SmallExchangeRate", "Zn", 5, 25, "cH_R", "≈0" },
        ShowCase { "Flag", "Zn", 5, 25, "cIsSolu", "false" },
        ShowCase { "SurfaceFlag", "Zn", 5, 25, "cIsSurf", "true" },
        ShowCase { "NoSuchField", "Zn", 5, 25, "cWeight", "" }),
    [](const auto& info) { return std::string(info.param.name); });

// --- indicators -------------------------------------------------------------------------------

struct IndicatorCase {
    const char* name;
    const char* id;
    double pH;
    double share; ///< g per g of water
    std::uint32_t colour;
    double alpha;
};

void PrintTo(const IndicatorCase& c, std::ostream* os)
{
    *os << c.name;
}

class IndicatorLook : public ::testing::TestWithParam<IndicatorCase> { };

TEST_P(IndicatorLook, FollowsThePhAndTheAmount)
{
    const IndicatorCase& c = GetParam();
    const auto l = cIndicator::look(c.id, c.pH, c.share);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->colour, c.colour);
    EXPECT_NEAR(l->alpha, c.alpha, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rows, IndicatorLook,
    ::testing::Values(IndicatorCase { "LitmusRedInAcid", "Litmus", 2, 0.01, 0xD0202C, 0.75 },
        IndicatorCase { "LitmusPurpleWhenNeutral", "Litmus", 6.4, 0.01, 0x7A3E9D, 0.75 },
        IndicatorCase { "LitmusBlueInAlkali", "LitmusB", 12, 0.01, 0x1F3FBF, 0.75 },
        IndicatorCase { "FewDropsColourLess", "Litmus", 6.4, 0.001, 0x7A3E9D, 0.375 },
        IndicatorCase { "PhenolphthaleinClearInAcid", "C20H14O4", 3, 0.01, 0xFFFFFF, 0 },
        IndicatorCase { "PhenolphthaleinPinkInAlkali", "Na2C20H12O4", 13, 0.01, 0xFF1493, 0.8 },
        IndicatorCase { "MethylOrangeRedInAcid", "C14H15N3O3S", 1, 0.01, 0xE0201C, 0.8 },
        IndicatorCase {
            "UndefinedPhShowsTheMiddleColour", "Litmus", std::nan(""), 0.01, 0x7A3E9D, 0.75 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IndicatorLook, IsNoneForAChemicalThatIsNoIndicator)
{
    for (const char* id : { "NaCl", "CuSO4", "", "Litmu" })
        EXPECT_FALSE(cIndicator::look(id, 7, 0.01)) << id;
}

} // namespace
