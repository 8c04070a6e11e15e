#pragma once
// What one lab may hold. The model keeps to these, and the save code's writer and reader use the
// same numbers, so whatever the lab can hold is written whole and read back whole.

#include <cstddef>

struct cLimits {
    /// Portions in one vessel: its stack, once the insertion queue is served.
    static constexpr std::size_t kPortionsPerVessel = 256;
};
