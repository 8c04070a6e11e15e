// School experiments a chemistry teacher would check, run through the simulation with the shipped
// tables: the pH of salt solutions and buffers, the activity series in water and acids,
// concentrated acids on metals, gases meeting gases, and reaction heat that stays where a chemist
// would measure it.

#include "ShippedLab.h"

#include "core/cTransfer.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double kRoom = 25;

// ---- pH from the proton balance ----------------------------------------------------------------

struct PhRun {
    const char* name;
    std::function<void(ShippedLab&, cDevice&)> setup;
    int ticks; ///< time for what reacts to be over
    double low, high; ///< the pH a pH meter reads in a real school lab
};

void PrintTo(const PhRun& c, std::ostream* os)
{
    *os << c.name;
}

class SolutionPh : public ::testing::TestWithParam<PhRun> { };

TEST_P(SolutionPh, ReadsAsAPhMeterWould)
{
    const PhRun& c = GetParam();
    ShippedLab lab;
    auto beaker = lab.makeVessel("Beaker1");
    lab.simulate(2);
    c.setup(lab, *beaker);
    lab.simulate(c.ticks);
    const double pH = beaker->cGetpH();
    EXPECT_GE(pH, c.low);
    EXPECT_LE(pH, c.high);
}

// Real values: 1 M sodium acetate 9.4 (½ (pKw + pKa)); 1 M ammonium chloride 4.6; 0.1 M
// hydrogencarbonate 8.3 (½ (pKa1 + pKa2)); 0.1 M carbonate 11.6; an acetic acid half
// neutralised 4.76 (pKa); baking soda stirred into vinegar until the fizzing stops, about 7
// with the carbon dioxide still dissolved.
INSTANTIATE_TEST_SUITE_P(Data, SolutionPh,
    ::testing::Values(PhRun { "SodiumAcetateIsBasic",
                          [](ShippedLab& l, cDevice& v) {
                              l.add(v, "H2O", 50, kRoom);
                              l.add(v, "CH3COONa", 4.1, kRoom);
                          },
                          60, 9.1, 9.7 },
        PhRun { "AmmoniumChlorideIsAcidic",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.add(v, "NH4Cl", 2.7, kRoom);
            },
            60, 4.3, 5.0 },
        PhRun { "SodiumHydrogencarbonateIsMildlyBasic",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.add(v, "NaHCO3", 0.42, kRoom);
            },
            60, 8.0, 8.6 },
        PhRun { "SodiumCarbonateIsStronglyBasic",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.add(v, "Na2CO3", 0.53, kRoom);
            },
            60, 11.3, 11.9 },
        PhRun { "HalfNeutralisedAceticAcidIsABuffer",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.addDissolved(v, "CH3COOH", 3.0, kRoom);
                l.addDissolved(v, "NaOH", 1.0, kRoom);
            },
            300, 4.5, 5.0 },
        PhRun { "VinegarNeutralisedByBakingSodaIsNotAcidic",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.addDissolved(v, "CH3COOH", 2.5, kRoom);
                l.add(v, "NaHCO3", 4.0, kRoom);
            },
            1800, 6.5, 8.0 }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The activity series -------------------------------------------------------------------

struct SeriesRun {
    const char* name;
    std::function<void(ShippedLab&, cDevice&)> medium; ///< what the metals are dropped into
    std::vector<const char*> metals; ///< most reactive first
    std::vector<const char*> none; ///< metals that give no hydrogen here
};

void PrintTo(const SeriesRun& c, std::ostream* os)
{
    *os << c.name;
}

class ActivitySeries : public ::testing::TestWithParam<SeriesRun> { };

/// mmol of hydrogen a 2 g piece of `metal` gives in its first third of a second in the medium,
/// the vessel lidded so none escapes (before the alkali metals are used up).
double hydrogenAtFirst(const SeriesRun& c, const char* metal)
{
    ShippedLab lab;
    auto beaker = lab.makeVessel("Beaker1");
    lab.simulate(2);
    beaker->cLid = true;
    c.medium(lab, *beaker);
    lab.simulate(5);
    const double before = lab.massOf(*beaker, "H2");
    lab.add(*beaker, metal, 2, kRoom);
    lab.simulate(20);
    return (lab.massOf(*beaker, "H2") - before) / 2.016 * 1000;
}

TEST_P(ActivitySeries, TheMoreReactiveMetalGivesHydrogenVisiblyFaster)
{
    const SeriesRun& c = GetParam();
    double above = 0;
    for (std::size_t k = 0; k < c.metals.size(); ++k) {
        const double h2 = hydrogenAtFirst(c, c.metals[k]);
        EXPECT_GT(h2, 0.01) << c.metals[k];
        if (k > 0) {
            EXPECT_GE(above, 1.2 * h2)
                << c.metals[k - 1] << " gives " << above << " mmol, " << c.metals[k] << " " << h2;
        }
        above = h2;
    }
    for (const char* metal : c.none)
        EXPECT_LT(hydrogenAtFirst(c, metal), 1e-6) << metal;
}

