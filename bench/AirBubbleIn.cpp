/*
 * Animates one bubble: the constructor draws its size, drift, rise and end at random, and step
 * then moves it until it sinks past mEnd and returns false.
 */
#include "bench/AirBubbleIn.h"

#include "bench/cEffectClips.h"
#include "platform/iRandom.h"

#include <algorithm>

namespace {
constexpr double kTicksPerSecond = 60;
}

AirBubbleIn::AirBubbleIn(iRandom& random, QGraphicsItem* parent)
    : Clip(parent), mRandom(random)
{
    setFlag(ItemHasNoContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
    mPic = cEffectClips::make(cEffectClips::Bubble1, random, this);
    mTarget = 1 + random.next() * 6;
    mDrift = random.next() - 0.5;
    setRotation(random.next() * 150);
    mRise = random.next() * 120;
    mGrowFrames = (0.2 + random.next()) * kTicksPerSecond;
    mEnd = 10 + random.next() * 20;
    setScale(mScale);
    setOpacity(0);
    setVisible(false);
}

bool AirBubbleIn::step()
{
    ++mAge;
    const double s1 = mTarget / 14;
    // Grows linearly over 12 to 72 frames, then holds: a target of 2.8 ends at scale 0.2 and
    // opacity 0.4.
    mScale = std::min(s1, 0.01 + (s1 - 0.01) * mAge / mGrowFrames);
    setScale(mScale);
    setOpacity(std::min(1.0, 2 * mScale));
    setVisible(true);
    double x = pos().x(), y = pos().y();
    if (mRising && y < -80 - mRise)
        mRising = false;
    if (mRising) {
        y -= mRandom.next() + mRise / 120;
        x += mRandom.next() - 0.5;
    } else {
        x += mDrift + (mRandom.next() - 0.5) / 2;
        // The growing sink slowly overtakes the lift: with mRise 60 the lift averages 1 a frame,
        // so the bubble turns downward after about 100 frames.
        mSink += 0.01;
        y += -(mRandom.next() + mRise / 120) + mSink;
    }
    setPos(x, y);
    return y <= mEnd;
}
