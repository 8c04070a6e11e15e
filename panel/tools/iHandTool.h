#pragma once
// What every hand tool shares: it belongs to the one touch (or the mouse) that took it on its
// button, follows that touch's moves and end over the whole screen and ignores every other
// pointer, and steps once per tick while it asks for frames. A tool ends at its touch's end, or
// when the panel ends it (release).

#include "platform/qt/PointerEvent.h"

class iLab;

class iHandTool {
public:
    /// Frames (2 s) a reading tool (the thermometer, the pH strip) stays in one vessel before the
    /// vessel is logged.
    static constexpr int kLogAfter = 120;
    explicit iHandTool(iLab& lab);
    virtual ~iHandTool();
    iHandTool(const iHandTool&) = delete;
    iHandTool& operator=(const iHandTool&) = delete;

    /// The touch that holds the tool, -1 while nobody does (0 is the mouse).
    int touchId() const { return mTID; }
    bool inUse() const { return mTID >= 0; }
    /// The panel's per-tick step.
    void iProg();
    /// Ends the tool as its touch's end would, where that touch last was.
    void release();

protected:
    /// The tool is now the touch's: its moves and end reach onMove and onEnd.
    void take(const PointerEvent& e);
    /// Frames reach onFrame from now on (or no longer).
    void followFrames(bool on) { mFrames = on; }
    virtual void onMove(const PointerEvent&) { }
    virtual void onFrame() { }
    /// The touch ended (or the panel ended the tool): put everything back.
    virtual void onEnd(const PointerEvent& e) = 0;
    /// Whether a vessel holds a liquid or a solution (something a tool dips into).
    static bool holdsLiquid(const class iBase* vessel);
    /// The stereo pan of a sound at that scene x: −1 left ... 1 right.
    static double panAt(double x) { return (x - 512) / 512; }
    /// The small "plip" of a tool dipped into a vessel's liquid, from where the touch is.
    void dipSound(const class iBase* vessel);

    iLab& mLab;
    QPointF mTouch; ///< where the tool's touch last was, scene units

private:
    void onPointer(const PointerEvent& e);
    void stopListening();

    int mTID = -1;
    int mListen = 0;
    bool mFrames = false;
};
