/*
 * Turns a display formula into a count per element symbol in one left-to-right scan.
 * FormulaParser::parse first rewrites the text into plain signs and cuts the trailing charge, then
 * splits the rest at the hydrate dots and gives each part to a fresh Reader. Reader::group walks
 * the part with a stack of counts, one level per open bracket, and parse adds the result, times
 * the part's leading number, to the Formula. The Reader writes to that same Formula, so the first
 * failure leaves its reason in error while ok stays false.
 */
#include "tools/chemlint/FormulaParser.h"

#include "tools/chemlint/AtomicWeights.h"

#include <cctype>
#include <vector>

namespace {

/// Replaces the multi-byte signs the parser understands with one-byte stand-ins: '.' for a
/// hydrate dot, nothing for a bond sign, '+' / '-' / '^' digits for superscript charges.
std::string normalise(std::string_view in)
{
    struct Sub {
        std::string_view from;
        std::string_view to;
    };
    static constexpr Sub kSubs[] = {
        { "\xC2\xB7", "." }, // ·
        { "\xE2\x80\xA2", "." }, // •
        { "\xE2\x8B\x85", "." }, // ⋅
        { "\xE2\x89\xA1", "" }, // ≡
        { "\xE2\x81\xBA", "+" }, // ⁺
        { "\xE2\x81\xBB", "-" }, // ⁻
        { "\xC2\xB9", "^1" },
        { "\xC2\xB2", "^2" },
        { "\xC2\xB3", "^3" },
        { "\xE2\x81\xB0", "^0" },
        { "\xE2\x81\xB4", "^4" },
        { "\xE2\x81\xB5", "^5" },
        { "\xE2\x81\xB6", "^6" },
        { "\xE2\x81\xB7", "^7" },
        { "\xE2\x81\xB8", "^8" },
        { "\xE2\x81\xB9", "^9" },
    };
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        bool replaced = false;
        for (const Sub& s : kSubs) {
            // Near the end of the text substr gives a shorter piece that simply does not match, so
            // no length check is needed. "Fe³⁺" leaves this loop as "Fe^3+".
            if (in.substr(i, s.from.size()) == s.from) {
                out += s.to;
                i += s.from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            const char c = in[i++];
            if (c == '*')
                out += '.';
            else if (c != '=')
                out += c;
        }
    }
    return out;
}

/// Removes a trailing charge such as "2-", "^2-", "+" or "^3+".
std::string_view stripCharge(std::string_view s)
{
    std::size_t end = s.size();
    while (end > 0 && (s[end - 1] == '+' || s[end - 1] == '-'))
        --end;
    // Without a sign the last digits are atom counts, so "Fe2O3" comes back whole.
    if (end == s.size())
        return s;
    std::size_t digits = end;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(s[digits - 1])))
        --digits;
    // The caret shows where the charge starts: "SO4^2-" is cut to "SO4" and keeps its 4.
    if (digits > 0 && s[digits - 1] == '^')
        return s.substr(0, digits - 1);
    // Without a caret a count before the sign belongs to the charge ("SO42-").
    return s.substr(0, digits);
}

class Reader {
public:
    Reader(std::string_view text, Formula& out)
        : s_(text)
        , out_(out)
    {
    }

