#include "app/AppMain.h"
#include "app/cAlreadyOpen.h"
#include "app/cBenchView.h"
#include "app/cLabDocs.h"
#include "app/cLabForward.h"
#include "bench/iLab.h"
#include "platform/cSqliteStore.h"
#include "platform/cSystemClock.h"
#include "platform/iRandom.h"
#include "platform/iStore.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/cAppPaths.h"
#include "platform/qt/cDeviceInfo.h"
#include "platform/qt/cQtFileReader.h"
#include "platform/qt/cStoreLock.h"
#include "settings/iLoc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeySequence>
#include <QShortcut>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Test instrumentation for tools/killtest, not a setting (docs/save-code.md): with
// --kill-test-ticks=FILE the app counts the lab's age in ticks since its first restore (carried
// in the lab store under "age"), stores the age with every lab save, and writes the age after
// every tick into FILE, so that the killer can tell how old the stored lab is at the kill. Beside
// the lab it stores "states", the same code with every portion's state written out, so that the
// killer can tell whether a restore brings each portion back in its state.
void instrument(AppMain& root, const char* path)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    struct Age {
        bool started = false;
        double at = 0; ///< age in ticks when this run restored the lab
        long since = 0; ///< ticks since then
    };
    auto age = std::make_shared<Age>();
    auto begin = [age, &root] {
        if (age->started || !root.myLab->iLoaded())
            return false;
        age->started = true;
        if (const cValue* v = root.myLab->LabSo->get("age"))
            age->at = v->toNumber(0);
        return true;
    };
    root.myLab->codeHooks.onStore = [age, begin, &root](iKeyStore& store) {
        begin();
        store.set("age", cValue(age->at + static_cast<double>(age->since)));
        store.set("states", cValue(root.myLab->iCode(true)));
    };
    root.onTick = [age, begin, fd, &root] {
        begin();
        if (!age->started)
            return;
        ++age->since;
        char line[32];
        const int n = std::snprintf(
            line, sizeof line, "%20.0f\n", age->at + static_cast<double>(age->since));
        if (n > 0 && ::pwrite(fd, line, static_cast<size_t>(n), 0) < 0)
            root.onTick = nullptr;
    };
}

// Test instrumentation for tools/soak, not a setting: with --frame-stats=FILE the app appends one
// line a second to FILE: seconds since start, frames painted, ticks run, and the median and 90th
// percentile of the paint and of the time from one painted frame to the next, in ms, then the art
// cache's pieces and the MB they take.
void frameStats(AppMain& root, cBenchView& view, const char* path)
{
    struct Stats {
        std::FILE* out = nullptr;
        QElapsedTimer clock;
        qint64 lastFrame = -1; ///< ns
        qint64 secondStart = 0; ///< ns
        int ticks = 0;
        std::vector<double> paints, periods;
    };
    auto st = std::make_shared<Stats>();
    st->out = std::fopen(path, "a");
    if (!st->out)
        return;
    st->clock.start();
    auto quantile = [](std::vector<double>& v, double q) {
        if (v.empty())
            return 0.0;
        const auto at = v.begin() + static_cast<std::ptrdiff_t>(q * double(v.size() - 1) + 0.5);
        std::nth_element(v.begin(), at, v.end());
        return *at;
    };
    root.onTick = [st, old = root.onTick] {
        ++st->ticks;
        if (old)
            old();
    };
    view.onPainted = [st, quantile, &root](double ms) {
        const qint64 now = st->clock.nsecsElapsed();
        st->paints.push_back(ms);
        if (st->lastFrame >= 0)
            st->periods.push_back(static_cast<double>(now - st->lastFrame) / 1e6);
        st->lastFrame = now;
        if (now - st->secondStart < 1000000000)
            return;
        std::fprintf(st->out, "%.1f %zu %d %.2f %.2f %.2f %.2f %d %.1f\n",
            static_cast<double>(now) / 1e9, st->paints.size(), st->ticks, quantile(st->paints, 0.5),
            quantile(st->paints, 0.9), quantile(st->periods, 0.5), quantile(st->periods, 0.9),
            root.art().pieceCount(), static_cast<double>(root.art().bytes()) / (1 << 20));
        std::fflush(st->out);
        st->paints.clear();
        st->periods.clear();
        st->ticks = 0;
        st->secondStart = now;
    };
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kolbrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kolbrin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kolbrin"));

    // One app per store: a second one would autosave its bench over this one's. Where no lock
    // can be made the store cannot be written either, and it says so itself.
    cStoreLock lock(cAppPaths::storeFile());
    // "kolbrin FILE.kolbrin" (a double click on a lab file) opens that lab instead of the stored
    // one; options begin with "--".
    QString labFile;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--", 2) != 0) {
            labFile = QFile::decodeName(argv[i]);
            break;
        }
    const QString channel = cLabForward::channelFor(cAppPaths::storeFile());
    if (lock.take() == cStoreLock::Result::Held) {
        // A file goes to the app that runs; without one, or when it does not answer, say so.
        if (!labFile.isEmpty() && cLabForward::send(channel, labFile))
            return 0;
        cAlreadyOpen::tell(iLoc::codeFor(cDeviceInfo::languageTag()));
        return 1;
    }

    // The services outlive the root, which flushes into them when it goes.
    cSqliteStore stores(cAppPaths::storeFile().toStdString());
    cQtFileReader files(cAppPaths::dataDir());
    cSeededRandom random(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    cSystemClock clock;

    const QSize windowSize(1024, 768);
    AppMain root(
        cPlatform { stores, files, random, clock }, cDeviceInfo::languageTag(), windowSize);
    root.openAtStart = labFile;
    root.start();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--kill-test-ticks=", 18) == 0)
            instrument(root, argv[i] + 18);

    cBenchView view(&root.scene());
    view.onScaled = [&root](double s) { root.art().setBudget(ArtCache::budgetFor(s)); };
    view.setWindowTitle(QStringLiteral("Kolbrin"));
    view.resize(windowSize);
    root.myLab->pointer().attach(&view);
    view.onDropFile = [&root](const QString& path) { root.myDocs->openPath(path); };
    // Files opened while this app runs (a double click elsewhere) come through the channel.
    cLabForward forward;
    forward.listen(channel, [&root, &view](const QString& path) {
        view.raise();
        view.activateWindow();
        root.myDocs->openPath(path);
    });
    root.setWindow(&view);
    // With a keyboard the lab-file entries of the settings screen have their usual keys; copy
    // and paste of a lab take Shift, so that the shelf's search field keeps Ctrl+C and Ctrl+V.
    const std::pair<QKeySequence, void (cLabDocs::*)()> keys[] = {
        { QKeySequence::Save, &cLabDocs::saveAs },
        { QKeySequence::SaveAs, &cLabDocs::saveAs },
        { QKeySequence::Open, &cLabDocs::openDialog },
        { QKeySequence(QStringLiteral("Ctrl+Shift+C")), &cLabDocs::copy },
        { QKeySequence(QStringLiteral("Ctrl+Shift+V")), &cLabDocs::paste },
    };
    for (const auto& [key, run] : keys)
        QObject::connect(new QShortcut(key, &view), &QShortcut::activated,
            [&root, run = run] { (root.myDocs.get()->*run)(); });
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--frame-stats=", 14) == 0)
            frameStats(root, view, argv[i] + 14);
    view.show();
    return QApplication::exec();
}
