#include "platform/qt/cTimeline.h"

#include <algorithm>

void cTimeline::setFrameCount(int n)
{
    mFrames = std::max(1, n);
    mFrame = std::min(mFrame, mFrames);
}

void cTimeline::addLabel(const std::string& label, int frame)
{
    mLabels[label] = frame;
}

int cTimeline::frameOf(std::string_view label) const
{
    auto it = mLabels.find(label);
    return it == mLabels.end() ? 0 : it->second;
}

void cTimeline::gotoAndPlay(int frame)
{
    mPlaying = true;
    enter(frame);
}

void cTimeline::gotoAndStop(int frame)
{
    mPlaying = false;
    enter(frame);
}

void cTimeline::setScript(int frame, Script script)
{
    mScripts[frame] = std::move(script);
}

void cTimeline::advance()
{
    if (!mPlaying)
        return;
    enter(mFrame >= mFrames ? 1 : mFrame + 1);
}

void cTimeline::enter(int frame)
{
    frame = std::clamp(frame, 1, mFrames);
    const bool changed = frame != mFrame;
    mFrame = frame;
    if (changed && onFrameChanged)
        onFrameChanged();
    // A script that jumps runs the target's script too; a loop of jumps stops at a fixed depth.
    auto it = mScripts.find(frame);
    if (it == mScripts.end() || mScriptDepth > 8)
        return;
    ++mScriptDepth;
    // A copy: the script may replace itself.
    Script s = it->second;
    s();
    --mScriptDepth;
}
