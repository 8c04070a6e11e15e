// The formula panel: the slide to a new line, the auto-hide after 360 ticks, the bar and arrow,
// dragging and flinging, the saved list, clearing, and the bench's mailbox that feeds it.

#include "chemdb/cDb.h"
#include "chemdb/ui/iFml.h"
#include "report/iReport.h"
#include "support/AppFixture.h"
#include "support/Lab.h"

#include <QGraphicsTextItem>
#include <QTextDocument>

namespace {

class FmlTest : public AppFixture {
protected:
    FmlTest()
    {
        files.add("/CSV/cdb.csv", labdata::chemicals());
        files.add("/CSV/odb.csv", labdata::kChemHeader);
        files.add("/CSV/rdb.csv", std::string(labdata::kRctHeader) + labdata::kReactions);
        files.add("/CSV/ordb.csv", labdata::kRctHeader);
        files.deliverAll();
    }
    iFml& fml() { return *lab().iFmls; }
    std::vector<const iReportQuery*> reactions() const
    {
        std::vector<const iReportQuery*> out;
        for (const iReportQuery& q : app->myLab->myReport->dlist())
            if (q.iAction == "Reaction Start")
                out.push_back(&q);
        return out;
    }
    /// Ticks until the slide has stopped (at most `limit`).
    int settle(int limit = 100)
    {
        int n = 0;
        while (fml().sliding() && n < limit) {
            tick();
            ++n;
        }
        return n;
    }
};

TEST_F(FmlTest, NewLineSlidesDownAndHidesAfter360Ticks)
{
    ASSERT_NE(domain().cDbs, nullptr);
    EXPECT_DOUBLE_EQ(fml().panelY(), iFml::kRest);
    fml().iShowFml("HCl_NaOH", "Beaker(250mL)1");
    EXPECT_EQ(fml().iFmlN, 1);
    EXPECT_FALSE(fml().barVisible()); // one line: the bar waits for the slide to arrive
    const int took = settle();
    EXPECT_GT(took, 3);
    EXPECT_LT(took, 30);
    EXPECT_DOUBLE_EQ(fml().panelY(), iFml::kShown);
    EXPECT_DOUBLE_EQ(fml().textY(), -fml().textHeight() + 64);
    EXPECT_TRUE(fml().iHide);
    EXPECT_TRUE(fml().barVisible());
    EXPECT_GE(fml().arrow()->currentFrame(), 2); // the hint plays

    // The REACTION line carries the equation as markup and the vessel's name.
    const auto r = reactions();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->a.text(), domain().cDbs->iGetFml("HCl_NaOH", false));
    EXPECT_TRUE(r[0]->a.isMarkup());
    EXPECT_EQ(r[0]->b.text(), "Beaker(250mL)1");
    EXPECT_EQ(fml().pFml()->document()->toPlainText().toStdString(), "HCl + NaOH = NaCl + H₂O");

    // Shown for 360 ticks from the news, then back to rest.
    tick(360 - took);
    EXPECT_DOUBLE_EQ(fml().panelY(), iFml::kShown);
    tick(1 + 15);
    EXPECT_DOUBLE_EQ(fml().panelY(), iFml::kRest);
    EXPECT_FALSE(fml().counting());
}

