/*
 * Checks how chemical formulas, numbers and reaction equations turn into display text, from single
 * characters up to whole equations. The text functions are tested on their own with tables of
 * input and expected output, covering subscripts, font size markup, number formatting and
 * escaping. The equation tests build a fresh database in memory for each test, fill it with
 * chemicals and then reactions, and look equations up by reaction id. Their expected strings
 * combine the same subscripts, escapes and number texts, so a change in one text function can also
 * show up there.
 */
#include "chemdb/CGN.h"
#include "chemdb/cDb.h"
#include "chemdb/iSubscriptor.h"
#include "platform/cMemoryFileReader.h"
#include "platform/iRandom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One formula and its expected text. The name becomes part of the test's name, so GoogleTest needs
// it to be unique in the suite and made of letters, digits or underscores.
struct Case {
    const char* name;
    std::string in;
    std::string out;
};
std::string caseName(const testing::TestParamInfo<Case>& i)
{
    return i.param.name;
}

class SubTest : public testing::TestWithParam<Case> { };

TEST_P(SubTest, ReplacesDigitsOnly)
{
    EXPECT_EQ(iSubscriptor::iSub(GetParam().in), GetParam().out);
}

// Digits are judged by their place: in CuSO4·5H2O the 4 and the 2 drop to subscripts while the 5
// after the dot stays. The whole run after the dot is kept, so both digits of the 10 in
// Na2CO3·10H2O stay full size.
INSTANTIATE_TEST_SUITE_P(Formulas, SubTest,
    testing::Values(Case { "AluminiumSulfate", "Al2(SO4)3", "Al₂(SO₄)₃" },
        Case { "AllDigits", "0123456789", "₀₁₂₃₄₅₆₇₈₉" }, Case { "NoDigits", "NaCl", "NaCl" },
        Case { "Empty", "", "" }, Case { "NonAsciiKept", "[Ag(NH3)2]Cl ℃", "[Ag(NH₃)₂]Cl ℃" },
        // The number after a hydrate dot counts water molecules: it stays full size.
        Case { "HydrateKeepsItsWaterCount", "CuSO4·5H2O", "CuSO₄·5H₂O" },
        Case { "HydrateAfterABracket", "Ba(OH)2·8H2O", "Ba(OH)₂·8H₂O" },
        Case { "HydrateWithTwoDigitCount", "Na2CO3·10H2O", "Na₂CO₃·10H₂O" },
        Case { "HydrateDotWrittenAsAStar", "CoCl2*6H2O", "CoCl₂*6H₂O" }),
    caseName);

// The number called small is added to both font sizes: 0 gives 17 for the base and 13 for digits,
// and -3 gives 14 and 10.
struct Ch2Case {
    const char* name;
    std::string in;
    int small;
    std::string out;
};

class Ch2Test : public testing::TestWithParam<Ch2Case> { };

TEST_P(Ch2Test, SwitchesSizeAtDigitRuns)
{
    EXPECT_EQ(CGN::Ch2(GetParam().in, GetParam().small), GetParam().out);
}

// Each change between text and digits opens a new font tag without closing the last one, and a
// single closing tag ends the string. The base tag comes first even when a digit leads or the
// input is empty.
INSTANTIATE_TEST_SUITE_P(Markup, Ch2Test,
    testing::Values(
        Ch2Case { "Water", "H2O", 0, "<font size='17'>H<font size='13'>2<font size='17'>O</font>" },
        Ch2Case { "LeadingDigitOpensAfterEmptyBase", "2H", 0,
            "<font size='17'><font size='13'>2<font size='17'>H</font>" },
        Ch2Case { "DigitRunAndTrailingDigits", "Al2(SO4)3", 0,
            "<font size='17'>Al<font size='13'>2<font size='17'>(SO<font size='13'>4"
            "<font size='17'>)<font size='13'>3</font>" },
        Ch2Case { "SpaceCountsAsDigit", "C 12", 0, "<font size='17'>C<font size='13'> 12</font>" },
        Ch2Case { "OrganicSmall", "CH4", -3, "<font size='14'>CH<font size='10'>4</font>" },
        Ch2Case { "HydrateCountAtBaseSize", "CuSO4·5H2O", 0,
            "<font size='17'>CuSO<font size='13'>4<font size='17'>·5H<font size='13'>2"
            "<font size='17'>O</font>" },
        Ch2Case { "Empty", "", 0, "<font size='17'></font>" },
        Ch2Case { "PlainTextIsEscaped", "A<2&", 0,
            "<font size='17'>A&lt;<font size='13'>2<font size='17'>&amp;</font>" }),
    [](const testing::TestParamInfo<Ch2Case>& i) { return std::string(i.param.name); });

