// The settings screen's first frames: from the tap on the corner bar's menu button (or on a row
// or entry of the screen) to the first painted frame of the page, for the main page and each
// sub-page, and a frame of a temperature slider drag. Each iteration opens the page, ticks once
// and paints the whole window through the view's own paint path.

#include "FrameBench.h"
#include "panel/iPan.h"
#include "panel/iPanelPart.h"
#include "platform/qt/iBtnCo.h"
#include "settings/ui/SettingsArt.h"
#include "settings/ui/iNumberSlider.h"
#include "settings/ui/iPT.h"
#include "settings/ui/movSetting.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

namespace {

QPointF centre(const QGraphicsItem* item)
{
    return item->mapToScene(item->shape()).boundingRect().center();
}

void tap(AppHarness& h, const QGraphicsItem* item)
{
    const QPointF c = centre(item);
    h.lab().pointer().feed({ PointerEvent::Begin, 1, c, false });
    h.lab().pointer().feed({ PointerEvent::End, 1, c, false });
}

/// Opens the settings from a closed menu (and the sub-page `row` gives), ticks and paints.
void runOpen(benchmark::State& state, const std::function<QGraphicsItem*(movSetting&)>& row)
{
    AppHarness h;
    framebench::Window window(h);
    h.tick(10);
    window.paint();
    movSetting& s = *h.app->movSet;
    framebench::Times frames;
    for (auto _ : state) {
        const auto t0 = framebench::Times::Clock::now();
        tap(h, h.app->pPan->pMenu);
        if (row)
            tap(h, row(s));
        h.app->tick();
        window.paint();
        frames.add(framebench::Times::msSince(t0));
        state.PauseTiming();
        h.app->pPan->d_quit();
        h.tick(12);
        state.ResumeTiming();
    }
    if (row && s.page() == "main")
        state.SkipWithError("the sub-page never opened");
    framebench::report(state, frames);
}

void BM_OpenSettings(benchmark::State& state)
{
    runOpen(state, {});
}
void BM_OpenTemperature(benchmark::State& state)
{
    runOpen(state, [](movSetting& s) { return s.btnTemp; });
}
void BM_OpenAtmosphere(benchmark::State& state)
{
    runOpen(state, [](movSetting& s) { return s.btnGas; });
}
void BM_OpenSpeed(benchmark::State& state)
{
    runOpen(state, [](movSetting& s) { return s.btnSpeed; });
}
void BM_OpenLanguage(benchmark::State& state)
{
    runOpen(state, [](movSetting& s) { return s.btnLanguage; });
}
void BM_OpenAbout(benchmark::State& state)
{
    runOpen(state, [](movSetting& s) { return s.entryButtons["btnAbout"]; });
}
void BM_OpenLabels(benchmark::State& state)
{
    AppHarness h;
    framebench::Window window(h);
    h.tick(10);
    window.paint();
    framebench::Times frames;
    for (auto _ : state) {
        const auto t0 = framebench::Times::Clock::now();
        tap(h, h.app->pPan->pLabel);
        h.app->tick();
        window.paint();
        frames.add(framebench::Times::msSince(t0));
        state.PauseTiming();
        h.app->pPan->d_quit();
        h.tick(12);
        state.ResumeTiming();
    }
    framebench::report(state, frames);
}

/// The periodic table: from the tap on the settings screen's entry to its first painted frame,
/// all 118 cells drawn afresh.
void BM_OpenPeriodicTable(benchmark::State& state)
{
    AppHarness h;
    framebench::Window window(h);
    h.tick(10);
    movSetting& s = *h.app->movSet;
    framebench::Times frames;
    for (auto _ : state) {
        state.PauseTiming();
        tap(h, h.app->pPan->pMenu);
        h.tick(12);
        window.paint();
        state.ResumeTiming();
        const auto t0 = framebench::Times::Clock::now();
        tap(h, s.entryButtons["btnShare"]);
        h.app->tick();
        window.paint();
        frames.add(framebench::Times::msSince(t0));
        state.PauseTiming();
        if (!h.app->myPT->isVisible())
            state.SkipWithError("the periodic table never opened");
        h.app->myPT->close();
        h.tick(12);
        state.ResumeTiming();
    }
    framebench::report(state, frames);
}

/// A frame of a drag on the temperature slider: one pointer move, the value shown, the record
/// written and the report's line, one tick and the paint.
void BM_FrameTemperatureDrag(benchmark::State& state)
{
    AppHarness h;
    framebench::Window window(h);
    h.tick(10);
    movSetting& s = *h.app->movSet;
    tap(h, h.app->pPan->pMenu);
    tap(h, s.btnTemp);
    h.tick(movSetting::kTurn + 2);
    const QPointF at = centre(s.iNTemp->btnUp);
    h.lab().pointer().feed({ PointerEvent::Begin, 1, at, false });
    framebench::Times frames;
    int step = 0;
    for (auto _ : state) {
        const auto t0 = framebench::Times::Clock::now();
        const double dy = 120 * std::sin(++step * 0.05);
        h.lab().pointer().feed({ PointerEvent::Move, 1, at + QPointF(0, dy), false });
        h.app->tick();
        window.paint();
        frames.add(framebench::Times::msSince(t0));
    }
    h.lab().pointer().feed({ PointerEvent::End, 1, at, false });
    framebench::report(state, frames);
}

} // namespace

BENCHMARK(BM_OpenSettings)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_OpenTemperature)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_OpenAtmosphere)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_OpenSpeed)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_OpenLanguage)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_OpenAbout)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_OpenLabels)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_OpenPeriodicTable)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_FrameTemperatureDrag)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_MAIN();
