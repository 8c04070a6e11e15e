// Time to load the four shipped tables: through the Qt file reader and the event loop into cDb,
// and the parsing and installing alone from text already in memory.

#include "chemdb/cDb.h"
#include "platform/iRandom.h"
#include "platform/qt/cAppPaths.h"
#include "platform/qt/cQtFileReader.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks build a fresh cDb in every iteration, so its construction and destruction are
// timed along with the loading. The first lets cDb request its files and pumps the event loop
// until the reader has none pending. The second reads the files once beforehand and calls the
// install steps directly, leaving file access and event dispatch out of the figure.
QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "table_load";
    static char* argv[] = { name, nullptr };
    static QCoreApplication* a = new QCoreApplication(argc, argv);
    return *a;
}

bool tablesShipped()
{
    // One absent file is enough to skip a benchmark, since a partial load would give a
    // misleadingly short time.
    for (const char* f : cDb::kFiles)
        if (!QFile::exists(cAppPaths::dataDir() + QString::fromLatin1(f)))
            return false;
    return true;
}

void BM_LoadShippedTables(benchmark::State& state)
{
    app();
    if (!tablesShipped()) {
        state.SkipWithError("CSV/ does not hold all four tables");
        return;
    }
    cQtFileReader files(cAppPaths::dataDir());
    cSeededRandom random(1);
    // Kept outside the loop because each db is gone by the time the counters are set.
    std::size_t chems = 0, reactions = 0;
    for (auto _ : state) {
        cDb db(files, random, nullptr);
        db.load();
        // processEvents returns without waiting when nothing is ready, so this spins until the
        // last read is delivered; the sizes are read only after that.
        while (files.pending() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        chems = db.SDb.size();
        reactions = db.RDb.size();
    }
    state.counters["chemicals"] = static_cast<double>(chems);
    state.counters["reactions"] = static_cast<double>(reactions);
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

void BM_ParseAndInstallFromMemory(benchmark::State& state)
{
    app();
    if (!tablesShipped()) {
        state.SkipWithError("CSV/ does not hold all four tables");
        return;
    }
    // Indexed as in cDb::kFiles; the loop below relies on that order, sending entries 0 and 1 to
    // Install and 2 and 3 to InstallReaction.
    std::string text[4];
    for (int i = 0; i < 4; ++i) {
        QFile f(cAppPaths::dataDir() + QString::fromLatin1(cDb::kFiles[i]));
        f.open(QIODevice::ReadOnly);
        const QByteArray b = f.readAll();
        text[i].assign(b.constData(), static_cast<std::size_t>(b.size()));
    }
    cSeededRandom random(1);
    for (auto _ : state) {
        // A reader that never answers: the chain is driven by hand below.
        struct Silent : iFileReader {
            // Drops the callback, so nothing is installed except by the four calls below.
            void read(const std::string&, std::function<void(bool, std::string)>) override { }
        } silent;
        cDb db(silent, random, nullptr);
        db.Install(CsvReader::read(text[0]));
        db.Install(CsvReader::read(text[1]));
        db.InstallReaction(CsvReader::read(text[2]));
        db.InstallReaction(CsvReader::read(text[3]));
        benchmark::DoNotOptimize(db.SDb.size());
    }
}
BENCHMARK(BM_ParseAndInstallFromMemory)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
