/*
 * Builds effect clips that run by themselves: make picks the artwork, ensures enough frames, draws
 * a random pose or start where the kind has one, and attaches frame scripts that loop, stop or
 * hide the clip. Those scripts go on working after make returns. They hold their own copy of the
 * anchor but only a pointer to the random source, which must therefore outlive the bubbles that
 * draw from it.
 */
#include "bench/vessel/cEffectClips.h"

#include "platform/iRandom.h"
#include "platform/qt/Clip.h"

#include <QGraphicsScene>

#include <cmath>

namespace {

struct Art {
    cEffectClips::Kind kind;
    const char* file;
};

// FlameDotExt shares FlameDot's picture; the two differ in their scripts and frame count.
constexpr Art kArt[] = {
    { cEffectClips::Mist, "effects/Mist.svg" },
    { cEffectClips::Smoke, "effects/Smoke.svg" },
    { cEffectClips::Smoke2, "effects/Smoke2.svg" },
    { cEffectClips::SmokeFlame, "effects/SmokeFlame.svg" },
    { cEffectClips::SmokeStar, "effects/SmokeStar.svg" },
    { cEffectClips::WaterExp, "effects/WaterExp.svg" },
    { cEffectClips::PrecipitationBall, "effects/PrecipitationBall.svg" },
    { cEffectClips::FlameDot, "effects/FlameDot.svg" },
    { cEffectClips::FlameDotExt, "effects/FlameDot.svg" },
    { cEffectClips::FlameDotBlast, "effects/FlameDotBlast.svg" },
    { cEffectClips::MoreIgnEffect, "effects/MoreIgnEffect.svg" },
    { cEffectClips::FreezeDot, "effects/FreezeDot.svg" },
    { cEffectClips::Bubble1, "effects/Bubble1.svg" },
    { cEffectClips::Bubble2, "effects/Bubble2.svg" },
};

// With draws in [0, 1), `from` can come up and `to` cannot.
double uniform(iRandom& r, double from, double to)
{
    return from + r.next() * (to - from);
}

// Replaces the item's matrix only; Qt keeps the position and the setRotation angle apart, so the
// order of these calls does not matter.
void scaleXY(Clip& c, double sx, double sy)
{
    c.setTransform(QTransform::fromScale(sx, sy));
}

bool onScreen(const Clip& c)
{
    return c.isVisible() && c.scene() && c.sceneBoundingRect().intersects(QRectF(0, 0, 1024, 768));
}

} // namespace

const char* cEffectClips::file(Kind kind)
{
    for (const Art& a : kArt)
        if (a.kind == kind)
            return a.file;
    return "";
}

// From 1 to 36, a draw of 0.5 gives 18.5, which lround takes to 19.
int cEffectClips::randomFrame(iRandom& random, int from, int to)
{
    return static_cast<int>(std::lround(from + random.next() * (to - from)));
}

