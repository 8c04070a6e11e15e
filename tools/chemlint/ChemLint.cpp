/*
 * Checks the lab's chemical and reaction tables and collects a message for each finding. The add
 * functions take the files in load order, look at their line ends at once and store the parsed
 * records; check() does the rest, so every table and the replacements list must be added before it
 * runs. It first fills chemicals_ from all chemical tables, because reactions and shelf names are
 * looked up there, then goes through the rows, the organic groups and the activity series. All of
 * them report through problem() into problems_, which check() sorts by file and line at the end.
 * Nothing here resets problems_ or the row counters, so one object serves one run.
 */
#include "tools/chemlint/ChemLint.h"

#include "chemdb/cRctKey.h"
#include "chemdb/cRowCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace {

constexpr std::size_t kChemColumns = cRowCheck::kChemColumns;
constexpr std::size_t kReactionColumns = cRowCheck::kReactionColumns;
constexpr double kNone = 9000; // melting or boiling points from here up mean "none"
constexpr double kLabMin = -100; // the freezer's reach
constexpr double kLabMax = 1600; // the hottest vessel's limit
constexpr double kRoom = 25;
constexpr double kMolarVolumeMl = 24465; // ideal gas at 25 °C and 1 atm
constexpr double kMassTolerance = 0.005;
constexpr double kGasDensityTolerance = 0.05;

const auto& kChemHeader = cRowCheck::kChemHeader;

const char* const kTypes[] = { "Solid", "Liquid", "Gas", "Solution", "Organic" };
const char* const kEffects[]
    = { "EXPLODE2", "EXPLODE3", "BURN1", "BURN2", "BURN3", "E1", "ELE", "BUBBLE" };
// Indexed by the state number the tables use, 1 to 4. Entry 0 is for a chemical that sits exactly
// at a transition point.
const char* const kStateNames[] = { "undecided", "solid", "liquid", "gas", "dissolved" };

using namespace cTableColumns;

// Reads a column beyond the end of a short record as empty, so the checks can name any column
// without testing the record's length first.
const std::string& cell(const CsvRecord& r, std::size_t i)
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::string empty;
    return i < r.size() ? r[i] : empty;
}

std::string shown(std::string_view s)
{
    return cRowCheck::shown(s);
}

std::string num(double v)
{
    // Six significant digits keep messages short: 58.4400 shows as 58.44, and 1234567 as
    // 1.23457e+06.
    std::ostringstream os;
    os.precision(6);
    os << v;
    return os.str();
}