TEST(NumText, WritesNumbersAsTheTextsShowThem)
{
    EXPECT_EQ(CGN::NumText(0.5), "0.5");
    EXPECT_EQ(CGN::NumText(2), "2");
    EXPECT_EQ(CGN::NumText(25), "25");
    // Negative zero loses its sign.
    EXPECT_EQ(CGN::NumText(-0.0), "0");
    // This product and the next are ring glyph sizes, a base of 11 or 60 times a factor of 1.8, as
    // they appear in the equations below.
    EXPECT_EQ(CGN::NumText(11 * 1.8), "19.8");
    EXPECT_EQ(CGN::NumText(60 * 1.8), "108");
    EXPECT_EQ(CGN::NumText(1.5e-7), "1.5e-7");
    EXPECT_EQ(CGN::NumText(1e21), "1e+21");
    EXPECT_EQ(CGN::NumText(NAN), "NaN");
}

TEST(AmountText, ShowsAnAmountToFourFiguresWithoutFloatNoise)
{
    // Half a millilitre of a powder of density 0.0447 on the watch glass.
    EXPECT_EQ(CGN::AmountText(0.5 * 0.0447), "0.02235");
    // The binary sum is slightly above 0.3, and rounding to four figures removes the excess.
    EXPECT_EQ(CGN::AmountText(0.1 + 0.2), "0.3");
    EXPECT_EQ(CGN::AmountText(10 / 1.83 * 1.83), "10");
    EXPECT_EQ(CGN::AmountText(12.5), "12.5");
    EXPECT_EQ(CGN::AmountText(2 / 3.0), "0.6667");
    // Four figures are counted from the first non-zero digit: 1234.56 loses its decimals, while
    // 0.000123456 keeps seven places.
    EXPECT_EQ(CGN::AmountText(1234.56), "1235");
    EXPECT_EQ(CGN::AmountText(0.000123456), "0.0001235");
    EXPECT_EQ(CGN::AmountText(0), "0");
    EXPECT_EQ(CGN::AmountText(NAN), "NaN");
}

TEST(Escape, OutsideTextShowsAsTyped)
{
    // Both kinds of quote are escaped too, so the result also fits inside a quoted attribute.
    EXPECT_EQ(CGN::Escape("A<b>&'\"c"), "A&lt;b&gt;&amp;&#39;&quot;c");
    EXPECT_EQ(CGN::Escape("烧杯(250mL)1"), "烧杯(250mL)1");
}

/// A database with a few chemicals and reactions installed by hand.
class FmlTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Skip and Missing, which reactions below refer to, are left out of this table on purpose.
        for (auto [id, shown] : { std::pair { "AgNO3", "AgNO3" }, { "NaCl", "NaCl" },
                 { "AgCl", "AgCl" }, { "NaNO3", "NaNO3" }, { "Al2SO43", "Al2(SO4)3" },
                 { "H2O", "H2O" }, { "C6H6", "C6H6" }, { "Br2", "Br2" }, { "C6H5Br", "C6H5Br" },
                 { "HBr", "HBr" }, { "FeBr3", "FeBr3" }, { "H2", "H2" }, { "O2", "O2" },
                 { "CuSO45H2O", "CuSO4·5H2O" }, { "CuSO4", "CuSO4" } })
            db.cAddChem(row(id, shown), 0);
        // id, speed, reactants, products, coefficients, temp, states, effect, heat, colour, cata
        db.cAddReaction(
            { "AgNO3_NaCl", "1", "AgNO3-NaCl", "AgCl-NaNO3", "1-1-1-1", "0-100", "4-4" });
        // Coefficients run through the reactants first and then the products: 2-1-2 reads as 2 H2,
        // 1 O2 and 2 H2O.
        db.cAddReaction({ "H2_O2", "1", "H2-O2", "H2O", "2-1-2", "Ignite", "3-3" });
        // A coefficient of 0 drops the chemical from the written equation.
        db.cAddReaction({ "Skip_NaCl", "1", "Skip-NaCl", "AgCl", "0-1-1", "0-100", "4-4" });
        // With a catalyst in the last field, one more coefficient follows those of the products.
        db.cAddReaction({ "C6H6_Br2", "1", "C6H6-Br2", "C6H5Br-HBr", "1-1-1-1-1", "0-100", "2-2",
            "", "0", "", "FeBr3" });
        db.cAddReaction(
            { "Cat2", "1", "NaCl", "NaCl", "1-1-2", "0-100", "4", "", "0", "", "FeBr3" });
        db.cAddReaction({ "Half", "1", "H2O", "H2-O2", "1-1-0.5", "0-100", "2" });
        db.cAddReaction({ "Al2SO43", "1", "Al2SO43", "Missing", "1-3", "0-100", "1" });
        db.cAddReaction({ "CuSO45H2O", "1", "CuSO45H2O", "CuSO4-H2O", "1-1-5", "110-1600", "1" });
        db.cAddReaction({ "H2O_H2O", "1", "H2O-H2O", "H2-O2", "1-1-2-1", "0-100", "2-3" });
    }
    // Builds a chemical record with just the id, the state and the display formula filled in; the
    // other fields stay empty.
    static CsvRecord row(const std::string& id, const std::string& shown)
    {
        CsvRecord r(35);
        r[0] = id;
        r[1] = "Solid";
        r[5] = id;
        r[6] = shown;
        return r;
    }

    // Members are built in the order declared, so the reader and the random source must stay above
    // the database that receives them.
    cMemoryFileReader files;
    cSeededRandom random { 1 };
    cDb db { files, random, nullptr };
};

