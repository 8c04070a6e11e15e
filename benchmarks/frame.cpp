// One display frame of a full bench: the tick (bench step and model step) and the paint of the
// whole window (the view's own paint path, 1024 x 768 times KOLBRIN_BENCH_SCALE) into an
// offscreen raster image, with 40 vessels on the table.

#include "FrameBench.h"

namespace {

const char* const kTypes[] = { "Beaker1", "Beaker2", "Awl", "Awl2", "Boiler", "Boiler2",
    "GasBottle", "TT", "Watch", "Bowl", "Funnel" };

void fill(AppHarness& h)
{
    for (int i = 0; i < 40; ++i) {
        const double x = 60 + (i % 10) * 100;
        const double y = 420 + (i / 10) * 95;
        h.placeVessel(kTypes[i % 11], { x, y });
    }
    h.tick(3);
}

void runFrames(benchmark::State& state, bool carry)
{
    AppHarness h;
    fill(h);
    framebench::Window window(h);
    // Warm the pixmap caches once, as the first frames of a run do.
    window.paint();
    // Moves go straight into the pointer router: a Qt event dispatch would also run the app's
    // own frame timer inside the measured frame.
    if (carry) {
        h.lab().pointer().feed({ PointerEvent::Begin, 1, { 60, 400 }, false });
        h.tick();
    }
    framebench::Times frames;
    int step = 0;
    for (auto _ : state) {
        const auto t0 = framebench::Times::Clock::now();
        if (carry) {
            // A finger sweeps one beaker back and forth across the bench.
            const double phase = (step++ % 120) / 120.0;
            const double x = 60 + 800 * (phase < 0.5 ? 2 * phase : 2 - 2 * phase);
            h.lab().pointer().feed({ PointerEvent::Move, 1, { x, 400 + 200 * phase }, false });
        }
        h.app->tick();
        window.paint();
        frames.add(framebench::Times::msSince(t0));
    }
    framebench::report(state, frames);
    state.counters["pixmaps"] = h.app->art().pieceCount();
}

void BM_FrameFullBench(benchmark::State& state)
{
    runFrames(state, false);
}
void BM_FrameFullBenchCarrying(benchmark::State& state)
{
    runFrames(state, true);
}

} // namespace

BENCHMARK(BM_FrameFullBench)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FrameFullBenchCarrying)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_MAIN();