bool isColour(std::string_view s)
{
    // The length is tested first, so the two index reads stay inside the string. 0xFF8000 passes;
    // #FF8000 and 0xF80 do not.
    if (s.size() != 8 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X'))
        return false;
    return std::all_of(s.begin() + 2, s.end(),
        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

bool blank(std::string_view s)
{
    // An empty text counts as blank too, since all_of holds for an empty range.
    return std::all_of(
        s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

struct Range {
    double lo, hi; ///< open interval
    // Written as a negated comparison so that a NaN bound also counts as empty. Bounds that touch,
    // such as 25 and 25, hold nothing because the interval is open.
    bool empty() const { return !(lo < hi); }
};

Range intersect(Range a, Range b)
{
    // Ranges that do not meet come out with lo above hi, which empty() recognises: 0 to 10 with 20
    // to 30 gives 20 to 10.
    return { std::max(a.lo, b.lo), std::min(a.hi, b.hi) };
}

/// Temperatures at which a chemical with these points is in `state` (1 to 3).
Range stateRange(int state, double mp, double bp)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // A solid without a melting point needs no special case, as a bound of 9000 or more already
    // covers the lab's whole reach. Liquid and gas do need one, or they would get a range up there
    // that means nothing.
    switch (state) {
    case 1:
        return { -inf, mp };
    case 2:
        return mp >= kNone ? Range { 0, 0 } : Range { mp, bp };
    case 3:
        return bp >= kNone ? Range { 0, 0 } : Range { bp, inf };
    default:
        // Any other state gets an empty range; the caller deals with dissolved reactants before it
        // asks.
        return { 0, 0 };
    }
}

} // namespace

void ChemLint::problem(const std::string& file, int line, int column, std::string message)
{
    // Line and column count from 1. A line of 0 means the whole file, a column of 0 the whole row.
    problems_.push_back({ file, line, column, std::move(message) });
}

// Looks at the raw text, because the parsed records no longer show which characters ended the
// lines.
void ChemLint::checkFile(const std::string& name, std::string_view text)
{
    std::size_t loneFeeds = 0;
    // Counts the line feeds that do not follow a carriage return: in "a\r\nb\nc" only the second
    // one counts.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            ++loneFeeds;
    if (loneFeeds > 0)
        problem(name, 0, 0,
            std::to_string(loneFeeds)
                + " line feed(s) without a carriage return: the lab ends records only at "
                  "carriage returns, so those lines run together");
    // A file with line feeds alone gets this message as well as the one above. A blank file is
    // left to check(), which looks for tables without records.
    if (text.find('\r') == std::string_view::npos && !blank(text))
        problem(name, 0, 0, "no carriage return anywhere: the whole file is one record");
}

void ChemLint::addChemicalTable(const std::string& name, std::string_view text)
{
    loadOrder_.push_back(name);
    checkFile(name, text);
    // The header stays in as record 0, which is why the row loops start at 1. The line list runs
    // parallel to the records, so messages can give the line in the file.
    tables_.push_back(
        { name, true, CsvReader::readWithHeader(text), CsvReader::recordLines(text) });
}

void ChemLint::addReactionTable(const std::string& name, std::string_view text)
{
    loadOrder_.push_back(name);
    checkFile(name, text);
    // The false flag sends these rows to checkReactionRow and checkActivitySeries instead of the
    // chemical checks.
    tables_.push_back(
        { name, false, CsvReader::readWithHeader(text), CsvReader::recordLines(text) });
}

void ChemLint::addMissing(const std::string& name, const std::string& why)
{
    // The unread file still takes its place in the load order, so its message is sorted where its
    // rows would have been. No table is stored for it.
    loadOrder_.push_back(name);
    problem(name, 0, 0, "cannot be read: " + why);
}

// Reads one identifier per line, with the reason after a '#'. A line "NaCl # newer data" puts NaCl
// into replacements_ and reports nothing. noteDuplicate reads that set, so this has to run before
// check().
void ChemLint::addReplacements(const std::string& name, std::string_view text)
{
    loadOrder_.push_back(name);
    int line = 0;
    std::size_t start = 0;
    // The bound includes the text's size, so a text that ends in a line break gives one last empty
    // line, which is skipped. The loop normally ends at the break below.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        std::string_view l = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++line;
        const std::size_t hash = l.find('#');
        // Without a '#', hash is npos and substr takes the whole line as the identifier.
        std::string_view id = l.substr(0, hash);
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.front())))
            id.remove_prefix(1);
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back())))
            id.remove_suffix(1);
        // Empty lines and lines that hold only a comment name no identifier and are passed over.
        if (!id.empty()) {
            std::string_view why = hash == std::string_view::npos ? "" : l.substr(hash + 1);
            if (blank(why))
                problem(
                    name, line, 1, "replacement of " + shown(id) + " has no comment saying why");
            // Stored even when the reason is lacking, so the row is not reported a second time as
            // an unlisted duplicate.
            replacements_.insert(std::string(id));
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
        // Takes "\r\n" as one line break; otherwise each such line would be counted twice and the
        // reported line numbers would drift.
        if (start < text.size() && text[start - 1] == '\r' && text[start] == '\n')
            ++start;
    }
}

void ChemLint::noteDuplicate(const std::string& kind, const std::string& id,
    const std::string& file, int line, std::map<std::string, std::pair<std::string, int>>& seen,
    const std::string& key)
{
    // emplace leaves an existing entry alone, so a third definition is also reported against the
    // first. The key may be finer than the id, as with reactions, where the states are added to
    // it.
    auto [it, fresh] = seen.emplace(key.empty() ? id : key, std::make_pair(file, line));
    // Replacements are looked up by the bare id, so one entry covers a reaction under all its
    // states.
    if (fresh || replacements_.count(id))
        return;
    problem(file, line, 1,
        kind + " " + shown(id) + " already defined at " + it->second.first + ":"
            + std::to_string(it->second.second)
            + "; the later row replaces the earlier (list it in the replacements file if "
              "that is meant)");
}

