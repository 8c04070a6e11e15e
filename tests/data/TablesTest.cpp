// The shipped tables: no linter finding, the rows the lab relies on, colours as they look, and
// every reaction reachable through the lab's own matcher.

#include "ShippedLab.h"

#include "chemdb/CsvReader.h"
#include "core/cTry.h"
#include "tools/chemlint/ChemLint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace {

// The findings are joined into one string and compared with an empty one, so a failure prints each
// problem's text instead of a bare count.
TEST(ShippedTables, HaveNoLinterFinding)
{
    ChemLint lint;
    lint.addChemicalTable("cdb.csv", shippedTable("cdb.csv"));
    lint.addChemicalTable("odb.csv", shippedTable("odb.csv"));
    lint.addReactionTable("rdb.csv", shippedTable("rdb.csv"));
    lint.addReactionTable("ordb.csv", shippedTable("ordb.csv"));
    std::string report;
    for (const LintProblem& p : lint.check())
        report += p.text() + "\n";
    EXPECT_EQ(report, "");
}

// These are floors, so tables may grow without touching the test. shippedTable gives an empty text
// for a file it cannot open, so a missing table fails here on its count.
TEST(ShippedTables, HoldEnoughChemicalsAndReactions)
{
    EXPECT_GE(CsvReader::read(shippedTable("cdb.csv")).size(), 170u);
    EXPECT_GE(CsvReader::read(shippedTable("odb.csv")).size(), 60u);
    EXPECT_GE(CsvReader::read(shippedTable("rdb.csv")).size(), 320u);
    EXPECT_GE(CsvReader::read(shippedTable("ordb.csv")).size(), 90u);
}

TEST(ShippedTables, HoldTheRowsOtherPartsNameByIdentifier)
{
    ShippedLab lab;
    // The ring glyphs of the formula texts.
    for (const char* id : { "C6H6", "C6H5Br", "C6H5Cl", "C6H6O3S", "C6H5NO2", "C6H12", "C6H5OH",
             "C6H5ONa", "C7H8", "C6H3Br3O", "C6H3N3O7", "C7H5N3O6" }) {
        // ASSERT_NE ends the test on an unknown identifier, because the next line dereferences the
        // pointer.
        const cChem* c = lab.db->chem(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->tp, "Organic") << id;
    }
    // Every gas of the atmosphere presets is a gas in the room.
    for (const char* id : { "O2", "N2", "CO2", "Ar", "Ne", "He", "H2", "Cl2" })
        EXPECT_EQ(lab.db->cLoadNum(id, "cState"), 3) << id;
    EXPECT_EQ(lab.db->cLoadNum("H2O", "cState"), 2);
    EXPECT_EQ(lab.db->cLoadNum("Ag", "cState"), 1);
    ASSERT_NE(lab.db->chem("Litmus"), nullptr);
}

TEST(ShippedTables, LoadEveryReactionRowThroughTheAppsChain)
{
    // Loaded in the app's order (cdb, odb, rdb, ordb), no row is left out: an inorganic reaction
    // may name an organic chemical (calcium carbide and water give ethyne).
    ShippedLab lab;
    // The identifiers come from the raw text, not from the loaded database, so a row the loader
    // dropped still shows up as a missing reaction. Records that are empty or have a blank first
    // field are skipped.
    std::set<std::string> ids;
    for (const char* table : { "rdb.csv", "ordb.csv" })
        for (const CsvRecord& r : CsvReader::read(shippedTable(table)))
            if (!r.empty() && !r[0].empty())
                ids.insert(r[0]);
    for (const std::string& id : ids)
        EXPECT_NE(lab.db->reaction(id), nullptr) << id;
    EXPECT_NE(lab.db->reaction("CaC2_H2O"), nullptr);
}

