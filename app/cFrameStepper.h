#pragma once
// Turns the wall time between display frames into fixed 1/60 s ticks: a frame runs as many ticks
// as time calls for, at most four, and time beyond that is dropped, so a slow machine runs the
// lab slower instead of falling ever further behind.

class cFrameStepper {
public:
    static constexpr double kTick = 1.0 / 60; ///< simulated seconds per tick
    static constexpr int kMaxTicks = 4; ///< ticks one frame may run

    /// Adds `seconds` of wall time (negative counts as 0) and returns the ticks to run now.
    int advance(double seconds);
    /// Wall time carried over to the next frame, in s; always below one tick.
    double carried() const { return mCarry; }

private:
    double mCarry = 0;
};
