/*
 * Cuts table text into records and fields, and turns cells into numbers and lists. Both cuts go
 * through splitQuoted, first at carriage returns and then at commas; a piece with an odd number of
 * quotes stays open until a later odd piece closes it. recordLines walks the text on its own by
 * the same rules, so its entries match the records of readWithHeader index by index. A change to
 * the joining or dropping rules must be made in both places.
 */
#include "chemdb/CsvReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string trim(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && isTrimmed(s[b]))
        ++b;
    while (e > b && isTrimmed(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

bool blank(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), isTrimmed);
}

bool oddQuotes(std::string_view s)
{
    return std::count(s.begin(), s.end(), '"') % 2 == 1;
}

/// Splits at `sep`, joining pieces again (without the separator for records, with it for
/// fields) while the text gathered holds an odd number of quotes.
std::vector<std::string> splitQuoted(std::string_view text, char sep, bool keepSep)
{
    std::vector<std::string> out;
    std::string current;
    bool open = false;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(sep, start);
        std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // The parity of the gathered text follows from each piece's own, so a long record
        // with an open quote is not recounted piece after piece.
        const bool oddPiece = oddQuotes(piece);
        // Splitting a,"b,c" at commas gives the pieces a, "b and c". The second is odd and opens,
        // the third is joined to it with the comma put back, and the field comes out as "b,c" with
        // its quotes.
        if (open) {
            if (keepSep)
                current += sep;
            current.append(piece);
        } else {
            current.assign(piece);
        }
        open = open != oddPiece;
        if (!open) {
            out.push_back(std::move(current));
            // A moved-from string has unspecified content, so it is emptied before reuse.
            current.clear();
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (open)
        out.push_back(std::move(current)); // an unclosed quote runs to the end of the text
    return out;
}

std::vector<CsvRecord> readAll(std::string_view text)
{
    std::vector<CsvRecord> records;
    for (const std::string& raw : splitQuoted(text, '\r', false)) {
        // Only whitespace counts as empty: a record of bare commas stays, as a row of empty
        // fields.
        if (trim(raw).empty())
            continue;
        CsvRecord fields;
        for (const std::string& f : splitQuoted(raw, ',', true))
            fields.push_back(trim(f));
        records.push_back(std::move(fields));
    }
    return records;
}

} // namespace

std::vector<CsvRecord> CsvReader::readWithHeader(std::string_view text)
{
    return readAll(text);
}

std::vector<CsvRecord> CsvReader::read(std::string_view text)
{
    std::vector<CsvRecord> records = readAll(text);
    if (!records.empty())
        records.erase(records.begin());
    return records;
}

double CsvReader::number(std::string_view cell)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    std::string s = trim(cell);
    if (s.empty())
        return 0;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // A bare "0x" is too short for this branch. The decimal reading then stops at the x, short of
    // the end, and gives not-a-number.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        unsigned long long v = 0;
        auto [p, ec] = std::from_chars(b + 2, e, v, 16);
        if (ec != std::errc() || p != e)
            return nan;
        return static_cast<double>(v);
    }
    // from_chars accepts a minus sign but no plus, so the plus is stepped over.
    if (*b == '+')
        ++b;
    double v = 0;
    auto [p, ec] = std::from_chars(b, e, v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        return nan;
    if (ec != std::errc() || p != e)
        return nan;
    // from_chars accepts "inf" and "nan"; the tables never mean those.
    if (!std::isfinite(v))
        return nan;
    return v;
}

std::vector<int> CsvReader::recordLines(std::string_view text)
{
    std::vector<int> out;
    int line = 1, startLine = 1;
    bool open = false, content = false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\r', start);
        const std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!open) {
            startLine = line;
            content = false;
        }
        if (std::count(piece.begin(), piece.end(), '"') % 2 == 1)
            open = !open;
        content = content || !blank(piece);
        if (!open && content)
            out.push_back(startLine);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
        ++line;
    }
    if (open && content)
        out.push_back(startLine);
    return out;
}

std::vector<std::string> CsvReader::list(std::string_view cell)
{
    std::vector<std::string> items;
    std::string s = trim(cell);
    if (s.empty())
        return items;
    std::size_t start = 0;
    while (true) {
        // Every '-' separates, so no item can carry a minus sign: "-5" gives "" and "5", and
        // "A--B" has an empty middle item.
        std::size_t end = s.find('-', start);
        items.push_back(trim(std::string_view(s).substr(
            start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return items;
}
