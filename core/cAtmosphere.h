#pragma once
// The seven atmosphere presets.

#include <array>
#include <string_view>

struct cAtmGas {
    std::string_view id; ///< chemical identifier
    double pct; ///< volume fraction
};

struct cAtmPreset {
    int n; ///< sAtmN
    std::string_view en; ///< English name
    std::string_view zh; ///< Chinese name
    std::array<cAtmGas, 6> gas; ///< the gases, unused entries have an empty id
    int count; ///< number of gases used
};

// "Basic Air" adds up to 1.09 and "Natural Air" to about 0.99, as the presets have always been;
// the vessel's overflow trims any excess on the next step.
inline constexpr std::array<cAtmPreset, 7> kAtmPresets { {
    { 1, "Pure Oxygen", "纯氧", { { { "O2", 1 } } }, 1 },
    { 2, "Protective Gas", "保护气", { { { "N2", 1 } } }, 1 },
    { 3, "Basic Air", "基本空气", { { { "O2", 0.21 }, { "N2", 0.78 }, { "CO2", 0.1 } } }, 3 },
    { 4, "Natural Air", "自然空气",
        { { { "O2", 0.2 }, { "N2", 0.78 }, { "Ar", 0.009 }, { "CO2", 0.0004 }, { "Ne", 0.00002 },
            { "He", 0.000005 } } },
        6 },
    { 5, "Hydrogen", "氢气", { { { "H2", 1 } } }, 1 },
    { 6, "Chlorine", "氯气", { { { "Cl2", 1 } } }, 1 },
    { 7, "Carbon dioxide", "二氧化碳", { { { "CO2", 1 } } }, 1 },
} };

/// The preset numbered n (1 ... 7), or nullptr.
constexpr const cAtmPreset* atmPreset(int n)
{
    for (const cAtmPreset& p : kAtmPresets)
        if (p.n == n)
            return &p;
    return nullptr;
}