std::vector<LintProblem> ChemLint::check()
{
    // The chemicals first: reactions and shelf names refer to them.
    std::map<std::string, std::pair<std::string, int>> seenChem, seenReaction;
    for (const Table& t : tables_) {
        // Reaction tables wait for the second pass, when chemicals_ is complete whatever the order
        // in which the files were added.
        if (!t.chemicals)
            continue;
        for (std::size_t i = 1; i < t.records.size(); ++i) {
            const CsvRecord& r = t.records[i];
            // Falls back to the record's position if the line list is shorter than the records.
            const int line = i < t.lines.size() ? t.lines[i] : static_cast<int>(i + 1);
            const std::string& id = cell(r, cId);
            if (id.empty())
                continue;
            noteDuplicate("chemical", id, t.name, line, seenChem);
            Chemical c;
            c.file = t.name;
            c.line = line;
            // Stored unchecked; the row's own check reports a bad number, and checkReactionRow
            // tests the two points with isfinite before it uses them.
            c.mm = CsvReader::number(cell(r, cMm));
            c.mp = CsvReader::number(cell(r, cMp));
            c.bp = CsvReader::number(cell(r, cBp));
            c.sol = CsvReader::number(cell(r, cSol));
            c.formula = FormulaParser::parse(cell(r, cDName));
            // Assignment, not emplace: the later row wins, as the duplicate message says, and
            // reactions are then checked against that row.
            chemicals_[id] = std::move(c);
        }
    }
    for (const Table& t : tables_) {
        const CsvRecord* header = t.records.empty() ? nullptr : &t.records.front();
        const int headerLine = t.lines.empty() ? 1 : t.lines.front();
        if (!header) {
            // Ends the work on this table, because everything below reads the header.
            problem(t.name, 0, 0, "no records at all");
            continue;
        }
        if (t.chemicals && cell(*header, 0) != "Chemical")
            problem(t.name, headerLine, 1,
                "the first record is dropped as the header, but it does not start with "
                "'Chemical': is a data row missing its header?");
        // A heading does not read as a number, so a finite value in the rate column shows a data
        // row in the header's place. A blank cell is no evidence either way and is left out.
        if (!t.chemicals && std::isfinite(CsvReader::number(cell(*header, rRate)))
            && !cell(*header, rRate).empty())
            problem(t.name, headerLine, 2,
                "the first record is dropped as the header, but it reads like a reaction");
        for (std::size_t i = 1; i < t.records.size(); ++i) {
            // Rows without an id are counted and checked here too, although the first pass kept
            // them out of chemicals_.
            if (t.chemicals) {
                ++chemicalRows_;
                checkChemicalRow(t, i);
            } else {
                ++reactionRows_;
                const int line = i < t.lines.size() ? t.lines[i] : static_cast<int>(i + 1);
                const std::string& id = cell(t.records[i], rId);
                // The same id for other reactant states is a second reaction under the key
                // (gases meeting, or the same two in solution), not a repeat.
                if (!id.empty())
                    noteDuplicate("reaction", id, t.name, line, seenReaction,
                        id + " " + cell(t.records[i], rStates));
                checkReactionRow(t, i);
            }
        }
        if (t.chemicals)
            checkOrganicGroups(t);
    }
    // Runs once after the loop because it compares rows across all reaction tables, not within
    // one.
    checkActivitySeries();
    std::map<std::string, std::size_t> order;
    // Numbers the files by first appearance; a name that was added twice keeps its first place.
    for (const std::string& name : loadOrder_)
        order.emplace(name, order.size());
    // Gives a place at the end to any file name that is not in loadOrder_, so the comparison below
    // finds an entry for both sides.
    for (const LintProblem& p : problems_)
        order.emplace(p.file, order.size());
    // Stable, so several findings on one line stay in the order the checks raised them. Findings
    // about a whole file have row 0 and come first.
    std::stable_sort(
        problems_.begin(), problems_.end(), [&](const LintProblem& a, const LintProblem& b) {
            if (a.file != b.file)
                return order[a.file] < order[b.file];
            return a.row < b.row;
        });
    return problems_;
}

namespace {

/// The activity series as school chemistry teaches it, most reactive first; the metals after
/// hydrogen free none from water or dilute acids.
constexpr std::string_view kSeries[]
    = { "K", "Na", "Li", "Ca", "Mg", "Al", "Zn", "Fe", "Ni", "Sn", "Pb" };
// Kept apart from kSeries because a row that frees hydrogen with one of these is reported
// outright, not ranked.
constexpr std::string_view kBelowHydrogen[] = { "Cu", "Ag", "Hg", "Pt", "Au" };
/// How much faster the hydrogen of one metal comes than that of the next one down, so the order
/// can be seen in the vessel.
constexpr double kSeriesStep = 1.25;

// The index is the rank: 0 for K, 6 for Zn, 10 for Pb, and -1 for anything that is not in the
// series.
int seriesPlace(std::string_view metal)
{
    for (std::size_t k = 0; k < std::size(kSeries); ++k)
        if (kSeries[k] == metal)
            return static_cast<int>(k);
    return -1;
}

} // namespace