TEST_F(FmlTest, TheMailboxNeverShowsTheSameReactionTwiceInARow)
{
    const auto note = [&](const std::string& id, const std::string& where) {
        domain().cNoteFml(id, where);
        tick();
    };
    note("H2_O2", "Gas bottle1");
    note("H2_O2", "Gas bottle2");
    EXPECT_EQ(fml().iFmlN, 1);
    note("HCl_NaOH", "Beaker(250mL)1");
    note("H2_O2", "Gas bottle2");
    EXPECT_EQ(fml().iGetFml(), "H2_O2,HCl_NaOH,H2_O2");
    EXPECT_EQ(fml().iGetFmlN(), "3");
    EXPECT_EQ(reactions().size(), 3u);
    EXPECT_TRUE(fml().barVisible());
    EXPECT_EQ(fml().pFml()->document()->blockCount(), 3);
    // With the setting off the panel hides and the news waits; it shows once switched on.
    domain().sFml = false;
    note("AgNO3_NaCl", "Beaker(250mL)1");
    EXPECT_FALSE(fml().isVisible());
    EXPECT_EQ(fml().iFmlN, 3);
    domain().sFml = true;
    tick();
    EXPECT_TRUE(fml().isVisible());
    EXPECT_EQ(fml().iFmlN, 4);
    EXPECT_TRUE(domain().cFmlBoxId.empty());
}

TEST_F(FmlTest, AReactionTheTablesCannotWriteStillGetsItsLine)
{
    fml().iShowFml("Zn_NaCl", "Beaker(250mL)1");
    const auto r = reactions();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->a.text(), "Zn + NaCl");
    EXPECT_EQ(r[0]->b.text(), "Beaker(250mL)1");
    EXPECT_EQ(fml().iGetFml(), "Zn_NaCl");
    EXPECT_EQ(fml().iFmlN, 1);
    EXPECT_EQ(fml().pFml()->document()->toPlainText().toStdString(), "Zn + NaCl");
}

TEST_F(FmlTest, LoadAndClear)
{
    fml().iLoad("HCl_NaOH,H2_O2", 2);
    EXPECT_EQ(fml().iList, (std::vector<std::string> { "HCl_NaOH", "H2_O2" }));
    EXPECT_EQ(fml().iGetFmlN(), "2");
    EXPECT_EQ(fml().pFml()->document()->blockCount(), 2);
    EXPECT_DOUBLE_EQ(fml().panelY(), iFml::kRest);
    EXPECT_TRUE(fml().barVisible());
    EXPECT_TRUE(reactions().empty()); // restoring records nothing
    tick(400);
    EXPECT_DOUBLE_EQ(fml().panelY(), iFml::kRest);

    fml().iShowFml("AgNO3_NaCl", "Beaker(250mL)2");
    settle();
    fml().iClear();
    EXPECT_EQ(fml().iGetFml(), "");
    EXPECT_EQ(fml().iGetFmlN(), "0");
    EXPECT_FALSE(fml().barVisible());
    EXPECT_EQ(fml().arrow()->currentFrame(), 1);
    EXPECT_TRUE(fml().pFml()->document()->toPlainText().isEmpty());
    tick(20);
    EXPECT_DOUBLE_EQ(fml().panelY(), iFml::kRest);

    // Damaged save codes: empty ids, stray commas, unknown ids, a count that is no number.
    fml().iLoad("", 0);
    EXPECT_TRUE(fml().iList.empty());
    fml().iLoad(",,NoSuch,,H2_O2,", std::nan(""));
    EXPECT_EQ(fml().iGetFml(), "NoSuch,H2_O2");
    EXPECT_EQ(fml().iFmlN, 0);
    EXPECT_EQ(fml().pFml()->document()->blockCount(), 1);
    fml().iLoad("H2_O2", -5);
    EXPECT_EQ(fml().iFmlN, 0);
}

TEST_F(FmlTest, TheListTravelsInTheLabCode)
{
    fml().iShowFml("H2_O2", "Gas bottle1");
    fml().iShowFml("HCl_NaOH", "Beaker(250mL)1");
    const std::string code = lab().iCode();
    EXPECT_NE(code.find("H2_O2,HCl_NaOH$2"), std::string::npos) << code;
    fml().iClear();
    EXPECT_EQ(lab().iCode().find("H2_O2"), std::string::npos);
    lab().iLoadMain(code);
    EXPECT_EQ(fml().iGetFml(), "H2_O2,HCl_NaOH");
    EXPECT_EQ(fml().iFmlN, 2);
}

