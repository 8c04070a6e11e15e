#pragma once
// Checks the lab's chemical and reaction tables row by row.

#include "chemdb/CsvReader.h"
#include "tools/chemlint/FormulaParser.h"
#include "tools/chemlint/LintProblem.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Load the tables (chemicals first, in the order the lab loads them), then `check()`. Any
/// damage in the text (broken quotes, missing columns, unreadable numbers, huge lines) becomes
/// a problem; nothing is assumed about the input.
class ChemLint {
public:
    /// A chemical table (cdb.csv, odb.csv): 35 columns.
    void addChemicalTable(const std::string& name, std::string_view text);
    /// A reaction table (rdb.csv, ordb.csv): at least 11 columns.
    void addReactionTable(const std::string& name, std::string_view text);
    /// The side file naming identifiers or reaction ids that a later table replaces on
    /// purpose: one per line, each with a "#" comment saying why.
    void addReplacements(const std::string& name, std::string_view text);
    /// A table that could not be read at all.
    void addMissing(const std::string& name, const std::string& why);

    /// Runs every check over everything loaded and returns the problems in file order.
    std::vector<LintProblem> check();

    /// Numbers of data rows seen (for the summary line).
    int chemicalRows() const { return chemicalRows_; }
    int reactionRows() const { return reactionRows_; }

private:
    struct Table {
        std::string name;
        bool chemicals = true;
        std::vector<CsvRecord> records; ///< header first
        std::vector<int> lines; ///< file line of each record
    };
    struct Chemical {
        std::string file;
        int line = 0;
        double mm = 0, mp = 0, bp = 0, sol = 0;
        Formula formula;
    };

    void checkFile(const std::string& name, std::string_view text);
    void checkChemicalRow(const Table& t, std::size_t i);
    void checkReactionRow(const Table& t, std::size_t i);
    void checkOrganicGroups(const Table& t);
    /// Hydrogen from water or an acid comes faster the higher the metal stands in the activity
    /// series, and never from a metal below hydrogen.
    void checkActivitySeries();
    /// `key` is what makes a row a repeat of an earlier one: `id` unless given (a reaction's id
    /// with its states, since one id may hold a reaction for each set of states).
    void noteDuplicate(const std::string& kind, const std::string& id, const std::string& file,
        int line, std::map<std::string, std::pair<std::string, int>>& seen,
        const std::string& key = {});
    void problem(const std::string& file, int line, int column, std::string message);

    std::vector<std::string> loadOrder_; ///< file names as loaded, for the report's order
    std::vector<Table> tables_;
    std::vector<LintProblem> problems_;
    std::map<std::string, Chemical> chemicals_;
    std::set<std::string> replacements_;
    int chemicalRows_ = 0;
    int reactionRows_ = 0;
};