// Works in two steps: it collects each row in which a metal of the series frees H2, grouped by
// partner and states, then sorts each group by rank and compares neighbours. A metal higher up
// must give hydrogen at least kSeriesStep times as fast as the next one present.
void ChemLint::checkActivitySeries()
{
    struct Freeing {
        std::string file;
        int line = 0;
        int place = 0; ///< in kSeries
        std::string metal;
        double hydrogen = 0; ///< mmol of H2 per tick at speed 1
    };
    // By what gives the hydrogen and in which states the two meet.
    std::map<std::string, std::vector<Freeing>> groups;
    for (const Table& t : tables_) {
        if (t.chemicals)
            continue;
        for (std::size_t i = 1; i < t.records.size(); ++i) {
            const CsvRecord& r = t.records[i];
            const int line = i < t.lines.size() ? t.lines[i] : static_cast<int>(i + 1);
            const std::vector<std::string> reactants = CsvReader::list(cell(r, rReactants));
            const std::vector<std::string> products = CsvReader::list(cell(r, rProducts));
            const std::vector<std::string> coefs = CsvReader::list(cell(r, rCoefs));
            const std::vector<std::string> states = CsvReader::list(cell(r, rStates));
            const auto h2 = std::find(products.begin(), products.end(), "H2");
            // Only reactions of exactly two reactants count, so a substance that gives off H2 by
            // itself is not compared. The size test on states also covers the index reads below.
            if (reactants.size() != 2 || states.size() != 2 || h2 == products.end())
                continue;
            // Either reactant may be the metal, since the row's order follows the key and not the
            // roles; each is tried in turn.
            for (int k = 0; k < 2; ++k) {
                const std::string& metal = reactants[k];
                const std::string& partner = reactants[1 - k];
                if (std::find(std::begin(kBelowHydrogen), std::end(kBelowHydrogen), metal)
                    != std::end(kBelowHydrogen)) {
                    problem(t.name, line, rProducts + 1,
                        shown(metal)
                            + " stands below hydrogen in the activity series and frees "
                              "none from "
                            + shown(partner));
                    continue;
                }
                const int place = seriesPlace(metal);
                // The coefficients list the two reactants first and then the products, so H2 as
                // the second product has its coefficient at index 3.
                const std::size_t at = 2 + static_cast<std::size_t>(h2 - products.begin());
                // A place below 0 is the usual case for the partner, such as an acid, which is no
                // metal of the series.
                if (place < 0 || at >= coefs.size())
                    continue;
                // The rate alone would not compare fairly, as rows may free different amounts of
                // H2 per turn: rate 0.2 with coefficient 3 gives 0.6.
                const double hydrogen
                    = CsvReader::number(cell(r, rRate)) * CsvReader::number(coefs[at]);
                if (!std::isfinite(hydrogen))
                    continue; // reported with the row
                // The states are part of the group, so a metal with a dissolved partner is never
                // ranked against one with the same partner as a liquid.
                groups[partner + " " + states[1 - k] + " " + states[k]].push_back(
                    { t.name, line, place, metal, hydrogen });
            }
        }
    }
    for (auto& [key, rows] : groups) {
        std::stable_sort(rows.begin(), rows.end(),
            [](const Freeing& a, const Freeing& b) { return a.place < b.place; });
        // Takes the partner back out of the group's key, where it stands before the first space.
        const std::string partner = key.substr(0, key.find(' '));
        for (std::size_t k = 1; k < rows.size(); ++k) {
            const Freeing& above = rows[k - 1];
            const Freeing& here = rows[k];
            // Two rows of the same metal share a place and are not compared. With Mg at 1.0 and Zn
            // at 0.9, 1.25 times 0.9 is 1.125, so the Zn row is reported; with Zn at 0.7 the bound
            // is 0.875 and the pair passes.
            if (here.place != above.place && !(above.hydrogen >= kSeriesStep * here.hydrogen))
                problem(here.file, here.line, rRate + 1,
                    "hydrogen from " + shown(here.metal) + " and " + shown(partner) + " comes at "
                        + num(here.hydrogen) + " mmol per tick, but " + shown(above.metal)
                        + ", higher in the activity series, gives only " + num(above.hydrogen)
                        + ": it must be at least " + num(kSeriesStep) + " times faster");
        }
    }
}