TEST(ShippedTables, OpenEachOrganicGroupOnceOnAShelfRow)
{
    // Counts, per group tag in the third column, the rows that open it; "0" there marks a row that
    // opens none. The size check comes first because the fourth column is read too.
    std::map<std::string, int> opened;
    for (const CsvRecord& r : CsvReader::read(shippedTable("odb.csv")))
        if (r.size() > 3 && r[2] != "0") {
            ++opened[r[2]];
            EXPECT_GE(CsvReader::number(r[3]), 1) << r[2] << " opens on " << r[0];
        }
    // operator[] inserts a zero for an absent tag, so a missing group fails with count 0. The map
    // then holds at least these eight, and the size check below catches a tag outside the list.
    for (const char* tag : { "Alkanes", "Alkenes", "Alkynes", "Alcohols", "Aldehydes",
             "Carboxylic acid", "Cyclic compounds", "Carbohydrate" })
        EXPECT_EQ(opened[tag], 1) << tag;
    EXPECT_EQ(opened.size(), 8u);
}

// ---- Colours as the substances look ------------------------------------------------------

struct ColourCase {
    // Becomes the suffix of the test's name, so it must be unique and use only letters and digits,
    // as googletest requires.
    const char* name;
    const char* id;
    int state; ///< 1 solid, 2 liquid, 3 gas, 4 solution
    // Both ends are inclusive and the range cannot wrap past 360, so reds on both sides of 0 do
    // not fit in one case.
    double hueLow, hueHigh; ///< degrees
    double satLow = 0, satHigh = 1; ///< HSV saturation: how strong the colour is
    double valueLow = 0; ///< HSV value: how light
};

class TrueColour : public ::testing::TestWithParam<ColourCase> { };

// Hue in degrees of 0xRRGGBB, or -1 for grey, which lies below every hueLow used here. For
// 0xFF8000 red is highest, so h = (0.502 - 0) / 1, times 60 = 30.1. For 0xFF0080 the result is
// -30.1, which wraps to 329.9.
double hueOf(double rgb)
{
    const int v = static_cast<int>(rgb);
    const double r = ((v >> 16) & 255) / 255.0, g = ((v >> 8) & 255) / 255.0, b = (v & 255) / 255.0;
    const double hi = std::max({ r, g, b }), lo = std::min({ r, g, b });
    if (hi - lo < 1e-9)
        return -1; // grey: no hue
    // The highest channel picks the sector: red is centred on 0, green on 2 and blue on 4, in
    // steps of 60 degrees. Comparing doubles with == is exact here because hi is a copy of one of
    // the three.
    double h = hi == r ? (g - b) / (hi - lo)
        : hi == g      ? 2 + (b - r) / (hi - lo)
                       : 4 + (r - g) / (hi - lo);
    h *= 60;
    return h < 0 ? h + 360 : h;
}

/// HSV saturation and value of 0xRRGGBB.
std::pair<double, double> saturationAndValue(double rgb)
{
    const int v = static_cast<int>(rgb);
    const double r = ((v >> 16) & 255) / 255.0, g = ((v >> 8) & 255) / 255.0, b = (v & 255) / 255.0;
    const double hi = std::max({ r, g, b }), lo = std::min({ r, g, b });
    // Black has hi = 0, so its saturation is set to 0 instead of dividing by zero. 0xFFFF80 gives
    // saturation 127/255 = 0.498 and value 1.
    return { hi > 0 ? (hi - lo) / hi : 0, hi };
}

TEST_P(TrueColour, IsInItsHueRange)
{
    // Static, so the tables are parsed once for all cases; the cases only read from it.
    static ShippedLab lab;
    const ColourCase& c = GetParam();
    const cChem* chem = lab.db->chem(c.id);
    ASSERT_NE(chem, nullptr);
    const std::optional<double>& col = c.state == 1 ? chem->col1
        : c.state == 2                              ? chem->col2
        : c.state == 3                              ? chem->col3
                                                    : chem->col4;
    // An empty optional must stop the case here, since the lines below dereference it.
    ASSERT_TRUE(col.has_value());
    const double h = hueOf(*col);
    EXPECT_GE(h, c.hueLow);
    EXPECT_LE(h, c.hueHigh);
    const auto [sat, value] = saturationAndValue(*col);
    EXPECT_GE(sat, c.satLow);
    EXPECT_LE(sat, c.satHigh);
    EXPECT_GE(value, c.valueLow);
}