TEST_F(FmlTest, Equations)
{
    const struct {
        const char* id;
        bool small;
        std::string text;
    } rows[] = {
        { "AgNO3_NaCl", false, "AgNO₃ + NaCl = AgCl + NaNO₃" },
        { "H2_O2", false, "2H₂ + O₂ = 2H₂O" },
        // A skipped first reactant still leaves the plus before the second.
        { "Skip_NaCl", false, " + NaCl = AgCl" },
        // A catalyst of count 1 shows water without a number, whatever the catalyst is.
        { "C6H6_Br2", false,
            "<font size='60'>⏣</font> + Br₂ + H₂O = <font size='108'>⏤</font> + HBr" },
        { "C6H6_Br2", true,
            "<font size='11'>⏣</font> + Br₂ + H₂O = <font size='19.8'>⏤</font> + HBr" },
        { "Cat2", false, "NaCl + 2H₂O = NaCl" },
        { "Half", false, "H₂O = H₂ + 0.5O₂" },
        // A display formula with brackets; a product missing from the table shows its id.
        { "Al2SO43", false, "Al₂(SO₄)₃ = 3Missing" },
        // A chemical paired with itself is the lone chemical's reaction.
        { "Al2SO43_Al2SO43", false, "Al₂(SO₄)₃ = 3Missing" },
        { "CuSO45H2O", false, "CuSO₄·5H₂O = CuSO₄ + 5H₂O" },
        // A record kept under a chemical paired with itself is its own.
        { "H2O_H2O", false, "H₂O + H₂O = 2H₂ + O₂" },
        { "NoSuch", false, "" },
        { "NaCl_NaCl_NaCl", false, "" },
    };
    for (const auto& r : rows)
        EXPECT_EQ(db.iGetFml(r.id, r.small), r.text) << r.id << " small " << r.small;
}

// When no record matches, the id is split at the underscore and its parts are joined with a plus,
// each as its display formula. A part the table lacks shows its own id, escaped.
TEST_F(FmlTest, AReactionTheTablesCannotWriteIsNamedByItsReactants)
{
    EXPECT_EQ(db.iFmlText("AgNO3_NaCl"), db.iGetFml("AgNO3_NaCl"));
    EXPECT_EQ(db.iFmlText("Al2SO43_NaCl"), "Al₂(SO₄)₃ + NaCl");
    EXPECT_EQ(db.iFmlText("NoSuch_C6H6", true), "NoSuch + <font size='11'>⏣</font>");
    EXPECT_EQ(db.iFmlText("A<b"), "A&lt;b");
    EXPECT_EQ(db.iFmlText(""), "");
}

TEST_F(FmlTest, RingGlyphsAndFactors)
{
    // A chemical without a ring glyph gives an empty string, and its size factor is 1.
    EXPECT_EQ(db.iSb("C6H6"), "\u23E3");
    EXPECT_EQ(db.iSb("C7H5N3O6"), "\u23F9");
    EXPECT_EQ(db.iSb("H2O"), "");
    EXPECT_EQ(db.iSbs("C6H5Cl"), 1.8);
    EXPECT_EQ(db.iSbs("C6H5OH"), 2);
    EXPECT_EQ(db.iSbs("C6H12"), 1);
    EXPECT_EQ(db.iSbs("NaCl"), 1);
    // Every glyph in the ring table must lie in one of these two code point ranges, so a new ring
    // outside them fails here.
    for (const CGN::Ring& r : CGN::kRings)
        EXPECT_TRUE(
            (r.glyph >= 0x23E3 && r.glyph <= 0x23E8) || (r.glyph >= 0x23F4 && r.glyph <= 0x23F9))
            << r.id;
}

} // namespace
