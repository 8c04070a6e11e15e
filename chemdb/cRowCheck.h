#pragma once
// What makes a row of the chemistry tables meaningless, and a whole table damaged. The loader
// leaves a meaningless row out (with a line naming it) and stops at a damaged table; the linter
// (tools/chemlint) reports the same faults, in the same words, among its full checks.

#include "chemdb/CsvReader.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The columns of the tables' rows, 0-based, by the names the checks use.
namespace cTableColumns {
/// Columns of a chemical row.
enum Chem {
    cId,
    cType,
    cTag,
    cAvailable,
    cRName,
    cCName,
    cDName,
    cDensity1,
    cDensity2,
    cDensity3,
    cMm,
    cSol,
    cMp,
    cBp,
    cHeatCapacity,
    cColor1,
    cAlpha1,
    cColor2,
    cAlpha2,
    cColor3,
    cAlpha3,
    cColor4,
    cAlpha4,
    cSolk = 29,
    cMOH,
    cKOH,
    cMH,
    cKH,
    cPTN
};
/// Columns of a reaction row.
enum Reaction {
    rId,
    rRate,
    rReactants,
    rProducts,
    rCoefs,
    rTemp,
    rStates,
    rEffect,
    rHeat,
    rFlame,
    rCata
};

} // namespace cTableColumns

/// One reason a row cannot be used.
struct cRowFault {
    int column; ///< 0-based column, -1 for the row as a whole
    std::string what;
    /// The row names a chemical the chemical tables do not hold: its cells may be sound.
    bool unknownChemical = false;
};

/// Why the lab cannot use its tables as a whole; the loading chain stops there.
struct cTableDamage {
    enum class Kind {
        None,
        Unreadable, ///< the file cannot be read
        Empty, ///< nothing in it
        LineFeeds, ///< lines end in line feeds only: the reader sees one record
        NoRows, ///< a header at most
        RowsUnusable, ///< `count` of its `of` rows are meaningless
        ChemicalsLost, ///< `count` of `of` reactions name chemicals no chemical table holds
    };
    Kind kind = Kind::None;
    std::string file; ///< the table ("cdb.csv"); for ChemicalsLost the chemical tables
    int count = 0;
    int of = 0;
    std::vector<std::string> names; ///< ChemicalsLost: the first few missing chemicals

    explicit operator bool() const { return kind != Kind::None; }
    /// In English, for stderr ("it holds no rows").
    std::string describe() const;
};

class cRowCheck {
public:
    static constexpr std::size_t kChemColumns = 35;
    static constexpr std::size_t kReactionColumns = 11;
    /// The columns' names, for messages.
    static const char* const kChemHeader[kChemColumns];
    static const char* const kReactionHeader[kReactionColumns];

    /// Why a chemical row cannot be used, empty when it can: its cells are shifted or joined
    /// (more than 35 columns, a double quote), its identifier cannot stand in a reaction id, a
    /// required number (molar mass, melting and boiling point, specific heat) is missing, a
    /// number cell holds text, or a molar mass, specific heat or density is not above 0.
    static std::vector<cRowFault> chemical(const CsvRecord& r);
    /// Why a reaction row cannot be used, empty when it can: a double quote, no id, a rate,
    /// heat or coefficient that is not a number (or not above 0), not one or two reactants,
    /// no product, a chemical that `known` does not know, states that are not one of 1 to 4 per
    /// reactant, or a condition that is neither Ignite, Shock nor a range.
    static std::vector<cRowFault> reaction(
        const CsvRecord& r, const std::function<bool(const std::string&)>& known);

    /// Why the text of table `file` cannot be read as records at all (kind None when it can):
    /// nothing in it, or lines ending in line feeds only, which the reader runs together.
    static cTableDamage text(const std::string& file, std::string_view text);
    /// Why table `file`, whose `rows` data rows include `broken` ones with cells the lab cannot
    /// use, is damaged as a whole (kind None when it is not): so many broken that what remains
    /// is the wreck of a table rather than a table with a few slips, or, when the lab cannot do
    /// without its rows (`required`: the inorganic chemicals hold its water and air), no rows.
    static cTableDamage rows(const std::string& file, int rows, int broken, bool required);
    /// Whether `namingUnknown` of `reactionRows` reaction rows naming chemicals no chemical
    /// table holds are so many that the chemical tables must have lost rows (cut short, rows
    /// run together) rather than a few reactions having a slip.
    static bool lostChemicals(int reactionRows, int namingUnknown);

    /// A cell's text fit for a message: short, one line, in quotes.
    static std::string shown(std::string_view s);
};
