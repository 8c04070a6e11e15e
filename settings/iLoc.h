#pragma once
// The current language code, chosen from the device's language at start-up.

#include <string>
#include <string_view>

class iLoc {
public:
    /// Reads the device's language tag (e.g. "zh_CN", "pt-BR", "en_US.UTF-8"), lower-cases it
    /// into LG2 and sets LG from the table.
    explicit iLoc(std::string_view deviceTag);

    /// Current language code: one of the 15 codes; "en" until the start-up sets it.
    static std::string LG;
    /// The device's language tag, lower-cased, as read at start-up.
    static std::string LG2;

    /// The language code of a device tag. Desktop tags ("zh_CN", "pt_BR.UTF-8", "nb_NO") are
    /// normalised to the table's form first; anything unknown gives "en".
    static std::string codeFor(std::string_view deviceTag);
    /// The 15 codes in use.
    static constexpr std::string_view kCodes[15] = { "en", "zh", "tw", "jp", "ko", "du", "ru", "fr",
        "it", "no", "sp", "po", "ge", "th", "sw" };
};
