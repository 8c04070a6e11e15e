/*
 * Turns a device's language tag into a short language code and keeps it in statics for the whole
 * program. The search goes from strict to loose: the lower-cased tag as it is, then without
 * encoding and with dashes, then the language part alone, and at last English.
 */
#include "settings/iLoc.h"

#include <array>
#include <cctype>

std::string iLoc::LG = "en";
std::string iLoc::LG2;

namespace {

struct TagCode {
    std::string_view tag;
    std::string_view code;
};

// Device tags, lower-cased, compared as whole strings.
constexpr std::array<TagCode, 35> kTags { {
    { "en_us", "en" },
    { "zh-cn", "zh" },
    { "zh-hans", "zh" },
    { "zh-tw", "tw" },
    { "zh-hk", "tw" },
    { "zh-hant", "tw" },
    { "ja-jp", "jp" },
    { "ja", "jp" },
    { "ko-kr", "ko" },
    { "ko", "ko" },
    { "nl-nl", "du" },
    { "nl", "du" },
    { "ru-ru", "ru" },
    { "ru", "ru" },
    { "fr-fr", "fr" },
    { "fr", "fr" },
    { "fr-ca", "fr" },
    { "it-it", "it" },
    { "it", "it" },
    { "no-no", "no" },
    { "es-es", "sp" },
    { "es-us", "sp" },
    { "es-419", "sp" },
    { "es", "sp" },
    { "es-mx", "sp" },
    { "pt", "po" },
    { "pt-br", "po" },
    { "pt-pt", "po" },
    { "de", "ge" },
    { "de-de", "ge" },
    { "th-th", "th" },
    { "th", "th" },
    { "sv-fi", "sw" },
    { "sv-se", "sw" },
    { "sv", "sw" },
} };

std::string lower(std::string_view s)
{
    std::string out(s);
    // tolower is undefined for negative values other than EOF, and bytes above 127 are negative
    // where char is signed; hence the cast.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view lookup(std::string_view tag)
{
    for (const TagCode& t : kTags)
        if (t.tag == tag)
            return t.code;
    // An empty view means no match, so no table entry may have an empty code.
    return {};
}

} // namespace

iLoc::iLoc(std::string_view deviceTag)
{
    LG2 = lower(deviceTag);
    LG = codeFor(deviceTag);
}

std::string iLoc::codeFor(std::string_view deviceTag)
{
    std::string tag = lower(deviceTag);
    // "en_us" can match only here, as the underscores are replaced further down.
    if (auto exact = lookup(tag); !exact.empty())
        return std::string(exact);
    // Desktop locales come as "pt_BR.UTF-8@euro": drop encoding and modifier, use dashes.
    if (auto cut = tag.find_first_of(".@"); cut != std::string::npos)
        tag.erase(cut);
    // "pt_br.utf-8@euro" has become "pt_br" and now turns into "pt-br", which gives "po".
    for (char& c : tag)
        if (c == '_')
            c = '-';
    if (auto code = lookup(tag); !code.empty())
        return std::string(code);
    // Without a dash, find returns npos and substr takes the whole tag.
    const std::string lang = tag.substr(0, tag.find('-'));
    // The table has no bare "zh", so that ends here too. "zh-mo" gives "tw", "zh-sg" gives "zh".
    if (lang == "zh") {
        // Traditional script regions and scripts the table does not list.
        const bool traditional = tag.find("-tw") != std::string::npos
            || tag.find("-hk") != std::string::npos || tag.find("-mo") != std::string::npos
            || tag.find("-hant") != std::string::npos;
        return traditional ? "tw" : "zh";
    }
    // A region the table does not list still names its language ("fr-be", "de-at").
    if (auto code = lookup(lang); !code.empty())
        return std::string(code);
    return "en";
}