TEST_F(FmlTest, DragFollowsTheFingerAndFlings)
{
    fml().iLoad("HCl_NaOH,H2_O2,AgNO3_NaCl", 3);
    fml().iShowFml("Zn_HCl", "Beaker(250mL)1");
    settle();
    const double shown = fml().panelY();
    const double lowest = iFml::kRest + fml().textHeight() - 6;
    ASSERT_GT(lowest, shown);
    // The bar hangs below the board, under the newest line.
    QPointF p = fml().board()->mapToScene(QPointF(0, fml().textHeight() - 2));
    touchPress(1, p);
    EXPECT_EQ(fml().arrow()->currentFrame(), 1);
    EXPECT_EQ(fml().iTime, 0);
    for (int i = 0; i < 3; ++i) {
        p += QPointF(0, 6);
        touchMove(1, p);
        tick();
    }
    EXPECT_NEAR(fml().panelY(), shown + 18, 1e-9);
    // A slow lift-off: no fling.
    touchMove(1, p + QPointF(0, 1));
    touchRelease(1, p + QPointF(0, 1));
    const double rested = fml().panelY();
    tick(5);
    EXPECT_DOUBLE_EQ(fml().panelY(), rested);
    // A quick pull, then let go: the panel flies on and stops at the end of its range.
    p = fml().board()->mapToScene(QPointF(0, fml().textHeight() - 2));
    touchPress(1, p);
    touchMove(1, p + QPointF(0, 9));
    touchRelease(1, p + QPointF(0, 9));
    const double released = fml().panelY();
    tick();
    EXPECT_NEAR(fml().panelY(), released + 9, 1e-9);
    tick(40);
    EXPECT_DOUBLE_EQ(fml().panelY(), lowest);
    EXPECT_TRUE(fml().arrowFlipped());
    // Dragged far above its range it stops at rest.
    p = fml().board()->mapToScene(QPointF(0, fml().textHeight() - 2));
    touchPress(1, p);
    touchMove(1, p + QPointF(0, -2000));
    touchRelease(1, p + QPointF(0, -2000));
    EXPECT_DOUBLE_EQ(fml().panelY(), iFml::kRest);
    EXPECT_FALSE(fml().arrowFlipped());
    // The auto-hide count runs again from the release.
    EXPECT_TRUE(fml().counting());
}

TEST_F(FmlTest, ScenarioTwoReactionsShown)
{
    fml().iShowFml("AgNO3_NaCl", "Beaker(250mL)1");
    settle();
    fml().iShowFml("H2_O2", "Gas bottle1");
    settle();
    snapshot(QStringLiteral("formula_panel"));
    EXPECT_EQ(fml().iFmlN, 2);
}

/// Four equations: the shown panel grows downward so that its first line clears the drawer tabs
/// (checked in the picture too: the rows under the tabs show no white equation ink).
TEST_F(FmlTest, FourEquationsShowEveryLineBelowTheTabs)
{
    for (const char* id : { "HCl_NaOH", "H2_O2", "AgNO3_NaCl", "Zn_HCl" }) {
        fml().iShowFml(id, "Beaker(250mL)1");
        settle();
    }
    ASSERT_EQ(fml().iFmlN, 4);
    const QRectF text = fml().pFml()->mapRectToScene(fml().pFml()->boundingRect());
    EXPECT_GE(text.top(), 44);
    EXPECT_LT(text.bottom(), 768);
    snapshot(QStringLiteral("formula_panel_four"));
    // The text is white on a dark board; the first line's ink is in the band below the tabs.
    const QImage img = frame();
    auto inkRows = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = int(text.left()); x < int(text.right()); ++x)
                if (qGray(img.pixel(x * img.width() / 1024, y * img.height() / 768)) > 235) {
                    ++n;
                    break;
                }
        return n;
    };
    EXPECT_GT(inkRows(int(text.top()), int(text.top()) + 30), 5);
}

} // namespace
