// Textbook runs through the simulation with the shipped tables: the thermometer moves the way
// and roughly as far as in a real school lab (within a factor of 2), and the reaction is over
// within seconds, not ticks and not minutes. The runs in water hold the lab to its energy
// balance: what a reaction or a dissolving sets free ends in the solution, not in a solute, a
// small ribbon or the hydrogen leaving.

#include "ShippedLab.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

constexpr double kRoom = 25;
constexpr int kTicksPerSecond = 60;
constexpr double kIgniter = 900; // the igniter drives every layer toward this, as the view does

struct Classic {
    const char* name;
    const char* vessel;
    std::function<void(ShippedLab&, cDevice&)> setup;
    int ticks; ///< how long the run is watched
    int igniteTicks; ///< how long the igniter is held to it (0: not at all)
    bool stirred; ///< stirred with a glass rod all along
    /// The real run's temperature change in °C (from the reaction's or the dissolving's
    /// enthalpy and the water's heat capacity, or the flame temperature for what burns).
    double realChange;
    const char* limiting; ///< the reactant that runs out ("" for dissolving)
    double withinSeconds; ///< 90 % of it is used up by then
};

void PrintTo(const Classic& c, std::ostream* os)
{
    *os << c.name;
}

class ClassicRun : public ::testing::TestWithParam<Classic> { };

TEST_P(ClassicRun, MovesTheThermometerAsARealRunDoes)
{
    const Classic& c = GetParam();
    ShippedLab lab;
    auto vessel = lab.makeVessel(c.vessel);
    lab.simulate(2); // the vessel fills with the room's air
    c.setup(lab, *vessel);
    lab.simulate(1); // the additions join the vessel
    const double limitingMass0 = c.limiting[0] ? lab.massOf(*vessel, c.limiting) : 0.0;

    double extreme = kRoom;
    int usedUpAt = -1;
    for (int t = 1; t <= c.ticks; ++t) {
        if (t <= c.igniteTicks) {
            vessel->cMt->cFire = true;
            for (int d = 0; d <= vessel->cMt->cGetMaxDepth(); ++d)
                vessel->cMt->cHeat(kIgniter, d);
        }
        vessel->cMix(c.stirred);
        lab.simulate(1);
        const double temp = vessel->cGetTemp();
        extreme = c.realChange > 0 ? std::max(extreme, temp) : std::min(extreme, temp);
        if (c.limiting[0] && usedUpAt < 0 && lab.massOf(*vessel, c.limiting) < 0.1 * limitingMass0)
            usedUpAt = t;
    }
    const double change = extreme - kRoom;
    EXPECT_GE(change / c.realChange, 0.5) << "lab " << change << " °C, real " << c.realChange;
    EXPECT_LE(change / c.realChange, 2.0) << "lab " << change << " °C, real " << c.realChange;
    if (c.limiting[0]) {
        ASSERT_GE(usedUpAt, 0) << c.limiting << " is still there after " << c.ticks << " ticks";
        EXPECT_LE(usedUpAt, c.withinSeconds * kTicksPerSecond);
        EXPECT_GE(usedUpAt, 0.25 * kTicksPerSecond) << "a reaction over within a few ticks";
    }
}

