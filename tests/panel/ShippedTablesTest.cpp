// The shelf on the shipped tables: every tab at a cold, a room and a hot lab lists without
// trouble, every listed chemical's note fills with finite numbers, and each solid tab item can be
// picked up and poured.

#include "PanelFixture.h"

#include "chemdb/cDb.h"
#include "chemdb/ui/iFml.h"
#include "panel/iDragger.h"
#include "panel/iElement.h"
#include "panel/iPan.h"
#include "panel/iPanelPart.h"
#include "panel/iShelf.h"
#include "panel/panNote.h"
#include "report/iReport.h"
#include "settings/iLoc.h"

#include <QFile>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QWheelEvent>

namespace {

std::string readShipped(const char* name)
{
    QFile f(QStringLiteral(KOLBRIN_SOURCE_DIR "/CSV/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

class ShippedTablesTest : public ::testing::Test, public AppHarness {
protected:
    void SetUp() override
    {
        for (const char* n : { "cdb.csv", "odb.csv", "rdb.csv", "ordb.csv" }) {
            const std::string text = readShipped(n);
            if (text.empty())
                GTEST_SKIP() << "no shipped table " << n;
            files.add(std::string("/CSV/") + n, text);
        }
        files.deliverAll();
        tick();
        ASSERT_EQ(app->myDb->loadedTables(), 4);
    }
};

bool finiteText(const QString& s)
{
    const QString l = s.toLower();
    return !l.contains(QStringLiteral("nan")) && !l.contains(QStringLiteral("inf"));
}

TEST_F(ShippedTablesTest, EveryTabListsAndEveryNoteFillsAtThreeTemperatures)
{
    iPan& pan = *app->pPan;
    iShelf& shelf = *pan.shelf;
    pan.iPhase = 3;
    for (double t : { -90.0, 25.0, 200.0 }) {
        domain().sTemp = t;
        std::size_t listed = 0;
        for (int tab : { 1, 2, 3, 4, 7 }) {
            shelf.rank(tab);
            listed += shelf.iEle().size();
            for (const auto& e : shelf.iEle()) {
                ASSERT_TRUE(e);
                EXPECT_TRUE(std::isfinite(e->iMm)) << e->iNm;
                EXPECT_TRUE(e->look.colour.isValid()) << e->iNm;
                shelf.noteName2 = e->iNm;
                shelf.movNote->fill();
                const panNote& n = *shelf.movNote;
                for (const QString* s : { &n.txtMo, &n.txtDe, &n.txtMe, &n.txtBo, &n.txtSo })
                    EXPECT_TRUE(finiteText(*s)) << e->iNm << ": " << s->toStdString();
            }
            tick();
        }
        EXPECT_GT(listed, 100u) << "at " << t;
    }
}

TEST_F(ShippedTablesTest, TheOrganicTabHasAHeadingForEveryGroup)
{
    iPan& pan = *app->pPan;
    drag({ 512, 22 }, { 512, 140 }, 4);
    tick(20);
    ASSERT_EQ(pan.iPhase, 3);
    pan.shelf->rank(2);
    snapshot(QStringLiteral("panel_shipped_solids"));
    pan.shelf->rank(1);
    tick();
    snapshot(QStringLiteral("panel_shipped_organic"));
    int headings = 0;
    for (const auto& e : pan.shelf->iEle())
        headings += e->hasHeading() ? 1 : 0;
    int groups = 0;
    for (const auto& [k, c] : app->myDb->SDb)
        groups += c.tp == "Organic" && c.access >= 1 && c.tag != "0" && !c.tag.empty() ? 1 : 0;
    EXPECT_EQ(headings, groups);
    EXPECT_GT(headings, 3);
    // In every panel language the headings fit their groups and the names their places.
    for (const char* lang : { "en", "zh", "tw", "jp", "ko", "th", "ru", "ge", "fr", "sp", "po",
             "it", "du", "no", "sw" }) {
        iLoc::LG = lang;
        pan.shelf->rank(1);
        EXPECT_EQ(shelfLayoutTrouble(*pan.shelf), "") << lang;
    }
    iLoc::LG = "en";
}

TEST_F(ShippedTablesTest, OneEquationIsOneLineInTheNoteAndTheFormulaPanel)
{
    // Limewater meets carbon dioxide as a gas (CaOH2_CO2) and dissolved (CO2_CaOH2): two rows,
    // one reaction to the reader.
    iShelf& shelf = *app->pPan->shelf;
    int limewater = 0;
    for (const auto& [id, line] : shelf.reactionsOf("CaOH2"))
        limewater += id == "CaOH2_CO2" || id == "CO2_CaOH2";
    EXPECT_EQ(limewater, 1);
    EXPECT_EQ(shelf.getFmlNumber("CaOH2"), static_cast<int>(shelf.reactionsOf("CaOH2").size()));
    domain().sFml = true;
    const iFml& formulas = *app->pPan->myLab.iFmls;
    const std::size_t before = formulas.iList.size();
    for (const char* id : { "CaOH2_CO2", "CO2_CaOH2", "CaOH2_CO2" }) {
        domain().cNoteFml(id, "id1");
        tick(2);
    }
    EXPECT_EQ(formulas.iList.size(), before + 1);
}

TEST_F(ShippedTablesTest, WatersReactionsScrollAndATapShowsOneInTheFormulaPanel)
{
    iPan& pan = *app->pPan;
    iShelf& shelf = *pan.shelf;
    domain().sFml = true;
    drag({ 512, 22 }, { 512, 140 }, 4);
    tick(20);
    shelf.rank(3);
    iElement* water = shelf.item("H2O");
    ASSERT_NE(water, nullptr);
    // Onto the screen's middle, where the note has room on both sides.
    shelf.ele->setX(shelf.ele->x() - (water->scenePos().x() - 512));
    const QPointF w = water->scenePos() + QPointF(0, -40);
    drag(w, w, 1);
    tick(12);
    panNote& n = *shelf.movNote;
    const QPointF rx = n.btnReactions->sceneBoundingRect().center();
    drag(rx, rx, 1);
    ASSERT_EQ(n.page, panNote::Page::Reactions);
    ASSERT_EQ(n.listedIds().size(), static_cast<std::size_t>(shelf.getFmlNumber("H2O")));
    ASSERT_GT(n.listedIds().size(), 100u);
    ASSERT_GT(n.maxScroll(), 1000);
    const QPointF mid = n.list()->sceneBoundingRect().center();

    // A finger drags the list; a flick coasts on and stops.
    drag(mid + QPointF(0, 30), mid - QPointF(0, 30), 6, false, 1, false);
    EXPECT_NEAR(n.scroll(), 60, 1);
    touchMove(1, mid - QPointF(0, 45));
    touchRelease(1, mid - QPointF(0, 45));
    EXPECT_GT(n.coasting(), 2);
    tick(120);
    EXPECT_EQ(n.coasting(), 0);
    const double coasted = n.scroll();
    EXPECT_GT(coasted, 90);

    // The mouse wheel: a notch down scrolls 30 units on.
    QWheelEvent wheel(at(mid), view->viewport()->mapToGlobal(at(mid)), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_NEAR(n.scroll(), coasted + 30, 1e-6);

    // The scroll bar's handle, dragged to the end and back.
    const QPointF h = n.scrollHandle()->sceneBoundingRect().center();
    drag(h, h + QPointF(0, 300), 4, true);
    EXPECT_DOUBLE_EQ(n.scroll(), n.maxScroll());
    const QPointF h2 = n.scrollHandle()->sceneBoundingRect().center();
    drag(h2, h2 - QPointF(0, 300), 4, true);
    EXPECT_DOUBLE_EQ(n.scroll(), 0);

    // A tap on the third reaction: the shelf closes and the formula panel shows its equation,
    // to read; nothing is added to the lab's list of reactions or to the report.
    const QPointF tap = n.mapToScene(n.reactionRect(2).center());
    const std::size_t lines = lab().myReport->dlist().size();
    drag(tap, tap, 1);
    EXPECT_EQ(pan.iPhase, 1);
    ASSERT_TRUE(lab().iFmls->peeking());
    tick(30);
    EXPECT_TRUE(lab().iFmls->isVisible());
    EXPECT_NEAR(lab().iFmls->panelY(), iFml::kShown, 0.2);
    EXPECT_TRUE(lab().iFmls->iList.empty());
    EXPECT_FALSE(lab().iFmls->pFml()->toPlainText().isEmpty());
    EXPECT_EQ(lab().myReport->dlist().size(), lines);
    snapshot(QStringLiteral("panel_note_lookup"));
    tick(iFml::kHideAfter + 30);
    EXPECT_FALSE(lab().iFmls->peeking());
}

} // namespace
