#pragma once
// The pictures of the igniter's flame and the freezer's spray as the hand tools show them. They
// have pages (frames): the igniter's 1 hidden, 2 lit (a flame of rising particles with a little
// soot over it), 3 snuffed (the last embers die away), 4 the hydrogen pop (a flash that hands
// back to the lit flame), 5 the strong flame of burning in pure oxygen; the freezer's 1 hidden,
// 2 spraying (cold puffs drifting from the nozzle). Every particle places itself at the tool's
// point, which the tool moves with its finger: 35 above the touch for the flame, 40 below it for
// the spray.

#include "bench/vessel/cEffectClips.h"
#include "platform/qt/Clip.h"

#include <vector>

class iRandom;

class iToolFlame : public Clip {
    Q_OBJECT
public:
    enum Tool { Igniter, Freezer };
    /// Igniter pages.
    enum { Hidden = 1, Lit = 2, Snuffed = 3, Pop = 4, Strong = 5 };
    /// Particles of a lit flame, a strong flame and a spray.
    static constexpr int kParticles = 6;

    iToolFlame(Tool tool, iRandom& random, QGraphicsItem* parent = nullptr);

    /// The touch point the tool follows (iIgnTX, iIgnTY or iFrzTX, iFrzTY), scene units.
    void setTouch(QPointF touch) { mTouch = touch; }
    QPointF touch() const { return mTouch; }
    /// Where the particles draw themselves: 35 above the touch (flame), 40 below (spray).
    QPointF point() const;
    int page() const { return currentFrame(); }
    /// The clips of the page shown.
    std::vector<Clip*> pieces() const;

private:
    void showPage(int page);
    void add(cEffectClips::Kind kind, int count = 1);

    Tool mTool;
    iRandom& mRandom;
    QPointF mTouch;
};
