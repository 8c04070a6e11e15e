// The chemical shelf: opening it on a tab of 200 chemicals (the tab's press, the listing and the
// drawer's slide), relisting that tab, and drawing the open shelf once.

#include "app/AppMain.h"
#include "bench/iLab.h"
#include "panel/iPan.h"
#include "panel/iShelf.h"
#include "platform/cFixedClock.h"
#include "platform/cMemoryFileReader.h"
#include "platform/cMemoryStore.h"
#include "platform/iRandom.h"
#include "platform/qt/ArtCache.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Each scene builds its own Lab: an AppMain over in-memory stores and tables, with a fixed clock
// and a seeded random source. The Lab installs the generated chemicals before any press, then a
// Begin and End pair fed straight to the pointer router opens the tab. Frames advance only where a
// scene calls tick, so animation length is counted in ticks rather than elapsed time. The
// QApplication is shared by all scenes.
QApplication& app()
{
    // QApplication keeps a reference to argc and uses argv for its whole life, so these must be
    // static, not locals.
    static int argc = 1;
    static char name[] = "shelf";
    static char* argv[] = { name, nullptr };
    // Has to come before the constructor, which picks the platform plugin; a value set by the
    // caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

const char* kHeader
    = "Chemical,Type,State,Available,RName,CName,DName,Density1,Density2,Density3,Mm,Sol,Mp,Bp,KH,"
      "color1,alpha1,color2,alpha2,color3,alpha3,color4,alpha4,friction,restitution,JPN,CHN,TW,KR,"
      "Solk,MOH,KOH,MH,KH,PTN\r\n";

/// 200 solids with names from "Aa1" to "Zz8", each with its own colour.
std::string solids()
{
    std::string t = kHeader;
    for (int i = 0; i < 200; ++i) {
        // The two letters alone keep ids distinct: i = 27 gives "Bb0O4" and i = 199 gives "Rh1O4".
        const std::string id = std::string(1, char('A' + i % 26)) + char('a' + i / 26)
            + std::to_string(i % 9) + "O" + std::to_string(i % 4 + 1);
        char colour[16];
        // The unsigned product wraps, and the mask keeps its low 24 bits: i = 1 gives 0x3779B1.
        // The multiplier is odd, so no two rows share a colour.
        std::snprintf(colour, sizeof colour, "0x%06X", (i * 2654435761u) & 0xFFFFFF);
        t += id + ",Solid,0,1,Salt " + std::to_string(i) + "," + id + "," + id
            + ",2.5,,,100,10,800,1400,800," + colour + ",0.9,,,,,,,,,,,,,0,,,,,1\r\n";
    }
    return t;
}

struct Lab {
    Lab()
        : random(1)
        , platform { stores, files, random, clock }
    {
        app();
        files.add("/CSV/cdb.csv", solids());
        files.add("/CSV/odb.csv", kHeader);
        // Both reaction tables hold a header and no rows, so no reaction is defined here.
        files.add("/CSV/rdb.csv",
            "Id,Speed,Reactants,Products,Coef,Temp,State,Effect,Heat,Colour,Cata\r\n");
        files.add("/CSV/ordb.csv",
            "Id,Speed,Reactants,Products,Coef,Temp,State,Effect,Heat,Colour,Cata\r\n");
        root = std::make_unique<AppMain>(platform, "en_US");
        root->art().setRoot(QStringLiteral(KOLBRIN_SOURCE_DIR "/assets"));
        root->start();
        files.deliverAll();
        root->tick();
    }
    iPan& pan() { return *root->pPan; }
    void press(QPointF p, PointerEvent::Phase phase)
    {
        root->myLab->pointer().feed({ phase, 1, p, false });
    }

    cMemoryStore stores;
    cMemoryFileReader files;
    cSeededRandom random;
    cFixedClock clock;
    cPlatform platform;
    // Declared last and so destroyed first, while the stores, files and clock handed to it through
    // platform still exist.
    std::unique_ptr<AppMain> root;
};

void BM_OpenShelf(benchmark::State& state)
{
    Lab lab;
    for (auto _ : state) {
        lab.press({ 512, 22 }, PointerEvent::Begin);
        lab.press({ 512, 22 }, PointerEvent::End);
        for (int i = 0; i < 14; ++i)
            lab.root->tick();
        // Putting the shelf away and letting it settle for 30 ticks is left out of the measured
        // time.
        state.PauseTiming();
        lab.pan().doblack2(0);
        for (int i = 0; i < 30; ++i)
            lab.root->tick();
        // No event loop runs here, so objects queued with deleteLater would pile up across
        // iterations unless flushed by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(lab.pan().shelf->iEle().size());
}
BENCHMARK(BM_OpenShelf)->Unit(benchmark::kMillisecond);

void BM_RelistTab(benchmark::State& state)
{
    Lab lab;
    lab.press({ 512, 22 }, PointerEvent::Begin);
    lab.press({ 512, 22 }, PointerEvent::End);
    for (int i = 0; i < 20; ++i)
        lab.root->tick();
    for (auto _ : state) {
        lab.pan().shelf->rank(2);
        // Unlike in the opening scene, these deletions fall inside the timed part, so a relisting
        // pays for the items it discards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["items"] = static_cast<double>(lab.pan().shelf->iEle().size());
}
BENCHMARK(BM_RelistTab)->Unit(benchmark::kMillisecond);

void BM_DrawOpenShelf(benchmark::State& state)
{
    Lab lab;
    lab.press({ 512, 22 }, PointerEvent::Begin);
    lab.press({ 512, 22 }, PointerEvent::End);
    for (int i = 0; i < 20; ++i)
        lab.root->tick();
    QImage frame(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&frame);
        lab.root->scene().render(&p);
        // Painting must be finished before the pixels are read.
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_DrawOpenShelf)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