// Checks one chemical by itself, apart from CName, which is looked up in chemicals_. The flags set
// early (mmOk, solOk, pointsOk) keep a value that does not read from causing further messages
// later on.
void ChemLint::checkChemicalRow(const Table& t, std::size_t i)
{
    const CsvRecord& r = t.records[i];
    const int line = i < t.lines.size() ? t.lines[i] : static_cast<int>(i + 1);
    const std::string& f = t.name;
    // Takes the column's index from 0 and reports it from 1, so at(-1, ...) gives column 0, the
    // whole row.
    auto at = [&](int col, const std::string& msg) { problem(f, line, col + 1, msg); };
    auto named = [](int col) { return std::string(kChemHeader[col]); };

    if (r.size() < kChemColumns)
        at(-1,
            "has " + std::to_string(r.size())
                + " of the 35 columns; the missing ones read "
                  "as empty");
    // What leaves the row meaningless, in the words of the check the lab itself makes.
    for (const cRowFault& fault : cRowCheck::chemical(r))
        at(fault.column, fault.what);

    // Numbers (one that is not one is reported above).
    auto number = [&](int col, bool stored, double& v) {
        // The result says whether v may be used. An empty cell sets v to 0 either way, but counts
        // as usable only where the column is optional.
        const std::string& s = cell(r, col);
        if (s.empty()) {
            v = 0;
            return !stored; // an empty optional cell is simply not there
        }
        v = CsvReader::number(s);
        return std::isfinite(v);
    };
    double mm = 0, sol = 0, mp = 0, bp = 0, hc = 0, access = 0;
    const bool mmOk = number(cMm, true, mm);
    // An empty solubility is accepted as 0, so the chemical is treated as insoluble below.
    const bool solOk = number(cSol, true, sol) || cell(r, cSol).empty();
    const bool mpOk = number(cMp, true, mp);
    const bool bpOk = number(cBp, true, bp);
    number(cHeatCapacity, true, hc);
    const bool accessOk = number(cAvailable, true, access);
    if (solOk && sol < 0)
        at(cSol, "solubility below 0");
    // 0 and 3 pass; -1 and 1.5 do not.
    if (accessOk && (access < 0 || access != std::floor(access)))
        at(cAvailable, "Available must be 0 or a whole number above 0");

    // Formula and molar mass.
    const std::string& disp = cell(r, cDName);
    const Formula formula = FormulaParser::parse(disp);
    if (!formula.ok) {
        at(cDName, "display formula " + shown(disp) + " does not read: " + formula.error);
    } else if (mmOk && mm > 0) {
        const double calc = formula.molarMass();
        // The tolerance is taken from the computed mass: for 58.44 g/mol a stored 58.5 passes, as
        // it is 0.06 off, while 60 is 1.56 off and is reported.
        if (std::abs(mm - calc) > kMassTolerance * calc)
            at(cMm,
                "molar mass " + num(mm) + " differs from " + num(calc) + " g/mol computed from "
                    + shown(disp) + " by more than 0.5 %");
    }

    // Melting and boiling points, and the states the lab can reach.
    const bool pointsOk = mpOk && bpOk;
    if (pointsOk) {
        // The order of the points is compared only when both exist. Two values of 9000 or more
        // mean a solid that neither melts nor boils, and their order says nothing.
        if (mp >= kNone && bp < kNone)
            at(cBp,
                "a boiling point without a melting point: the solid would keep turning "
                "into gas and back");
        else if (mp < kNone && bp < kNone && !(mp < bp))
            at(cMp, "melting point " + num(mp) + " is not below boiling point " + num(bp));
        if (mp < -273.15)
            at(cMp, "melting point below absolute zero");
    }
    // These three tell which states occur between -100 and 1600 °C, and so which densities and
    // colours the row must give. Water, with 0 and 100, reaches all three. If the points do not
    // read, only the solid is assumed, and the density checks test pointsOk again.
    const bool solidReached = !pointsOk || mp > kLabMin;
    const bool liquidReached = pointsOk && mp < kLabMax && mp < kNone && bp > kLabMin;
    const bool gasReached = pointsOk && bp < kLabMax;

    // Densities.
    double d[3] = { 0, 0, 0 };
    bool dOk[3];
    // Relies on the three density columns standing side by side in the order solid, liquid, gas.
    for (int k = 0; k < 3; ++k)
        dOk[k] = number(cDensity1 + k, false, d[k]);
    // Only an empty cell is reported here; a density that is there but does not read is not a
    // missing one.
    auto needDensity = [&](int k, bool needed, const std::string& why) {
        if (needed && cell(r, cDensity1 + k).empty())
            at(cDensity1 + k, "no " + named(cDensity1 + k) + " although " + why);
    };
    needDensity(0, solidReached && pointsOk,
        "the chemical is solid below " + num(mp)
            + " °C, within the lab's -100 to "
              "1600 °C");
    // Asked only where the solid did not already call for Density1, so that one empty cell gives
    // one message.
    needDensity(0, solOk && sol > 0 && !(solidReached && pointsOk),
        "it dissolves: the density of its solution is drawn only when Density1 is "
        "there");
    needDensity(
        1, liquidReached, "the chemical is liquid between " + num(mp) + " and " + num(bp) + " °C");
    needDensity(2, gasReached, "the chemical is a gas above " + num(bp) + " °C");
    if (gasReached && dOk[2] && d[2] > 0 && mmOk && mm > 0) {
        // For CO2, 44.01 / 24465 is about 0.0018 g/mL, and stored values from about 0.00171 to
        // 0.00189 pass.
        const double ideal = mm / kMolarVolumeMl;
        if (std::abs(d[2] - ideal) > kGasDensityTolerance * ideal)
            at(cDensity3,
                "gas density " + num(d[2]) + " g/mL differs from the ideal-gas " + num(ideal)
                    + " g/mL at 25 °C by more than 5 %");
    }

    // Colours and opacities.
    const bool stateNeeded[4] = { true, liquidReached, gasReached, solOk && sol > 0 };
    const char* const stateWhy[4] = { "it is the default colour", "the chemical melts",
        "the chemical boils", "the chemical dissolves" };
    for (int k = 0; k < 4; ++k) {
        // Colour and opacity columns alternate, hence the step of 2: k = 2 reads the third colour
        // and the third opacity.
        const int cc = cColor1 + 2 * k, ca = cAlpha1 + 2 * k;
        const std::string& col = cell(r, cc);
        if (col.empty()) {
            if (stateNeeded[k])
                at(cc, "no " + named(cc) + " although " + stateWhy[k]);
        } else if (!isColour(col) && std::isfinite(CsvReader::number(col))) {
            // Reached only by a cell that reads as a number but has the wrong form, such as 255.
            at(cc, named(cc) + " " + shown(col) + " is not 0x and six hex digits");
        }
        double a = 0;
        if (cell(r, ca).empty()) {
            if (stateNeeded[k])
                at(ca, "no " + named(ca) + " although " + stateWhy[k]);
        } else if (number(ca, false, a) && !(a >= 0 && a <= 1)) {
            at(ca, named(ca) + " " + num(a) + " is outside 0 to 1");
        }
    }

    // Heat of dissolving, acid and base constants, pattern.
    double v = 0;
    number(cSolk, false, v);
    // An empty cell reads as 0 here and so passes.
    for (int col : { cMOH, cKOH, cMH, cKH })
        if (number(col, false, v) && v < 0)
            at(col, named(col) + " below 0");
    // The test for an empty cell is needed because number() would give 0 for it, which lies
    // outside 1 to 9.
    if (!cell(r, cPTN).empty() && number(cPTN, false, v) && (v < 1 || v > 9 || v != std::floor(v)))
        at(cPTN, "pattern number " + num(v) + " is not a whole number from 1 to 9");

    // Type, shelf tab and the state at room temperature.
    const std::string& type = cell(r, cType);
    if (std::find(std::begin(kTypes), std::end(kTypes), type) == std::end(kTypes)) {
        at(cType, "unknown type " + shown(type) + " (Solid, Liquid, Gas, Solution, Organic)");
    } else if (pointsOk) {
        // All comparisons are strict, so a point at exactly 25 °C leaves state 0. With points 0
        // and 100 the result is 2, liquid.
        const int state = kRoom > bp ? 3 : (mp < kRoom && kRoom < bp) ? 2 : kRoom < mp ? 1 : 0;
        // Solution and Organic give 0, which means that any state at room temperature is accepted.
        const int wanted = type == "Solid" ? 1 : type == "Liquid" ? 2 : type == "Gas" ? 3 : 0;
        if (state == 0 && accessOk && access >= 1)
            at(cMp, "on the shelf but exactly at a transition point at 25 °C: listed on no tab");
        else if (wanted != 0 && state != wanted)
            at(cType,
                "type " + type + " but " + kStateNames[state]
                    + " at 25 °C: it would be listed on the " + kStateNames[state] + " tab");
        // Compared with !(sol > 0), so an empty solubility, read as 0, is reported too.
        if (type == "Solution" && solOk && !(sol > 0))
            at(cSol, "type Solution but insoluble: the water added with it stays apart");
    }
    // Goes by the exact file name, so a chemical table under another name may mix both kinds.
    if (type == "Organic" && f == "cdb.csv")
        at(cType, "organic chemical in the inorganic table");
    if (!type.empty() && type != "Organic" && f == "odb.csv")
        at(cType, "inorganic chemical in the organic table");
    if (type == "Organic" && cell(r, cTag).empty())
        at(cTag, "organic row without a group tag or 0");

    // The shelf creates portions under CName.
    const std::string& cname = cell(r, cCName);
    if (cname.empty())
        at(cCName, "empty CName: the shelf would create portions of no chemical");
    else if (!chemicals_.count(cname))
        at(cCName, "CName " + shown(cname) + " names no chemical of the tables");
    if (cell(r, cRName).empty())
        at(cRName, "empty English name");
}

