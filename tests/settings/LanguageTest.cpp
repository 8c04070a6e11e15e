/*
 * Checks how constructing an iLoc turns a device language tag into one of the program's own
 * language codes. The result lands in static members, which the tests read back; they stay changed
 * afterwards, so each test constructs its own iLoc first.
 */
#include "settings/iLoc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The codes are not always the ISO ones: ja gives jp, de gives ge and es-419 gives sp.
struct TagCase {
    const char* name;
    const char* tag;
    const char* code;
};

// GoogleTest finds this by the argument's namespace and prints the case name instead of raw bytes.
void PrintTo(const TagCase& c, std::ostream* os)
{
    *os << c.name;
}

class LanguageTag : public testing::TestWithParam<TagCase> { };

TEST_P(LanguageTag, GivesItsCode)
{
    iLoc lc(GetParam().tag);
    EXPECT_EQ(iLoc::LG, GetParam().code) << GetParam().tag;
    // Guards against an expected code that is missing from the supported list.
    EXPECT_TRUE(std::find(std::begin(iLoc::kCodes), std::end(iLoc::kCodes), iLoc::LG)
        != std::end(iLoc::kCodes));
}

// Test names may not contain characters such as "-" or ".", so the last argument names cases by
// `name`, not by tag.
INSTANTIATE_TEST_SUITE_P(Tags, LanguageTag,
    testing::Values(
        // The device table as written.
        TagCase { "EnUsUnderscore", "en_us", "en" }, TagCase { "ZhHans", "zh-Hans", "zh" },
        TagCase { "ZhHant", "zh-Hant", "tw" }, TagCase { "ZhHk", "zh-HK", "tw" },
        TagCase { "Ja", "ja", "jp" }, TagCase { "KoKr", "ko-KR", "ko" },
        TagCase { "Nl", "nl", "du" }, TagCase { "RuRu", "ru-RU", "ru" },
        TagCase { "FrCa", "fr-CA", "fr" }, TagCase { "It", "it", "it" },
        TagCase { "NoNo", "no-NO", "no" }, TagCase { "Es419", "es-419", "sp" },
        TagCase { "PtBrDash", "pt-BR", "po" }, TagCase { "PtPt", "pt-PT", "po" },
        TagCase { "DeDe", "de-DE", "ge" }, TagCase { "Th", "th", "th" },
        TagCase { "SvFi", "sv-FI", "sw" },
        // Desktop locale names.
        TagCase { "ZhCnUnderscore", "zh_CN", "zh" }, TagCase { "ZhTwUnderscore", "zh_TW", "tw" },
        TagCase { "PtBrUnderscore", "pt_BR", "po" }, TagCase { "EnUs", "en_US", "en" },
        TagCase { "WithEncoding", "de_DE.UTF-8", "ge" },
        TagCase { "WithModifier", "fr_FR@euro", "fr" }, TagCase { "ZhSingapore", "zh_SG", "zh" },
        TagCase { "ZhMacau", "zh_MO", "tw" }, TagCase { "UnlistedRegion", "fr_BE", "fr" },
        // Not in the table: English.
        TagCase { "EnGb", "en-GB", "en" }, TagCase { "NorwegianBokmal", "nb", "en" },
        TagCase { "NbNo", "nb_NO", "en" }, TagCase { "CLocale", "C", "en" },
        TagCase { "Empty", "", "en" }, TagCase { "Garbage", "-_.@", "en" }),
    [](const testing::TestParamInfo<TagCase>& i) { return std::string(i.param.name); });

TEST(LanguageTag, KeepsTheDeviceTagLowerCased)
{
    // Only the case changes: the underscore stays, unlike in LG, which becomes "po" for this tag.
    iLoc lc("pt_BR");
    EXPECT_EQ(iLoc::LG2, "pt_br");
}

} // namespace
