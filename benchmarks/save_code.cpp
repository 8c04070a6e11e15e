// The lab save code on a busy lab (30 vessels, 8 to 12 portions each, reactions running) over the
// shipped tables: writing the code, one autosave into the SQLite store file (the four keys, one
// transaction), and restoring the code onto a fresh bench.

#include "app/AppMain.h"
#include "bench/iLab.h"
#include "platform/cFixedClock.h"
#include "platform/cMemoryFileReader.h"
#include "platform/cMemoryStore.h"
#include "platform/cSqliteStore.h"
#include "platform/iRandom.h"
#include "platform/qt/cAppPaths.h"
#include "platform/qt/cSoundRecorder.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

QApplication& app()
{
    static int argc = 1;
    static char name[] = "save_code";
    static char* argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

/// The whole app over the shipped tables, on the given stores, with the tables installed.
struct Run {
    explicit Run(iStoreService& stores)
        : platform { stores, files, random, clock }
    {
        app();
        for (const char* t : { "/CSV/cdb.csv", "/CSV/odb.csv", "/CSV/rdb.csv", "/CSV/ordb.csv" }) {
            QFile f(cAppPaths::dataDir() + QString::fromLatin1(t));
            f.open(QIODevice::ReadOnly);
            files.add(t, f.readAll().toStdString());
        }
        root = std::make_unique<AppMain>(platform, "en_US");
        root->Sounder = &sound;
        root->start();
        files.deliverAll();
    }
    cMemoryFileReader files;
    cSeededRandom random { 1 };
    cFixedClock clock;
    cPlatform platform;
    cSoundRecorder sound;
    std::unique_ptr<AppMain> root;
};

/// 30 vessels with water, salts, acids and bases that react, dissolve and warm each other.
std::string busyCode()
{
    const char* mixes[] = {
        "H2O~100~25~1^AgNO3~8~25~1^NaCl~5~25~1^CuSO4~3~25~1^NaOH~2~25~1^",
        "H2O~80~30~1^HCl~4~25~1~4^Zn~2~25~2^NaCl~3~25~1^KNO3~5~25~1^",
        "H2O2~30~25~1^MnO2~2~25~2^H2O~20~25~1^NaHCO3~3~25~1^",
        "H2O~60~25~1^CaCO3~4~25~2^HCl~3~25~1~4^NH4Cl~2~25~1^Na2CO3~3~25~1^",
    };
    const char* types[] = { "Beaker1", "Awl", "Boiler", "Beaker2", "GasBottle" };
    std::string code;
    for (int i = 0; i < 30; ++i)
        code += "id" + std::to_string(i) + "_" + std::to_string(60 + (i % 10) * 95) + "_"
            + std::to_string(420 + (i / 10) * 110) + "_iDevice_" + types[i % 5] + "_cDevice_false_"
            + mixes[i % 4] + "_x*";
    return code + "$$0$25$1$1$1";
}

void BM_WriteCode(benchmark::State& state)
{
    cMemoryStore stores;
    Run run(stores);
    run.root->myLab->iLoadMain(busyCode());
    for (int i = 0; i < 60; ++i)
        run.root->tick();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string code = run.root->myLab->iCode();
        bytes = code.size();
        benchmark::DoNotOptimize(code.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteCode)->Unit(benchmark::kMicrosecond);

void BM_AutosaveToSqlite(benchmark::State& state)
{
    QTemporaryDir dir;
    cSqliteStore stores((dir.path() + QStringLiteral("/stores.sqlite")).toStdString());
    Run run(stores);
    iLab& lab = *run.root->myLab;
    lab.iLoadMain(busyCode());
    for (auto _ : state) {
        state.PauseTiming();
        // The lab moves on between saves, as it does in the 31 ticks between two of them.
        for (int i = 0; i < 31; ++i)
            run.root->tick();
        state.ResumeTiming();
        lab.iStore();
    }
}
BENCHMARK(BM_AutosaveToSqlite)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_Restore(benchmark::State& state)
{
    std::string code;
    {
        cMemoryStore stores;
        Run run(stores);
        run.root->myLab->iLoadMain(busyCode());
        for (int i = 0; i < 60; ++i)
            run.root->tick();
        code = run.root->myLab->iCode();
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto stores = std::make_unique<cMemoryStore>();
        auto run = std::make_unique<Run>(*stores);
        state.ResumeTiming();
        benchmark::DoNotOptimize(run->root->myLab->iLoadMain(code));
        state.PauseTiming();
        run.reset();
        stores.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
