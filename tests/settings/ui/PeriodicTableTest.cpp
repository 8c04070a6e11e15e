// The periodic table view as a student uses it: opened from the settings screen, an element
// tapped, its data and the shelf's chemicals that hold it, the table's weights as the linter's,
// back to the lab.

#include "SettingsFixture.h"

#include "app/AppMain.h"
#include "chemdb/cDb.h"
#include "chemdb/cElements.h"
#include "settings/iLoc.h"
#include "settings/ui/SettingsArt.h"
#include "settings/ui/iPT.h"
#include "tools/chemlint/AtomicWeights.h"

#include <gtest/gtest.h>

namespace {

class PeriodicTableTest : public SettingsFixture {
protected:
    iPT& openTable()
    {
        movSetting& s = openSettings();
        tap(s.entryButtons["btnShare"]);
        return *app->myPT;
    }
    void tapElement(std::string_view symbol)
    {
        const QPointF c
            = app->myPT->mapToScene(iPT::cellRect(*cElements::bySymbol(symbol)).center());
        drag(c, c, 1);
        tick(2);
    }
};

} // namespace

TEST_F(PeriodicTableTest, TappingAnElementShowsItsDataAndTheShelfsChemicals)
{
    // A small shelf: salt and potassium chloride on it, lye in the tables but not offered.
    const struct {
        const char* id;
        const char* name;
        double access;
    } shelf[] = { { "NaCl", "Sodium chloride", 1 }, { "KCl", "Potassium chloride", 1 },
        { "NaOH", "Sodium hydroxide", 0 } };
    for (const auto& c : shelf) {
        cChem& chem = app->myDb->SDb[c.id];
        chem.nm = chem.htmlnm = c.id;
        chem.aname = c.name;
        chem.access = c.access;
    }
    iPT& pt = openTable();
    ASSERT_TRUE(pt.isVisible());
    EXPECT_EQ(pt.chosen(), 0);
    snapshot(QStringLiteral("periodic-table"));
    tapElement("Na");
    EXPECT_EQ(pt.chosen(), 11);
    EXPECT_TRUE(pt.pInfo->text().contains(QStringLiteral("Sodium")));
    EXPECT_TRUE(pt.pInfo->text().contains(QStringLiteral("22.99")));
    EXPECT_TRUE(pt.pShelf->text().contains(QStringLiteral("NaCl")))
        << pt.pShelf->text().toStdString();
    EXPECT_FALSE(pt.pShelf->text().contains(QStringLiteral("KCl")));
    EXPECT_FALSE(pt.pShelf->text().contains(QStringLiteral("NaOH"))) << "not on the shelf";
    snapshot(QStringLiteral("periodic-table-sodium"));
    // An element no shelf chemical holds says so; the back button returns to the lab.
    tapElement("Og");
    EXPECT_EQ(pt.chosen(), 118);
    EXPECT_TRUE(pt.pShelf->text().contains(QStringLiteral("No chemical")));
    tap(pt.btnBack);
    EXPECT_FALSE(pt.isVisible());
}

TEST_F(PeriodicTableTest, ChineseNamesAndTheLintersWeightsInEveryCell)
{
    iLoc::LG = "zh";
    iPT& pt = openTable();
    tapElement("Fe");
    EXPECT_TRUE(pt.pInfo->text().contains(QStringLiteral("铁")));
    EXPECT_TRUE(pt.pInfo->text().contains(QStringLiteral("原子序数: 26")));
    snapshot(QStringLiteral("periodic-table-zh"));
    iLoc::LG = "en";
    for (const cElement& e : cElements::all()) {
        EXPECT_EQ(iPT::elementAt(iPT::cellRect(e).center()), e.z) << e.symbol;
        QString w = iPT::weightText(e);
        if (!e.stable) {
            EXPECT_TRUE(w.startsWith('[') && w.endsWith(']')) << e.symbol;
            w = w.mid(1, w.size() - 2);
        }
        EXPECT_NEAR(w.toDouble(), *AtomicWeights::of(e.symbol), 5e-4) << e.symbol;
    }
    EXPECT_EQ(iPT::elementAt(QPointF(300, 120)), 0) << "the gap above the transition metals";
}
