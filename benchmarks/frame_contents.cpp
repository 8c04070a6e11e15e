// One display frame of a bench full of contents: 40 vessels holding a solid, water, a salt
// solution in which a precipitate keeps forming, oil on top and the room's air; every vessel's
// boiling-bubble emitter runs (and, in the second scene, four dishes of charcoal burn). The tick
// (bench and model step) and the paint of the whole 1024 x 768 window (the view's own paint
// path) into an offscreen raster image are timed together.

#include "FrameBench.h"
#include "bench/ContentsFixture.h"
#include "bench/vessel/AirBubble.h"
#include "bench/vessel/cContentsMask.h"
#include "core/cTransfer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

const char* const kTypes[] = { "Beaker1", "Beaker2", "Awl", "Awl2", "Boiler", "Boiler2",
    "GasBottle", "TT", "Bowl", "Funnel" };

std::shared_ptr<cMatter> put(AppHarness& h, iDevice* v, const std::string& id, double mass)
{
    static_cast<void>(h);
    return cTransfer::add(*v->device(), id, mass, 25);
}

void fill(AppHarness& h, std::vector<iDevice*>& vessels, bool burning)
{
    // A slow precipitation, so the reaction runs through the whole measurement.
    h.files.add("/CSV/cdb.csv", contents::chemicals());
    h.files.add("/CSV/odb.csv", "Chemical\r\n");
    h.files.add("/CSV/rdb.csv",
        std::string(contents::kRctHeader)
            + "AgNO3_NaCl,0.02,AgNO3-NaCl,AgCl-NaNO3,1-1-1-1,0-100,4-4,,0,,\r\n"
              "C_O2,0.01,C-O2,CO2,1-1-1,Ignite,1-3,BURN3,30,0xFF7A20,\r\n");
    h.files.add("/CSV/ordb.csv", contents::kRctHeader);
    h.files.deliverAll();
    for (int i = 0; i < 40; ++i) {
        const double x = 60 + (i % 10) * 100;
        const double y = 430 + (i / 10) * 95;
        const bool dish = burning && i % 10 == 8;
        iDevice* v = h.placeVessel(dish ? "Watch" : kTypes[i % 10], { x, y });
        vessels.push_back(v);
        if (dish) {
            put(h, v, "C", 3);
            continue;
        }
        const double cap = v->device()->cVol;
        put(h, v, "SiO2", 0.08 * cap);
        put(h, v, "H2O", 0.35 * cap);
        put(h, v, "AgNO3", 0.04 * cap);
        put(h, v, "C8H18", 0.08 * cap);
    }
    h.tick(30);
    for (iDevice* v : vessels)
        if (v->iType != "Watch")
            put(h, v, "NaCl", 0.02 * v->device()->cVol);
    h.tick(30);
}

void step(AppHarness& h, const std::vector<iDevice*>& vessels)
{
    for (iDevice* v : vessels) {
        if (v->iType == "Watch")
            v->iDoIgn(true);
        else
            v->doEffect(nullptr, "BB");
    }
    h.app->tick();
}

void runContents(benchmark::State& state, bool burning)
{
    AppHarness h;
    std::vector<iDevice*> vessels;
    fill(h, vessels, burning);
    framebench::Window window(h);
    // Warm up: layers made, grown and faded in, bubbles at their steady count.
    for (int i = 0; i < 600; ++i) {
        step(h, vessels);
        window.paint();
    }
    auto composes = [&] {
        int n = 0;
        for (iDevice* v : vessels)
            if (auto* m = qobject_cast<cContentsMask*>(v->iCtn->graphicsEffect()))
                n += m->composes();
        return n;
    };
    const int composedBefore = composes();
    framebench::Times frames, ticks;
    for (auto _ : state) {
        const auto t0 = framebench::Times::Clock::now();
        step(h, vessels);
        ticks.add(framebench::Times::msSince(t0));
        window.paint();
        frames.add(framebench::Times::msSince(t0));
    }
    framebench::report(state, frames);
    state.counters["tick_ms"] = ticks.median();
    int layers = 0;
    for (iDevice* v : vessels)
        layers += static_cast<int>(v->layers().layers().size());
    state.counters["layers"] = layers;
    // Vessels whose contents had to be drawn again, per frame (the rest reuse their picture).
    state.counters["redrawn"]
        = double(composes() - composedBefore) / std::max<double>(1, double(state.iterations()));
    state.counters["bubbles"] = h.lab().bubblesInLab();
    state.counters["art_mb"] = static_cast<double>(h.app->art().bytes()) / (1 << 20);
}

void BM_FrameContents(benchmark::State& state)
{
    runContents(state, false);
}
/// Four of the vessels are dishes of burning charcoal (flames, glow).
void BM_FrameContentsBurning(benchmark::State& state)
{
    runContents(state, true);
}

} // namespace

BENCHMARK(BM_FrameContents)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FrameContentsBurning)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_MAIN();
