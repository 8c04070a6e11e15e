/*
 * Draws a bubble's random traits once, then moves it a frame at a time until it sinks past its
 * end.
 */
#include "bench/vessel/AirBubbleIn.h"

#include "platform/iRandom.h"

#include <algorithm>

namespace {
constexpr double kTicksPerSecond = 60;
}

AirBubbleIn::AirBubbleIn(iRandom& random, double x, double y)
    : mRandom(&random)
    , mX(x)
    , mY(y)
{
    mTarget = 1 + random.next() * 6;
    mDrift = random.next() - 0.5;
    mRotation = random.next() * 150;
    mRise = random.next() * 120;
    mGrowFrames = (0.2 + random.next()) * kTicksPerSecond;
    mEnd = 10 + random.next() * 20;
}

bool AirBubbleIn::step()
{
    ++mAge;
    const double s1 = mTarget / 14;
    mScale = std::min(s1, 0.01 + (s1 - 0.01) * mAge / mGrowFrames);
    mOpacity = std::min(1.0, 2 * mScale);
    mVisible = true;
    // With mRise 60 the rise ends above y = -140.
    if (mRising && mY < -80 - mRise)
        mRising = false;
    if (mRising) {
        mY -= mRandom->next() + mRise / 120;
        mX += mRandom->next() - 0.5;
    } else {
        mX += mDrift + (mRandom->next() - 0.5) / 2;
        // The growing pull outweighs the upward push, which averages 1 at mRise 60, after about
        // 100 frames.
        mSink += 0.01;
        mY += -(mRandom->next() + mRise / 120) + mSink;
    }
    return mY <= mEnd;
}
