// Display frames with a hand tool over a busy vessel: the bench of 40 reacting vessels (the
// shipped tables, the classics of support/ReactingLab.h), and a finger holding a tool that
// sways over one of them, a move before every frame. Each frame is the move, the tick (the panel
// steps its tools, the bench and the model step) and the paint of the whole window through the
// view's own paint path. One run per tool: igniter, freezer, pH strip, glass rod, thermometer,
// dropper, and one of the finger alone (on the bench, it moves nothing).

#include "FrameBench.h"
#include "bench/iLab.h"
#include "chemdb/cDb.h"
#include "core/cTransfer.h"
#include "panel/iPan.h"
#include "support/ReactingLab.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cmath>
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

using Start = void (iPan::*)(const PointerEvent&);
struct Tool {
    const char* name;
    Start start;
    double below; ///< the tool's test point lies this far below the finger
};
const Tool kTools[] = { { "igniter", &iPan::d_ign, -20 }, { "freezer", &iPan::d_frz, 0 },
    { "pH strip", &iPan::d_ph, 0 }, { "glass rod", &iPan::d_gr, 50 },
    { "thermometer", &iPan::d_dt, 0 }, { "dropper", &iPan::d_dr, 100 },
    // The same finger on the bench holding no tool: the frame the tools are compared with.
    { "no tool", nullptr, 0 } };

void runTool(benchmark::State& state)
{
    const Tool& tool = kTools[state.range(0)];
    constexpr int n = 40;
    AppHarness h;
    loadShippedTables(h);
    h.tick();
    iPan& pan = *h.app->pPan;
    pan.pCreateDropper();
    std::vector<iDevice*> vessels;
    for (int i = 0; i < n; ++i) {
        const auto [x, y] = reactinglab::place(i, n);
        vessels.push_back(h.placeVessel(reactinglab::type(i), { x, y }));
    }
    h.tick(3);
    for (int i = 0; i < n; ++i) {
        cDevice& dev = *vessels[static_cast<std::size_t>(i)]->device();
        for (const auto& [key, share] : reactinglab::classic(i).adds)
            cTransfer::addFromShelf(dev, *h.app->myDb, key, share * dev.cVol);
    }
    h.tick(60);
    framebench::Window window(h);
    // A busy vessel in the front row: zinc in acid, bubbling.
    iDevice* busy = vessels[n - 8 + 3];
    const QPointF mouth
        = (tool.below == 100 ? busy->iHitObj() : busy->iHitObj2())->sceneBoundingRect().center()
        - QPointF(0, tool.below);
    PointerEvent e;
    e.id = 7;
    e.mouse = false;
    e.pos = mouth;
    PointerRouter& r = h.lab().pointer();
    r.feed(e);
    if (tool.start)
        (pan.*tool.start)(e);
    window.paint();
    framebench::Times frames;
    int step = 0;
    for (auto _ : state) {
        const auto t0 = framebench::Times::Clock::now();
        e.phase = PointerEvent::Move;
        e.pos = mouth + QPointF(12 * std::sin(step * 0.3), 4 * std::cos(step * 0.2));
        ++step;
        r.feed(e);
        h.app->tick();
        window.paint();
        frames.add(framebench::Times::msSince(t0));
    }
    e.phase = PointerEvent::End;
    r.feed(e);
    framebench::report(state, frames);
    state.SetLabel(tool.name);
}
BENCHMARK(runTool)
    ->Name("BM_FrameToolOverBusyVessel")
    ->ArgName("tool")
    ->DenseRange(0, 6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

} // namespace

BENCHMARK_MAIN();
