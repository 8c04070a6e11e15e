#pragma once
// One reaction of the reaction index RDb: a row of the reaction tables.

#include <map>
#include <optional>
#include <string>
#include <vector>

struct cRct {
    /// What the temperature cell asks for.
    enum class Cond { Range, Ignite, Shock };

    std::string nm; ///< reaction id, the matcher's key
    double cSpeed = 0; ///< mmol per tick that one unit of coefficient stands for
    std::vector<std::string> cA; ///< reactant identifiers (one or two), in key order
    std::vector<std::string> cP; ///< product identifiers
    std::map<std::string, double> coef; ///< coefficient by chemical identifier
    double cataN = 0; ///< catalyst coefficient (shown in the equation)
    std::string Temp; ///< the temperature cell as written
    Cond cond = Cond::Range;
    double tLow = 0; ///< range low bound in °C (Range only)
    double tHigh = 0; ///< range high bound in °C (Range only)
    std::vector<int> cS; ///< required state per reactant, in the order of cA
    std::string cEff; ///< effect name, "" for none
    double cHR = 0; ///< heat in J per tick to each reactant and present product
    std::optional<double> cIgnCol; ///< flame colour 0xRRGGBB when there is an effect
    double cIgnAlp = 0; ///< flame opacity (0.9 with a colour)
    std::string cata; ///< catalyst identifier, "" for none
    /// Rows of the same id for other reactant states: the same two chemicals meeting as gases
    /// and in solution (ammonia and hydrogen chloride: white smoke, or a neutralisation) are
    /// two reactions under one key. The matcher tries this record first, then these in order.
    std::vector<cRct> variants;

    /// The coefficient of a chemical of this reaction, 0 when it has none.
    double coefOf(const std::string& id) const
    {
        auto it = coef.find(id);
        return it == coef.end() ? 0 : it->second;
    }
};
