// The lab report at 5,000 recorded actions: rendering it whole, recording one more action (render
// + store write + flush) on an in-memory and on the SQLite store, converting it for Qt, and
// opening the viewer on it.

#include "chemdb/ui/cRichText.h"
#include "platform/cMemoryStore.h"
#include "platform/cSqliteStore.h"
#include "platform/iClock.h"
#include "report/iReport.h"
#include "report/iReportSettings.h"
#include "report/ui/iReporter.h"
#include "settings/iLoc.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class Clock final : public iClock {
public:
    cDate today() const override { return { 2013, 3, 5 }; }
};

class Settings final : public iReportSettings {
public:
    double roomTemp() const override { return 25; }
    int atmosphere() const override { return 1; }
    double timeSpeed() const override { return 1; }
};

constexpr int kActions = 5000;

/// One action of a typical session, by its number.
void record(iReport& r, int i)
{
    const std::string vessel = "Beaker(250mL)" + std::to_string(i % 7 + 1);
    switch (i % 6) {
    case 0:
        r.NewAction(ActionType::ADDSUB, "100mL", "H₂O", 2, vessel);
        break;
    case 1:
        r.NewAction(ActionType::POUR, vessel, "Erlenmeyer flask(250mL)1");
        break;
    case 2:
        r.NewAction(ActionType::REACTION, "AgNO₃ + NaCl = AgCl + NaNO₃", vessel);
        break;
    case 3:
        r.NewAction(ActionType::STIR, vessel);
        break;
    case 4:
        r.NewAction(ActionType::LINKTUBE, vessel, "Gas bottle1");
        break;
    default:
        r.NewAction(ActionType::TESTDT, vessel);
        break;
    }
}

/// A report of kActions actions over a store; the store is written on every action.
struct Lab {
    explicit Lab(iKeyStore& store)
        : report(store, clock, settings)
    {
        report.load();
        for (int i = 0; report.dlist().size() < static_cast<std::size_t>(kActions); ++i)
            record(report, i);
    }
    Clock clock;
    Settings settings;
    iReport report;
};

void BM_RenderWhole(benchmark::State& state)
{
    iLoc::LG = "en";
    cMemoryStore stores;
    Lab lab(stores.open(iReport::kStoreName));
    bool zh = false;
    for (auto _ : state) {
        // A change of language makes every line render again.
        zh = !zh;
        iLoc::LG = zh ? "zh" : "en";
        benchmark::DoNotOptimize(lab.report.DoReport().size());
    }
    iLoc::LG = "en";
    state.counters["bytes"] = static_cast<double>(lab.report.DoReport().size());
}
BENCHMARK(BM_RenderWhole)->Unit(benchmark::kMillisecond);

void BM_RecordOneInMemory(benchmark::State& state)
{
    iLoc::LG = "en";
    cMemoryStore stores;
    Lab lab(stores.open(iReport::kStoreName));
    int i = 0;
    for (auto _ : state)
        record(lab.report, i++);
}
BENCHMARK(BM_RecordOneInMemory)->Unit(benchmark::kMicrosecond);

void BM_RecordOneSqlite(benchmark::State& state)
{
    iLoc::LG = "en";
    const std::string path
        = (std::filesystem::temp_directory_path() / "kolbrin_report_bench.sqlite").string();
    for (const char* suffix : { "", "-wal", "-shm" })
        std::remove((path + suffix).c_str());
    {
        cSqliteStore stores(path);
        Lab lab(stores.open(iReport::kStoreName));
        int i = 0;
        for (auto _ : state)
            record(lab.report, i++);
    }
    for (const char* suffix : { "", "-wal", "-shm" })
        std::remove((path + suffix).c_str());
}
BENCHMARK(BM_RecordOneSqlite)->Unit(benchmark::kMicrosecond)->Iterations(500);

/// As above, with the store flushed by its owner once per 31 ticks (the lab's autosave beat), as
/// a busy bench records a few actions per second.
void BM_RecordOneSqliteFlushPerBeat(benchmark::State& state)
{
    iLoc::LG = "en";
    const std::string path
        = (std::filesystem::temp_directory_path() / "kolbrin_report_bench_beat.sqlite").string();
    for (const char* suffix : { "", "-wal", "-shm" })
        std::remove((path + suffix).c_str());
    {
        cSqliteStore stores(path);
        iKeyStore& store = stores.open(iReport::kStoreName);
        Lab lab(store);
        lab.report.setFlushOnSave(false);
        int i = 0;
        for (auto _ : state) {
            record(lab.report, i++);
            // Two actions per beat.
            if (i % 2 == 0)
                store.flush();
        }
    }
    for (const char* suffix : { "", "-wal", "-shm" })
        std::remove((path + suffix).c_str());
}
BENCHMARK(BM_RecordOneSqliteFlushPerBeat)->Unit(benchmark::kMicrosecond)->Iterations(500);

void BM_ConvertForQt(benchmark::State& state)
{
    iLoc::LG = "en";
    cMemoryStore stores;
    Lab lab(stores.open(iReport::kStoreName));
    const std::string& markup = lab.report.DoReport();
    for (auto _ : state)
        benchmark::DoNotOptimize(cRichText::toQtHtml(markup).size());
}
BENCHMARK(BM_ConvertForQt)->Unit(benchmark::kMillisecond);

/// Opening the viewer on the report: conversion, Qt's parsing and the layout of what shows (its
/// newest lines; the whole follows from a thread of its own).
void BM_ViewerShow(benchmark::State& state)
{
    iLoc::LG = "en";
    cMemoryStore stores;
    Lab lab(stores.open(iReport::kStoreName));
    QWidget window;
    window.resize(1024, 768);
    iReporter viewer(&window);
    window.show();
    for (auto _ : state) {
        viewer.Report(lab.report);
        benchmark::DoNotOptimize(viewer.MainTxt->document()->size().height());
    }
}
BENCHMARK(BM_ViewerShow)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Scrolling the opened viewer to its top until the whole report shows: the earlier lines come
/// in a few hundred at a time.
void BM_ViewerScrolledToTheStart(benchmark::State& state)
{
    iLoc::LG = "en";
    cMemoryStore stores;
    Lab lab(stores.open(iReport::kStoreName));
    QWidget window;
    window.resize(1024, 768);
    iReporter viewer(&window);
    window.show();
    double steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        viewer.Report(lab.report);
        state.ResumeTiming();
        for (steps = 0; !viewer.complete(); ++steps)
            viewer.MainTxt->verticalScrollBar()->setValue(0);
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_ViewerScrolledToTheStart)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
