/*
 * Turns formulas, numbers and code points into markup or plain text, and looks up ring records by
 * id. Ch2 cuts a formula into runs of one font size and passes each through Escape, so the tags it
 * writes stay markup while the formula's own characters cannot become any. AmountText only rounds,
 * then leaves the spelling to NumText. Nothing here changes shared state, so calls may come in any
 * order.
 */
#include "chemdb/CGN.h"

#include "chemdb/iSubscriptor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

/// What the markup treats as a digit: the characters that read as a number on their own.
bool digitLike(char ch)
{
    return (ch >= '0' && ch <= '9') || ch == ' ';
}

std::string sizeTag(int size)
{
    return "<font size='" + std::to_string(size) + "'>";
}

} // namespace

std::string CGN::Ch2(std::string_view t, int small)
{
    // `small` shifts both sizes alike, so digits stay 4 below the base: -2 gives 15 and 11.
    const std::string base = sizeTag(17 + small);
    const std::string digit = sizeTag(13 + small);
    std::string out = base;
    out.reserve(t.size() * 8 + 32);
    bool inDigits = false;
    bool count = false; // in the digits that follow a hydrate dot: a molecule count, full size
    std::size_t since = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::size_t dot = iSubscriptor::hydrateDot(t, i);
        // In CuSO4·5H2O the 5 keeps full size, H ends the count, and the next 2 is small again. A
        // space is digit-like, so it does not end a count.
        count = dot > 0 || (count && digitLike(t[i]));
        const bool d = !count && digitLike(t[i]);
        if (d != inDigits) {
            out += Escape(t.substr(since, i - since));
            out += d ? digit : base;
            since = i;
            inDigits = d;
        }
        // The dot may take several bytes; the loop's own ++i steps over the last one.
        if (dot > 0)
            i += dot - 1;
    }
    out += Escape(t.substr(since));
    out += "</font>";
    return out;
}

std::string CGN::AmountText(double v)
{
    // Zero must leave here, as log10 has no finite value for it.
    if (!std::isfinite(v) || v == 0)
        return NumText(v);
    constexpr int kFigures = 4;
    // 12.3456 gives 3 - 1 = 2 decimals and so 12.35; from 1000 up it is 0, so whole digits are
    // never rounded away.
    const int decimals
        = std::max(0, kFigures - 1 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
    const double scale = std::pow(10.0, decimals);
    return NumText(std::round(v * scale) / scale);
}

std::string CGN::NumText(double v)
{
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0)
        return "0"; // also for -0
    char buf[64];
    const double a = std::fabs(v);
    const bool fixed = a >= 1e-6 && a < 1e21;
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // double.
    auto r = std::to_chars(
        buf, buf + sizeof buf, v, fixed ? std::chars_format::fixed : std::chars_format::scientific);
    std::string s(buf, r.ptr);
    if (!fixed) {
        // "1.5e-07" reads "1.5e-7" in the texts.
        const std::size_t e = s.find('e');
        // Skips the e and the sign; the loop below keeps at least one exponent digit.
        std::size_t digits = e + 2;
        while (digits + 1 < s.size() && s[digits] == '0')
            s.erase(digits, 1);
    }
    return s;
}

// One pass over the input, so the & of an entity just written is not escaped again.
std::string CGN::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

const CGN::Ring* CGN::ring(std::string_view id)
{
    for (const Ring& r : kRings)
        if (r.id == id)
            return &r;
    // An unknown id gives null, which callers must check for.
    return nullptr;
}

std::string CGN::utf8(char32_t cp)
{
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+2082 takes this branch and becomes E2 82 82.
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}
