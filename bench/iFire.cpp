/*
 * Builds a flame from separate tongues: iProg adds one per call up to kMaxTongues, and flicker
 * moves them around the x, height and alpha stored at creation. Those stored values stay
 * unchanged, so the wavering does not build up from frame to frame.
 */
#include "bench/iFire.h"

#include "platform/iRandom.h"

#include <cmath>

iFire::iFire(iRandom& random, QGraphicsItem* parent) : Clip(parent), mRandom(random)
{
    setFlag(ItemHasNoContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
}

void iFire::iProg()
{
    if (tongues() >= kMaxTongues)
        return;
    Tongue t;
    // Whole positions from -4 to 4; the two outermost come up half as often as the others because
    // of the rounding.
    t.x = std::round(mRandom.next() * 8) - 4;
    // Heights run from 0.9 to 1.9 in steps of 0.05: a draw of 0.5 gives 10 / 20 + 0.9 = 1.4.
    t.height = std::round(mRandom.next() * 20) / 20 + 0.9;
    t.alpha = mRandom.next() * 0.8 + 0.2;
    t.clip = new Clip(this);
    t.clip->setArt(QStringLiteral("effects/FireInd.svg"), QStringLiteral("iFireInd"));
    t.clip->setFallback(QRectF(-5, -28, 10, 28), QColor(255, 255, 255, 200));
    t.clip->setAcceptedMouseButtons(Qt::NoButton);
    t.clip->setTint(mColor);
    t.clip->setPos(t.x, 0);
    t.clip->setTransform(QTransform::fromScale(1, t.height));
    t.clip->setOpacity(t.alpha);
    mTongues.push_back(t);
}

void iFire::setColor(QColor c)
{
    // Kept as well as applied, so tongues added later by iProg match.
    mColor = c;
    for (const Tongue& t : mTongues)
        t.clip->setTint(c);
}

void iFire::flicker()
{
    ++mTime;
    // Each tongue wavers on its own phase; the amplitude stays small so the drawn values the
    // emitter chose remain what the flame looks like on average.
    for (std::size_t i = 0; i < mTongues.size(); ++i) {
        const Tongue& t = mTongues[i];
        // Neighbours start 2.39996 radians apart and their speed varies with i % 7, which keeps
        // the tongues from swaying in step.
        const double ph = static_cast<double>(i) * 2.39996 + mTime * (0.35 + 0.02 * (i % 7));
        const double h = t.height * (1 + 0.16 * std::sin(ph));
        const double w = 1 - 0.1 * std::sin(ph * 1.3 + 1);
        t.clip->setTransform(QTransform::fromScale(w, h));
        t.clip->setX(t.x + 0.8 * std::sin(ph * 0.7));
        t.clip->setOpacity(std::clamp(t.alpha * (0.85 + 0.15 * std::sin(ph * 1.7 + 2)), 0.0, 1.0));
    }
}
