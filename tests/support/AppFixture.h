#pragma once
// The whole app headless: AppMain on in-memory stores and files, a fixed seed and date, a
// recorded sound, and a 1024 x 768 view whose input goes through real Qt touch and mouse events.
// Helpers press, drag and release at bench coordinates as a person would, and tick the lab.

#include "app/AppMain.h"
#include "app/cBenchView.h"
#include "bench/iFactory.h"
#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "chemdb/cVesselType.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "platform/cFixedClock.h"
#include "platform/cMemoryFileReader.h"
#include "platform/cMemoryStore.h"
#include "platform/iRandom.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/cSoundRecorder.h"
#include "platform/qt/cUrlRecorder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

/// One QApplication for the whole test program, offscreen unless a platform was chosen. The
/// offscreen screen is made 1024 x 768 (its default, 800 x 600, would drop touches beyond it).
inline QApplication& testApp()
{
    static int argc = 1;
    static char name[] = "kolbrin-test";
    static char* argv[] = { name, nullptr };
    static QApplication* app = [] {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        // One file per process, gone once the platform has read it: CTest runs many test
        // programs at once, and one truncating a shared file while another reads it aborts the
        // reader with a parse error.
        QString cfg;
        if (platform.isEmpty() || platform == "offscreen") {
            cfg = QDir::temp().filePath(QStringLiteral("kolbrin-offscreen-%1.json")
                                            .arg(QCoreApplication::applicationPid()));
            QFile f(cfg);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1024,"height":768,)"
                        R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
            f.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + cfg.toLocal8Bit());
        }
        auto* made = new QApplication(argc, argv);
        if (!cfg.isEmpty())
            QFile::remove(cfg);
        return made;
    }();
    return *app;
}

class AppHarness {
public:
    explicit AppHarness(std::uint64_t seed = 12345)
        : random(seed)
        , platform { stores, files, random, clock }
    {
        testApp();
        // A lab that has been run before: no first-run welcome over the panel (the welcome's
        // own tests start from empty stores).
        stores.open("KolbrinWelcome3").set("pass", cValue(1));
        app = std::make_unique<AppMain>(platform, "en_US");
        app->art().setRoot(QStringLiteral(KOLBRIN_SOURCE_DIR "/assets"));
        app->Sounder = &sound;
        app->Urls = &urls;
        app->start();
        // Ticks come only from tick(): the display timer would add some whenever the input
        // helpers let Qt process events, and the frame counts the tests assert would drift.
        app->stopTimer();
        // The window's own view: same hints, update mode and fit as the app's.
        view = std::make_unique<cBenchView>(&app->scene());
        view->onScaled = [this](double s) { app->art().setBudget(ArtCache::budgetFor(s)); };
        view->setFixedSize(1024, 768);
        view->show();
        // The offscreen screen is 800 x 600: keep the window at the full design size.
        view->move(0, 0);
        lab().pointer().attach(view.get());
        app->setWindow(view.get());
        // Qt 6.4 keeps touch points alive on a shared device: every harness has its own.
        touch = QTest::createTouchDevice();
    }
    ~AppHarness()
    {
        view.reset();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // QTest hands the device over without a parent; deleting it also unregisters it.
        delete touch;
        touch = nullptr;
    }

    iLab& lab() { return *app->myLab; }
    cDomain& domain() { return *app->myDomain; }

    /// Runs n ticks of the lab, then lets deferred deletions happen.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            app->tick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The bench's factory for a vessel: model objects "g"/"d" + n, the per-type counter, the
    /// view "id" + n at `pos`. The view is new (first placement) and lifted, as when pulled out.
    iDevice* makeVessel(const std::string& type, QPointF pos)
    {
        const cVesselType* row = apparatusType("iDevice", type);
        if (!row)
            return nullptr;
        auto* v = qobject_cast<iDevice*>(lab().factory().make(iFactory::numbered(*row, ++num)));
        if (v)
            v->setPos(pos);
        return v;
    }
    /// A vessel standing on the bench at `pos`, at rest.
    iDevice* placeVessel(const std::string& type, QPointF pos)
    {
        iDevice* v = makeVessel(type, pos);
        if (v) {
            v->iSetDown();
            v->changeScale(pos.y());
        }
        return v;
    }

    // --- input through real Qt events (bench coordinates) ---------------------------------
    // Touch ids here are the router's (1, 2, ...), the Qt point ids plus one; 0 is the mouse.
    QPoint at(QPointF p) const { return view->mapFromScene(p); }
    void touchPress(int id, QPointF p)
    {
        QTest::touchEvent(view->viewport(), touch).press(id - 1, at(p), view->viewport()).commit();
        QCoreApplication::processEvents();
    }
    void touchMove(int id, QPointF p)
    {
        QTest::touchEvent(view->viewport(), touch).move(id - 1, at(p), view->viewport()).commit();
        QCoreApplication::processEvents();
    }
    void touchRelease(int id, QPointF p)
    {
        QTest::touchEvent(view->viewport(), touch)
            .release(id - 1, at(p), view->viewport())
            .commit();
        QCoreApplication::processEvents();
    }
    void mousePress(QPointF p) { QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(p)); }
    void mouseMove(QPointF p)
    {
        QMouseEvent e(QEvent::MouseMove, at(p), view->viewport()->mapToGlobal(at(p)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    }
    void mouseRelease(QPointF p)
    {
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(p));
    }

    /// Press at `from`, one tick, then `steps` moves to `to` with a tick after each, then release
    /// (and a tick). With `mouse` the mouse does it, else touch point `id`.
    void drag(QPointF from, QPointF to, int steps = 8, bool mouse = false, int id = 1,
        bool release = true)
    {
        mouse ? mousePress(from) : touchPress(id, from);
        tick();
        for (int i = 1; i <= steps; ++i) {
            const QPointF p = from + (to - from) * (double(i) / steps);
            mouse ? mouseMove(p) : touchMove(id, p);
            tick();
        }
        if (release) {
            mouse ? mouseRelease(to) : touchRelease(id, to);
            tick();
        }
    }

    /// Renders the whole screen as the window shows it.
    QImage frame()
    {
        QImage img(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        paintWindow(img);
        return img;
    }
    /// Paints the window into `into` (the window's size) the way the display does: through the
    /// view's own paint path, with the app's render hints.
    void paintWindow(QImage& into) { view->viewport()->render(&into); }
    /// Makes the window `scale` times the design size (2: 2048 x 1536, a HiDPI tablet); the
    /// view scales the bench to fit, as the app's window does. Input helpers map through it.
    void setWindowScale(double scale)
    {
        view->setFixedSize(QSize(qRound(1024 * scale), qRound(768 * scale)));
        QCoreApplication::processEvents();
    }
    /// Writes the frame to $KOLBRIN_SNAPSHOT_DIR/<name>.png when that is set.
    void snapshot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("KOLBRIN_SNAPSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        frame().save(QDir(dir).filePath(name + ".png"));
    }

    cMemoryStore stores;
    cMemoryFileReader files;
    cSeededRandom random;
    cFixedClock clock;
    cPlatform platform;
    cSoundRecorder sound;
    cUrlRecorder urls;
    std::unique_ptr<AppMain> app;
    std::unique_ptr<cBenchView> view;
    /// This harness's touch screen, owned by it.
    QPointingDevice* touch = nullptr;
    int num = 0;
};

/// gtest fixture: a fresh app per test.
class AppFixture : public ::testing::Test, public AppHarness { };
