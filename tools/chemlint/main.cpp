// chemlint: checks the lab's four tables and prints every problem as file:row:column.
//
//   chemlint [CSV-folder]        (default: ./CSV)
//
// Exit status 0 when the tables are sound, 1 when there is any problem, 2 on a usage error.

#include "tools/chemlint/ChemLint.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Fails only when the file cannot be opened, and then leaves out as it was. An empty file succeeds
// with empty text, so it goes to the linter as a table, not as a missing one. Binary mode keeps
// the line ends as stored.
bool slurp(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2
        || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::cerr << "usage: chemlint [CSV-folder]\n"
                     "Checks cdb.csv, odb.csv, rdb.csv and ordb.csv (and the optional "
                     "chemlint-replacements.txt) in the folder.\n";
        return 2;
    }
    const std::string dir = argc == 2 ? argv[1] : "CSV";
    ChemLint lint;
    std::string text;
    // This file is optional, so its absence is passed over without a problem.
    if (slurp(dir + "/chemlint-replacements.txt", text))
        lint.addReplacements("chemlint-replacements.txt", text);
    // Both chemical tables go in before the reaction tables, as ChemLint asks. An unreadable table
    // is noted and the run goes on, so the others are still checked.
    for (const char* name : { "cdb.csv", "odb.csv" }) {
        if (slurp(dir + "/" + name, text))
            lint.addChemicalTable(name, text);
        else
            lint.addMissing(name, "no such file in " + dir);
    }
    for (const char* name : { "rdb.csv", "ordb.csv" }) {
        if (slurp(dir + "/" + name, text))
            lint.addReactionTable(name, text);
        else
            lint.addMissing(name, "no such file in " + dir);
    }
    const std::vector<LintProblem> problems = lint.check();
    for (const LintProblem& p : problems)
        std::cout << p.text() << '\n';
    std::cout << "chemlint: " << problems.size() << " problem(s) in " << lint.chemicalRows()
              << " chemicals and " << lint.reactionRows() << " reactions\n";
    // Problems and summary share standard output; scripts can rely on the status alone.
    return problems.empty() ? 0 : 1;
}