// 50 mL of water, of 2 M hydrochloric acid and of 1 M sulfuric acid, as a teacher lines them up.
INSTANTIATE_TEST_SUITE_P(Data, ActivitySeries,
    ::testing::Values(
        SeriesRun { "ColdWater", [](ShippedLab& l, cDevice& v) { l.add(v, "H2O", 50, kRoom); },
            { "K", "Na", "Li", "Ca" }, { "Mg", "Al", "Zn", "Fe", "Cu", "Ag" } },
        SeriesRun { "DiluteHydrochloricAcid",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.addDissolved(v, "HCl", 3.65, kRoom);
            },
            { "K", "Na", "Li", "Ca", "Mg", "Al", "Zn", "Fe", "Sn", "Pb" }, { "Cu", "Ag" } },
        SeriesRun { "DiluteSulfuricAcid",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.addDissolved(v, "H2SO4", 4.9, kRoom);
            },
            { "K", "Na", "Li", "Ca", "Mg", "Al", "Zn", "Fe", "Pb" }, { "Cu", "Ag" } }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Concentrated acids from the shelf --------------------------------------------------------

/// The hottest portion of the vessel at any tick of `ticks`, and whether it passed its limit.
struct Hottest {
    double temp = -273;
    bool cracked = false;
};

Hottest watch(ShippedLab& lab, cDevice& v, int ticks, const std::function<void(int)>& each = {})
{
    Hottest h;
    for (int t = 0; t < ticks; ++t) {
        lab.simulate(1);
        for (const auto& p : v.cMt->cStack)
            if (p->cLife && p->cMass > 0)
                h.temp = std::max(h.temp, p->cTemp);
        h.cracked = h.cracked || v.cMt->cIsExp;
        if (each)
            each(t);
    }
    return h;
}

struct AcidRun {
    const char* name;
    const char* acid; ///< shelf key, poured as the shelf pours it
    double acidMass;
    const char* metal; ///< "" for the acid alone
    const char* salt; ///< what the metal becomes
    const char* gas; ///< the gas that comes off
    double hottest; ///< °C no portion may pass
    double flame = 0; ///< °C of a burner under the vessel all the while, 0 for none
};

void PrintTo(const AcidRun& c, std::ostream* os)
{
    *os << c.name;
}

class ConcentratedAcid : public ::testing::TestWithParam<AcidRun> { };

TEST_P(ConcentratedAcid, GivesItsProductsWithoutOverheatingTheGlass)
{
    const AcidRun& c = GetParam();
    ShippedLab lab;
    auto beaker = lab.makeVessel("Beaker1");
    lab.simulate(2);
    if (c.metal[0])
        lab.add(*beaker, c.metal, 3, kRoom);
    ASSERT_TRUE(cTransfer::addFromShelf(*beaker, *lab.db, c.acid, c.acidMass).portion);
    double gasSeen = 0;
    const Hottest h = watch(lab, *beaker, 1800, [&](int) {
        if (c.flame > 0)
            beaker->cHeat(c.flame);
        if (c.gas[0])
            gasSeen = std::max(gasSeen, lab.massOf(*beaker, c.gas));
    });
    EXPECT_FALSE(h.cracked);
    EXPECT_LT(h.temp, c.hottest);
    if (c.metal[0]) {
        EXPECT_LT(lab.massOf(*beaker, c.metal), 2.5) << "the metal dissolves";
        EXPECT_GT(lab.massOf(*beaker, c.salt), 0.5);
        EXPECT_GT(gasSeen, 1e-4) << "it fizzes";
    }
}

