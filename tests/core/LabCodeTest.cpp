// The save code's number texts: the rounding of masses and temperatures and the shortest text
// that reads back to the same value; a vessel's contents as the code writes them.

#include "core/cLabCode.h"
#include "support/Lab.h"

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

// --- contents -----------------------------------------------------------------------------------

TEST(SaveCodeContents, AFullVesselIsWrittenAsItsNextStepKeepsIt)
{
    // A vessel of 256 kinds with more waiting in its queue: what the reader would refuse is not
    // written, and what the vessel would add to a portion it holds is written with it.
    Lab lab;
    auto v = lab.makeVessel("Beaker1");
    v->cLid = true;
    v->cClear();
    for (std::size_t i = 0; i < cLabCode::kMaxPortions; ++i)
        lab.add(*v, "X" + std::to_string(i), 1, 25);
    lab.simulate(1);
    lab.add(*v, "X7", 2, 85);
    lab.add(*v, "Y", 1, 25);
    const auto written = cLabCode::contentsOf(*v->cMt);
    ASSERT_EQ(written.size(), cLabCode::kMaxPortions);
    double x7 = 0;
    for (const auto& p : written) {
        EXPECT_NE(p.name, "Y");
        if (p.name == "X7") {
            x7 += p.mass;
            EXPECT_DOUBLE_EQ(p.temp, 65);
        }
    }
    EXPECT_DOUBLE_EQ(x7, 3);

    cLabCode code;
    code.sAtmN = 1;
    code.cSpeed = 1;
    cLabCode::Record r;
    r.name = "id1";
    r.kind = "iDevice";
    r.type = "Beaker1";
    r.model = "cDevice";
    r.contents = written;
    code.records.push_back(r);
    const cLabCode back = cLabCode::parse(code.text());
    EXPECT_EQ(back.skipped, 0);
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0].contents.size(), cLabCode::kMaxPortions);
}

TEST(SaveCodeContents, SpecksAreNeitherWrittenNorBuilt)
{
    // Below a microgram a portion holds nothing that shows; at a million degrees a speck once
    // made an open beaker explode.
    Lab lab;
    auto v = lab.makeVessel("Beaker1");
    v->cClear();
    lab.add(*v, "H2O", 5e-7, 25);
    lab.add(*v, "NaCl", 2e-6, 25);
    const auto written = cLabCode::contentsOf(*v->cMt);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].name, "NaCl");
    const cLabCode back = cLabCode::parse("id1_400_520_iDevice_Beaker1_cDevice_false_"
                                          "H2O~5e-324~1000000~0^NaCl~2~25~1^_x*$$0$25$1$1$1");
    EXPECT_EQ(back.skipped, 0);
    ASSERT_EQ(back.records.size(), 1u);
    ASSERT_EQ(back.records[0].contents.size(), 1u);
    EXPECT_EQ(back.records[0].contents[0].name, "NaCl");
}
