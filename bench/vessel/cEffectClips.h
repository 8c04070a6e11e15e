#pragma once
// The small looping effect clips: mist, smokes, the smoke star, the splash, the precipitate
// cloud, the flame and freeze dots, the igniter's pop and strong flame, and the two bubbles. Their
// pictures are artwork in assets/effects/; what is set here is where each starts, how it spreads
// and how it loops.

#include <QPointF>

#include <functional>

class Clip;
class QGraphicsItem;
class iRandom;

class cEffectClips {
public:
    enum Kind {
        Mist, ///< stops hidden on 1; a puff 2 ... 59; at 60 back to 1
        Smoke, ///< random start 1 ... 36, x scale [0.5, 1); at 78 back to 35
        Smoke2, ///< as Smoke; at 67 back to 35
        SmokeFlame, ///< as Smoke at the igniter point; at 78 back to 35, placed again
        SmokeStar, ///< random start 1 ... 36, x scale (0, 0.5], y 1.5 x, random opacity
        WaterExp, ///< x scale (-1, 1], y |x|; random start 1 ... 10; stops at 27
        PrecipitationBall, ///< rotation [-10, 10), x scale [0.5, 1), y [0.9, 1.1) x; stops at 371
        FlameDot, ///< random start 1 ... 11, rotation [-2.5, 2.5); at 10 placed, 19 -> 10
        FlameDotExt, ///< as FlameDot; at 11 placed 35 above the touch; stops at 41
        FlameDotBlast, ///< placed 35 above the touch; at 7 sends its holder to frame 2
        MoreIgnEffect, ///< placed at the igniter point; at 13 back to 5, placed again
        FreezeDot, ///< random start 1 ... 11, rotation [-15, 15); at 10 placed, 19 -> 10
        Bubble1, ///< 泡泡: at 15 jumps to a random 15 ... 25
        Bubble2, ///< 泡泡2: random start 1 ... 10, rotation [-15, 15); at 30 see .cpp
    };

    /// Where a clip that follows a tool is placed (parent coordinates): the tool's point, 35
    /// above the touch; may be empty.
    using Anchor = std::function<QPointF()>;

    /// Builds the clip of that kind under `parent`, playing from its start frame.
    static Clip* make(
        Kind kind, iRandom& random, QGraphicsItem* parent = nullptr, Anchor anchor = {});
    /// The artwork file of a kind (relative to the art root).
    static const char* file(Kind kind);
    /// A uniform frame draw over [from, to], rounded to the nearest whole frame (the two end
    /// frames come up half as often as the others).
    static int randomFrame(iRandom& random, int from, int to);
};