// Depends on the order of the rows: a tag other than 0 opens a group, and the organic rows after
// it with 0 belong to that group until the next tag.
void ChemLint::checkOrganicGroups(const Table& t)
{
    std::set<std::string> opened;
    bool first = true;
    for (std::size_t i = 1; i < t.records.size(); ++i) {
        const CsvRecord& r = t.records[i];
        if (cell(r, cType) != "Organic")
            continue;
        const int line = i < t.lines.size() ? t.lines[i] : static_cast<int>(i + 1);
        const std::string& tag = cell(r, cTag);
        if (tag == "0" || tag.empty()) {
            if (first)
                problem(t.name, line, cTag + 1,
                    "the first organic row opens no group: its chemicals get no heading");
        } else {
            // insert gives false for a tag seen before. The set covers this table only, so another
            // table may use the same tag.
            if (!opened.insert(tag).second)
                problem(t.name, line, cTag + 1, "group " + shown(tag) + " is opened a second time");
            // An Available that does not read as a number does not compare below 1, so it raises
            // nothing here.
            if (CsvReader::number(cell(r, cAvailable)) < 1)
                problem(t.name, line, cTag + 1,
                    "opens group " + shown(tag)
                        + " but is not on the shelf (Available 0): the heading never shows");
        }
        // Cleared after the first organic row whatever its tag, so a missing heading is reported
        // once and not for each row that follows.
        first = false;
    }
}

