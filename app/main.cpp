#include "app/AppMain.h"
#include "app/cAlreadyOpen.h"
#include "app/cBenchView.h"
#include "bench/iLab.h"
#include "platform/cSqliteStore.h"
#include "platform/cSystemClock.h"
#include "platform/iRandom.h"
#include "platform/iStore.h"
#include "platform/qt/cAppPaths.h"
#include "platform/qt/cDeviceInfo.h"
#include "platform/qt/cQtFileReader.h"
#include "platform/qt/cStoreLock.h"
#include "settings/iLoc.h"

#include <QApplication>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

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
    if (lock.take() == cStoreLock::Result::Held) {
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
    root.start();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--kill-test-ticks=", 18) == 0)
            instrument(root, argv[i] + 18);

    cBenchView view(&root.scene());
    view.setWindowTitle(QStringLiteral("Kolbrin"));
    view.resize(windowSize);
    root.myLab->pointer().attach(&view);
    view.show();
    return QApplication::exec();
}
