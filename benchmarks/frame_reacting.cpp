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
#include "bench/vessel/cLayerLayout.h"
#include "chemdb/cDb.h"
#include "core/cTransfer.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

/// One classic: what goes into the vessel, in the order the shelf gives it, as shares of the
/// vessel's capacity (g, or mL of a liquid).
struct Classic {
    const char* name;
    std::vector<std::pair<const char*, double>> adds;
};

const std::vector<Classic>& classics()
{
    static const std::vector<Classic> all = {
        { "silver chloride", { { "H2O", 0.4 }, { "AgNO3", 0.03 }, { "NaCl", 0.02 } } },
        { "copper hydroxide", { { "H2O", 0.4 }, { "CuSO4", 0.03 }, { "NaOH", 0.02 } } },
        { "lead iodide", { { "H2O", 0.4 }, { "PbNO32", 0.03 }, { "KI", 0.03 } } },
        { "zinc in acid", { { "HCl", 0.3 }, { "Zn", 0.03 } } },
        { "marble in acid", { { "HCl", 0.3 }, { "CaCO3", 0.04 } } },
        { "barium sulfate", { { "H2O", 0.4 }, { "BaCl2", 0.03 }, { "Na2SO4", 0.02 } } },
        { "magnesium in acid", { { "HCl", 0.3 }, { "Mg", 0.01 } } },
        { "neutralisation",
            { { "H2O", 0.3 }, { "NaOH", 0.02 }, { "C20H14O4", 0.002 }, { "HCl", 0.15 } } },
        { "soda in acid", { { "H2O", 0.2 }, { "Na2CO3", 0.03 }, { "HCl", 0.2 } } },
        { "copper sulfate dissolving", { { "H2O", 0.4 }, { "CuSO4", 0.04 } } },
        { "permanganate dissolving", { { "H2O", 0.4 }, { "KMnO4", 0.004 } } },
    };
    return all;
}

const char* const kTypes[]
    = { "Beaker1", "Beaker2", "Awl", "Awl2", "Boiler", "Boiler2", "GasBottle", "TT", "Bowl" };
constexpr int kTypeCount = sizeof kTypes / sizeof kTypes[0];

/// Where vessel i of n stands: rows across the bench, closer together the more there are.
QPointF place(int i, int n)
{
    const int perRow = n <= 40 ? 10 : n <= 80 ? 16 : 20;
    const int rows = (n + perRow - 1) / perRow;
    const double dx = 960.0 / perRow;
    const double dy = std::min(95.0, 300.0 / std::max(1, rows - 1));
    return { 40 + dx / 2 + (i % perRow) * dx, 420 + (i / perRow) * dy };
}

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
    for (int i = 0; i < n; ++i)
        vessels.push_back(h.placeVessel(kTypes[i % kTypeCount], place(i, n)));
    h.tick(3);
    framebench::Window window(h);
    // The bench as it stood before the chemicals came: its glass is drawn already.
    window.paint();
    for (int i = 0; i < n; ++i) {
        const Classic& c = classics()[static_cast<std::size_t>(i) % classics().size()];
        cDevice& dev = *vessels[static_cast<std::size_t>(i)]->device();
        for (const auto& [key, share] : c.adds)
            cTransfer::addFromShelf(dev, *h.app->myDb, key, share * dev.cVol);
    }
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
    state.counters["pixmaps"] = h.app->art().pieceCount();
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

/// The save code of n vessels holding the classics' chemicals, not yet reacted.
std::string reactingCode(int n)
{
    std::string code;
    for (int i = 0; i < n; ++i) {
        const QPointF at = place(i, n);
        code += "id" + std::to_string(i + 1) + "_" + std::to_string(int(at.x())) + "_"
            + std::to_string(int(at.y())) + "_iDevice_" + kTypes[i % kTypeCount]
            + "_cDevice_false_";
        const Classic& c = classics()[static_cast<std::size_t>(i) % classics().size()];
        const cVesselType* row = apparatusType("iDevice", kTypes[i % kTypeCount]);
        const double cap = row ? row->Vol : 100;
        for (const auto& [key, share] : c.adds) {
            // The code's portions are masses in g at 25 degrees; an acid is dissolved in the
            // water its bottle brings.
            const std::string k = key;
            const double mass = share * cap;
            if (k == "HCl")
                code += "H2O~" + std::to_string(mass * cTransfer::solventShare(k)) + "~25~1^HCl~"
                    + std::to_string(mass * (1 - cTransfer::solventShare(k))) + "~25~1~4^";
            else
                code += k + "~" + std::to_string(mass) + "~25~1^";
        }
        code += "_x*";
    }
    return code + "$$0$25$1$1$1";
}

/// The first frame (tick and paint) after the start-up restored a lab of 40 reacting vessels.
void BM_FirstFrameAfterRestore(benchmark::State& state)
{
    const std::string code = reactingCode(40);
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