// Goes from form to meaning and stops where the next step would lack its basis: without valid
// states there is no key, without known chemicals no state or balance check, and without good
// coefficients no balance.
void ChemLint::checkReactionRow(const Table& t, std::size_t i)
{
    const CsvRecord& r = t.records[i];
    const int line = i < t.lines.size() ? t.lines[i] : static_cast<int>(i + 1);
    const std::string& f = t.name;
    auto at = [&](int col, const std::string& msg) { problem(f, line, col + 1, msg); };

    if (r.size() < kReactionColumns)
        at(-1,
            "has " + std::to_string(r.size())
                + " of the 11 columns; the missing ones read "
                  "as empty");
    // What leaves the row meaningless, in the words of the check the lab itself makes.
    for (const cRowFault& fault :
        cRowCheck::reaction(r, [this](const std::string& n) { return chemicals_.count(n) > 0; }))
        at(fault.column, fault.what);
    const std::string& id = cell(r, rId);

    // Chemicals.
    const std::vector<std::string> reactants = CsvReader::list(cell(r, rReactants));
    const std::vector<std::string> products = CsvReader::list(cell(r, rProducts));
    // Guards the lookups with chemicals_.at() further down, which would throw for an unknown name.
    bool known = true;
    for (const std::string& n : reactants)
        known = known && chemicals_.count(n) > 0;
    for (const std::string& n : products)
        known = known && chemicals_.count(n) > 0;
    const std::string& cata = cell(r, rCata);

    // Coefficients, stored by identifier as the lab stores them (a product's overrides).
    const std::vector<std::string> coefs = CsvReader::list(cell(r, rCoefs));
    const std::size_t wanted = reactants.size() + products.size();
    // One coefficient more is allowed only if a catalyst is named: two reactants and two products
    // need 4, or with a catalyst 4 or 5.
    bool coefsOk = coefs.size() >= wanted && coefs.size() <= wanted + (cata.empty() ? 0 : 1);
    std::vector<double> cv;
    for (std::size_t k = 0; k < coefs.size(); ++k) {
        const double c = CsvReader::number(coefs[k]);
        cv.push_back(c);
        const bool isCata = k >= wanted;
        // A catalyst may have coefficient 0, but reactants and products must be above 0.
        if (!std::isfinite(c) || (isCata ? c < 0 : !(c > 0)))
            coefsOk = false;
    }
    std::map<std::string, double> coefOf;
    if (coefsOk) {
        for (std::size_t k = 0; k < reactants.size(); ++k)
            coefOf[reactants[k]] = cv[k];
        // Runs after the reactants so that a product's coefficient overwrites the one of the same
        // chemical on the left. The balance at the end then uses that single value for both sides.
        for (std::size_t k = 0; k < products.size(); ++k) {
            const std::string& p = products[k];
            const double c = cv[reactants.size() + k];
            auto it = std::find(reactants.begin(), reactants.end(), p);
            if (it != reactants.end() && cv[it - reactants.begin()] != c)
                at(rCoefs,
                    shown(p) + " is on both sides with " + num(cv[it - reactants.begin()]) + " and "
                        + num(c) + ": the lab keeps one coefficient, the product's, for both");
            coefOf[p] = c;
        }
    }

    // Condition.
    const std::string& temp = cell(r, rTemp);
    bool ranged = false;
    Range range { kLabMin, kLabMax };
    // These conditions set no range, so ranged stays false and the reactants are held only against
    // the lab's reach.
    if (temp == "Ignite" || temp == "Shock" || (!temp.empty() && temp.front() == '-')) {
    } else {
        const std::vector<std::string> parts = CsvReader::list(temp);
        // NAN stands for a condition that is not two values, so the finite test below passes over
        // it without a second message.
        const double lo = parts.size() == 2 ? CsvReader::number(parts[0]) : NAN;
        const double hi = parts.size() == 2 ? CsvReader::number(parts[1]) : NAN;
        if (!std::isfinite(lo) || !std::isfinite(hi)) {
        } else if (!(lo < hi))
            at(rTemp, "range " + shown(temp) + " is empty");
        else {
            ranged = true;
            range = { lo, hi };
        }
    }

    // Required states.
    const std::vector<std::string> stateCells = CsvReader::list(cell(r, rStates));
    std::vector<int> states;
    // The states belong to the reactants by position, so the two lists must be equally long.
    bool statesOk = stateCells.size() == reactants.size();
    for (const std::string& s : stateCells) {
        const double v = CsvReader::number(s);
        const bool valid = v == 1 || v == 2 || v == 3 || v == 4;
        statesOk = statesOk && valid;
        // The 0 keeps later states at their positions; statesOk is already false then, and the
        // function returns before it uses them.
        states.push_back(valid ? static_cast<int>(v) : 0);
    }

    // Effect and flame colour.
    const std::string& eff = cell(r, rEffect);
    if (!eff.empty()
        && std::find(std::begin(kEffects), std::end(kEffects), eff) == std::end(kEffects))
        at(rEffect, "unknown effect " + shown(eff));
    const std::string& flame = cell(r, rFlame);
    if (!flame.empty() && !isColour(flame))
        at(rFlame, "flame colour " + shown(flame) + " is not 0x and six hex digits");
    if (eff == "BURN3" && flame.empty())
        at(rFlame, "BURN3 burns with this colour, but none is given");

    // Past this point there are one or two reactants, each with a state from 1 to 4, so the index
    // reads below stay in bounds.
    const bool shapeOk = statesOk && !reactants.empty() && reactants.size() <= 2;
    if (!shapeOk)
        return;

    // The id must be the key the matcher builds, or the reaction never runs.
    const std::string key = reactants.size() == 1
        ? reactants[0]
        : cRctKey::pair(reactants[0], states[0], reactants[1], states[1]);
    // An empty id is not reported at this place, since there is nothing to compare.
    if (!id.empty() && key != id)
        at(rId,
            "id " + shown(id) + " is not the matcher's key " + shown(key)
                + " for these reactants and states: the reaction is never found");
    // Only worth asking once the key fits the id. known must hold because solubleLiquid looks both
    // reactants up.
    if (key == id && reactants.size() == 2 && known) {
        // A required liquid is also met by a solution, but a dissolved portion sorts
        // differently; with water about, a soluble liquid partner dissolves too.
        auto solubleLiquid
            = [&](int k) { return states[k] == 2 && chemicals_.at(reactants[k]).sol > 0; };
        for (int k = 0; k < 2; ++k) {
            if (!solubleLiquid(k))
                continue;
            const int o = 1 - k;
            // If both reactants are soluble liquids, both are taken as dissolved, so states 2 and
            // 2 become 4 and 4.
            const std::string dissolved
                = cRctKey::pair(reactants[k], 4, reactants[o], solubleLiquid(o) ? 4 : states[o]);
            // If the key stays the same in solution, the reaction is found there as well and
            // nothing needs to change.
            if (dissolved != key)
                at(rStates,
                    shown(reactants[k])
                        + " is required liquid, which a solution also "
                          "meets, but dissolved it keys as "
                        + shown(dissolved) + ": require 4 to run in solution");
        }
    }
    if (!known)
        return;
    // The key can be right while the list is reversed: for the id A_B the reactants must read A,
    // B, or each state would be held against the wrong one.
    if (reactants.size() == 2 && key == id && reactants[0] + "_" + reactants[1] != id)
        at(rReactants,
            "reactants are not listed in the order of the id: the lab matches the "
            "states by position");

    // Each reactant must be able to take its state under the condition.
    for (std::size_t k = 0; k < reactants.size(); ++k) {
        const Chemical& c = chemicals_.at(reactants[k]);
        const int s = states[k];
        // Dissolving is judged by solubility alone, so no temperature range is worked out for
        // state 4.
        if (s == 4) {
            if (!(c.sol > 0))
                at(rStates, shown(reactants[k]) + " is required dissolved but has solubility 0");
            continue;
        }
        if (!std::isfinite(c.mp) || !std::isfinite(c.bp))
            continue;
        const bool partnerGas = reactants.size() == 2 && states[1 - k] == 3;
        // A gas that meets something other than a gas is held only against the lab's reach, not
        // the reaction's range. A gas alone or with another gas must be a gas within that range.
        const bool exempt = s == 3 && reactants.size() == 2 && !partnerGas;
        Range where = intersect(stateRange(s, c.mp, c.bp), { kLabMin, kLabMax });
        // With points 0 and 100, a required liquid has the range 0 to 100; a condition of 150 to
        // 300 turns that into 150 to 100, which is empty, and the row is reported.
        if (ranged && !exempt)
            where = intersect(where, range);
        // A solution also meets a required liquid, so a soluble chemical can take part even where
        // it would not be liquid by itself.
        const bool viaSolution = s == 2 && c.sol > 0;
        if (where.empty() && !viaSolution)
            at(rStates,
                shown(reactants[k]) + " is never " + kStateNames[s]
                    + (ranged && !exempt
                            ? " between " + num(range.lo) + " and " + num(range.hi) + " °C"
                            : " in the lab")
                    + " (melting point " + num(c.mp) + ", boiling point " + num(c.bp)
                    + "): the reaction cannot run");
    }

    // Element balance, catalyst excluded, with the coefficients the lab uses.
    if (!coefsOk)
        return;
    std::map<std::string, double> left, right;
    bool formulas = true;
    auto addAtoms = [&](const std::string& n, std::map<std::string, double>& into) {
        const Chemical& c = chemicals_.at(n);
        if (!c.formula.ok) {
            // Only sets the flag; the balance is given up after both sides have been added.
            formulas = false;
            return;
        }
        // Atoms times coefficient: 2 HCl adds 2 H and 2 Cl, which ZnCl2 and H2 with coefficient 1
        // match on the right.
        for (const auto& [el, k] : c.formula.atoms)
            into[el] += k * coefOf[n];
    };
    for (const std::string& n : reactants)
        addAtoms(n, left);
    for (const std::string& n : products)
        addAtoms(n, right);
    if (!formulas)
        return; // the unreadable formula is reported on its own row
    std::string diff;
    // Gathers the elements of both sides, so one that appears on a single side is compared with 0
    // and not missed.
    std::set<std::string> elements;
    for (const auto& [el, k] : left)
        elements.insert(el);
    for (const auto& [el, k] : right)
        elements.insert(el);
    for (const std::string& el : elements) {
        const double a = left[el], b = right[el];
        // Coefficients may be fractions, whose sums carry rounding errors. The bound grows with
        // the amounts but is at least 1e-9.
        if (std::abs(a - b) > 1e-9 * std::max({ 1.0, a, b }))
            diff += (diff.empty() ? "" : ", ") + el + " " + num(a) + " left, " + num(b) + " right";
    }
    if (!diff.empty())
        at(rCoefs, "does not balance: " + diff);
}
