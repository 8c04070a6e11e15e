// School experiments a chemistry teacher would check, run through the simulation with the shipped
// tables: the pH of salt solutions and buffers.

#include "ShippedLab.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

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

} // namespace
