#pragma once
// The fixed vessel-type table: capacity and the temperature above which contents explode.

#include <array>
#include <optional>
#include <string_view>

struct cVesselType {
    std::string_view key;
    double Vol; ///< capacity in mL
    double MaxTemp; ///< °C above which the contents explode
};

inline constexpr std::array<cVesselType, 16> kVesselTypes { {
    { "Beaker1", 250, 900 },
    { "TT", 50, 900 },
    { "Beaker2", 100, 900 },
    { "Awl", 250, 900 },
    { "Awl2", 100, 900 },
    { "Boiler", 250, 1600 },
    { "Boiler2", 100, 1600 },
    { "GasBottle", 250, 900 },
    { "Watch", 12, 900 },
    { "Bowl", 50, 199900 },
    { "Mc", 100, 400 },
    { "Funnel", 100, 400 },
    { "Dropper", 5, 999990 },
    { "Saver", 200, 900 },
    { "WSaver", 200, 900 },
    { "Spoon", 5, 900 },
} };

/// The table entry of a vessel type key, or nothing.
constexpr std::optional<cVesselType> vesselType(std::string_view key)
{
    for (const cVesselType& t : kVesselTypes)
        if (t.key == key)
            return t;
    return std::nullopt;
}