Clip* cEffectClips::make(Kind kind, iRandom& random, QGraphicsItem* parent, Anchor anchor)
{
    auto* c = new Clip(parent);
    c->setFrameArt(QString::fromLatin1(file(kind)), QStringLiteral("f"));
    c->setAcceptedMouseButtons(Qt::NoButton);
    iRandom* rnd = &random;
    // An empty anchor leaves the clip where its parent puts it.
    auto place = [anchor](Clip& clip) {
        if (anchor)
            clip.setPos(anchor());
    };
    // The frame counts the scripts rely on, whatever the artwork holds.
    auto frames = [c](int n) {
        if (c->totalFrames() < n)
            c->setFrameCount(n);
    };
    switch (kind) {
    case Mist:
        frames(60);
        c->setScript(1, [](Clip& m) {
            m.stop();
            m.setVisible(false);
        });
        // Returning to frame 1 brings the clip back to its hidden rest, so another puff needs it
        // shown and played again.
        c->setScript(60, [](Clip& m) { m.gotoAndStop(1); });
        c->gotoAndStop(1);
        return c;
    case Smoke:
    case Smoke2:
    case SmokeFlame: {
        const int loop = kind == Smoke2 ? 67 : 78;
        frames(loop);
        // The lead-in before frame 35 plays at most once; placing at each loop lets the smoke
        // follow a moving anchor.
        c->setScript(loop, [place](Clip& s) {
            s.gotoAndPlay(35);
            place(s);
        });
        place(*c);
        scaleXY(*c, uniform(random, 0.5, 1), 1);
        c->gotoAndPlay(randomFrame(random, 1, 36));
        return c;
    }
    case SmokeStar: {
        frames(48);
        // Subtracting the draw keeps zero out, so the star never collapses: a draw of 0.2 gives x
        // 0.4 and y 0.6.
        const double sx = 0.5 - random.next() * 0.5; // (0, 0.5]
        scaleXY(*c, sx, 1.5 * sx);
        c->setOpacity(uniform(random, 0.2, 1));
        // Longer artwork plays to its own end, not just to frame 48.
        c->setScript(c->totalFrames(), [](Clip& s) { s.stop(); });
        c->gotoAndPlay(randomFrame(random, 1, 36));
        return c;
    }
    case WaterExp: {
        frames(27);
        // A negative x scale mirrors the splash while y stays upright: a draw of 0.75 gives x -0.5
        // and y 0.5.
        const double sx = 1 - random.next() * 2; // (-1, 1]
        scaleXY(*c, sx, std::abs(sx));
        c->setScript(27, [](Clip& s) { s.stop(); });
        c->gotoAndPlay(randomFrame(random, 1, 10));
        return c;
    }
    case PrecipitationBall: {
        frames(371);
        c->setRotation(uniform(random, -10, 10));
        const double sx = uniform(random, 0.5, 1);
        // The height varies around the width: at x 0.8, y lies between 0.72 and 0.88.
        scaleXY(*c, sx, sx * uniform(random, 0.9, 1.1));
        c->setScript(371, [](Clip& s) { s.stop(); });
        c->gotoAndPlay(1);
        return c;
    }
    case FlameDot:
    case FreezeDot: {
        frames(19);
        const double spread = kind == FlameDot ? 2.5 : 15;
        c->setRotation(uniform(random, -spread, spread));
        // The jump from 19 lands on 10, so the dot is placed anew on each round.
        c->setScript(10, place);
        c->setScript(19, [](Clip& s) { s.gotoAndPlay(10); });
        c->gotoAndPlay(randomFrame(random, 1, 11));
        return c;
    }
    case FlameDotExt: {
        frames(41);
        c->setRotation(uniform(random, -2.5, 2.5));
        c->setScript(11, place);
        c->setScript(41, [](Clip& s) { s.stop(); });
        c->gotoAndPlay(randomFrame(random, 1, 11));
        return c;
    }
    case FlameDotBlast:
        frames(7);
        place(*c);
        c->setScript(7, [](Clip& s) {
            s.stop();
            s.setVisible(false);
            // A parent that is missing or not a Clip gives null here, and no holder is moved.
            if (auto* holder = dynamic_cast<Clip*>(s.parentItem()))
                holder->gotoAndStop(2);
        });
        c->gotoAndPlay(1);
        return c;
    case MoreIgnEffect:
        frames(13);
        place(*c);
        c->setScript(13, [place](Clip& s) {
            s.gotoAndPlay(5);
            place(s);
        });
        c->gotoAndPlay(1);
        return c;
    case Bubble1:
        frames(25);
        c->setScript(15, [rnd](Clip& s) {
            // A jump that lands on 15 again must not run this script without end.
            const int f = randomFrame(*rnd, 15, 25);
            // Drawing 15 lets the clip simply play on into 16.
            if (f != 15)
                s.gotoAndPlay(f);
        });
        c->gotoAndPlay(1);
        return c;
    case Bubble2:
        frames(50);
        c->setRotation(uniform(random, -15, 15));
        c->setScript(30, [rnd](Clip& s) {
            // A bubble out of view rests on frame 1 and does not restart itself.
            if (!onScreen(s)) {
                s.gotoAndStop(1);
                return;
            }
            // About four in five bubbles start over; the rest jump to somewhere in the tail.
            if (rnd->next() < 0.8) {
                s.gotoAndPlay(1);
                return;
            }
            const int f = randomFrame(*rnd, 30, 50);
            if (f != 30)
                s.gotoAndPlay(f);
        });
        c->gotoAndPlay(randomFrame(random, 1, 10));
        return c;
    }
    return c;
}
