#include "app/cFrameStepper.h"

#include <algorithm>
#include <cmath>

int cFrameStepper::advance(double seconds)
{
    if (!(seconds > 0)) // also catches NaN from a clock gone wrong
        seconds = 0;
    mCarry += seconds;
    // A hair of tolerance so that frames of exactly 1/60 s do not alternate between 0 and 2.
    int n = static_cast<int>(std::floor(mCarry / kTick + 1e-9));
    if (n >= kMaxTicks) {
        mCarry = 0;
        return kMaxTicks;
    }
    mCarry = std::max(0.0, mCarry - n * kTick);
    return n;
}
