/*
 * Runs CsvReader on literal text and compares whole results. Two case tables feed read() and
 * number() through parameterised suites, and one plain test checks list(). No files or shared
 * state are involved, so a case can be added or removed without touching the others. The steps
 * stay separate: read() keeps quotes in a field, and number() then turns such a quoted cell into
 * NaN.
 */
#include "chemdb/CsvReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<CsvRecord> records; ///< what read() gives, header dropped
};

// GoogleTest finds this by argument type when it prints a parameter, so a failure shows the case
// name instead of the bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvReadRules : public testing::TestWithParam<ReadCase> { };

TEST_P(CsvReadRules, GivesTheRecords)
{
    EXPECT_EQ(CsvReader::read(GetParam().text), GetParam().records);
}

// A carriage return inside quotes neither ends the record nor stays in the text: "a, return, b" in
// quotes gives the single field "ab", with its quotes kept.
INSTANTIATE_TEST_SUITE_P(Rules, CsvReadRules,
    testing::Values(
        ReadCase { "CarriageReturnEndsRecords", "h\ra,b\rc,d", { { "a", "b" }, { "c", "d" } } },
        ReadCase { "LineFeedAloneDoesNotEndARecord", "h\ra,b\nc,d\r", { { "a", "b\nc", "d" } } },
        ReadCase { "LineFeedAfterCarriageReturnIsTrimmed", "h\r\na,b\r\nc,d\r\n",
            { { "a", "b" }, { "c", "d" } } },
        ReadCase {
            "QuotedCommaStaysOneFieldWithQuotes", "h\r\"4,000\",x", { { "\"4,000\"", "x" } } },
        ReadCase { "QuoteJoinsRecordsWithoutSeparator", "h\r\"a\rb\",c\rd",
            { { "\"ab\"", "c" }, { "d" } } },
        ReadCase { "FieldsAreTrimmed", "h\r  a\t, b  \r", { { "a", "b" } } },
        ReadCase { "EmptyRecordsAreDropped", "h\r\r  \r\t\ra\r\r", { { "a" } } },
        ReadCase { "RecordOfCommasRemains", "h\ra\r,,", { { "a" }, { "", "", "" } } },
        ReadCase { "EmptyRecordsBeforeHeaderAreNotTheHeader", "\r \rh\ra", { { "a" } } },
        ReadCase { "HeaderOnlyGivesNothing", "h1,h2\r", {} },
        ReadCase { "EmptyTextGivesNothing", "", {} },
        ReadCase { "UnclosedQuoteRunsToTheEnd", "h\r\"a,b\rc", { { "\"a,bc" } } },
        ReadCase { "EmptyFieldsKeepTheirPositions", "h\ra,,c,", { { "a", "", "c", "" } } }),
    [](const testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });

struct NumberCase {
    const char* name;
    const char* cell;
    double value; ///< NaN: not a number
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvNumbers : public testing::TestWithParam<NumberCase> { };

TEST_P(CsvNumbers, Converts)
{
    const double v = CsvReader::number(GetParam().cell);
    // NaN compares unequal to itself, so the expected NaN needs its own branch.
    if (std::isnan(GetParam().value))
        EXPECT_TRUE(std::isnan(v)) << v;
    else
        EXPECT_DOUBLE_EQ(v, GetParam().value);
}

constexpr double kNaN = NAN;

// An empty cell is 0, while a cell that is only partly a number is NaN: 12abc does not give 12.
INSTANTIATE_TEST_SUITE_P(Rules, CsvNumbers,
    testing::Values(NumberCase { "EmptyIsZero", "", 0 }, NumberCase { "Integer", "4120", 4120 },
        NumberCase { "Negative", "-114", -114 }, NumberCase { "Decimal", "0.917", 0.917 },
        NumberCase { "Exponent", "1.000000E-06", 1e-6 },
        NumberCase { "Hexadecimal", "0x5AAEFF", 0x5AAEFF },
        NumberCase { "HexadecimalLowerCase", "0xee79ff", 0xEE79FF },
        NumberCase { "QuotedThousandsIsNaN", "\"4,000\"", kNaN },
        NumberCase { "WordIsNaN", "undefined", kNaN },
        NumberCase { "TrailingJunkIsNaN", "12abc", kNaN },
        NumberCase { "BareHexPrefixIsNaN", "0x", kNaN },
        NumberCase { "BadHexDigitIsNaN", "0xFG", kNaN },
        NumberCase { "InfinityWordIsNaN", "inf", kNaN },
        NumberCase { "OverflowIsNaN", "1e999", kNaN }),
    [](const testing::TestParamInfo<NumberCase>& i) { return std::string(i.param.name); });

// Empty text gives a list with no items, not a list holding one empty item.
TEST(CsvList, SplitsAtDashesAndTrims)
{
    EXPECT_EQ(CsvReader::list("HCl - NaOH"), (std::vector<std::string> { "HCl", "NaOH" }));
    EXPECT_EQ(CsvReader::list(""), std::vector<std::string> {});
    // A range with a minus sign in front splits into an empty first item.
    EXPECT_EQ(CsvReader::list("-10-50"), (std::vector<std::string> { "", "10", "50" }));
}

} // namespace
