#include "app/AppMain.h"
#include "app/cBenchView.h"
#include "bench/iLab.h"
#include "platform/cSqliteStore.h"
#include "platform/cSystemClock.h"
#include "platform/iRandom.h"
#include "platform/qt/cAppPaths.h"
#include "platform/qt/cDeviceInfo.h"
#include "platform/qt/cQtFileReader.h"

#include <QApplication>

#include <chrono>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kolbrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kolbrin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kolbrin"));

    // The services outlive the root, which flushes into them when it goes.
    cSqliteStore stores(cAppPaths::storeFile().toStdString());
    cQtFileReader files(cAppPaths::dataDir());
    cSeededRandom random(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    cSystemClock clock;

    const QSize windowSize(1024, 768);
    AppMain root(cPlatform {stores, files, random, clock}, cDeviceInfo::languageTag(), windowSize);
    root.start();

    cBenchView view(&root.scene());
    view.setWindowTitle(QStringLiteral("Kolbrin"));
    view.resize(windowSize);
    root.myLab->pointer().attach(&view);
    view.show();
    return QApplication::exec();
}
