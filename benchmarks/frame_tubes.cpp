// One display frame of a bench of 12 flasks joined by 11 tubes into one chain, with gas flowing
// through all of them (zinc in acid in the first, every flask already holding more than it can
// take), against the same 12 flasks without the tubes: what the tubes add to the tick and the
// paint. Also the chain while a finger carries its last flask about (the tube follows it).

#include "support/AppFixture.h"
#include "support/Lab.h"

#include "apparatus/iTube.h"
#include "core/cTransfer.h"
#include "panel/iPan.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

constexpr int kFlasks = 12;

/// CPU time of the whole process in ms.
double processMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::vector<iDevice*> bench(AppHarness& h, bool tubes)
{
    iPan& pan = *h.app->pPan;
    std::vector<iDevice*> v;
    const cVesselType* row = apparatusType("iDevice", "Boiler");
    for (int i = 0; i < kFlasks; ++i) {
        // A zigzag of two rows, so that every tube runs a different way.
        const double x = 90 + (i % 6) * 168 + (i / 6) * 40;
        const double y = i / 6 ? 700 : 540;
        auto* d
            = qobject_cast<iDevice*>(h.lab().factory().make(iFactory::numbered(*row, pan.num++)));
        d->setPos(x, y);
        d->iSetDown();
        d->changeScale(y);
        // Each flask already over-full of gas that has somewhere to go once it is linked.
        cTransfer::add(*d->device(), "H2O", 40, 25);
        cTransfer::add(*d->device(), "O2", 0.05 + 0.01 * (kFlasks - i), 25);
        v.push_back(d);
    }
    cTransfer::add(*v[0]->device(), "Zn", 40, 25);
    cTransfer::add(*v[0]->device(), "HCl", 30, 25, true);
    h.tick(2);
    if (tubes) {
        for (int i = 0; i + 1 < kFlasks; ++i) {
            pan.cCreateTubeSuper();
            h.lab().iDoLink1 = v[i];
            h.lab().iInitLink();
            h.lab().iDoLink = 2;
            h.lab().iDoLink2 = v[i + 1];
            h.lab().iCreateLink();
            h.lab().iDoLink = 0;
        }
    }
    // Gas under way through the chain.
    h.tick(120);
    return v;
}

void runFrames(benchmark::State& state, bool tubes, bool carry)
{
    AppHarness h;
    h.files.add("/CSV/cdb.csv", labdata::chemicals());
    h.files.add("/CSV/odb.csv", labdata::kChemHeader);
    h.files.add("/CSV/rdb.csv", std::string(labdata::kRctHeader) + labdata::kReactions);
    h.files.add("/CSV/ordb.csv", labdata::kRctHeader);
    h.files.deliverAll();
    h.tick();
    const std::vector<iDevice*> v = bench(h, tubes);
    QImage img(1024, 768, QImage::Format_ARGB32_Premultiplied);
    h.paintWindow(img);
    const QPointF grip = v.back()->touchArea()->sceneBoundingRect().center();
    if (carry) {
        h.lab().pointer().feed({ PointerEvent::Begin, 1, grip, false });
        h.tick(2);
    }
    std::vector<double> ms, cpu;
    int step = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = processMs();
        if (carry) {
            const double phase = (step++ % 120) / 120.0;
            const double dx = -300 * (phase < 0.5 ? 2 * phase : 2 - 2 * phase);
            h.lab().pointer().feed(
                { PointerEvent::Move, 1, grip + QPointF(dx, -60 * phase), false });
        }
        h.app->tick();
        h.paintWindow(img);
        benchmark::DoNotOptimize(img.constBits());
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
        cpu.push_back(processMs() - c0);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
        // CPU time of the whole process, the raster engine's threads included.
        state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
    }
    // How far the gas has got: the flasks holding hydrogen.
    int reached = 0;
    for (iDevice* d : v)
        for (const auto& p : d->group()->cStack)
            if (p->cName == "H2" && p->cMass > 0) {
                ++reached;
                break;
            }
    state.counters["flasks_with_h2"] = reached;
}

void BM_FrameTwelveFlasks(benchmark::State& state)
{
    runFrames(state, false, false);
}
void BM_FrameTwelveFlasksChainedByTubes(benchmark::State& state)
{
    runFrames(state, true, false);
}
void BM_FrameChainCarryingItsLastFlask(benchmark::State& state)
{
    runFrames(state, true, true);
}

} // namespace

BENCHMARK(BM_FrameTwelveFlasks)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FrameTwelveFlasksChainedByTubes)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FrameChainCarryingItsLastFlask)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_MAIN();
