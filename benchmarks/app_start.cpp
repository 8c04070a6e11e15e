// Start to first frame: the root's start-up on in-memory stores with the shipped tables read
// through the Qt file reader, until the last table is installed, then one 1024 x 768 frame
// rendered offscreen. With the artwork read once for every start (as a process that starts the
// lab again finds it), and with a fresh cache each time (as a launch does).

#include "app/AppMain.h"
#include "chemdb/cDb.h"
#include "platform/cFixedClock.h"
#include "platform/cMemoryStore.h"
#include "platform/iRandom.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/cAppPaths.h"
#include "platform/qt/cQtFileReader.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QApplication& app()
{
    static int argc = 1;
    static char name[] = "app_start";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

void startToFirstFrame(benchmark::State& state, bool coldArt)
{
    app();
    cQtFileReader files(cAppPaths::dataDir());
    cFixedClock clock;
    ArtCache art;
    int tables = 0;
    for (auto _ : state) {
        cMemoryStore stores;
        cSeededRandom random(1);
        ArtCache cold;
        AppMain root(cPlatform { stores, files, random, clock }, "en_US", { 1024, 768 },
            coldArt ? &cold : &art);
        root.start();
        // Until the chain ends: all four tables, or the first one that is missing.
        while (files.pending() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        root.tick();
        QImage frame(1024, 768, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&frame);
        root.scene().render(&p);
        p.end();
        tables = root.myDb->loadedTables();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["tables"] = tables;
}

void BM_StartToFirstFrame(benchmark::State& state)
{
    startToFirstFrame(state, false);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartToFirstFrameColdArt(benchmark::State& state)
{
    startToFirstFrame(state, true);
}
BENCHMARK(BM_StartToFirstFrameColdArt)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
