#pragma once
// Reads a display formula into element counts.

#include <map>
#include <string>
#include <string_view>

/// Element counts of one formula, or why it could not be read.
struct Formula {
    bool ok = false;
    std::map<std::string, double> atoms; ///< count per element symbol
    std::string error; ///< what was wrong, when not ok

    /// Molar mass in g/mol from IUPAC atomic weights.
    double molarMass() const;
};

class FormulaParser {
public:
    /// Parses a display formula as the tables write it: element symbols with counts, brackets
    /// of any depth with counts ("Al2(SO4)3", "Na[Al(OH)4]"), a repeating unit "(C6H10O5)n",
    /// hydrate dots with a leading count ("CuSO4·5H2O"; "·", "•", "*" or "."), bond signs
    /// ("CH2=CH2", "CH≡CH") and a trailing charge ("SO4^2-", "NH4+", "Fe³⁺").
    static Formula parse(std::string_view text);
};
