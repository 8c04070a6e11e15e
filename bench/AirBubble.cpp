/*
 * Emits the boiling bubbles of one vessel: start opens the looped sound and seeds two bubbles,
 * step adds more by chance and drops those whose own step returns false, and stop silences and
 * empties it. sLive counts the bubbles of all emitters together, so whatever adds or deletes
 * bubbles must adjust it too.
 */
#include "bench/AirBubble.h"

#include "bench/AirBubbleIn.h"
#include "platform/iRandom.h"
#include "platform/qt/iSound.h"

int AirBubble::sLive = 0;

AirBubble::AirBubble(iRandom& random, iSound* sound, QGraphicsItem* parent)
    : Clip(parent), mRandom(random), mSound(sound)
{
    setFlag(ItemHasNoContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
}

AirBubble::~AirBubble()
{
    if (mSound && mSoundHandle)
        mSound->stop(mSoundHandle);
    // The bubbles are child items, which Qt deletes with their parent, so just the shared count is
    // corrected here.
    sLive -= static_cast<int>(mBubbles.size());
}

void AirBubble::start()
{
    // This runs even when the emitter is already running, so repeated starts thin out the new
    // bubbles: three calls leave about 0.913 of the chance. stop restores kChance.
    mChance *= 0.97;
    if (mRunning)
        return;
    mRunning = true;
    if (mSound)
        mSoundHandle = mSound->play("mBoil1", mVolume, mPan, true);
    add();
    add();
}

void AirBubble::stop()
{
    mRunning = false;
    if (mSound && mSoundHandle)
        mSound->stop(mSoundHandle);
    mSoundHandle = 0;
    mChance = kChance;
    clearBubbles();
}

void AirBubble::clearBubbles()
{
    for (AirBubbleIn* b : mBubbles)
        delete b;
    // The size has to be read before the list is cleared.
    sLive -= static_cast<int>(mBubbles.size());
    mBubbles.clear();
}

bool AirBubble::add()
{
    if (bubbles() >= kMaxPerVessel || sLive >= kMaxInLab)
        return false;
    auto* b = new AirBubbleIn(mRandom, this);
    const double x = mRandom.next() * 70 - 35;
    const double y = -mRandom.next() * 10;
    b->setPos(x, y);
    mBubbles.push_back(b);
    ++sLive;
    return true;
}

void AirBubble::step()
{
    if (mRunning && mRandom.next() < mChance)
        add();
    for (std::size_t i = 0; i < mBubbles.size();) {
        if (mBubbles[i]->step()) {
            ++i;
            continue;
        }
        delete mBubbles[i];
        mBubbles.erase(mBubbles.begin() + static_cast<std::ptrdiff_t>(i));
        --sLive;
    }
}

void AirBubble::setVolumePan(double volume, double pan)
{
    mVolume = volume;
    mPan = pan;
    if (mSound && mSoundHandle)
        mSound->setVolumePan(mSoundHandle, volume, pan);
}
