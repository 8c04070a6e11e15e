/*
 * Runs the report viewer as real Qt widgets on a report filled from a small reaction database.
 * SetUp loads the chemicals and reactions, record() plays a lab session into an iReport, and
 * Report() shows it; the tests then click, scroll and tick the viewer and read its widgets. The
 * wording depends on the global iLoc::LG, so a test that checks text sets it before it builds the
 * viewer and the report, and TearDown puts it back. The last test writes pictures and is skipped
 * unless a folder is set.
 */
#include "ReportTestSupport.h"
#include "chemdb/cDb.h"
#include "chemdb/iSubscriptor.h"
#include "chemdb/ui/cRichText.h"
#include "platform/cMemoryFileReader.h"
#include "platform/iRandom.h"
#include "report/iReport.h"
#include "report/ui/iReporter.h"
#include "settings/iLoc.h"
#include "support/QtApp.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Makes a chemical's record with just the columns filled that these tests give a value; the rest
// stay as constructed.
CsvRecord chem(const std::string& id, const std::string& shown)
{
    // Sized up front, because the columns are assigned by index.
    CsvRecord r(35);
    r[0] = id;
    r[1] = "Solid";
    r[5] = id;
    r[6] = shown;
    return r;
}

/// A lab session recorded as the bench and panel record it, in the current language.
class ReporterFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget. The fixture has no widget
        // members, so SetUp is early enough.
        qtApp();
        for (auto [id, shown] :
            { std::pair { "AgNO3", "AgNO3" }, { "NaCl", "NaCl" }, { "AgCl", "AgCl" },
                { "NaNO3", "NaNO3" }, { "C6H6", "C6H6" }, { "Br2", "Br2" }, { "C6H5Br", "C6H5Br" },
                { "HBr", "HBr" }, { "C6H5OH", "C6H5OH" }, { "C6H3Br3O", "C6H3Br3O" } })
            db.cAddChem(chem(id, shown), 0);
        db.cAddReaction(
            { "AgNO3_NaCl", "1", "AgNO3-NaCl", "AgCl-NaNO3", "1-1-1-1", "0-100", "4-4" });
        db.cAddReaction({ "C6H6_Br2", "1", "C6H6-Br2", "C6H5Br-HBr", "1-1-1-1", "0-100", "2-2" });
        // The numbers follow the reactants and then the products: 1-3-1-3 stands for C6H5OH + 3
        // Br2 = C6H3Br3O + 3 HBr. It is the one reaction here with a factor other than 1.
        db.cAddReaction(
            { "C6H5OH_Br2", "1", "C6H5OH-Br2", "C6H3Br3O-HBr", "1-3-1-3", "0-100", "4-4" });
    }
    // Tests assign the language directly, without a guard. TearDown also runs after a failed
    // ASSERT has left the test early.
    void TearDown() override { iLoc::LG = mOldLg; }

    // The flag picks only the names of the vessels. The sentences around them follow iLoc::LG, so
    // the caller has to keep the two in step.
    void record(iReport& r, bool zh)
    {
        const char* beaker = zh ? "烧杯(250mL)1" : "Beaker(250mL)1";
        const char* flask = zh ? "锥形瓶(250mL)1" : "Erlenmeyer flask(250mL)1";
        const char* lamp = zh ? "酒精灯1" : "Alcohol lamp1";
        const char* stand = zh ? "铁架台1" : "Steel stand1";
        r.NewAction(ActionType::ADDEQUIP, beaker);
        r.NewAction(ActionType::ADDSUB, "100mL", iSubscriptor::iSub("H2O"), 2, beaker);
        r.NewAction(ActionType::ADDSUB, "5g", iSubscriptor::iSub("AgNO3"), 1, beaker);
        r.NewAction(ActionType::ADDSUB, "5g", "NaCl", 1, beaker);
        // The equation comes out of the database as markup and passes unescaped, as the first
        // argument of a reaction does.
        r.NewAction(ActionType::REACTION, db.iGetFml("AgNO3_NaCl"), beaker);
        r.NewAction(ActionType::STIR, beaker);
        r.NewAction(ActionType::TESTPH, beaker);
        r.NewAction(ActionType::ADDEQUIP, flask);
        r.NewAction(ActionType::ADDSUB, "20mL", iSubscriptor::iSub("C6H6"), 2, flask);
        r.NewAction(ActionType::ADDSUB, "5mL", iSubscriptor::iSub("Br2"), 2, flask);
        r.NewAction(ActionType::REACTION, db.iGetFml("C6H6_Br2"), flask);
        r.NewAction(ActionType::ADDEQUIP, stand);
        r.NewAction(ActionType::ADDEQUIP, lamp);
        r.NewAction(ActionType::PUT, stand, flask);
        r.NewAction(ActionType::IGNITE, lamp);
        r.NewAction(ActionType::TESTDT, flask);
        r.NewAction(ActionType::LINKTUBE, beaker, flask);
        r.NewAction(ActionType::POUR, beaker, flask);
        r.NewAction(ActionType::REACTION, db.iGetFml("C6H5OH_Br2"), flask);
        r.NewAction(ActionType::DISIGNITE, lamp);
        r.NewAction(ActionType::EXPLODE, flask);
        r.NewAction(ActionType::CLEAN);
        r.NewAction(ActionType::SUCK, beaker);
        // A name with markup characters in it, to show that it is escaped in the report and reads
        // as typed in the viewer.
        r.NewAction(ActionType::LEAK, zh ? "<我的> 烧杯 & 1" : "<my> beaker & 1");
        r.NewAction(ActionType::FREEZE, beaker);
        r.NewAction(ActionType::DELETE, lamp);
    }

    // Read when the fixture is built, before a test body can change the language.
    std::string mOldLg = iLoc::LG;
    cMemoryFileReader files;
    cSeededRandom random { 1 };
    // Built from files and random, so it has to stay declared after them.
    cDb db { files, random, nullptr };
    TestStore store;
    TestClock clock;
    TestSettings settings;
};

