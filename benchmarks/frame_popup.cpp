// Display frames with the device popup: 30 vessels with contents and 4 stands with lit burners;
// the first scene taps one vessel after another every 30 frames (the popup fades out from one and
// in at the next, its buttons laid out anew), the second moves a ring clamp up and down over its
// burner (the popup follows it with the temperature readout). Each iteration is one tick and the
// paint of the whole window through the view's own paint path, as the other frame benchmarks.

#include "FrameBench.h"
#include "apparatus/iHeater.h"
#include "apparatus/iSteelRing.h"
#include "apparatus/iStructure.h"
#include "bench/ContentsFixture.h"
#include "panel/iPan.h"
#include "panel/tools/iControl.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const char* const kTypes[] = { "Beaker1", "Beaker2", "Awl", "TT", "Bowl", "Boiler2" };

iBase* make(AppHarness& h, const char* kind, QPointF at)
{
    iBase* b = h.lab().factory().make(iFactory::numbered(*apparatusKind(kind), ++h.num));
    b->setPos(at);
    b->iSetDown();
    return b;
}

struct Scene {
    std::vector<iDevice*> vessels;
    std::vector<iStructure*> stands;
};

Scene fill(AppHarness& h)
{
    h.files.add("/CSV/cdb.csv", contents::chemicals());
    h.files.add("/CSV/odb.csv", "Chemical\r\n");
    h.files.add("/CSV/rdb.csv", contents::kRctHeader);
    h.files.add("/CSV/ordb.csv", contents::kRctHeader);
    h.files.deliverAll();
    Scene s;
    for (int i = 0; i < 4; ++i) {
        const QPointF at(140 + i * 250, 520);
        auto* stand = static_cast<iStructure*>(make(h, "iStructure", at));
        auto* b = static_cast<iHeater*>(make(h, "iHeater2", at + QPointF(5, 10)));
        b->iTestHit();
        b->iDoIgn2();
        s.stands.push_back(stand);
    }
    for (int i = 0; i < 30; ++i) {
        iDevice* v = h.placeVessel(kTypes[i % 6], { 60.0 + (i % 10) * 100, 620.0 + (i / 10) * 60 });
        const double cap = v->device()->cVol;
        v->group()->cAddSub(
            h.domain().matter(h.domain().cCreatMatter("H2O", 0.4 * cap, 25)), 1, true);
        s.vessels.push_back(v);
    }
    h.tick(120);
    return s;
}

void runPopup(benchmark::State& state, bool ring)
{
    AppHarness h;
    framebench::Window window(h);
    Scene scene = fill(h);
    window.paint();
    iSteelRing* r = scene.stands[1]->ring();
    const QPointF arm = r->part(QStringLiteral("iHitRing"))->sceneBoundingRect().center();
    if (ring) {
        h.lab().pointer().feed({ PointerEvent::Begin, 1, arm, false });
        h.tick();
    }
    framebench::Times frames;
    int step = 0;
    for (auto _ : state) {
        const auto t0 = framebench::Times::Clock::now();
        if (ring) {
            const double dy = 90 * std::sin(step++ * 0.05);
            h.lab().pointer().feed({ PointerEvent::Move, 1, arm + QPointF(0, dy), false });
        } else if (step++ % 30 == 0) {
            h.lab().setSelected(scene.vessels[(step / 30) % scene.vessels.size()]);
        }
        h.app->tick();
        window.paint();
        frames.add(framebench::Times::msSince(t0));
    }
    if (!h.app->pPan->iCtrl->isVisible())
        state.SkipWithError("the popup never showed");
    framebench::report(state, frames);
}

void BM_FramePopupFromVesselToVessel(benchmark::State& state)
{
    runPopup(state, false);
}
void BM_FramePopupFollowingARing(benchmark::State& state)
{
    runPopup(state, true);
}

} // namespace

BENCHMARK(BM_FramePopupFromVesselToVessel)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_FramePopupFollowingARing)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_MAIN();
