#pragma once
// One bubble of the boiling-bubble emitter: it swells, rises a random height, drifts aside and
// sinks back; it removes itself once it has sunk below where it started.

#include "platform/qt/Clip.h"

class iRandom;

class AirBubbleIn : public Clip {
    Q_OBJECT
public:
    AirBubbleIn(iRandom& random, QGraphicsItem* parent);

    /// One frame; false once the bubble is done (the emitter deletes it).
    bool step();

    double targetScale() const { return mTarget; }  ///< s in [1, 7)
    double rise() const { return mRise; }           ///< h in [0, 120)
    double hScale() const { return mScale; }        ///< current horizontal scale

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    iRandom& mRandom;
    Clip* mPic;
    double mTarget;  ///< s: the scale grows to s / 14
    double mDrift;   ///< d: sideways units per frame after the rise
    double mRise;    ///< h: how far above -80 it rises
    double mGrowFrames;
    double mEnd;     ///< y beyond which it is gone: 10 + [0, 20)
    double mScale = 0.01;
    double mSink = 0;
    int mAge = 0;
    bool mRising = true;
};
