// One display frame of a busy heated bench: 10 steel stands, each with a lit Bunsen burner on
// its base and a round flask boiling in its ring, 6 tripods with lit alcohol lamps under
// evaporating dishes of salt water or beakers of water, and 20 loose vessels with contents. The
// tick (bench and model step) and the paint of the whole 1024 x 768 window (the view's own paint
// path) into an offscreen raster image are timed together; the second scene drags one stand with
// its burner and boiling flask to and fro across the bench.

#include "apparatus/iHeater.h"
#include "apparatus/iStructure.h"
#include "apparatus/iTripod.h"
#include "bench/ContentsFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

const char* const kLoose[] = { "Beaker1", "Beaker2", "Awl", "Awl2", "GasBottle", "TT", "Watch",
    "Bowl", "Boiler2", "Funnel" };

void put(AppHarness& h, iDevice* v, const std::string& id, double mass, double temp = 25)
{
    v->group()->cAddSub(h.domain().matter(h.domain().cCreatMatter(id, mass, temp)), 1, true);
}

iBase* make(AppHarness& h, const char* kind, QPointF at)
{
    iBase* b = h.lab().factory().make(iFactory::numbered(*apparatusKind(kind), ++h.num));
    b->setPos(at);
    b->iSetDown();
    return b;
}

/// The stands, in the order made.
std::vector<iStructure*> fill(AppHarness& h)
{
    h.files.add("/CSV/cdb.csv", contents::chemicals());
    h.files.add("/CSV/odb.csv", "Chemical\r\n");
    h.files.add("/CSV/rdb.csv", contents::kRctHeader);
    h.files.add("/CSV/ordb.csv", contents::kRctHeader);
    h.files.deliverAll();
    std::vector<iStructure*> stands;
    for (int i = 0; i < 10; ++i) {
        const QPointF at(140 + (i % 5) * 185, i < 5 ? 520 : 700);
        auto* s = static_cast<iStructure*>(make(h, "iStructure", at));
        auto* b = static_cast<iHeater*>(make(h, "iHeater2", at + QPointF(5, 10)));
        b->iTestHit();
        iDevice* flask = h.placeVessel("Boiler", { at.x() + 10, at.y() - 200 });
        put(h, flask, "H2O", 120, 98);
        flask->iTestHit();
        b->iDoIgn2();
        stands.push_back(s);
    }
    for (int i = 0; i < 6; ++i) {
        const QPointF at(95 + i * 168, 610);
        auto* t = static_cast<iTripod*>(make(h, "iTripod", at));
        auto* lamp = static_cast<iHeater*>(make(h, "iHeater1", at + QPointF(0, -25)));
        lamp->iTestHit();
        iDevice* v = h.placeVessel(i % 2 ? "Bowl" : "Beaker2", { at.x() + 5, at.y() - 110 });
        put(h, v, "H2O", i % 2 ? 30 : 60, 90);
        if (i % 2)
            put(h, v, "NaCl", 4, 90);
        v->iTestHit();
        lamp->iDoIgn2();
        (void)t;
    }
    for (int i = 0; i < 20; ++i) {
        iDevice* v
            = h.placeVessel(kLoose[i % 10], { 50.0 + (i % 10) * 102, i < 10 ? 420.0 : 750.0 });
        const double cap = v->device()->cVol;
        put(h, v, "SiO2", 0.08 * cap);
        put(h, v, "H2O", 0.35 * cap);
        put(h, v, "NaCl", 0.03 * cap);
    }
    // Warm up: the flasks come to the boil, the layers are laid out and grown in.
    h.tick(240);
    return stands;
}

void runHeated(benchmark::State& state, bool drag)
{
    AppHarness h;
    const std::vector<iStructure*> stands = fill(h);
    QImage img(1024, 768, QImage::Format_ARGB32_Premultiplied);
    h.paintWindow(img);
    const QPointF grip = stands[5]->part(QStringLiteral("iHit"))->sceneBoundingRect().center();
    // Moves go straight into the pointer router: a Qt event dispatch would also run the app's
    // own frame timer inside the measured frame.
    if (drag) {
        h.lab().pointer().feed({ PointerEvent::Begin, 1, grip, false });
        h.tick();
    }
    std::vector<double> ms;
    int step = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (drag) {
            const double phase = (step++ % 120) / 120.0;
            const double dx = 500 * (phase < 0.5 ? 2 * phase : 2 - 2 * phase);
            h.lab().pointer().feed(
                { PointerEvent::Move, 1, grip + QPointF(dx, -40 * phase), false });
        }
        h.app->tick();
        h.paintWindow(img);
        benchmark::DoNotOptimize(img.constBits());
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    }
    state.counters["pixmaps"] = h.app->art().pieceCount();
}

void BM_FrameHeatedBench(benchmark::State& state)
{
    runHeated(state, false);
}
void BM_FrameHeatedBenchDraggingAStand(benchmark::State& state)
{
    runHeated(state, true);
}

} // namespace

BENCHMARK(BM_FrameHeatedBench)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FrameHeatedBenchDraggingAStand)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_MAIN();
