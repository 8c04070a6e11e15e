// First experiments by hand, end to end through real touch events: glassware out of the
// drawer, water, salt and silver nitrate from the shelf by the dial, a precipitate, the report,
// a pour and a reset. Each scenario writes its last frame to $KOLBRIN_SNAPSHOT_DIR.

#include "PanelFixture.h"

#include "chemdb/ui/iFml.h"
#include "core/cMatter.h"

namespace {

double massOf(iDevice* v, const std::string& id, int state = 0)
{
    double m = 0;
    for (const auto& p : v->group()->cStack)
        if (p->cLife && p->cName == id && (state == 0 || p->cState == state))
            m += p->cMass;
    return m;
}

TEST_F(PanelFixture, SaltWaterAndSilverNitrateGiveAWhitePrecipitate)
{
    openDrawer(2);
    snapshot(QStringLiteral("panel_equipment_open"));
    auto* beaker = qobject_cast<iDevice*>(pullOut("btnBeaker", { 360, 600 }));
    ASSERT_NE(beaker, nullptr);
    pressDesk();
    ASSERT_EQ(pan().iPhase, 1);

    openDrawer(3);
    shelfTab("go3");
    snapshot(QStringLiteral("panel_shelf_liquids"));
    // The top of the dial: 100 mL of water.
    ASSERT_TRUE(carry("H2O", beaker, 100));
    EXPECT_TRUE(pan().Ams->isVisible());
    EXPECT_EQ(pan().Ams->txtAmount, QStringLiteral("100"));
    EXPECT_EQ(pan().Ams->txtAmount1, QStringLiteral("mL"));
    snapshot(QStringLiteral("panel_dial_water"));
    touchRelease(1, dialValue(beaker, 100));
    tick(20);
    EXPECT_NEAR(massOf(beaker, "H2O", 2), 100, 1e-6);
    const iReportQuery* add = lastAction(ActionType::ADDSUB);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->a.text(), "100ml");
    EXPECT_EQ(add->d.text(), "Beaker(250mL)1");

    shelfTab("go2");
    // 10 g of sodium chloride, which dissolves in the water.
    ASSERT_TRUE(addByDial("NaCl", beaker, 10));
    EXPECT_NEAR(massOf(beaker, "NaCl"), 10, 1e-6);
    EXPECT_NEAR(massOf(beaker, "NaCl", 4), 10, 1e-6);
    EXPECT_EQ(lastAction(ActionType::ADDSUB)->a.text(), "10g");

    ASSERT_TRUE(addByDial("AgNO3", beaker, 12));
    tick(60);
    EXPECT_GT(massOf(beaker, "AgCl", 1), 0.1);
    EXPECT_LT(massOf(beaker, "AgNO3"), 12);
    // The reaction reached the formula panel, which wrote the report line with its equation.
    EXPECT_EQ(lab().iFmlBox, "AgNO3_NaCl");
    EXPECT_EQ(lab().iFmls->iFmlN, 1);
    const iReportQuery* rx = lastAction(ActionType::REACTION);
    ASSERT_NE(rx, nullptr);
    EXPECT_NE(rx->a.text().find("AgCl"), std::string::npos) << rx->a.text();
    pressDesk();
    tick(30);
    snapshot(QStringLiteral("panel_precipitate"));

    // A second beaker, and the first poured into it.
    openDrawer(2);
    auto* second = qobject_cast<iDevice*>(pullOut("btnBeaker", { 700, 640 }));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->iBase::iUID, "Beaker(250mL)2");
    pressDesk();
    const QPointF grip = beaker->touchArea()->sceneBoundingRect().center();
    const QPointF over = grip + (second->iHitObj2()->sceneBoundingRect().center() - beaker->pos());
    drag(grip, over, 10, false, 1, false);
    tick(8);
    touchRelease(1, over);
    tick(10);
    EXPECT_TRUE(beaker->iPouring);
    snapshot(QStringLiteral("panel_pour"));

    // Reset: every apparatus goes, the names count from 1 again, a new report starts.
    const QPointF r = pan().pRefresh->sceneBoundingRect().center();
    drag(r, r, 1);
    const QPointF ok = pan().btnReset->sceneBoundingRect().center();
    drag(ok, ok, 1);
    tick(30);
    EXPECT_EQ(lab().liveCount(), 0);
    EXPECT_EQ(countAction(ActionType::ADDSUB), 0);
    // The formula panel is emptied with the bench.
    EXPECT_EQ(lab().iFmls->iFmlN, 0);
    snapshot(QStringLiteral("panel_reset"));
}

} // namespace
