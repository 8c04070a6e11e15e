#pragma once
// A lab of vessels that react: each is given one of the classics (a precipitation, an acid with a
// metal or a carbonate giving gas, a neutralisation, a salt dissolving) as the shelf gives them,
// in rows across the bench. The frame benchmarks and the window soak build it, the benchmarks
// through the shelf's transfer, the soak as a save code the start-up restores.

#include "chemdb/cVesselType.h"
#include "core/cTransfer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace reactinglab {

/// One classic: what goes into the vessel, in the order the shelf gives it, as shares of the
/// vessel's capacity (g, or mL of a liquid).
struct Classic {
    const char* name;
    std::vector<std::pair<const char*, double>> adds;
};

inline const std::vector<Classic>& classics()
{
    static const std::vector<Classic> all = {
        { "silver chloride", { { "H2O", 0.4 }, { "AgNO3", 0.03 }, { "NaCl", 0.02 } } },
        { "copper hydroxide", { { "H2O", 0.4 }, { "CuSO4", 0.03 }, { "NaOH", 0.02 } } },
        { "lead iodide", { { "H2O", 0.4 }, { "PbNO32", 0.03 }, { "KI", 0.03 } } },
        { "zinc in acid", { { "HCl", 0.3 }, { "Zn", 0.03 } } },
        { "marble in acid", { { "HCl", 0.3 }, { "CaCO3", 0.04 } } },
        { "barium sulfate", { { "H2O", 0.4 }, { "BaCl2", 0.03 }, { "Na2SO4", 0.02 } } },
        { "magnesium in acid", { { "HCl", 0.3 }, { "Mg", 0.01 } } },
        { "neutralisation",
            { { "H2O", 0.3 }, { "NaOH", 0.02 }, { "C20H14O4", 0.002 }, { "HCl", 0.15 } } },
        { "soda in acid", { { "H2O", 0.2 }, { "Na2CO3", 0.03 }, { "HCl", 0.2 } } },
        { "copper sulfate dissolving", { { "H2O", 0.4 }, { "CuSO4", 0.04 } } },
        { "permanganate dissolving", { { "H2O", 0.4 }, { "KMnO4", 0.004 } } },
    };
    return all;
}

/// The classic of vessel i.
inline const Classic& classic(int i)
{
    return classics()[static_cast<std::size_t>(i) % classics().size()];
}

inline const std::vector<std::string>& types()
{
    static const std::vector<std::string> all
        = { "Beaker1", "Beaker2", "Awl", "Awl2", "Boiler", "Boiler2", "GasBottle", "TT", "Bowl" };
    return all;
}

/// The vessel type of vessel i.
inline const std::string& type(int i)
{
    return types()[static_cast<std::size_t>(i) % types().size()];
}

/// Where vessel i of n stands (bench units): rows across the bench, closer the more there are.
inline std::pair<double, double> place(int i, int n)
{
    const int perRow = n <= 40 ? 10 : n <= 80 ? 16 : 20;
    const int rows = (n + perRow - 1) / perRow;
    const double dx = 960.0 / perRow;
    const double dy = std::min(95.0, 300.0 / std::max(1, rows - 1));
    return { 40 + dx / 2 + (i % perRow) * dx, 420 + (i / perRow) * dy };
}

/// The save code of n such vessels, their chemicals put in and not yet reacted.
inline std::string code(int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) {
        const auto [x, y] = place(i, n);
        out += "id" + std::to_string(i + 1) + "_" + std::to_string(int(x)) + "_"
            + std::to_string(int(y)) + "_iDevice_" + type(i) + "_cDevice_false_";
        const cVesselType* row = apparatusType("iDevice", type(i));
        const double cap = row ? row->Vol : 100;
        for (const auto& [key, share] : classic(i).adds) {
            const std::string k = key;
            const double mass = share * cap;
            // The code's portions are masses in g at 25 degrees; the acid (the one "Solution"
            // among the classics) comes as the shelf's stock, 36 % hydrogen chloride in water.
            if (k == "HCl") {
                constexpr double kShare = 0.36;
                out += "H2O~" + std::to_string(mass * (1 - kShare)) + "~25~1^" + k + "~"
                    + std::to_string(mass * kShare) + "~25~1~4^";
            } else {
                out += k + "~" + std::to_string(mass) + "~25~1^";
            }
        }
        out += "_x*";
    }
    return out + "$$0$25$1$1$1";
}

} // namespace reactinglab
