// Labs that once broke the simulation, run with the shipped tables: they stay bounded and keep
// their mass.

#include "ShippedLab.h"
#include "core/cAtmosphere.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(HostileLab, AFrozenRoomDoesNotMultiplyTheAirOfAWatchGlass)
{
    // Hydrobromic acid brought into a room at -90 °C under "Basic Air": its vapour freezes out
    // bit by bit, the dish takes in a little air every tick, and each new nitrogen and oxygen
    // used to stay apart from the last.
    ShippedLab lab;
    lab.domain.setAtmosphere(3);
    lab.domain.sTemp = -90;
    auto dish = lab.makeVessel("Watch");
    lab.add(*dish, "HBr", 1, 25);
    std::size_t early = 0;
    for (int t = 1; t <= 20000; ++t) {
        lab.simulate(1);
        const std::size_t n = dish->cMt->cStack.size();
        if (t <= 1000)
            early = std::max(early, n);
        else
            ASSERT_LE(n, early) << "tick " << t;
    }
    EXPECT_LE(early, 8u);
}

} // namespace
