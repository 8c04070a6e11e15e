/*
 * Rewrites the digits of a formula as UTF-8 subscripts in one pass over its bytes, with hydrateDot
 * telling iSub where a water count that stays full size may begin.
 */
#include "chemdb/iSubscriptor.h"

#include <array>

std::size_t iSubscriptor::hydrateDot(std::string_view text, std::size_t at)
{
    static constexpr std::array<std::string_view, 4> kDots { "\xC2\xB7", "\xE2\x80\xA2",
        "\xE2\x8B\x85", "*" };
    for (std::string_view d : kDots)
        if (text.substr(at, d.size()) == d)
            return d.size();
    return 0;
}

std::string iSubscriptor::iSub(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    bool count = false; // in the digits that follow a hydrate dot
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t dot = hydrateDot(text, i)) {
            out += text.substr(i, dot);
            i += dot;
            count = true;
            continue;
        }
        const char ch = text[i++];
        const bool digit = ch >= '0' && ch <= '9';
        if (digit && !count) {
            // U+2080 + d in UTF-8 is E2 82 (80 + d).
            out += '\xE2';
            out += '\x82';
            out += static_cast<char>(0x80 + (ch - '0'));
        } else {
            out += ch;
        }
        // Spaces keep the count open and other characters end it: in "·5H2O" the 5 stays full
        // size, H closes the count and the 2 becomes a subscript.
        count = count && (digit || ch == ' ');
    }
    return out;
}
