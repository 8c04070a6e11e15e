// Gas and drop experiments of a school lab by hand, on the shipped tables, through real touch
// events: flasks out of the tray, chemicals from the shelf by the dial, a tube from the tray to a
// second vessel; the dropper worked by its tool's calls and finger. Each scenario writes its
// frames to $KOLBRIN_SNAPSHOT_DIR.

#include "TubeFixture.h"

#include "apparatus/iDropper.h"
#include "core/cGroup.h"
#include "core/cMatter.h"

#include <QLineEdit>

namespace {

class GasLab : public ::testing::Test, public TubeHarness {
protected:
    GasLab()
        : TubeHarness(PanelHarness::Shipped {})
    {
    }
    void SetUp() override
    {
        if (app->myDb->loadedTables() != 4)
            GTEST_SKIP() << "the shipped tables are not there";
    }

    /// A vessel pulled out of the tray and set down at `at`, the drawer closed again.
    iDevice* pull(const std::string& button, QPointF at)
    {
        openDrawer(2);
        auto* v = qobject_cast<iDevice*>(pullOut(button, at));
        pressDesk();
        return v;
    }
    /// A chemical found by the shelf's search and dialled into the vessel.
    bool add(const char* search, const std::string& key, iDevice* v, double value)
    {
        openDrawer(3);
        shelfTab("goSearch");
        QLineEdit* f = shelf().myTextField;
        f->clear();
        QTest::keyClicks(f, QString::fromLatin1(search));
        tick(2);
        const bool done = itemOf(key) && addByDial(key, v, value);
        pressDesk();
        return done;
    }
    static double massOf(iDevice* v, const std::string& id, int state = 0)
    {
        double m = 0;
        for (const auto& p : v->group()->cStack)
            if (p->cLife && p->cName == id && (state == 0 || p->cState == state))
                m += p->cMass;
        return m;
    }
};

TEST_F(GasLab, HydrogenFromZincAndAcidCollectsInTheSecondFlask)
{
    iDevice* a = pull("btnFlask", { 330, 650 });
    iDevice* b = pull("btnFlask", { 690, 650 });
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(add("WATER", "H2O", a, 20));
    ASSERT_TRUE(add("ZINC", "Zn", a, 5));
    iTube* t = trayTube(a);
    ASSERT_NE(t, nullptr);
    snapshot(QStringLiteral("tube_waiting"));
    // Take the free end by its hint and carry it over the second flask.
    const QPointF from = t->freeEnd() + QPointF(0, iTube::kReach);
    touchPress(2, from);
    tick();
    const QPointF to = bodyOf(b);
    for (int i = 1; i <= 5; ++i) {
        touchMove(2, from + (to - from) * (i / 8.0));
        tick();
    }
    snapshot(QStringLiteral("tube_dragging"));
    touchMove(2, to);
    tick();
    touchRelease(2, to);
    tick();
    ASSERT_TRUE(t->complete());
    EXPECT_EQ(countAction(ActionType::LINKTUBE), 1);
    EXPECT_EQ(lastAction(ActionType::LINKTUBE)->a.text(), a->iBase::iUID);
    EXPECT_EQ(lastAction(ActionType::LINKTUBE)->b.text(), b->iBase::iUID);
    // The acid last, with the tube in: 20 mL of the shelf's concentrated acid (8.5 g of hydrogen
    // chloride) into the water.
    ASSERT_TRUE(add("HYDROCHLORIC", "HCl", a, 20));
    tick(600);
    EXPECT_GT(massOf(b, "H2", 3), 0.004) << "no hydrogen in the second flask";
    EXPECT_TRUE(consistent());
    snapshot(QStringLiteral("tube_hydrogen"));
}

TEST_F(GasLab, CarbonDioxideTurnsTheLimewaterMilky)
{
    iDevice* a = pull("btnCF", { 330, 650 });
    iDevice* b = pull("btnBeaker", { 700, 660 });
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(add("WATER", "H2O", b, 100));
    ASSERT_TRUE(add("CALCIUM HYDROX", "CaOH2", b, 0.1));
    tick(30);
    ASSERT_GT(massOf(b, "CaOH2", 4), 0.09) << "the limewater is not clear";
    ASSERT_TRUE(add("WATER", "H2O", a, 20));
    ASSERT_TRUE(add("CALCIUM CARB", "CaCO3", a, 10));
    iTube* t = trayTube(a);
    ASSERT_NE(t, nullptr);
    dragFreeEnd(t, bodyOf(b));
    ASSERT_TRUE(t->complete());
    // The acid last, with the tube already in: the gas has nowhere to go but the limewater,
    // which turns milky within seconds (0.1 g of calcium hydroxide gives 0.135 g of chalk).
    ASSERT_TRUE(add("HYDROCHLORIC", "HCl", a, 20));
    tick(240);
    EXPECT_GT(massOf(b, "CaCO3", 1), 0.1) << "the limewater is not milky";
    EXPECT_LT(massOf(b, "CaOH2", 4), 0.03);
    tick(660);
    snapshot(QStringLiteral("tube_limewater"));
}

TEST_F(GasLab, TheDropperMovesIndicatorIntoTheAcid)
{
    iDevice* a = pull("btnBeaker", { 300, 660 });
    iDevice* b = pull("btnBeaker", { 680, 660 });
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(add("WATER", "H2O", a, 100));
    ASSERT_TRUE(add("LITMUS", "Litmus", a, 5));
    ASSERT_TRUE(add("WATER", "H2O", b, 100));
    ASSERT_TRUE(add("HYDROCHLORIC", "HCl", b, 10));
    tick(30);
    auto* d = qobject_cast<iDropper*>(pan().iDr.data());
    ASSERT_NE(d, nullptr);
    // The tool's calls: parked over a vessel, the tool's finger squeezes; carried on full.
    touchPress(5, { 150, 740 });
    tick();
    d->setVisible(true);
    d->setPos(a->x() + 40, a->y() - 150);
    d->iStart(a, 5);
    for (double dy : { 20.0, -10.0, -40.0 }) {
        touchMove(5, { 150, d->scenePos().y() + dy });
        tick();
    }
    EXPECT_EQ(d->iAction->currentFrame(), 9);
    snapshot(QStringLiteral("dropper_squeezed"));
    touchMove(5, { 150, d->scenePos().y() - 80 });
    tick(6);
    ASSERT_TRUE(d->isSucked);
    EXPECT_GT(d->device()->cMt->cGetTotalLVol(), 4);
    snapshot(QStringLiteral("dropper_full"));
    d->iStop();
    d->setPos(b->x() + 40, b->y() - 150);
    d->iAction->gotoAndStop(iDropper::kHolding);
    d->iStart(b, 5);
    for (double dy : { -40.0, 0.0, 30.0, 50.0 }) {
        touchMove(5, { 150, d->scenePos().y() + dy });
        tick();
    }
    EXPECT_FALSE(d->isSucked);
    EXPECT_EQ(countAction(ActionType::SUCK), 1);
    EXPECT_EQ(countAction(ActionType::LEAK), 1);
    EXPECT_EQ(sound.count("mDrip"), 1);
    tick(60);
    // The litmus turned red in the acid.
    double litmus = 0;
    for (const auto& p : b->group()->cStack)
        if (p->cLife && p->cName.rfind("Litmus", 0) == 0)
            litmus += p->cMass;
    EXPECT_GT(litmus, 0.05);
    EXPECT_GT(massOf(b, "LitmusR"), 0);
    snapshot(QStringLiteral("dropper_litmus"));
}

} // namespace
