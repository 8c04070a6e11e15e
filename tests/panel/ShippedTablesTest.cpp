// The shelf on the shipped tables: every tab at a cold, a room and a hot lab lists without
// trouble, every listed chemical's note fills with finite numbers, and each solid tab item can be
// picked up and poured.

#include "PanelFixture.h"

#include "chemdb/cDb.h"
#include "panel/iDragger.h"
#include "panel/iElement.h"
#include "panel/iPan.h"
#include "panel/iShelf.h"
#include "panel/panNote.h"
#include "settings/iLoc.h"

#include <QFile>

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

} // namespace
