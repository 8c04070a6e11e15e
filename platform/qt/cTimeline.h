#pragma once
// The timeline of a clip: numbered frames 1 ... n, named labels, whether it plays, and scripts
// that run on entering a frame. It knows nothing of pictures, so it is tested without painting;
// Clip owns one and redraws when its frame changes.

#include <functional>
#include <map>
#include <string>
#include <string_view>

class cTimeline {
public:
    using Script = std::function<void()>;

    int currentFrame() const { return mFrame; }
    int totalFrames() const { return mFrames; }
    bool isPlaying() const { return mPlaying; }

    /// At least one frame; the current frame is held to the new count.
    void setFrameCount(int n);
    void addLabel(const std::string& label, int frame);
    /// Frame of a label, 0 when unknown.
    int frameOf(std::string_view label) const;

    void play() { mPlaying = true; }
    void stop() { mPlaying = false; }
    /// Jumps (held to 1 ... n) and plays from there.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    /// Runs on entering that frame (by advancing or by a jump); replaces any earlier script.
    void setScript(int frame, Script script);
    /// One tick: a playing timeline moves to the next frame (after the last it loops to 1).
    void advance();

    /// Called when the current frame changes, before that frame's script runs.
    std::function<void()> onFrameChanged;

private:
    void enter(int frame);

    int mFrames = 1;
    int mFrame = 1;
    bool mPlaying = false;
    int mScriptDepth = 0;
    std::map<std::string, int, std::less<>> mLabels;
    std::map<int, Script> mScripts;
};
