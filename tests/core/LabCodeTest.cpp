// The save code's number texts: the rounding of masses and temperatures and the shortest text
// that reads back to the same value.

#include "core/cLabCode.h"

#include <gtest/gtest.h>

#include <string>

// --- numbers ------------------------------------------------------------------------------------

struct NumberRow {
    const char* name;
    double value;
    const char* text; ///< the rounded value as the code writes it
};

class SaveCodeNumber : public ::testing::TestWithParam<NumberRow> { };

TEST_P(SaveCodeNumber, RoundsAndWritesShortestText)
{
    const NumberRow& r = GetParam();
    const std::string text = cLabCode::number(cLabCode::iRound(r.value));
    EXPECT_EQ(text, r.text);
    // Whatever is written reads back to the very same value.
    double back = -1;
    ASSERT_TRUE(cLabCode::readNumber(text, back));
    EXPECT_EQ(back, cLabCode::iRound(r.value));
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveCodeNumber,
    ::testing::Values(NumberRow { "Whole", 100, "100" }, NumberRow { "Trace", 0.004, "0.004" },
        NumberRow { "HalfUp", 12.345, "12.35" }, NumberRow { "NegativeHalfUp", -12.345, "-12.34" },
        NumberRow { "TinyTrace", 1.5e-7, "1.5e-07" }, NumberRow { "Large", 1e22, "1e+22" },
        NumberRow { "Hundredth", 0.005, "0.01" }, NumberRow { "Zero", 0, "0" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveCodeNumberText, RejectsWhatNoCodeWrites)
{
    double v = 7;
    for (const char* bad : { "", "nan", "inf", "-inf", "1e400", "12a", "0x10", " 1", "1,5", "--1" })
        EXPECT_FALSE(cLabCode::readNumber(bad, v)) << bad;
    EXPECT_EQ(v, 7); // untouched by what it could not read
    EXPECT_TRUE(cLabCode::readNumber("-0.25", v));
    EXPECT_EQ(v, -0.25);
    EXPECT_TRUE(cLabCode::readNumber("2.5E3", v));
    EXPECT_EQ(v, 2500);
}
