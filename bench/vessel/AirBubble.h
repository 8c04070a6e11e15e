#pragma once
// The boiling-bubble emitter of a vessel (`airBubble`): while running it spawns bubbles with a
// chance per frame, plays the simmer sound, steps its bubbles and draws them. It sits in the
// contents' units (94.55 wide, 85 high for a full vessel) at the slot's bottom centre; a bubble
// shows while it rises through the contents and bursts at their surface.
//
// Bubbles are capped: at most kMaxPerVessel live in one vessel and kMaxInLab in the whole lab,
// so a reaction that asks for bubbles every tick (or thousands at once) keeps the frame flat.

#include "bench/vessel/AirBubbleIn.h"
#include "platform/qt/Clip.h"

#include <vector>

class iRandom;
class iSound;

class AirBubble : public Clip {
    Q_OBJECT
public:
    static constexpr int kMaxPerVessel = 48;
    static constexpr int kMaxInLab = 320;
    static constexpr double kChance = 0.1;

    /// `inLab` counts the live bubbles of every emitter of one lab (the bench keeps it).
    AirBubble(iRandom& random, iSound* sound, int& inLab, QGraphicsItem* parent);
    ~AirBubble() override;

    /// A start request: starts when idle (sound, spawner, two bubbles); every request makes the
    /// spawn chance 0.97 times smaller.
    void start();
    /// Stops new bubbles and the simmer and resets the chance; bubbles on their way up finish.
    void stop();
    /// Stops and drops every bubble at once (the vessel is deleted or bursts).
    void clear();
    /// One frame: maybe a new bubble, then every bubble moves.
    void step();
    /// Adds one bubble at x [-35, 35), y (-10, 0], unless a cap is reached; false when capped.
    bool add();

    bool running() const { return mRunning; }
    double chance() const { return mChance; }
    int bubbles() const { return static_cast<int>(mBubbles.size()); }
    const std::vector<AirBubbleIn>& bubbleList() const { return mBubbles; }
    /// Live bubbles of every emitter of the lab.
    int inLab() const { return mLive; }
    /// Volume and pan of the simmer, from the vessel's place.
    void setVolumePan(double volume, double pan);
    /// Height of the contents' surface above the bottom, in the emitter's units.
    void setSurface(double height);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    iRandom& mRandom;
    iSound* mSound;
    std::vector<AirBubbleIn> mBubbles;
    bool mRunning = false;
    double mChance = kChance;
    int mSoundHandle = 0;
    double mVolume = 1, mPan = 0;
    double mSurface = 0;
    int& mLive;
};
