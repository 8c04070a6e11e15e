// Boiling water as a student does it, by touch: a stand, a Bunsen burner and a 250 mL round flask
// out of the drawer, water from the shelf, the flask clamped over the burner, the burner lit, the
// water brought to the boil, and the ring raised to heat more gently. Each step writes a snapshot
// to $KOLBRIN_SNAPSHOT_DIR.

#include "HeatFixture.h"

namespace {

TEST_F(HeatFixture, BoilingWaterInARoundFlaskOverABunsenBurner)
{
    openDrawer(2);
    auto* s = qobject_cast<iStructure*>(pullOut("btnSs", { 380, 660 }));
    ASSERT_NE(s, nullptr);
    auto* b = qobject_cast<iHeater*>(pullOut("btnAb", s->pos() + QPointF(5, 12)));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->iLink, s) << "set down on the stand's base";
    auto* flask = qobject_cast<iDevice*>(pullOut("btnFlask", { 720, 690 }));
    ASSERT_NE(flask, nullptr);
    EXPECT_EQ(flask->iBase::iUID, "Flask(250mL)1");
    pressDesk();

    openDrawer(3);
    shelfTab("go3");
    ASSERT_TRUE(addByDial("H2O", flask, 100));
    pressDesk();
    EXPECT_NEAR(waterMass(flask), 100, 1e-6);

    // Carried by its body up into the ring.
    const QPointF grip = HeatHarness::grip(flask);
    const QPointF into = s->ring()->sceneBoundingRect().center() + QPointF(0, 10);
    drag(grip, grip + (into - flask->pos()), 12);
    tick(10);
    ASSERT_EQ(flask->iLink, s);
    EXPECT_EQ(flask->pos(), s->pos() + QPointF(10, -200) * s->depthScale());
    EXPECT_EQ(b->leakToObj, flask);
    snapshot(QStringLiteral("heat_flask_clamped"));

    // Lit through the call the burner's popup makes.
    b->iDoIgn(!b->iIsIgn);
    EXPECT_EQ(lastAction(ActionType::IGNITE)->a.text(), "Bunsen burner1");
    EXPECT_EQ(b->iHeatDv(), 929);
    int t = 0;
    while (waterTemp(flask) < 99.9 && t < 3000) {
        tick(10);
        t += 10;
    }
    ASSERT_GE(waterTemp(flask), 99.9) << "not boiling after " << t << " ticks";
    tick(120);
    snapshot(QStringLiteral("heat_boiling"));
    const double before = waterMass(flask);
    tick(300);
    const double boiledLow = before - waterMass(flask);
    EXPECT_GT(boiledLow, 0.1) << "the water boils away";
    EXPECT_FALSE(flask->iIsExp);

    // The ring pushed up the rod as far as it goes: the flask goes up with it and boils gentler.
    const QPointF arm = s->ring()->part(QStringLiteral("iHitRing"))->sceneBoundingRect().center();
    drag(arm, arm + QPointF(0, -160), 10);
    EXPECT_DOUBLE_EQ(s->ring()->height(), iSteelRing::kTop);
    EXPECT_EQ(flask->iLink, s);
    EXPECT_EQ(b->iHeatDv(), 312);
    tick(60);
    const double raised = waterMass(flask);
    tick(300);
    const double boiledHigh = raised - waterMass(flask);
    EXPECT_LT(boiledHigh, boiledLow / 2) << "raising the ring heats more gently";
    snapshot(QStringLiteral("heat_ring_raised"));
}

} // namespace