INSTANTIATE_TEST_SUITE_P(Data, TrueColour,
    ::testing::Values(ColourCase { "CopperSulfateSolutionBlue", "CuSO45H2O", 4, 200, 230 },
        ColourCase { "PermanganateSolutionPurple", "KMnO4", 4, 280, 320 },
        ColourCase { "IronChlorideSolutionYellowBrown", "FeCl3", 4, 25, 45 },
        ColourCase { "NitrogenDioxideBrown", "NO2", 3, 10, 35 },
        ColourCase { "ChlorineYellowGreen", "Cl2", 3, 55, 80 },
        ColourCase { "IodineVapourViolet", "I2", 3, 270, 290 },
        ColourCase { "DichromateSolutionOrange", "K2Cr2O7", 4, 20, 40 },
        // The coloured precipitates of the school tests, as a student sees them form.
        ColourCase { "CopperHydroxidePaleBlue", "CuOH2", 1, 195, 215, 0.35 },
        ColourCase { "IronIIIHydroxideRustBrown", "FeOH3", 1, 15, 35, 0.6, 1, 0.4 },
        ColourCase { "IronIIHydroxideGreen", "FeOH2", 1, 75, 150, 0.3 },
        ColourCase { "SilverIodideYellow", "AgI", 1, 45, 60, 0.4, 0.85, 0.85 },
        ColourCase { "LeadIodideBrightYellow", "PbI2", 1, 45, 60, 0.85, 1, 0.9 },
        ColourCase { "SilverBromideCream", "AgBr", 1, 35, 60, 0.1, 0.4, 0.85 }),
    [](const auto& info) { return std::string(info.param.name); });

// Each channel must reach 240 on its own: 0xF0F0F0 passes, 0xFFFFEF fails on blue.
bool nearWhite(double rgb)
{
    const int v = static_cast<int>(rgb);
    return ((v >> 16) & 255) >= 0xF0 && ((v >> 8) & 255) >= 0xF0 && (v & 255) >= 0xF0;
}

TEST(ShippedTables, MostSaltsAreWhiteAndTheirSolutionsClear)
{
    ShippedLab lab;
    for (const char* id : { "NaCl", "KNO3", "Na2CO3", "CaCO3", "NH4Cl", "AgCl", "BaSO4", "MgO" }) {
        const cChem* c = lab.db->chem(id);
        ASSERT_NE(c, nullptr) << id;
        // A missing solid colour counts as black and fails.
        EXPECT_TRUE(nearWhite(c->col1.value_or(0))) << id;
        if (c->solu > 0) {
            // An empty col4 never equals a number, so a soluble salt must state pure white; a
            // missing alp4 counts as 0 and passes.
            EXPECT_EQ(c->col4, 0xFFFFFF) << id;
            EXPECT_LE(c->alp4.value_or(0), 0.1) << id;
        }
    }
}

// ---- Every reaction is found by the lab's matcher ----------------------------------------

constexpr double kInf = std::numeric_limits<double>::infinity();

/// A temperature at which a portion of `c` is in `state` and meets the record's condition, or
/// NaN when there is none in the lab's reach.
double temperatureFor(const cChem& c, int state, const cRct& r, bool exempt)
{
    // Starts from the widest interval and narrows it by state, then by the reaction's range. A
    // liquid with mp 0 and bp 100 gets 0 to 100, so 50; a range of 60 to 200 cuts that to 60 to
    // 100, so 80.
    double lo = -100, hi = 1600;
    if (state == 1)
        hi = std::min(hi, c.mp);
    else if (state == 2)
        lo = std::max(lo, c.mp), hi = std::min(hi, c.bp);
    else if (state == 3)
        lo = std::max(lo, c.bp);
    else if (state == 4)
        lo = 0, hi = 400; // a dissolved portion: its own temperature
    if (r.cond == cRct::Cond::Range && !exempt)
        lo = std::max(lo, r.tLow), hi = std::min(hi, r.tHigh);
    // An interval narrowed to a single point or to nothing has no usable temperature.
    if (!(lo < hi))
        return NAN;
    if (state == 4 && lo < 25 && 25 < hi)
        return 25;
    // The midpoint keeps the portion as far as possible from both limits, where its state or the
    // condition could tip over.
    return (lo + hi) / 2;
}

