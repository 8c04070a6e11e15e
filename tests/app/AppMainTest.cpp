/*
 * Checks the application root on in-memory stores and files, a seeded random source and a fixed
 * clock, and separately the frame stepper and the view's scaling. AppFixture owns the services and
 * makeApp() builds a root on them, so two roots made in one test share their stores and act as
 * successive runs of one installation. After start(), time moves by tick(), frame() or the root's
 * own timer, files arrive with deliverAll(), and taps are fed to the pointer router. The window
 * tests put a cBenchView on the root's scene and look at the painted pixels.
 */
#include "app/AppMain.h"
#include "app/cBenchView.h"
#include "app/cFrameStepper.h"
#include "bench/iLab.h"
#include "chemdb/cDb.h"
#include "core/cDomain.h"
#include "panel/iPan.h"
#include "platform/cFixedClock.h"
#include "platform/cMemoryFileReader.h"
#include "platform/cMemoryStore.h"
#include "platform/iRandom.h"
#include "platform/qt/PointerEvent.h"
#include "report/ui/iReporter.h"
#include "settings/Window.h"
#include "settings/iLoc.h"
#include "settings/ui/FadeIn.h"
#include "settings/ui/iWelcome.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

QApplication& qtApp()
{
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so both are
    // static.
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = { name, nullptr };
    // Never destroyed: Qt's own globals may be gone by the time static objects are.
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// Read in binary so that line endings arrive unchanged. A file that cannot be opened gives an
// empty string, not a failure here.
std::string fixture(const std::string& name)
{
    std::ifstream in(
        std::string(KOLBRIN_SOURCE_DIR) + "/tests/chemdb/fixtures/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The whole root on in-memory services with a fixed seed.
class AppFixture : public testing::Test {
protected:
    void SetUp() override { qtApp(); }

    std::unique_ptr<AppMain> makeApp(const std::string& tag = "en_US", QSize size = { 1024, 768 })
    {
        return std::make_unique<AppMain>(cPlatform { stores, files, random, clock }, tag, size);
    }
    // Call it before files.deliverAll(); a test that leaves it out gets a run with missing tables.
    void addTables()
    {
        for (const char* f : { "cdb.csv", "odb.csv", "rdb.csv", "ordb.csv" })
            files.add(std::string("/CSV/") + f, fixture(f));
    }

    cMemoryStore stores;
    cMemoryFileReader files;
    cSeededRandom random { 42 };
    cFixedClock clock;
};

TEST_F(AppFixture, FirstRunShowsTheWelcomeAndWritesTheFlagAtOnce)
{
    auto app = makeApp("zh_CN");
    app->start();
    EXPECT_TRUE(app->welcomeShown());
    EXPECT_FALSE(app->panelStarted());
    EXPECT_EQ(iLoc::LG, "zh");
    EXPECT_DOUBLE_EQ(Window::getRes(), 1);
    EXPECT_TRUE(app->Life);
    EXPECT_TRUE(app->timerActive());
    EXPECT_EQ(app->myDomain->cDbs, app->myDb.get());
    ASSERT_NE(app->myReporter, nullptr) << "the report viewer is made at start-up";
    EXPECT_FALSE(app->myReporter->isVisible());
    EXPECT_NE(app->myLab, nullptr);
    EXPECT_NE(app->pPan, nullptr);
    cMapStore* wso = stores.find("KolbrinWelcome3");
    ASSERT_NE(wso, nullptr);
    EXPECT_DOUBLE_EQ(wso->get("pass")->toNumber(), 1);
    EXPECT_EQ(wso->flushes(), 1) << "written before anything else can go wrong";
}

TEST_F(AppFixture, LaterRunsSkipTheWelcomeAndStartThePanel)
{
    {
        // The first root is destroyed at the end of this block, so the 60 has to reach the second
        // one through the shared stores.
        auto first = makeApp();
        first->start();
        first->myDomain->sTemp = 60;
        first->pPan->d_saveAtm();
    }
    auto second = makeApp();
    second->start();
    EXPECT_FALSE(second->welcomeShown());
    EXPECT_TRUE(second->panelStarted());
    EXPECT_EQ(second->myDomain->sTemp, 60) << "the stored settings are read at start-up";
    EXPECT_TRUE(second->timerActive());
}

TEST_F(AppFixture, TablesArriveAfterStartAndTheLastAsksForTheLab)
{
    addTables();
    auto app = makeApp();
    app->start();
    EXPECT_EQ(app->myDb->loadedTables(), 0) << "loading is asynchronous";
    // Stands in for the passing of time: until this call the requests made by start() stay
    // unanswered.
    files.deliverAll();
    EXPECT_EQ(app->myDb->loadedTables(), 4);
    EXPECT_EQ(app->restoreRequests(), 1);
    EXPECT_DOUBLE_EQ(app->myDb->cLoadNum("H2O", "cState"), 2);
}

TEST_F(AppFixture, MissingTablesLeaveARunningLab)
{
    auto app = makeApp();
    app->start();
    // Keeps what the failed loads print out of the test log; the text itself is not checked.
    testing::internal::CaptureStderr();
    files.deliverAll();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(app->restoreRequests(), 0);
    app->tick();
    EXPECT_EQ(app->ticks(), 1);
}

TEST_F(AppFixture, TickWaitsForTheStartAndStepsTheDomain)
{
    auto app = makeApp();
    app->tick();
    EXPECT_EQ(app->ticks(), 0) << "nothing happens before Life";
    app->start();
    // A device inside a group gives the ticks something to step; the check is on the count alone.
    auto g = app->myDomain->cCreate("g1", "cGroup");
    app->myDomain->cCreate("d1", "cDevice", g, "Beaker1");
    for (int i = 0; i < 10; ++i)
        app->tick();
    EXPECT_EQ(app->ticks(), 10);
}

TEST_F(AppFixture, PhoneSizedWindowGetsThePhoneFactors)
{
    auto app = makeApp("pt_BR", { 1334, 750 });
    app->start();
    EXPECT_DOUBLE_EQ(Window::getRes(), 1.4);
    EXPECT_EQ(iLoc::LG, "po");
}

TEST_F(AppFixture, FrameRunsTheTicksWallTimeCallsFor)
{
    auto app = makeApp();
    app->start();
    EXPECT_EQ(app->frame(1.0 / 60), 1);
    // One second is worth 60 ticks, of which four run; with the one before, the total is 5.
    EXPECT_EQ(app->frame(1.0), 4) << "a long stall runs at most four ticks";
    EXPECT_EQ(app->ticks(), 5);
}

struct StepCase {
    const char* name;
    std::vector<double> frames; ///< wall seconds of each frame
    std::vector<int> ticks; ///< ticks each frame runs
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages.
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class Accumulator : public testing::TestWithParam<StepCase> { };

TEST_P(Accumulator, RunsFixedTicks)
{
    cFrameStepper s;
    std::vector<int> got;
    for (double f : GetParam().frames)
        got.push_back(s.advance(f));
    EXPECT_EQ(got, GetParam().ticks);
    // Whatever the frames were, less than one tick may be left over and time owed is never
    // negative.
    EXPECT_LT(s.carried(), cFrameStepper::kTick);
    EXPECT_GE(s.carried(), 0);
}

constexpr double k60 = 1.0 / 60;

// At 144 Hz a frame is 60/144 = 0.417 tick: the sums 0.417, 0.833 and 1.25 give 0, 0, 1 and carry
// 0.25. The twelfth frame lands on exactly five ticks, which must come out whole although the sum
// is made of rounded doubles. After the ten-second stall the next frame runs one tick, so the
// backlog is dropped. A negative or NaN frame counts as nothing and must not spoil the frame after
// it.
INSTANTIATE_TEST_SUITE_P(Frames, Accumulator,
    testing::Values(StepCase { "SixtyHertz", { k60, k60, k60, k60 }, { 1, 1, 1, 1 } },
        StepCase { "ThirtyHertz", { 2 * k60, 2 * k60, 2 * k60 }, { 2, 2, 2 } },
        StepCase { "OneFortyFourHertz", std::vector<double>(12, 1.0 / 144),
            { 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1 } },
        StepCase { "StallIsCappedAndForgotten", { 10.0, k60 }, { 4, 1 } },
        StepCase { "ExactlyFourTicks", { 4 * k60 }, { 4 } },
        StepCase { "ClockGoesBackwards", { -1.0, k60 }, { 0, 1 } },
        StepCase { "NotANumber", { NAN, k60 }, { 0, 1 } },
        StepCase { "HalfTicksAddUp", { k60 / 2, k60 / 2, k60 / 2 }, { 0, 1, 0 } }),
    [](const testing::TestParamInfo<StepCase>& i) { return std::string(i.param.name); });

TEST(BenchView, FitsTheDesignAreaKeepingItsProportions)
{
    // The smaller of width / 1024 and height / 768 decides: 2048 x 768 gives 2 and 1, so 1. An
    // empty window falls back to 1.
    EXPECT_DOUBLE_EQ(cBenchView::fitScale({ 1024, 768 }), 1);
    EXPECT_DOUBLE_EQ(cBenchView::fitScale({ 2048, 1536 }), 2);
    EXPECT_DOUBLE_EQ(cBenchView::fitScale({ 2048, 768 }), 1)
        << "a wide window is limited by its height";
    EXPECT_DOUBLE_EQ(cBenchView::fitScale({ 512, 768 }), 0.5);
    EXPECT_DOUBLE_EQ(cBenchView::fitScale({ 0, 0 }), 1);
}

TEST_F(AppFixture, WindowShowsTheDeskTopAligned)
{
    auto app = makeApp();
    app->start();
    cBenchView view(&app->scene());
    view.resize(1024, 1000); // taller than the design: the spare room goes below
    view.show();
    QApplication::processEvents();
    const QImage shot = view.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The grabbed image is in device pixels, while the points below are in logical ones.
    const double dpr = shot.devicePixelRatio();
    // The desk fills the design area from the very top; the black backdrop takes the room below.
    const auto lit = [&](int x, int y) {
        const QColor c = shot.pixelColor(int(x * dpr), int(y * dpr));
        return c.red() + c.green() + c.blue();
    };
    // At scale 1 the design ends at y = 768, so 760 and 780 lie on either side of its lower edge.
    // The sum of the three channels runs from 0 to 765.
    EXPECT_GT(lit(500, 3), 60);
    EXPECT_GT(lit(500, 760), 60);
    EXPECT_LT(lit(500, 780), 30);
    EXPECT_LT(lit(500, 990), 30);
}

TEST_F(AppFixture, WindowOfAnyShapeIsPaintedEverywhere)
{
    // The widget does not fill itself before the view paints: the view's backdrop and the desk
    // must between them cover every pixel, at any scale and offset.
    auto app = makeApp();
    app->start();
    for (QSize size : { QSize(1024, 768), QSize(1400, 768), QSize(777, 900), QSize(1500, 1125) }) {
        cBenchView view(&app->scene());
        view.resize(size);
        view.show();
        QApplication::processEvents();
        QImage shot(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        // A pixel nobody paints keeps alpha 0 and is counted as a hole below.
        shot.fill(Qt::transparent);
        view.viewport()->render(&shot);
        int holes = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                holes += qAlpha(shot.pixel(x, y)) < 255;
        EXPECT_EQ(holes, 0) << size.width() << " x " << size.height();
        // Compares the proportions in whole numbers. Of these sizes only 1400 x 768 is wider than
        // the design; 1500 x 1125 matches it exactly and has no bands.
        if (size.width() * 768 > size.height() * 1024) {
            EXPECT_EQ(shot.pixel(2, size.height() / 2), qRgb(0, 0, 0)) << "band at the side";
            EXPECT_NE(shot.pixel(size.width() / 2, size.height() / 2), qRgb(0, 0, 0));
        }
    }
}

} // namespace

namespace {

TEST_F(AppFixture, TheMarginsOfAWideOrTallWindowArePlainBlack)
{
    // The desk's other looks lie beside the design area and the shelf reaches past its edges:
    // none of it shows in the margins, also with the shelf open.
    makeApp()->start(); // the first run's welcome is over: the panel shows
    auto app = makeApp();
    app->start();
    ASSERT_TRUE(app->panelStarted());
    PointerRouter& r = app->myLab->pointer();
    // A drag from y = 22 down to 142 in four moves of 30 opens the shelf; the ticks after it give
    // the shelf time to move.
    r.feed({ PointerEvent::Begin, 1, { 512, 22 }, false });
    for (int i = 1; i <= 4; ++i)
        r.feed({ PointerEvent::Move, 1, { 512, 22 + 30.0 * i }, false });
    r.feed({ PointerEvent::End, 1, { 512, 142 }, false });
    for (int i = 0; i < 30; ++i)
        app->tick();
    for (QSize size : { QSize(1600, 768), QSize(1024, 1100) }) {
        cBenchView view(&app->scene());
        view.resize(size);
        view.show();
        QApplication::processEvents();
        QImage shot(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        view.viewport()->render(&shot);
        // The design area in viewport pixels; what lies outside it is margin and must be pure
        // black.
        const QRect design = view.mapFromScene(view.sceneRect()).boundingRect();
        int stray = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (!design.contains(x, y))
                    stray += shot.pixel(x, y) != qRgb(0, 0, 0);
        EXPECT_EQ(stray, 0) << size.width() << " x " << size.height();
    }
}

TEST_F(AppFixture, ClosingTheWindowEndsTheEventLoop)
{
    auto app = makeApp();
    app->start();
    {
        cBenchView view(&app->scene());
        view.resize(1024, 768);
        view.show();
        QTimer::singleShot(50, &view, [&] { view.close(); });
        // A guard so a window that does not close fails instead of hanging.
        bool timedOut = false;
        // exec() returns 0 after this quit() too, so the flag is what tells a timeout from a
        // window that closed.
        QTimer::singleShot(5000, [&] {
            timedOut = true;
            QApplication::quit();
        });
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(timedOut);
        EXPECT_GT(app->ticks(), 0) << "the timer ticked while the window was open";
    }
    app.reset();
}

} // namespace

TEST_F(AppFixture, TheWelcomeRestsUntilTheFirstTapThenStartsThePanelOnItsFrame42)
{
    auto app = makeApp();
    app->start();
    // With the timer off, only the tick() calls below move the frames, so they can be counted.
    app->stopTimer();
    ASSERT_NE(app->iWc, nullptr);
    EXPECT_TRUE(app->iWc->isVisible());
    for (int i = 0; i < 60; ++i)
        app->tick();
    // Qt carries out deleteLater() from an event loop. None runs here, so the pending deletions
    // are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->iWc->currentFrame(), 1) << "rests on frame 1";
    EXPECT_FALSE(app->panelStarted());
    EXPECT_EQ(app->mFadeIn, nullptr) << "the fade-in has removed itself";
    const QPointF anywhere(100, 700);
    app->pointer().feed({ PointerEvent::Begin, 1, anywhere, false });
    app->pointer().feed({ PointerEvent::End, 1, anywhere, false });
    // Runs 40 ticks, f from 2 to 41, which takes the welcome from frame 1 to frame 41, one short
    // of the start.
    for (int f = 2; f < iWelcome::kStartFrame; ++f)
        app->tick();
    EXPECT_FALSE(app->panelStarted()) << "frame 41";
    app->tick();
    EXPECT_TRUE(app->panelStarted());
    EXPECT_FALSE(app->iWc->isVisible());
    for (int i = 0; i < 60; ++i)
        app->tick();
    EXPECT_EQ(app->iWc->currentFrame(), iWelcome::kStartFrame) << "stops there";
    // The next start of the same installation: no welcome.
    auto second = makeApp();
    second->start();
    EXPECT_EQ(second->iWc, nullptr);
    EXPECT_TRUE(second->panelStarted());
}
