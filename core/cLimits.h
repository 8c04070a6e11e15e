#pragma once
// What one lab may hold. The model keeps to these, and the save code's writer and reader use the
// same numbers, so whatever the lab can hold is written whole and read back whole.

#include <cstddef>

struct cLimits {
    /// Portions in one vessel: its stack, once the insertion queue is served.
    static constexpr std::size_t kPortionsPerVessel = 256;
    /// Vessels one save code builds: a bench the lab still runs at 60 frames a second.
    static constexpr std::size_t kVesselsPerLab = 200;
    /// Portions one save code builds, in all its vessels together.
    static constexpr std::size_t kPortionsPerLab = 4096;
    /// The least mass in g a save code carries: anything lighter holds no heat or matter that
    /// shows, and only its temperature could do harm.
    static constexpr double kLeastMass = 1e-6;
    /// Room temperatures in °C, the range of the settings screen.
    static constexpr double kRoomMin = -90;
    static constexpr double kRoomMax = 200;
};