// Builds each reaction's reactants in a fresh vessel and calls cTry directly, without a simulation
// tick, so nothing melts, mixes or reacts before the match.
TEST(ShippedTables, EveryReactionIsFoundByTheMatcherUnderItsCondition)
{
    ShippedLab lab;
    int checked = 0;
    for (const auto& [id, r] : lab.db->RDb) {
        SCOPED_TRACE(id);
        auto vessel = lab.makeVessel("Boiler");
        cGroup& group = *vessel->cMt;
        std::vector<std::shared_ptr<cMatter>> portions;
        bool made = true;
        for (std::size_t k = 0; k < r.cA.size(); ++k) {
            const cChem* c = lab.db->chem(r.cA[k]);
            ASSERT_NE(c, nullptr);
            // A gas reacting with a non-gas is not held to the temperature range; only its partner
            // is placed inside it. With states 1 and 3 the second reactant is exempt, while two
            // gases both keep the range. Testing the size first keeps the index 1 - k valid.
            const bool exempt = r.cA.size() == 2 && r.cS[k] == 3 && r.cS[1 - k] != 3;
            int state = r.cS[k];
            double t = temperatureFor(*c, state, r, exempt);
            if (std::isnan(t) && state == 2 && c->solu > 0) {
                // A required liquid is met by a solution too.
                state = 4;
                t = temperatureFor(*c, state, r, exempt);
            }
            if (std::isnan(t)) {
                // A non-fatal failure, so the remaining reactions are still checked; the flag
                // skips the match for this one.
                ADD_FAILURE() << r.cA[k] << " can never be in state " << state;
                made = false;
                break;
            }
            auto p = lab.domain.matter(lab.domain.cCreatMatter(r.cA[k], 5.0, t));
            // Creation takes a mass and a temperature but no state, so a solution has to be set
            // explicitly.
            if (state == 4)
                p->flowSolu(true);
            EXPECT_EQ(p->cState, state) << r.cA[k] << " at " << t << " °C";
            group.cStack.push_back(p);
            portions.push_back(p);
        }
        if (!made)
            continue;
        // The catalyst joins the group but not portions, so a catalysed reaction of one reactant
        // still takes the single-portion branch below.
        if (!r.cata.empty())
            group.cStack.push_back(lab.domain.matter(lab.domain.cCreatMatter(r.cata, 1.0, 25)));
        const bool fire = r.cond == cRct::Cond::Ignite;
        const bool shock = r.cond == cRct::Cond::Shock;
        // The match takes each reactant by the coefficient the linter balanced.
        const auto takesItsCoefficients = [&r](const cReaction& m) {
            // Both slots are read even when there is one reactant, so a match must fill both. The
            // coefficient is looked up by name because the slots need not follow the order in the
            // record.
            for (int k = 0; k < 2; ++k)
                EXPECT_TRUE(m.cN[k] > 0 && m.cN[k] == r.coefOf(m.cS[k]->cName))
                    << m.cS[k]->cName << " " << m.cN[k];
        };
        if (portions.size() == 1) {
            auto m = cTry(*lab.db, *portions[0], nullptr, 0, group, fire, shock);
            ASSERT_TRUE(m.has_value());
            EXPECT_EQ(m->cId, id);
            takesItsCoefficients(*m);
        } else {
            // Either reactant may lie on top, so both orders must find the same reaction.
            for (int order = 0; order < 2; ++order) {
                cMatter& upper = *portions[order];
                cMatter& lower = *portions[1 - order];
                auto m = cTry(*lab.db, upper, &lower, 0, group, fire, shock);
                ASSERT_TRUE(m.has_value()) << "upper " << upper.cName;
                EXPECT_EQ(m->cId, id);
                takesItsCoefficients(*m);
            }
        }
        ++checked;
    }
    // Guards against an empty or shortened reaction table, over which the loop would pass without
    // testing much; 410 is the sum of the row floors 320 and 90 above.
    EXPECT_GE(checked, 410);
}

} // namespace