// Amounts of a school lab. Real changes: n × enthalpy / (mass × 4.18 J/(g °C)) for runs in
// water, with the enthalpies of docs/data-sources.md.
INSTANTIATE_TEST_SUITE_P(Data, ClassicRun,
    ::testing::Values(
        // 50 mmol each in 100 g of water: 0.05 × 55.8 kJ / (104 g × 4.18) = +6.4 °C.
        Classic { "NeutralisingHydrochloricAcidWithSodiumHydroxide", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 100, kRoom);
                l.addDissolved(v, "HCl", 1.823, kRoom);
                l.addDissolved(v, "NaOH", 2.0, kRoom);
            },
            900, 0, false, 6.4, "NaOH", 10 },
        // 5 g in 50 g of water. NaOH: 0.125 mol × 44.5 kJ / (55 g × 4.18) = +24 °C.
        Classic { "DissolvingSodiumHydroxide", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.add(v, "NaOH", 5, kRoom);
            },
            300, 0, false, 24.2, "", 0 },
        // CaCl2: 0.045 mol × 81.3 kJ = +16 °C.
        Classic { "DissolvingCalciumChloride", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.add(v, "CaCl2", 5, kRoom);
            },
            300, 0, false, 15.9, "", 0 },
        // NH4NO3, the cold pack: 0.0625 mol × 25.7 kJ = -7.0 °C.
        Classic { "DissolvingAmmoniumNitrate", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.add(v, "NH4NO3", 5, kRoom);
            },
            300, 0, false, -7.0, "", 0 },
        // NH4Cl: 0.0935 mol × 14.8 kJ = -6.0 °C.
        Classic { "DissolvingAmmoniumChloride", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.add(v, "NH4Cl", 5, kRoom);
            },
            300, 0, false, -6.0, "", 0 },
        // KNO3: 0.0495 mol × 34.9 kJ = -7.5 °C.
        Classic { "DissolvingPotassiumNitrate", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.add(v, "KNO3", 5, kRoom);
            },
            300, 0, false, -7.5, "", 0 },
        // Sulfuric acid into water: 0.051 mol × 95.3 kJ / (55 g × 4.18) = +21 °C.
        Classic { "DilutingSulfuricAcid", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.add(v, "H2SO4", 5, kRoom);
            },
            300, 0, false, 21.1, "", 0 },
        // 2 g of marble in 50 mL of 2 M acid: 0.02 mol × 15 kJ / (54 g × 4.18) = +1.3 °C.
        Classic { "MarbleChipsInHydrochloricAcid", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.addDissolved(v, "HCl", 3.65, kRoom);
                l.add(v, "CaCO3", 2, kRoom);
            },
            1800, 0, false, 1.3, "CaCO3", 20 },
        // A 0.25 g magnesium ribbon in 50 mL of 2 M acid: 10.3 mmol × 467 kJ / (54 g × 4.18)
        // = +21 °C; the ribbon and the hydrogen stay at the acid's temperature.
        Classic { "MagnesiumRibbonInHydrochloricAcid", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.addDissolved(v, "HCl", 3.65, kRoom);
                l.add(v, "Mg", 0.25, kRoom);
            },
            900, 0, false, 21.3, "Mg", 5 },
        // Zinc powder in 50 mL of 1 M copper(II) sulfate: 50 mmol × 218 kJ / (58 g × 4.18)
        // = +45 °C.
        Classic { "ZincDisplacesCopper", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.addDissolved(v, "CuSO4", 8, kRoom);
                l.add(v, "Zn", 4, kRoom);
            },
            2400, 0, false, 45.2, "CuSO4", 40 },
        // A 0.2 g pellet of sodium on 50 g of water: 8.7 mmol × 184 kJ / (50 g × 4.18) = +7.7 °C.
        Classic { "SodiumOnWater", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.add(v, "Na", 0.2, kRoom);
            },
            600, 0, false, 7.7, "Na", 3 },
        // 4.2 g of baking soda into 50 mL of 2 M acid, dissolving and fizzing:
        // 50 mmol × 31.3 kJ / (56 g × 4.18) = -6.7 °C.
        Classic { "BakingSodaInHydrochloricAcid", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.addDissolved(v, "HCl", 3.65, kRoom);
                l.add(v, "NaHCO3", 4.2, kRoom);
            },
            1800, 0, false, -6.7, "NaHCO3", 20 },
        // 10 mmol of silver nitrate meets salt: 0.01 × 65.5 kJ / (52 g × 4.18) = +3.0 °C.
        Classic { "SilverChlorideFalls", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "H2O", 50, kRoom);
                l.addDissolved(v, "AgNO3", 1.7, kRoom);
                l.addDissolved(v, "NaCl", 0.585, kRoom);
            },
            300, 0, false, 3.0, "AgNO3", 2 },
        // Two solids that freeze a beaker to a wet board: demonstrations go from room
        // temperature to about -20 °C.
        Classic { "BariumHydroxideAndAmmoniumChloride", "Beaker1",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "BaOH28H2O", 8, kRoom);
                l.add(v, "NH4Cl", 2.7, kRoom);
            },
            3600, 0, true, -40, "", 0 },
        // Thermite in a dish: about 2500 °C, molten iron.
        Classic { "Thermite", "Bowl",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "Fe2O3", 8, kRoom);
                l.add(v, "Al", 2.7, kRoom);
            },
            600, 300, false, 2475, "Al", 10 },
        // A magnesium ribbon burns with a flame of about 3100 °C.
        Classic { "BurningMagnesiumRibbon", "Bowl",
            [](ShippedLab& l, cDevice& v) { l.add(v, "Mg", 0.5, kRoom); }, 600, 300, false, 3075,
            "Mg", 5 },
        // Lit once, both burn on by themselves to the end, as on the bench: the igniter touches
        // them for a third of a second (they went out the moment it left).
        Classic { "ThermiteLitOnce", "Bowl",
            [](ShippedLab& l, cDevice& v) {
                l.add(v, "Fe2O3", 8, kRoom);
                l.add(v, "Al", 2.7, kRoom);
            },
            600, 20, false, 2475, "Al", 10 },
        Classic { "MagnesiumRibbonLitOnce", "Bowl",
            [](ShippedLab& l, cDevice& v) { l.add(v, "Mg", 0.5, kRoom); }, 600, 20, false, 3075,
            "Mg", 5 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
