// Display frames of a bench that reacts, over the shipped tables: every vessel is given one of
// the classics (a precipitation, an acid with a metal or a carbonate giving gas, a
// neutralisation, a salt dissolving) as the shelf gives them, and the frames are timed from the
// first tick on, for 600 frames (the first seconds, when every layer appears, grows and clouds
// over, are the worst). The tick (bench and model step) and the paint of the whole window (the
// view's own paint path, 1024 x 768 times KOLBRIN_BENCH_SCALE) are timed together; the tick is
// also timed alone (tick_ms, painting runs between the ticks as in the app). The last scene is
// the first frame after restoring a lab of 40 such vessels from its save code.

#include "FrameBench.h"
#include "bench/iLab.h"
#include "bench/vessel/cContentsMask.h"
#include "bench/vessel/cLayerLayout.h"
#include "chemdb/cDb.h"
#include "core/cTransfer.h"
#include "support/ReactingLab.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

void loadShippedTables(AppHarness& h)
{
    for (const char* t : { "/CSV/cdb.csv", "/CSV/odb.csv", "/CSV/rdb.csv", "/CSV/ordb.csv" }) {
        QFile f(QStringLiteral(KOLBRIN_SOURCE_DIR) + QString::fromLatin1(t));
        f.open(QIODevice::ReadOnly);
        h.files.add(t, f.readAll().toStdString());
    }
    h.files.deliverAll();
}

int layerCount(AppHarness& h)
{
    int n = 0;
    for (iBase* b : h.lab().entries())
        if (auto* v = qobject_cast<iDevice*>(b))
            n += static_cast<int>(v->layers().layers().size());
    return n;
}

/// n vessels, each given a classic at once, timed from the first tick for the iterations.
void runReacting(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    AppHarness h;
    loadShippedTables(h);
    std::vector<iDevice*> vessels;
    for (int i = 0; i < n; ++i) {
        const auto [x, y] = reactinglab::place(i, n);
        vessels.push_back(h.placeVessel(reactinglab::type(i), { x, y }));
    }
    h.tick(3);
    framebench::Window window(h);
    // The bench as it stood before the chemicals came: its glass is drawn already.
    window.paint();
    for (int i = 0; i < n; ++i) {
        cDevice& dev = *vessels[static_cast<std::size_t>(i)]->device();
        for (const auto& [key, share] : reactinglab::classic(i).adds)
            cTransfer::addFromShelf(dev, *h.app->myDb, key, share * dev.cVol);
    }
    auto cuts = [&] {
        int n = 0;
        for (iDevice* v : vessels)
            if (auto* m = qobject_cast<cContentsMask*>(v->iCtn->graphicsEffect()))
                n += m->composes();
        return n;
    };
    const int cutBefore = cuts();
    framebench::Times frames, ticks;
    for (auto _ : state) {
        const auto t0 = framebench::Times::Clock::now();
        h.app->tick();
        ticks.add(framebench::Times::msSince(t0));
        window.paint();
        frames.add(framebench::Times::msSince(t0));
    }
    framebench::report(state, frames);
    state.counters["tick_ms"] = ticks.median();
    state.counters["tick_us_per_vessel"] = 1000 * ticks.median() / n;
    state.counters["layers"] = layerCount(h);
    state.counters["bubbles"] = h.lab().bubblesInLab();
    state.counters["art_mb"] = static_cast<double>(h.app->art().bytes()) / (1 << 20);
    state.counters["pixmaps"] = h.app->art().pieceCount();
    // Vessels whose contents were cut again, per frame.
    state.counters["cuts_per_frame"]
        = static_cast<double>(cuts() - cutBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(runReacting)
    ->Name("BM_FrameReacting")
    ->ArgName("vessels")
    ->Arg(30)
    ->Arg(40)
    ->Arg(80)
    ->Arg(160)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

/// The first frame (tick and paint) after the start-up restored a lab of 40 reacting vessels.
void BM_FirstFrameAfterRestore(benchmark::State& state)
{
    const std::string code = reactinglab::code(40);
    framebench::Times frames, restores;
    int vessels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            AppHarness h;
            h.stores.open("Kolbrin_Lab50").set("main", cValue(code));
            framebench::Window window(h);
            window.paint();
            const auto r0 = framebench::Times::Clock::now();
            loadShippedTables(h);
            restores.add(framebench::Times::msSince(r0));
            state.ResumeTiming();
            const auto t0 = framebench::Times::Clock::now();
            h.app->tick();
            window.paint();
            frames.add(framebench::Times::msSince(t0));
            state.PauseTiming();
            vessels = h.lab().liveCount();
        }
        state.ResumeTiming();
    }
    framebench::report(state, frames);
    state.counters["restore_ms"] = restores.median();
    state.counters["vessels"] = vessels;
}
BENCHMARK(BM_FirstFrameAfterRestore)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

BENCHMARK_MAIN();
