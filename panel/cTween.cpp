/*
 * Moves one number along an ease-out curve by a fixed tick per step() call, then reports arrival
 * once.
 */
#include "panel/cTween.h"

#include <algorithm>

void cTween::start(double from, double to, double seconds, std::function<void()> done)
{
    mFrom = from;
    mTo = to;
    mValue = from;
    mSeconds = std::max(seconds, kTick);
    mElapsed = 0;
    mRunning = true;
    mDone = std::move(done);
}

double cTween::step()
{
    if (!mRunning)
        return mValue;
    mElapsed += kTick;
    const double t = std::min(1.0, mElapsed / mSeconds);
    mValue = mFrom + (mTo - mFrom) * easeOut(t);
    if (t >= 1) {
        mValue = mTo;
        mRunning = false;
        // The callback may start this tween again.
        auto done = std::move(mDone);
        // Cleared before the call, so a callback that start() stores from inside done() is kept.
        mDone = {};
        if (done)
            done();
    }
    return mValue;
}
