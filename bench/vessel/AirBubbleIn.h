#pragma once
// One bubble of the boiling-bubble emitter: it swells, rises a random height, drifts aside and
// sinks back; it is done once it has sunk below where it started. The emitter draws it.

class iRandom;

class AirBubbleIn {
public:
    /// A bubble at (x, y) in the emitter's units (y grows downwards).
    AirBubbleIn(iRandom& random, double x, double y);

    /// One frame; false once the bubble is done (the emitter drops it).
    bool step();

    double x() const { return mX; }
    double y() const { return mY; }
    bool rising() const { return mRising; }
    double targetScale() const { return mTarget; } ///< s in [1, 7)
    double rise() const { return mRise; } ///< h in [0, 120)
    double hScale() const { return mScale; } ///< horizontal (and vertical) scale
    double opacity() const { return mOpacity; }
    double rotation() const { return mRotation; } ///< [0, 150) degrees; a round bubble hides it
    bool visible() const { return mVisible; }

private:
    iRandom* mRandom;
    double mX, mY;
    double mTarget; ///< s: the scale grows to s / 14
    double mDrift; ///< d: sideways units per frame after the rise
    double mRotation;
    double mRise; ///< h: how far above -80 it rises
    double mGrowFrames;
    double mEnd; ///< y beyond which it is gone: 10 + [0, 20)
    double mScale = 0.01;
    double mOpacity = 0;
    double mSink = 0;
    int mAge = 0;
    bool mRising = true;
    bool mVisible = false;
};
