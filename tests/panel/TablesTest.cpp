// The panel's fixed tables: group headings by language and the amount dial.

#include "panel/NoteTexts.h"
#include "panel/PanelTexts.h"
#include "panel/iDragger.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the panel's fixed lookups and number rules by calling static functions of PanelTexts,
// NoteTexts and iDragger directly, so no panel or scene is built. Most checks are tables: a row
// struct feeds a parameterised fixture, one TEST_P compares the result with the row's last field,
// and a lambda names each case. The remaining tests cover the bench hint, the step taken from a
// height, and the amounts worked out from a dial value. No test shares state with another, so rows
// can be added or reordered freely.
struct Heading {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits or underscores; gtest refuses others.
    const char* name;
    // The English heading serves as lookup key and also as the fallback text.
    const char* tag;
    // The panel's own codes, not always the ISO ones: "sw" is Swedish, "du" Dutch, "ge" German and
    // "tw" Traditional Chinese.
    const char* lang;
    const char* text;
};
class HeadingTest : public ::testing::TestWithParam<Heading> { };

TEST_P(HeadingTest, LocalTag)
{
    EXPECT_EQ(PanelTexts::localTag(GetParam().tag, GetParam().lang), GetParam().text);
}

// An unknown code, an unknown tag and a language without its own entry all give the tag back
// unchanged. The Thai, Norwegian and Swedish rows pin that fallback, so adding a translation there
// means changing the row.
INSTANTIATE_TEST_SUITE_P(Texts, HeadingTest,
    ::testing::Values(Heading { "AlkanesRussian", "Alkanes", "ru", "Алканы" },
        Heading { "AlkanesEnglish", "Alkanes", "en", "Alkanes" },
        Heading { "AlkanesUnknownCode", "Alkanes", "xx", "Alkanes" },
        Heading { "CyclicThai", "Cyclic compounds", "th", "Cyclic compounds" },
        Heading { "CyclicNorwegian", "Cyclic compounds", "no", "Cyclic compounds" },
        Heading { "CyclicSwedish", "Cyclic compounds", "sw", "Cyclic compounds" },
        Heading { "CyclicKorean", "Cyclic compounds", "ko", "고리 화합물" },
        Heading { "CarbohydrateNorwegian", "Carbohydrate", "no", "Carbohydrate" },
        Heading { "CarbohydrateTraditional", "Carbohydrate", "tw", "醣類" },
        Heading { "AlkynesDutch", "Alkynes", "du", "Alkyn" },
        Heading { "CarboxylicGerman", "Carboxylic acid", "ge", "Carbonsäuren" },
        Heading { "TagNotInTable", "Esters", "fr", "Esters" }),
    [](const auto& info) { return std::string(info.param.name); });

struct NoteText {
    const char* name;
    NoteTexts::Key key;
    const char* lang;
    const char* text;
};
class NoteTextTest : public ::testing::TestWithParam<NoteText> { };

TEST_P(NoteTextTest, ByLanguage)
{
    EXPECT_EQ(NoteTexts::text(GetParam().key, GetParam().lang), GetParam().text);
}

