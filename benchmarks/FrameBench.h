#pragma once
// What every frame benchmark shares: the window's size, the image it is painted into, and the
// counters. KOLBRIN_BENCH_SCALE (1 by default) sizes the window: 2 paints a 2048 x 1536 window
// (a HiDPI tablet, a 27-inch desktop), the bench scaled to fit as the app's view scales it.
// Every frame benchmark reports median_ms, p90_ms and scale.

#include "support/AppFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace framebench {

/// The window's scale over the 1024 x 768 design size.
inline double scale()
{
    bool ok = false;
    const double s = qEnvironmentVariable("KOLBRIN_BENCH_SCALE").toDouble(&ok);
    return ok && s >= 0.5 && s <= 4 ? s : 1;
}

/// The harness's window at the benchmark's scale and the image the frames are painted into.
class Window {
public:
    explicit Window(AppHarness& h)
        : mH(h)
        , mScale(scale())
    {
        h.setWindowScale(mScale);
        mImg = QImage(h.view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
    void paint()
    {
        mH.paintWindow(mImg);
        benchmark::DoNotOptimize(mImg.constBits());
    }
    double windowScale() const { return mScale; }

private:
    AppHarness& mH;
    double mScale;
    QImage mImg;
};

/// Durations in ms, summarised as a median and a 90th percentile.
class Times {
public:
    using Clock = std::chrono::steady_clock;
    static double msSince(Clock::time_point t0)
    {
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    void add(double ms) { mMs.push_back(ms); }
    bool empty() const { return mMs.empty(); }
    double quantile(double q) const
    {
        if (mMs.empty())
            return 0;
        std::vector<double> s = mMs;
        const auto at
            = s.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(s.size() - 1) + 0.5);
        std::nth_element(s.begin(), at, s.end());
        return *at;
    }
    double median() const { return quantile(0.5); }
    double p90() const { return quantile(0.9); }

private:
    std::vector<double> mMs;
};

/// The counters every frame benchmark reports.
inline void report(benchmark::State& state, const Times& frames)
{
    state.counters["median_ms"] = frames.median();
    state.counters["p90_ms"] = frames.p90();
    state.counters["scale"] = scale();
}

} // namespace framebench