TEST_F(ReporterFixture, ShowsTheReportGoesBackAndFadesTheSharePaneIn)
{
    iLoc::LG = "en";
    QWidget window;
    window.resize(1024, 768);
    iReporter viewer(&window);
    window.show();
    // Showing a window also shows its children unless they were hidden explicitly, so the viewer
    // must have hidden itself.
    EXPECT_FALSE(viewer.isVisible());

    iReport r(store, clock, settings);
    r.load();
    record(r, false);
    viewer.Report(r);
    EXPECT_TRUE(viewer.isVisible());
    // The viewer covers its parent completely: 1024 by 768 from the top left corner.
    EXPECT_EQ(viewer.geometry(), window.rect());
    EXPECT_EQ(viewer.datetxt->text(), "5/3/2013");
    const QString text = viewer.MainTxt->toPlainText();
    EXPECT_TRUE(text.startsWith("1. Set lab to 25℃ Pure Oxygen and 1x speed.\n2. Place a "
                                "Beaker(250mL)1 on the table."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Reaction in Beaker(250mL)1: AgNO₃ + NaCl = AgCl + NaNO₃."));
    EXPECT_TRUE(text.contains("Dispense substances to <my> beaker & 1 from Pipette."));
    // Longer than the screen: it scrolls, and opens at the newest lines.
    QScrollBar* bar = viewer.MainTxt->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    QTest::mouseClick(viewer.btnShare, Qt::LeftButton);
    EXPECT_TRUE(viewer.SharePane->isVisible());
    // The pane is visible at once but fully transparent; the ticks fade it in. Calling tick() by
    // hand spares the test from waiting.
    EXPECT_EQ(viewer.shareOpacity(), 0);
    for (int i = 0; i < 5; ++i)
        viewer.tick();
    // Each tick adds a tenth. Tenths aren't exact in binary, so the middle value is compared with
    // a tolerance, while the end must be exactly 1.
    EXPECT_NEAR(viewer.shareOpacity(), 0.5, 1e-9);
    for (int i = 0; i < 5; ++i)
        viewer.tick();
    EXPECT_EQ(viewer.shareOpacity(), 1);
    // One tick too many: the opacity stays at its limit.
    viewer.tick();
    EXPECT_EQ(viewer.shareOpacity(), 1);

    QTest::mouseClick(viewer.btnBack, Qt::LeftButton);
    EXPECT_FALSE(viewer.isVisible());
    // Going back closes the share pane too, so the next report doesn't open with it.
    EXPECT_FALSE(viewer.SharePane->isVisible());
}

TEST_F(ReporterFixture, ALongReportOpensOnItsNewestLinesAndTheEarlierOnesComeInAbove)
{
    iLoc::LG = "en";
    QWidget window;
    window.resize(1024, 768);
    iReporter viewer(&window);
    window.show();
    iReport r(store, clock, settings);
    r.load();
    // Rings, colours and equations all through: more than two openings' worth of lines.
    while (r.dlist().size() < 3 * iReporter::kOpeningLines)
        record(r, false);
    // The whole report rendered in one go, in the grey 0x66 that its first tag names. The text the
    // viewer puts together piece by piece is measured against it.
    QTextDocument whole;
    cRichText::Options o;
    o.colour = QColor(0x66, 0x66, 0x66);
    cRichText::setMarkup(whole, r.DoReport(), o);
    const QString all = whole.toPlainText();

    viewer.Report(r);
    EXPECT_FALSE(viewer.complete());
    const QString opening = viewer.MainTxt->toPlainText();
    EXPECT_TRUE(all.endsWith(opening)) << "the newest lines, as in the whole";
    EXPECT_FALSE(opening.startsWith("1. Set lab"));
    QScrollBar* bar = viewer.MainTxt->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());

    // Scrolled to the top again and again: each time the earlier lines come in above the line
    // at the top, which stays where it was, until the whole report shows.
    QTextBrowser& text = *viewer.MainTxt;
    // The limit of ten rounds makes a viewer that never completes fail at the assertion after the
    // loop and not hang.
    for (int step = 0; !viewer.complete() && step < 10; ++step) {
        // One pixel down, so that the top can still be reached; the line in view is measured
        // a pixel lower after, where the view stands for the top.
        bar->setValue(bar->minimum() + 1);
        // The point is in viewport coordinates. Scrolled down by one, pixel 20 shows what pixel 21
        // shows at the top, hence the 21 in the check below.
        const QString top = text.cursorForPosition(QPoint(2, 20)).block().text();
        const int before = text.document()->blockCount();
        // Reaching the minimum is what brings in earlier lines. The scroll value must then grow by
        // their height, or the reader would be thrown to another line.
        bar->setValue(bar->minimum());
        EXPECT_GT(text.document()->blockCount(), before);
        EXPECT_EQ(text.cursorForPosition(QPoint(2, 21)).block().text(), top) << step;
    }
    ASSERT_TRUE(viewer.complete());
    EXPECT_EQ(text.toPlainText(), all);
    // Opened again, it starts over from the newest lines.
    viewer.Report(r);
    // The earlier lines loaded by scrolling are dropped again, so opening costs the same each
    // time.
    EXPECT_EQ(viewer.MainTxt->toPlainText(), opening);
}

/// A window over the bench that counts the presses reaching it.
class Bench : public QWidget {
public:
    int presses = 0;

protected:
    // Qt hands a mouse press that a widget ignores on to its parent. A press counted here while
    // the viewer is open is therefore one that the viewer let through.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST_F(ReporterFixture, PressesOnTheViewerDoNotReachTheLab)
{
    Bench window;
    window.resize(1024, 768);
    iReporter viewer(&window);
    window.show();
    // showReport takes finished markup and a date, so this test needs no iReport.
    viewer.showReport("<font color = '#666666'>1. x\n", "5/3/2013");
    QTest::mouseClick(&viewer, Qt::LeftButton, {}, QPoint(10, 10)); // the dimmed margin
    QTest::mouseClick(&viewer, Qt::LeftButton, {}, QPoint(500, 740)); // the card's edge
    EXPECT_EQ(window.presses, 0);
    viewer.hide();
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 10));
    // The counter does work: with the viewer hidden, a press on the window itself is counted, so
    // the 0 above means something.
    EXPECT_EQ(window.presses, 1);
}

