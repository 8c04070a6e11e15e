// School experiments a chemistry teacher would check, run through the simulation with the shipped
// tables: the pH of salt solutions and buffers, and the activity series in water and acids.

#include "ShippedLab.h"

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

} // namespace