// Concentrated nitric acid is the shelf's (68 %); copper, silver, zinc, lead and tin give brown
// nitrogen dioxide, calcium and magnesium hydrogen. A real run warms the acid, at most to its
// boiling (about 120 °C for the concentrated acid). Copper needs hot concentrated sulfuric acid
// (98 %, over a burner): sulfur dioxide comes off and copper sulfate forms; the copper on the
// flame-heated bottom runs hotter than the boiling acid but below what the glass holds.
INSTANTIATE_TEST_SUITE_P(Data, ConcentratedAcid,
    ::testing::Values(AcidRun { "NitricAcidAloneStaysCool", "HNO3", 30, "", "", "", 30 },
        AcidRun { "SulfuricAcidAloneStaysCool", "H2SO4", 10, "", "", "", 30 },
        AcidRun { "CopperInNitricAcid", "HNO3", 30, "Cu", "CuNO32", "NO2", 130 },
        AcidRun { "SilverInNitricAcid", "HNO3", 30, "Ag", "AgNO3", "NO2", 130 },
        AcidRun { "ZincInNitricAcid", "HNO3", 30, "Zn", "ZnNO32", "NO2", 130 },
        AcidRun { "LeadInNitricAcid", "HNO3", 30, "Pb", "PbNO32", "NO2", 130 },
        AcidRun { "TinInNitricAcid", "HNO3", 30, "Sn", "SnO2", "NO2", 130 },
        AcidRun { "MagnesiumInNitricAcid", "HNO3", 30, "Mg", "MgNO32", "H2", 130 },
        AcidRun { "CalciumInNitricAcid", "HNO3", 30, "Ca", "CaNO32", "H2", 130 },
        AcidRun { "CopperInHotSulfuricAcid", "H2SO4", 20, "Cu", "CuSO4", "SO2", 650, 600 }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Gases meeting gases -----------------------------------------------------------------------

struct GasRun {
    const char* name;
    const char* first; ///< the gas that runs out
    double firstMass;
    const char* second;
    double secondMass;
    const char* product;
    bool smoke; ///< a solid forms as a smoke out of the two gases
};

void PrintTo(const GasRun& c, std::ostream* os)
{
    *os << c.name;
}

class GasMeetsGas : public ::testing::TestWithParam<GasRun> { };

TEST_P(GasMeetsGas, ReactsAtOnceAndWarmsTheJarByAFewDegrees)
{
    const GasRun& c = GetParam();
    ShippedLab lab;
    auto jar = lab.makeVessel("GasBottle");
    lab.simulate(2);
    jar->cLid = true;
    for (auto [id, mass] : { std::pair { c.first, c.firstMass }, { c.second, c.secondMass } })
        jar->cMt->cAddSub(lab.domain.matter(lab.domain.cCreatMatter(id, mass, kRoom)), 0);
    bool smoke = false;
    const Hottest h = watch(lab, *jar, 60, [&](int) {
        for (const auto& p : jar->cMt->cStack)
            smoke = smoke || (p->cName == c.product && p->cMist);
    });
    EXPECT_LT(lab.massOf(*jar, c.first), 0.1 * c.firstMass) << "within a second";
    EXPECT_GT(lab.massOf(*jar, c.product), 0);
    EXPECT_LT(h.temp, kRoom + 20);
    EXPECT_EQ(smoke, c.smoke);
}

// A gas jar of each, in amounts that fill it about halfway.
INSTANTIATE_TEST_SUITE_P(Data, GasMeetsGas,
    ::testing::Values(GasRun { "AmmoniaAndHydrogenChlorideMakeWhiteSmoke", "NH3", 0.08, "HCl", 0.19,
                          "NH4Cl", true },
        GasRun { "NitrogenMonoxideTurnsBrownInOxygen", "NO", 0.1, "O2", 0.1, "NO2", false },
        GasRun {
            "HydrogenSulfideAndSulfurDioxideLeaveSulfur", "H2S", 0.07, "SO2", 0.07, "S", true }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Gas through a delivery tube ---------------------------------------------------------------

struct DeliveryRun {
    const char* name;
    const char* receiver; ///< vessel type at the tube's other end
    std::function<void(ShippedLab&, cDevice&)> fill; ///< what the receiver holds first
    const char* solid; ///< what goes into the acid (2 M hydrochloric acid, 50 mL)
    double solidMass;
    int ticks;
    const char* collected; ///< what the receiver must hold by then
    int state;
    double least; ///< g
};

void PrintTo(const DeliveryRun& c, std::ostream* os)
{
    *os << c.name;
}

class DeliveryTube : public ::testing::TestWithParam<DeliveryRun> { };

TEST_P(DeliveryTube, CarriesTheGasMadeAndTheReceiverLetsOutWhatItCannotHold)
{
    const DeliveryRun& c = GetParam();
    ShippedLab lab;
    auto flask = lab.makeVessel("Boiler");
    auto receiver = lab.makeVessel(c.receiver);
    lab.simulate(2);
    if (c.fill)
        c.fill(lab, *receiver);
    lab.add(*flask, "H2O", 46, kRoom);
    lab.addDissolved(*flask, "HCl", 3.6, kRoom);
    lab.simulate(2);
    // The stoppers of the tube close both mouths; the models link both ways.
    flask->cLid = receiver->cLid = true;
    flask->cLink(receiver);
    receiver->cLink(flask);
    lab.add(*flask, c.solid, c.solidMass, kRoom);
    double most = 0;
    for (int t = 0; t < c.ticks; ++t) {
        lab.simulate(1);
        most = std::max(most, receiver->cMt->cTotalVol);
    }
    EXPECT_GT(lab.find(*receiver, c.collected, c.state)
            ? lab.find(*receiver, c.collected, c.state)->cMass
            : 0,
        c.least);
    EXPECT_LT(most, receiver->cVol + 2 * receiver->cAppx) << "the receiver is no pressure vessel";
    EXPECT_LT(flask->cMt->cTotalVol, flask->cVol + 2 * flask->cAppx) << "the gas leaves the flask";
}

// Zinc: 2 M acid gives some 20 mL of hydrogen a second, which first drives the air out of the
// flask and then fills the second flask (a lighted splint pops at its mouth after half a minute).
// Chalk: a gram of marble chips in the acid turns 100 mL of limewater (0.1 g of calcium
// hydroxide, 0.135 g of chalk to come) milky within two seconds.
INSTANTIATE_TEST_SUITE_P(Data, DeliveryTube,
    ::testing::Values(DeliveryRun { "ZincAndAcidFillTheSecondFlaskWithHydrogen", "Boiler", {}, "Zn",
                          5, 1800, "H2", 3, 0.014 },
        DeliveryRun { "ChalkAndAcidTurnLimewaterMilky", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 100, kRoom);
                l.add(v, "CaOH2", 0.1, kRoom);
            },
            "CaCO3", 1, 120, "CaCO3", 1, 0.12 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SameKey, AmmoniaAndHydrochloricAcidNeutraliseInWaterAsTheirGasesMakeSmoke)
{
    // The two gases meeting give the white smoke above (GasMeetsGas); the same two dissolved,
    // 0.1 mol of each in 50 mL of water, neutralise to ammonium chloride in solution.
    ShippedLab lab;
    auto beaker = lab.makeVessel("Beaker1");
    lab.simulate(2);
    lab.add(*beaker, "H2O", 50, kRoom);
    lab.addDissolved(*beaker, "NH3", 1.70, kRoom);
    lab.addDissolved(*beaker, "HCl", 3.65, kRoom);
    lab.simulate(600);
    EXPECT_LT(lab.massOf(*beaker, "NH3"), 0.05);
    EXPECT_LT(lab.massOf(*beaker, "HCl"), 0.1);
    const auto salt = lab.find(*beaker, "NH4Cl", 4);
    ASSERT_TRUE(salt) << "no ammonium chloride in the water";
    EXPECT_GT(salt->cMass, 5.0);
    EXPECT_EQ(beaker->cMt->cFmlBox.count("HCl_NH3"), 1u);
}

// ---- Reaction heat in a vessel without liquid ---------------------------------------------------

TEST(ReactionHeat, AmmoniumChlorideOnAHotDishIsNeverHotterThanTheFlame)
{
    // The solid splits into ammonia and hydrogen chloride over the flame, and the two recombine
    // in the cooler air above it: their heat warms that air and the dish, not the milligrams of
    // smoke they make.
    ShippedLab lab;
    auto dish = lab.makeVessel("Bowl");
    lab.simulate(2);
    lab.add(*dish, "NH4Cl", 2, kRoom);
    constexpr double kFlame = 700;
    const Hottest h = watch(lab, *dish, 1200, [&](int t) {
        if (t < 900)
            dish->cHeat(kFlame);
    });
    EXPECT_EQ(dish->cMt->cFmlBox.count("NH4Cl"), 1u) << "it splits";
    EXPECT_EQ(dish->cMt->cFmlBox.count("HCl_NH3"), 1u) << "and recombines";
    EXPECT_LT(h.temp, kFlame + 10);
}

TEST(ReactionHeat, AMagnesiumRibbonBurnsToTheEndAtTheHeatOfItsFlame)
{
    // Held in the flame, the ribbon melts where it burns and goes on burning as a melt; the
    // heat stays in the burning metal and its oxide, whose boiling point (3600 °C) caps it.
    ShippedLab lab;
    auto dish = lab.makeVessel("Bowl");
    lab.simulate(2);
    lab.add(*dish, "Mg", 0.5, kRoom);
    lab.simulate(1);
    const Hottest h = watch(lab, *dish, 600, [&](int t) {
        if (t < 300) {
            dish->cMt->cFire = true;
            for (int d = 0; d <= dish->cMt->cGetMaxDepth(); ++d)
                dish->cMt->cHeat(900, d);
        }
    });
    EXPECT_LT(lab.massOf(*dish, "Mg"), 0.05);
    EXPECT_GT(lab.massOf(*dish, "MgO"), 0.25) << "most of it burns rather than boils off";
    EXPECT_LE(h.temp, 3601);
}

} // namespace