    bool group(std::map<std::string, double>& into)
    {
        // The bottom map holds the counts outside all brackets, so the stack is always one longer
        // than opened, and a matched closing bracket still has a level below it to merge into.
        std::vector<std::map<std::string, double>> stack(1);
        std::vector<char> opened;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '(' || c == '[' || c == '{') {
                stack.emplace_back();
                opened.push_back(c);
                ++i_;
            } else if (c == ')' || c == ']' || c == '}') {
                const char want = c == ')' ? '(' : c == ']' ? '[' : '{';
                if (opened.empty() || opened.back() != want)
                    return fail(std::string("unmatched '") + c + "'");
                opened.pop_back();
                ++i_;
                double n = 1;
                if (i_ < s_.size() && s_[i_] == 'n')
                    ++i_; // a repeating unit counts once
                else if (!count(n))
                    return false;
                // The bracket's counts go into the level around it: in "Al2(SO4)3" the inner S 1,
                // O 4 become S 3, O 12 beside Al 2.
                std::map<std::string, double> inner = std::move(stack.back());
                stack.pop_back();
                for (const auto& [el, k] : inner)
                    stack.back()[el] += k * n;
            } else if (std::isupper(static_cast<unsigned char>(c))) {
                std::string sym(1, c);
                // Two letters are tried first, so "Co" is cobalt while "CO" is carbon and oxygen.
                // If only the first letter is an element, the small letter stays unread and the
                // next turn reports it as unexpected.
                if (i_ + 1 < s_.size() && std::islower(static_cast<unsigned char>(s_[i_ + 1])))
                    sym += s_[i_ + 1];
                if (!AtomicWeights::of(sym)) {
                    if (sym.size() == 2 && AtomicWeights::of(sym.substr(0, 1)))
                        sym.resize(1);
                    else
                        return fail("unknown element '" + sym + "'");
                }
                i_ += sym.size();
                double n = 1;
                if (!count(n))
                    return false;
                stack.back()[sym] += n;
            } else {
                return fail(std::string("unexpected '") + c + "'");
            }
        }
        if (!opened.empty())
            return fail(std::string("unclosed '") + opened.back() + "'");
        into = std::move(stack.front());
        return true;
    }

private:
    // Reads an optional count at the current position. Without digits n keeps the caller's 1; more
    // than six digits or a value of 0 fails.
    bool count(double& n)
    {
        std::size_t j = i_;
        while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j])))
            ++j;
        if (j == i_)
            return true;
        if (j - i_ > 6)
            return fail("count too large");
        n = std::stod(std::string(s_.substr(i_, j - i_)));
        i_ = j;
        if (n <= 0)
            return fail("count of 0");
        return true;
    }

    bool fail(std::string why)
    {
        out_.error = std::move(why);
        return false;
    }

    std::string_view s_;
    Formula& out_;
    std::size_t i_ = 0;
};

} // namespace

// Needs every symbol in atoms to have a weight, which holds for those Reader accepts. Check ok
// first: after a failure in a later hydrate part, atoms still holds the earlier parts.
double Formula::molarMass() const
{
    double m = 0;
    for (const auto& [el, n] : atoms)
        m += *AtomicWeights::of(el) * n;
    return m;
}

Formula FormulaParser::parse(std::string_view text)
{
    Formula f;
    const std::string norm = normalise(text);
    // body and every part are views into norm, which must outlive them.
    const std::string_view body = stripCharge(norm);
    if (body.empty()) {
        f.error = "empty formula";
        return f;
    }
    std::size_t start = 0;
    bool first = true;
    // The bound includes the end itself, so a trailing dot yields one more, empty part and is
    // reported instead of ignored.
    while (start <= body.size()) {
        std::size_t dot = body.find('.', start);
        std::string_view part = body.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        double mult = 1;
        // Only a part after a dot may start with a multiplier; a leading number on the whole
        // formula, as in "2H2O", fails in the Reader.
        if (!first) {
            std::size_t j = 0;
            while (j < part.size() && std::isdigit(static_cast<unsigned char>(part[j])))
                ++j;
            if (j > 0) {
                if (j > 6) {
                    f.error = "count too large";
                    return f;
                }
                mult = std::stod(std::string(part.substr(0, j)));
                part.remove_prefix(j);
            }
        }
        if (part.empty()) {
            f.error = "nothing between hydrate dots";
            return f;
        }
        std::map<std::string, double> atoms;
        Reader reader(part, f);
        if (!reader.group(atoms))
            return f;
        // For "CuSO4·5H2O" the second part has H 2, O 1 and mult 5, so the total is Cu 1, S 1, O
        // 9, H 10.
        for (const auto& [el, n] : atoms)
            f.atoms[el] += n * mult;
        first = false;
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    f.ok = true;
    return f;
}
