/*
 * Turns a logged series into CSV text by walking its parallel vectors with one shared index. The
 * header row and the data rows go through the columns in the same order, so each mass lands under
 * its own heading. Values that cannot be printed become empty fields, which keeps the field count
 * of a row constant.
 */
#include "core/cLogCsv.h"

#include <cctype>
#include <charconv>
#include <cmath>

std::string cLogCsv::field(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

std::string cLogCsv::columnName(const std::string& chemical, int state)
{
    static constexpr const char* kStates[] = { "", " (s)", " (l)", " (g)", " (aq)" };
    return chemical + (state >= 1 && state <= 4 ? kStates[state] : "");
}

std::string cLogCsv::fixed(double v, int decimals)
{
    if (!std::isfinite(v))
        return {};
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    // The buffer limits the length: 1e100 would need over 100 digits, so it gives an empty field.
    if (r.ec != std::errc())
        return {};
    std::string out(buf, r.ptr);
    // "-0.00" reads as a negative value to nobody's benefit.
    if (out.find_first_not_of("-0.") == std::string::npos && out.front() == '-')
        out.erase(0, 1);
    return out;
}

std::string cLogCsv::fileStem(std::string_view display)
{
    std::string out;
    // Works on bytes, so a two-byte UTF-8 letter becomes "__"; unsigned char keeps isalnum's
    // argument in its valid range.
    for (unsigned char c : display)
        out += (std::isalnum(c) && c < 0x80) || c == '-' || c == '_' ? static_cast<char>(c) : '_';
    return out.empty() ? std::string("vessel") : out;
}

std::string cLogCsv::text(const cLogger::cSeries& s)
{
    std::string out = "time / s,temperature / \u00B0C,pH";
    for (const cLogger::cColumn& c : s.columns)
        out += ',' + field(columnName(c.name, c.state) + " / g");
    out += ",gas / mL\r\n";
    for (std::size_t i = 0; i < s.size(); ++i) {
        out += fixed(s.time[i], 3);
        out += ',' + fixed(s.temp[i], 2);
        out += ',' + fixed(s.pH[i], 2);
        for (const cLogger::cColumn& c : s.columns)
            out += ',' + fixed(c.mass[i], 4);
        out += ',' + fixed(s.gas[i], 2) + "\r\n";
    }
    return out;
}
