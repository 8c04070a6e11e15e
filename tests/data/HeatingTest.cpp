// The heating experiments of a school lab, run through the simulation with the shipped tables and
// the flame temperatures the burners hand over where the vessels stand: each does what it does at
// the school bench, and the glass holds.

#include "ShippedLab.h"
#include "core/cDevice.h"
#include "core/cGroup.h"
#include "core/cMatter.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// The flame temperatures a vessel receives, as the burners hand them over (the heat law, with
// the vessel where its holder puts it when the stand is new).
constexpr double kTubeOverBunsen = 978; // test tube clamped in the ring, Bunsen burner on the base
constexpr double kTubeOverLamp = 489; // the same over an alcohol lamp
constexpr double kFlaskOverBunsen = 929; // round flask on the ring over a Bunsen burner
constexpr double kOnTripodOverLamp = 408; // anything on a tripod over an alcohol lamp

struct HeatRun {
    const char* name;
    const char* vessel;
    std::function<void(ShippedLab&, cDevice&)> fill;
    double flame; ///< °C the burner hands over
    int ticks;
    std::function<void(ShippedLab&, cDevice&)> check; ///< what the teacher sees at the end
};

void PrintTo(const HeatRun& c, std::ostream* os)
{
    *os << c.name;
}

class SchoolHeating : public ::testing::TestWithParam<HeatRun> { };

TEST_P(SchoolHeating, RunsAsAtTheBenchAndTheGlassHolds)
{
    const HeatRun& c = GetParam();
    ShippedLab lab;
    auto v = lab.makeVessel(c.vessel);
    lab.simulate(2);
    c.fill(lab, *v);
    lab.simulate(2);
    for (int t = 0; t < c.ticks; ++t) {
        v->cHeat(c.flame);
        lab.simulate(1);
    }
    EXPECT_FALSE(v->cMt->cIsExp) << "the glass gave way at " << v->cMt->cMaxTemp << " °C";
    c.check(lab, *v);
}

INSTANTIATE_TEST_SUITE_P(Data, SchoolHeating,
    ::testing::Values(
        HeatRun { "PermanganateOverABunsenBurnerGivesOxygen", "TT",
            [](ShippedLab& l, cDevice& v) { l.add(v, "KMnO4", 3, 25); }, kTubeOverBunsen, 3600,
            [](ShippedLab& l, cDevice& v) {
                EXPECT_GT(l.massOf(v, "K2MnO4"), 0.5);
                EXPECT_GT(l.massOf(v, "MnO2"), 0.2);
            } },
        HeatRun { "PermanganateOverAnAlcoholLampGivesOxygen", "TT",
            [](ShippedLab& l, cDevice& v) { l.add(v, "KMnO4", 3, 25); }, kTubeOverLamp, 3600,
            [](ShippedLab& l, cDevice& v) { EXPECT_GT(l.massOf(v, "K2MnO4"), 0.5); } },
        HeatRun { "BlueCopperSulfateCrystalsTurnWhite", "TT",
            [](ShippedLab& l, cDevice& v) { l.add(v, "CuSO45H2O", 3, 25); }, kTubeOverLamp, 3600,
            [](ShippedLab& l, cDevice& v) {
                EXPECT_GT(l.massOf(v, "CuSO4"), 1);
                EXPECT_LT(l.massOf(v, "CuSO45H2O"), 1);
            } },
        HeatRun { "CopperSulfateOverABunsenBurnerKeepsTheTube", "TT",
            [](ShippedLab& l, cDevice& v) { l.add(v, "CuSO45H2O", 3, 25); }, kTubeOverBunsen, 3600,
            [](ShippedLab& l, cDevice& v) { EXPECT_LT(l.massOf(v, "CuSO45H2O"), 1); } },
        HeatRun { "WaterBoilsInARoundFlask", "Boiler",
            [](ShippedLab& l, cDevice& v) { l.add(v, "H2O", 150, 25); }, kFlaskOverBunsen, 2400,
            [](ShippedLab& l, cDevice& v) {
                auto water = l.find(v, "H2O", 2);
                ASSERT_TRUE(water);
                EXPECT_NEAR(water->cTemp, 100, 0.5);
                EXPECT_LT(water->cMass, 149);
            } },
        HeatRun { "SaltSolutionEvaporatesToDryness", "Bowl",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 15, 25);
                l.add(v, "NaCl", 3, 25);
            },
            kOnTripodOverLamp, 9000,
            [](ShippedLab& l, cDevice& v) {
                // Dry: at most a damp film of a few milligrams on the salt.
                auto water = l.find(v, "H2O", 2);
                EXPECT_LT(water ? water->cMass : 0, 0.05);
                EXPECT_NEAR(l.find(v, "NaCl", 1) ? l.find(v, "NaCl", 1)->cMass : 0, 3, 0.01);
            } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
