/*
 * Collects the reasons a table row is unusable and judges from text or counts whether a whole
 * table is damaged. The row checks append to one fault list and carry on after a fault, so one row
 * can report several; an empty list means the row is usable. Cells are read through an accessor
 * that treats absent ones as empty, so short rows need no separate handling. The table checks work
 * on the raw text or on tallies the caller brings, and their result carries the figures that its
 * description later puts into words.
 */
#include "chemdb/cRowCheck.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace cTableColumns;

/// A damaged table leaves most rows out; a quarter is far beyond what slips of typing do.
constexpr int kDamagedShare = 4;
/// Reactions naming missing chemicals: one in ten means the chemical tables lost rows.
constexpr int kLostShare = 10;

// The static string lets callers keep the result by reference even when the column lies past the
// end of a short row.
const std::string& cell(const CsvRecord& r, std::size_t i)
{
    static const std::string empty;
    return i < r.size() ? r[i] : empty;
}

// Text of length zero counts as blank too, since all_of holds for an empty range.
bool blank(std::string_view s)
{
    return std::all_of(
        s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Adds at most one fault per cell, however many quotes the cell holds.
void quotes(const CsvRecord& r, std::vector<cRowFault>& out)
{
    for (std::size_t c = 0; c < r.size(); ++c)
        if (r[c].find('"') != std::string::npos)
            out.push_back({ static_cast<int>(c),
                "double quote in " + cRowCheck::shown(r[c])
                    + ": the lab keeps it and reads on over commas and line ends until the next "
                      "one" });
}

} // namespace

// Indexed by the chemical column enumerators, so the order here must follow theirs. "KH" labels
// both column 14, the specific heat, and column 33; only the fault's column number tells their
// messages apart.
const char* const cRowCheck::kChemHeader[kChemColumns] = { "Chemical", "Type", "State", "Available",
    "RName", "CName", "DName", "Density1", "Density2", "Density3", "Mm", "Sol", "Mp", "Bp", "KH",
    "color1", "alpha1", "color2", "alpha2", "color3", "alpha3", "color4", "alpha4", "friction",
    "restitution", "JPN", "CHN", "TW", "KR", "Solk", "MOH", "KOH", "MH", "KH", "PTN" };
const char* const cRowCheck::kReactionHeader[kReactionColumns] = { "id", "rate", "reactants",
    "products", "coefficients", "Temp", "states", "effect", "heat", "flame colour", "catalyst" };

std::string cRowCheck::shown(std::string_view s)
{
    std::string out;
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from comparing as negative where char
    // is signed and being blanked like control characters.
    for (char c : s.substr(0, 40))
        out += (static_cast<unsigned char>(c) < 0x20) ? ' ' : c;
    if (s.size() > 40)
        out += "...";
    return "'" + out + "'";
}

std::vector<cRowFault> cRowCheck::chemical(const CsvRecord& r)
{
    std::vector<cRowFault> out;
    auto at = [&](int col, std::string what) { out.push_back({ col, std::move(what) }); };
    auto named = [](int col) { return std::string(kChemHeader[col]); };

    // Only surplus cells are a fault of the row as a whole, hence column -1. A short row is caught
    // further down, when a required cell turns out empty.
    if (r.size() > kChemColumns)
        at(-1,
            "has " + std::to_string(r.size())
                + " columns, 35 expected: a comma inside a name splits it, and every column "
                  "after it shifts");
    quotes(r, out);

    const std::string& id = cell(r, cId);
    if (id.empty()) {
        at(cId, "empty identifier");
    } else {
        for (char ch : id) {
            // isspace is undefined for negative values, so the character is cast first. The loop
            // stops at the first bad character, giving one fault per identifier.
            if (ch == '_' || ch == '-' || ch == ',' || ch == '"'
                || std::isspace(static_cast<unsigned char>(ch))
                || static_cast<unsigned char>(ch) < 0x20) {
                at(cId,
                    "identifier " + shown(id) + " contains " + shown(std::string(1, ch))
                        + ": reaction ids join identifiers with '_' and lists split at '-'");
                break;
            }
        }
    }

    // Every number cell: text in one means the row's cells are not what its header says.
    for (int col : { cAvailable, cDensity1, cDensity2, cDensity3, cMm, cSol, cMp, cBp,
             cHeatCapacity, cColor1, cAlpha1, cColor2, cAlpha2, cColor3, cAlpha3, cColor4, cAlpha4,
             cSolk, cMOH, cKOH, cMH, cKH, cPTN }) {
        const std::string& s = cell(r, col);
        // These four may not be empty; an empty density, colour or other optional number is passed
        // over without a fault.
        const bool required = col == cMm || col == cMp || col == cBp || col == cHeatCapacity;
        if (s.empty()) {
            if (required)
                at(col, named(col) + " is empty and reads as 0");
            continue;
        }
        const double v = CsvReader::number(s);
        const bool colour = col == cColor1 || col == cColor2 || col == cColor3 || col == cColor4;
        // The finite test comes first, so the sign tests below see real numbers only. Melting and
        // boiling points have no sign test, because they may be zero or negative.
        if (!std::isfinite(v))
            at(col,
                named(col) + " " + shown(s)
                    + (colour ? " is not 0x and six hex digits" : " is not a number"));
        else if (col == cMm && !(v > 0))
            at(col, "molar mass must be above 0 (amounts are mass / Mm)");
        else if (col == cHeatCapacity && !(v > 0))
            at(col,
                "specific heat must be above 0 (a temperature change is energy / "
                "(mass × specific heat))");
        else if ((col == cDensity1 || col == cDensity2 || col == cDensity3) && !(v > 0))
            at(col, named(col) + " must be above 0");
    }
    return out;
}

std::vector<cRowFault> cRowCheck::reaction(
    const CsvRecord& r, const std::function<bool(const std::string&)>& known)
{
    std::vector<cRowFault> out;
    auto at = [&](int col, std::string what) { out.push_back({ col, std::move(what) }); };

    quotes(r, out);
    if (cell(r, rId).empty())
        at(rId, "empty reaction id");
    // Heat may have either sign or be zero; only the rate must be positive.
    for (int col : { rRate, rHeat }) {
        const double v = CsvReader::number(cell(r, col));
        if (!std::isfinite(v))
            at(col,
                std::string(kReactionHeader[col]) + " " + shown(cell(r, col)) + " is not a number");
        else if (col == rRate && !(v > 0))
            at(col, "rate must be above 0 mmol per tick");
    }

    // Chemicals.
    const std::vector<std::string> reactants = CsvReader::list(cell(r, rReactants));
    const std::vector<std::string> products = CsvReader::list(cell(r, rProducts));
    if (reactants.empty() || reactants.size() > 2)
        at(rReactants, "needs one or two reactants, has " + std::to_string(reactants.size()));
    if (products.empty())
        at(rProducts, "no products");
    // Sets the third member of the fault, which the shorter helper leaves false, so that a
    // chemical missing from the tables can be told from a malformed cell.
    auto exists = [&](int col, const std::string& name, const char* role) {
        if (name.empty())
            at(col, std::string("empty ") + role + " in the list");
        else if (!known(name))
            out.push_back({ col,
                std::string(role) + " " + shown(name) + " is not in the chemical tables", true });
    };
    for (const std::string& n : reactants)
        exists(rReactants, n, "reactant");
    for (const std::string& n : products)
        exists(rProducts, n, "product");
    const std::string& cata = cell(r, rCata);
    if (!cata.empty() && !known(cata))
        out.push_back(
            { rCata, "catalyst " + shown(cata) + " is not in the chemical tables", true });

    // Coefficients: one per reactant and product, and optionally the catalyst's.
    const std::vector<std::string> coefs = CsvReader::list(cell(r, rCoefs));
    // Two reactants and one product want 3 coefficients; with a catalyst named, 4 are accepted as
    // well.
    const std::size_t wanted = reactants.size() + products.size();
    if (coefs.size() < wanted || coefs.size() > wanted + (cata.empty() ? 0 : 1))
        at(rCoefs,
            std::to_string(coefs.size()) + " coefficients for " + std::to_string(reactants.size())
                + " reactant(s) and " + std::to_string(products.size()) + " product(s)"
                + (cata.empty() ? "" : " (and optionally the catalyst)"));
    for (std::size_t k = 0; k < coefs.size(); ++k) {
        const double c = CsvReader::number(coefs[k]);
        // Position alone marks the catalyst's coefficient: it follows those of the reactants and
        // products, and unlike them it may be 0.
        const bool isCata = k >= wanted;
        if (!std::isfinite(c) || (isCata ? c < 0 : !(c > 0)))
            at(rCoefs, "coefficient " + shown(coefs[k]) + " must be a number above 0");
    }

    // Condition.
    const std::string& temp = cell(r, rTemp);
    // Both words are accepted exactly as spelled and need no further check, hence the empty
    // branch.
    if (temp == "Ignite" || temp == "Shock") {
    } else if (!temp.empty() && temp.front() == '-') {
        // Tested before the split because '-' is also the list separator, so a leading minus could
        // not be told from a divider afterwards.
        at(rTemp,
            "range " + shown(temp)
                + " starts with a minus: the lab reads the bounds as 0 and the first number");
    } else {
        // "20-100" splits into two finite numbers and passes; "5-10-20" has three parts and is
        // refused.
        const std::vector<std::string> parts = CsvReader::list(temp);
        const bool pair = parts.size() == 2 && std::isfinite(CsvReader::number(parts[0]))
            && std::isfinite(CsvReader::number(parts[1]));
        if (!pair)
            at(rTemp,
                "condition " + shown(temp)
                    + " is neither Ignite, Shock nor a range 'low-high' in °C");
    }

    // Required states, one per reactant.
    const std::vector<std::string> states = CsvReader::list(cell(r, rStates));
    if (states.size() != reactants.size())
        at(rStates,
            std::to_string(states.size()) + " states for " + std::to_string(reactants.size())
                + " reactant(s)");
    for (const std::string& s : states) {
        const double v = CsvReader::number(s);
        // Fractions and 0 are refused along with text: NaN equals nothing, so no separate finite
        // test is needed.
        if (!(v == 1 || v == 2 || v == 3 || v == 4))
            at(rStates,
                "state " + shown(s)
                    + " is not 1 (solid), 2 (liquid), 3 (gas) or 4 "
                      "(dissolved)");
    }
    return out;
}

cTableDamage cRowCheck::text(const std::string& file, std::string_view text)
{
    using K = cTableDamage::Kind;
    // Blankness is tested first, since an empty text also lacks a carriage return and would
    // otherwise be reported as having line feeds only.
    if (blank(text))
        return { K::Empty, file, 0, 0, {} };
    // A single carriage return anywhere is enough to pass.
    if (text.find('\r') == std::string_view::npos)
        return { K::LineFeeds, file, 0, 0, {} };
    return {};
}

cTableDamage cRowCheck::rows(const std::string& file, int rows, int broken, bool required)
{
    using K = cTableDamage::Kind;
    if (rows <= 0 && required)
        return { K::NoRows, file, 0, 0, {} };
    // Multiplying avoids the rounding of an integer division. Of 100 rows, 25 broken give 100 >
    // 100 and pass, while 26 give 104 and count as damage. An optional table with no rows gives 0
    // > 0 and passes.
    if (broken * kDamagedShare > rows)
        return { K::RowsUnusable, file, broken, rows, {} };
    return {};
}

// The wording refers to the table as "it", so the caller has to name the file. The joined names
// are used for lost chemicals only.
std::string cTableDamage::describe() const
{
    std::string list;
    for (const std::string& n : names)
        list += (list.empty() ? "" : ", ") + n;
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Unreadable:
        return "it cannot be read";
    case Kind::Empty:
        return "it is empty";
    case Kind::LineFeeds:
        return "its lines end in line feeds only, so the lab reads the whole file as one record";
    case Kind::NoRows:
        return "it holds no rows";
    case Kind::RowsUnusable:
        return std::to_string(count) + " of its " + std::to_string(of)
            + " rows have cells the lab cannot use (rows run together or split apart, required "
              "numbers that are not numbers)";
    case Kind::ChemicalsLost:
        return std::to_string(count) + " of the " + std::to_string(of)
            + " reactions name chemicals that no chemical table holds (" + list
            + "): rows of the chemical tables are missing";
    }
    // Reached only if kind holds a value outside the enumerators, as each of those returns above.
    return {};
}

bool cRowCheck::lostChemicals(int reactionRows, int namingUnknown)
{
    // Exactly one in ten still passes: of 50 reactions, 5 are tolerated and 6 are not. Without the
    // first test, an empty table with a positive count would be reported as lost chemicals.
    return reactionRows > 0 && namingUnknown * kLostShare > reactionRows;
}
