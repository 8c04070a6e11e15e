#pragma once
// One number animated over a time with quadratic ease-out, stepped by the lab's tick (1/60 s),
// so tests see the same animation frame by frame as the screen does.

#include <functional>

class cTween {
public:
    static constexpr double kTick = 1.0 / 60; ///< seconds per tick

    /// Starts from `from` toward `to` over `seconds`; `done` runs once on arrival.
    void start(double from, double to, double seconds, std::function<void()> done = {});
    /// Stops where it is; `done` does not run.
    void stop() { mRunning = false; }
    bool running() const { return mRunning; }
    /// One tick: returns the new value (the target once arrived).
    double step();
    double value() const { return mValue; }

    /// Quadratic ease-out of t in 0 ... 1.
    static double easeOut(double t) { return t * (2 - t); }

private:
    double mFrom = 0, mTo = 0, mValue = 0;
    double mSeconds = 0, mElapsed = 0;
    bool mRunning = false;
    std::function<void()> mDone;
};