TEST_F(ReporterFixture, ChineseReportUsesTheSimplifiedFace)
{
    iLoc::LG = "zh";
    iReporter viewer;
    iReport r(store, clock, settings);
    r.load();
    record(r, true);
    viewer.Report(r);
    EXPECT_EQ(viewer.title->text(), "实验报告");
    EXPECT_EQ(viewer.btnBack->text(), "返回");
    EXPECT_TRUE(
        viewer.MainTxt->toPlainText().startsWith("1. 设置实验室为 25℃ 纯氧 和 1x 时间速度。"));
    // Looks through the list of families the document asks for, which doesn't depend on the font
    // being installed.
    EXPECT_TRUE(viewer.MainTxt->document()->defaultFont().families().contains("Noto Sans CJK SC"));
}

/// Writes the viewer at 1024 × 768 in both languages to the snapshot folder.
TEST_F(ReporterFixture, Snapshot)
{
    // Writing pictures is opt-in: an unset or empty variable skips the test.
    const QString dir = qEnvironmentVariable("KOLBRIN_SNAPSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "KOLBRIN_SNAPSHOT_DIR not set";
    QDir().mkpath(dir);
    for (const char* lg : { "en", "zh" }) {
        iLoc::LG = lg;
        // A store for each language. With a shared one the Chinese pass would load the English
        // report recorded just before it.
        TestStore s;
        iReport r(s, clock, settings);
        r.load();
        record(r, iLoc::LG == "zh");
        QWidget window;
        window.resize(1024, 768);
        QPalette bench;
        // A plain colour in place of the bench, so that the pictures show how the viewer dims what
        // lies behind it.
        bench.setColor(QPalette::Window, QColor(0x8f, 0xa3, 0xa8));
        window.setPalette(bench);
        window.setAutoFillBackground(true);
        iReporter viewer(&window);
        window.show();
        viewer.Report(r);
        // As it opens, at the newest lines; then at the top, where the report starts.
        QApplication::processEvents();
        // Taken before scrolling, while the view still stands at the newest lines; events are
        // processed first so that pending layout and painting are done.
        EXPECT_TRUE(window.grab().save(dir + "/report_end_" + lg + ".png"));
        viewer.MainTxt->verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(dir + "/report_" + lg + ".png"));
        QTest::mouseClick(viewer.btnShare, Qt::LeftButton);
        // Ten ticks of a tenth bring the pane to full opacity.
        for (int i = 0; i < 10; ++i)
            viewer.tick();
        QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(dir + "/report_share_" + lg + ".png"));
    }
}

} // namespace