// The count text is expected with its %1 still in place, because the lookup does not fill in the
// number.
INSTANTIATE_TEST_SUITE_P(Texts, NoteTextTest,
    ::testing::Values(
        NoteText { "MolarMassRussian", NoteTexts::Key::MolarMass, "ru", "Молярная масса" },
        NoteText { "MolarMassEnglish", NoteTexts::Key::MolarMass, "en", "Molar mass" },
        NoteText { "UnknownCodeIsEnglish", NoteTexts::Key::Data, "xx", "Data" },
        NoteText { "MiscibleChinese", NoteTexts::Key::Miscible, "zh", "互溶" },
        NoteText { "ReactionsTraditional", NoteTexts::Key::Reactions, "tw", "反應" },
        NoteText { "CountSwedish", NoteTexts::Key::ReactionCount, "sw", "%1 reaktioner" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BenchHint, EveryPanelLanguageHasItsOwnText)
{
    const std::string english = PanelTexts::benchHint("en");
    EXPECT_EQ(english, "Drag a vessel down onto the bench");
    EXPECT_EQ(PanelTexts::benchHint("xx"), english);
    EXPECT_EQ(PanelTexts::benchHint("ru"), "Перетащите сосуд вниз на стол");
    // An unknown code falls back to English, so a hint equal to the English one would mean a
    // missing translation. English itself is left out of the list.
    for (const char* lang :
        { "zh", "tw", "jp", "ko", "th", "ru", "ge", "fr", "sp", "po", "it", "du", "no", "sw" })
        EXPECT_NE(PanelTexts::benchHint(lang), english) << lang;
}

struct Dial {
    const char* name;
    int n;
    double v;
};
class DialTest : public ::testing::TestWithParam<Dial> { };

TEST_P(DialTest, StepGivesValue)
{
    // 9.9 has no exact binary form, so the comparison allows a few units in the last place.
    EXPECT_DOUBLE_EQ(iDragger::dial(GetParam().n), GetParam().v);
}

// The rows fit four slopes: 0.1 a step up to 100, 0.2 up to 150, 0.5 up to 190, then 1 up to 250.
// From 100 on the value is rounded half up to a whole number: 103 gives 10.6, so 11, and 151 gives
// 20.5, so 21. Steps outside 0 to 250 are held to the ends.
INSTANTIATE_TEST_SUITE_P(Steps, DialTest,
    ::testing::Values(Dial { "Zero", 0, 0 }, Dial { "FineEnd", 99, 9.9 }, Dial { "Ten", 100, 10 },
        Dial { "HalfUpAt101", 101, 10 }, Dial { "HalfUpAt103", 103, 11 },
        Dial { "Below150", 149, 20 }, Dial { "At150", 150, 20 }, Dial { "HalfUpAt151", 151, 21 },
        Dial { "Below190", 189, 40 }, Dial { "At190", 190, 40 }, Dial { "Top", 250, 100 },
        Dial { "AboveTop", 400, 100 }, Dial { "Negative", -5, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialHeight, BaseLineFortyPercentAndTop)
{
    const double hm = 78.4;
    EXPECT_EQ(iDragger::dialStep(0, hm), 0);
    EXPECT_EQ(iDragger::dialStep(-30, hm), 0);
    // 0.4 of the full 250 steps is 100, where the fine tenths end and whole numbers begin.
    EXPECT_EQ(iDragger::dialStep(0.4 * hm, hm), 100);
    EXPECT_EQ(iDragger::dialStep(hm, hm), 250);
    EXPECT_EQ(iDragger::dialStep(5 * hm, hm), 250);
    // A vessel without a body to measure gives the smallest amount, never NaN.
    EXPECT_EQ(iDragger::dialStep(10, 0), 0);
    // NaN fails every ordered comparison, so a plain range check can let it through, and
    // converting it to int is undefined.
    EXPECT_EQ(iDragger::dialStep(std::nan(""), hm), 0);
}

TEST(DialAmount, ByStateAndOnTheWatchGlass)
{
    // Water at 10: 10 mL, 10 g, 0.555 mol; it stands 10 mL high in the glass.
    auto w = iDragger::amountFor(2, 10, false, 1, 18.02);
    // The second argument is the dial's value, not its step; step 10 would mean 1 mL.
    EXPECT_DOUBLE_EQ(w.m, 10);
    EXPECT_EQ(w.unit, "mL");
    EXPECT_EQ(w.mol, "0.555");
    EXPECT_DOUBLE_EQ(w.volume, 10);
    // The bottom of the dial is 0.1, never nothing.
    EXPECT_DOUBLE_EQ(iDragger::amountFor(2, 0, false, 1, 18.02).v, 0.1);
    EXPECT_DOUBLE_EQ(iDragger::amountFor(1, 0, false, 2.16, 58.44).m, 0.1);
    // A solid on the watch glass always adds half its density in grams, and shows that.
    auto s = iDragger::amountFor(1, 40, true, 2.16, 58.44);
    // 0.5 mL × 2.16 g/mL = 1.08 g; the dialled 40 plays no part.
    EXPECT_DOUBLE_EQ(s.m, 1.08);
    EXPECT_DOUBLE_EQ(s.v, 1.08);
    EXPECT_DOUBLE_EQ(s.volume, 0.5);
    EXPECT_EQ(s.unit, "g");
    auto l = iDragger::amountFor(2, 40, true, 1.19, 36.46);
    // For a liquid v is in mL, so it shows the fixed 0.5 itself rather than the mass.
    EXPECT_DOUBLE_EQ(l.v, 0.5);
    // No state at the lab temperature: grams, no mole line.
    auto z = iDragger::amountFor(0, 7, false, 1, 20);
    EXPECT_DOUBLE_EQ(z.m, 7);
    // The mole text stays empty although a molar mass of 20 is passed in; the missing state
    // decides.
    EXPECT_EQ(z.mol, "");
    // A row without a molar mass or density still gives finite amounts and no mole line.
    auto bad = iDragger::amountFor(1, 5, false, 0, 0);
    EXPECT_DOUBLE_EQ(bad.m, 5);
    // Dividing 5 g by a density of 0 would give infinity.
    EXPECT_TRUE(std::isfinite(bad.volume));
    EXPECT_EQ(bad.mol, "");
}

struct Mol {
    const char* name;
    double mol;
    const char* text;
};
class MolTest : public ::testing::TestWithParam<Mol> { };

TEST_P(MolTest, ThreeSignificantDigits)
{
    EXPECT_EQ(iDragger::molText(GetParam().mol), GetParam().text);
}

// The number of decimals must follow the rounded value: 0.09996 at four decimals would read
// 0.1000, one digit too many, so 0.100 is expected. Trailing zeros stay, as in 50.0.
INSTANTIATE_TEST_SUITE_P(Amounts, MolTest,
    ::testing::Values(Mol { "SilverNitrate", 5.6 / 169.87, "0.0330" },
        Mol { "TenGramsOfWater", 10 / 18.02, "0.555" }, Mol { "Hundred", 100 / 18.02, "5.55" },
        Mol { "CarriesIntoTheNextDecade", 0.09996, "0.100" }, Mol { "Fifty", 50, "50.0" },
        Mol { "Trace", 0.1 / 169.87, "0.000589" }, Mol { "Large", 123.4, "123" },
        Mol { "RoundsUp", 0.99951, "1.00" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
