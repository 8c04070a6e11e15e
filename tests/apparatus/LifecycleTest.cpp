// Supports and burners from the tray to the bin: first placement, lighting and its report lines,
// the ring's height, the tripod taking a burner and leaving it behind, deletion with everything
// held, and what people do that the plan did not foresee.

#include "HeatFixture.h"

namespace {

// The drop point decides the outcome: let go on the bench at y 650 to 700 the thing stays, let go
// at y 200 it lands over the open drawer and is taken back.
TEST_F(HeatFixture, PulledOutOfTheTrayTheyStayOrGoBackIntoIt)
{
    openDrawer(2);
    iBase* lamp = pullOut("btnAl", { 200, 700 });
    iBase* bunsen = pullOut("btnAb", { 330, 700 });
    iBase* s = pullOut("btnSs", { 520, 650 });
    iBase* t = pullOut("btnTripod", { 800, 660 });
    // The drop over the drawer further down shows that pullOut gives null for a thing that did not
    // stay, so this guards every dereference below.
    ASSERT_TRUE(lamp && bunsen && s && t);
    // Lamps and burners share one running number.
    EXPECT_EQ(lamp->iUID, "Alcohol lamp1");
    EXPECT_EQ(bunsen->iUID, "Bunsen burner2");
    EXPECT_EQ(s->iUID, "Steel stand1");
    EXPECT_EQ(t->iUID, "Tripod1");
    for (iBase* b : { lamp, bunsen, s, t }) {
        EXPECT_TRUE(b->iLife);
        // Letting go on the bench ends the first placement, so iFirst is already false here while
        // iLife stays true.
        EXPECT_FALSE(b->iFirst);
    }
    EXPECT_EQ(countAction(ActionType::ADDEQUIP), 4);
    EXPECT_EQ(lab().iDvNum, 4);
    EXPECT_EQ(pan().iPhase, 2) << "the drawer stays open";
    snapshot(QStringLiteral("heat_tray_pulled_out"));

    // Let go over the drawer: back into it, with the addition and a "Delete" in the report.
    for (const char* button : { "btnAb", "btnSs", "btnTripod" }) {
        // The running number is read before the pull because making the thing uses it up. Putting
        // the thing back does not return the number, so num ends one higher.
        const int n = pan().num;
        EXPECT_EQ(pullOut(button, { 500, 200 }), nullptr) << button;
        EXPECT_EQ(pan().num, n + 1) << button;
    }
    EXPECT_EQ(countAction(ActionType::DELETE), 3);
    EXPECT_EQ(lab().iDvNum, 4);
    EXPECT_FALSE(lab().iDrag);
}

TEST_F(HeatFixture, LightingAndPuttingOutAreReportedOnceEach)
{
    iHeater* b = burner(2, { 400, 700 });
    b->iDoIgn(true);
    // A repeated call with the state the burner already has must change nothing: a second pass
    // through the lighting code would add a report line and two more sounds.
    b->iDoIgn(true);
    EXPECT_TRUE(b->iIsIgn);
    EXPECT_EQ(b->look(), 4);
    EXPECT_EQ(countAction(ActionType::IGNITE), 1);
    // The gas catching, twice at once at two volumes.
    EXPECT_EQ(sound.count("mIgn"), 2);
    tick(2);
    EXPECT_TRUE(b->iFire->isVisible());
    b->iDoIgn(false);
    b->iDoIgn(false);
    EXPECT_EQ(b->look(), 3);
    EXPECT_EQ(countAction(ActionType::DISIGNITE), 1);
    // No step runs between putting out and this check, so the flame has to be hidden by iDoIgn
    // itself and not by the next frame.
    EXPECT_FALSE(b->iFire->isVisible());
    EXPECT_EQ(lastAction(ActionType::IGNITE)->a.text(), "Bunsen burner1");
}

TEST_F(HeatFixture, DeletingASupportTakesWhatItHoldsAlong)
{
    iStructure* s = stand({ 300, 640 });
    iHeater* b = burner(2, { 100, 700 });
    onBase(b, s);
    b->iDoIgn(true);
    iDevice* beaker = vessel("Beaker1", { 800, 700 });
    inRing(beaker, s);
    iTripod* t = tripod({ 700, 650 });
    // The lamp is made 20 above the tripod's origin, and iTestHit then lets it settle among the
    // legs, without any touch.
    iHeater* lamp = burner(1, { 700, 630 });
    lamp->iTestHit();
    iDevice* dish = vessel("Bowl", { 900, 700 });
    onTop(dish, t);
    // Stand, burner, beaker, tripod, lamp and dish make six. The ring belongs to its stand and is
    // not counted.
    ASSERT_EQ(lab().iDvNum, 6);
    const int deletes = countAction(ActionType::DELETE);
    // The model names are copied as strings now, because they are looked up after the deletion,
    // when the models themselves should be gone.
    std::vector<std::string> models;
    for (iBase* g : std::initializer_list<iBase*> { s, b, beaker, t, lamp, dish })
        models.push_back(g->cDv->cName);

    // Only the two supports are deleted by hand; the four things they hold must follow through the
    // links.
    s->iDelete(false);
    t->iDelete(false);
    // iDelete clears iLife but leaves the objects in memory until the next step sweeps them. These
    // pointers may therefore be read here, but no longer after the tick below.
    for (iBase* g : std::initializer_list<iBase*> { s, b, beaker, t, lamp, dish })
        EXPECT_FALSE(g->iLife) << g->iUID;
    EXPECT_EQ(countAction(ActionType::DELETE), deletes + 6);
    EXPECT_EQ(lab().iDvNum, 0);
    EXPECT_FALSE(s->ring()->iLife);
    for (const std::string& n : models)
        EXPECT_FALSE(domain().object(n)) << n;
    tick(2);
    EXPECT_EQ(lab().liveCount(), 0);
}

TEST_F(HeatFixture, TheRingSlidesOnTheRodAndTakesItsVesselAlong)
{
    // At y 644.5 the depth scale is 1, so the offsets below can be compared exactly, without
    // scaling.
    iStructure* s = stand({ 400, 644.5 });
    iHeater* lamp = burner(1, { 100, 700 });
    onBase(lamp, s);
    iDevice* beaker = vessel("Beaker1", { 800, 700 });
    inRing(beaker, s);
    tick();
    EXPECT_EQ(beaker->pos(), s->pos() + QPointF(10, -200));
    EXPECT_EQ(lamp->pos(), s->pos() + QPointF(5, 10));

    // A finger on the ring's arm pushes it all the way down, then all the way up.
    const QPointF arm = s->ring()->part(QStringLiteral("iHitRing"))->sceneBoundingRect().center();
    touchPress(1, arm);
    tick();
    EXPECT_EQ(lab().iSelected(), s->ring());
    EXPECT_TRUE(s->ring()->iMove);
    // The finger goes 200 down while the ring has only 70 left, from -200 to -130. The surplus
    // must be cut off at the end of the rod.
    for (int dy = 20; dy <= 200; dy += 20) {
        touchMove(1, arm + QPointF(0, dy));
        tick();
    }
    EXPECT_DOUBLE_EQ(s->ring()->height(), iSteelRing::kBottom);
    EXPECT_EQ(beaker->pos(), s->pos() + QPointF(10, -130));
    // The way back starts beyond the lower end and finishes 300 above the grip. Followed freely
    // that would be -500, so the ring has to stop at -340.
    for (int dy = 180; dy >= -300; dy -= 40) {
        touchMove(1, arm + QPointF(0, dy));
        tick();
    }
    touchRelease(1, arm + QPointF(0, -300));
    tick();
    EXPECT_DOUBLE_EQ(s->ring()->height(), iSteelRing::kTop);
    EXPECT_EQ(beaker->pos(), s->pos() + QPointF(10, -340));
    EXPECT_EQ(lab().iSelected(), nullptr);
    EXPECT_FALSE(s->ring()->iMove);

    // What the ring's popup shows for the lamp: 500 at the flame's hottest, 358 100 above it.
    s->ring()->setHeight(10 - 163);
    EXPECT_EQ(s->ring()->previewHeat(), 500);
    // Heights count from the stand's origin and the lamp's origin lies 10 below it. A ring at 10 -
    // 263 = -253 is therefore 263 above the lamp.
    s->ring()->setHeight(10 - 263);
    EXPECT_EQ(s->ring()->previewHeat(), 358);
}

TEST_F(HeatFixture, ATripodStandsOverABurnerAndLeavesItBehind)
{
    iHeater* b = burner(2, { 500, 620 });
    b->iDoIgn(true);
    iTripod* t = tripod({ 200, 660 });
    iDevice* dish = vessel("Bowl", { 900, 700 });
    water(dish, 10);
    onTop(dish, t);
    // The leg is a part of the tripod's drawing iD, whereas the ring's and the stand's hit areas
    // are asked of the objects themselves.
    const QPointF leg = t->iD->part(QStringLiteral("iHitLegL"))->sceneBoundingRect().center();
    // Carried over the burner and let go: it stands round it and the dish gets the flame.
    drag(leg, leg + (b->pos() + QPointF(0, 26) - t->pos()), 10);
    EXPECT_EQ(t->held(0), b);
    EXPECT_EQ(b->iLink, t);
    EXPECT_EQ(t->look(), 3);
    // It was let go 26 below the burner, yet stands 25 below, scaled by the burner's depth: the
    // pair is snapped together, not left where the finger stopped.
    EXPECT_EQ(t->pos(), b->pos() + QPointF(0, 25 * b->depthScale()));
    EXPECT_EQ(b->leakToObj, dish);
    EXPECT_GT(b->iHeatDv(), 0);
    tick(60);
    EXPECT_GT(waterTemp(dish), 30);
    snapshot(QStringLiteral("heat_tripod_over_burner"));

    // Carried away again: the burner stays where it stands, the dish goes along.
    const QPointF burnerAt = b->pos();
    // The leg's place is measured again because the tripod has moved since; the first point would
    // miss it.
    const QPointF leg2 = t->iD->part(QStringLiteral("iHitLegL"))->sceneBoundingRect().center();
    drag(leg2, leg2 + QPointF(-260, 30), 10);
    EXPECT_EQ(b->pos(), burnerAt);
    EXPECT_EQ(b->iLink, nullptr);
    EXPECT_EQ(b->leakToObj, nullptr);
    EXPECT_EQ(b->iHeatDv(), 0);
    EXPECT_EQ(t->look(), 1);
    EXPECT_EQ(dish->iLink, t);
    EXPECT_TRUE(b->iIsIgn) << "a burner left alone keeps burning";
}

// Let go with its feet anywhere from a little behind the burner's foot to well in front of it, a
// tripod whose legs stand round the burner takes it; one beside it does not.
TEST_F(HeatFixture, ATripodLetGoRoundABurnerTakesIt)
{
    struct Row {
        QPointF offset; ///< where the tripod's feet are let go, from the burner's foot
        bool takes;
    };
    for (const Row& r : { Row { { 0, -10 }, true }, Row { { 0, 0 }, true }, Row { { 4, 26 }, true },
             Row { { 0, 40 }, true }, Row { { 120, 0 }, false }, Row { { 0, -40 }, false } }) {
        iHeater* b = burner(2, { 500, 620 });
        iTripod* t = tripod({ 200, 660 });
        const QPointF leg = t->iD->part(QStringLiteral("iHitLegL"))->sceneBoundingRect().center();
        drag(leg, leg + (b->pos() + r.offset - t->pos()), 10);
        EXPECT_EQ(t->held(0) == b, r.takes) << r.offset.x() << ", " << r.offset.y();
        if (r.takes) {
            EXPECT_EQ(t->pos(), b->pos() + QPointF(0, 25 * b->depthScale()));
        }
        t->iDelete(false);
        b->iDelete(false);
        tick();
    }
}

TEST_F(HeatFixture, ATripodTakesABurnerOffAStandsBase)
{
    iStructure* s = stand({ 400, 650 });
    iHeater* b = burner(1, { 100, 700 });
    onBase(b, s);
    ASSERT_EQ(s->held(0), b);
    // iLinked is filled only under a tripod. On a stand the link shows in iLink and in held(0),
    // and the text stays empty.
    EXPECT_TRUE(b->iLinked.empty());
    // The tripod is set 20 below the burner, and this time the tripod runs the hit test, so it has
    // to take a burner that already has a holder.
    iTripod* t = tripod(b->pos() + QPointF(0, 20));
    t->iTestHit();
    EXPECT_EQ(t->held(0), b);
    EXPECT_EQ(s->held(0), nullptr) << "nothing is held by two";
    EXPECT_EQ(b->iLinked, "Tripod");
    EXPECT_EQ(t->look(), 2);
}

TEST_F(HeatFixture, TouchingABurnerOnItsStandPutsItBackWithANewLine)
{
    iStructure* s = stand({ 400, 650 });
    iHeater* b = burner(2, { 100, 700 });
    onBase(b, s);
    // Counted after onBase, so the line for the first placement is already in it.
    const int puts = countAction(ActionType::PUT);
    // Start and end are the same point, so this is a tap: the press lifts the burner off its
    // holder and the release puts it back, which writes a second line.
    drag(grip(b), grip(b), 1);
    EXPECT_EQ(b->iLink, s);
    EXPECT_EQ(countAction(ActionType::PUT), puts + 1);
    EXPECT_EQ(lab().iSelected(), b) << "a tap selects it for its popup";
}

TEST_F(HeatFixture, CarriedOffTheBenchTheyAreGone)
{
    // Gone: swept off the bench by the next step.
    QPointer<iBase> b = burner(1, { 300, 700 });
    // A QPointer turns null when its object is destroyed, so the checks below can tell a swept
    // object from one merely marked dead.
    QPointer<iTripod> t = tripod({ 600, 700 });
    carry(b, { 0, 120 });
    EXPECT_TRUE(!b);
    const QPointF leg = t->iD->part(QStringLiteral("iHitLegR"))->sceneBoundingRect().center();
    // The offset carries the tripod from x 600 to 1080, past the right edge of a 1024-wide screen;
    // the burner above left by the lower edge, from y 700 to 820.
    drag(leg, leg + QPointF(480, 0), 8);
    EXPECT_TRUE(!t);
    EXPECT_EQ(lab().iDvNum, 0);
}

// --- what the plan did not foresee
// -----------------------------------------------------------------

TEST_F(HeatFixture, AStandDeletedWhileItsRingIsMovedStopsTheRing)
{
    iStructure* s = stand({ 400, 650 });
    const QPointF arm = s->ring()->part(QStringLiteral("iHitRing"))->sceneBoundingRect().center();
    touchPress(1, arm);
    tick();
    touchMove(1, arm + QPointF(0, 30));
    tick();
    s->iDelete(false);
    EXPECT_EQ(lab().iSelected(), nullptr);
    // The ring is dead but not yet swept, so its height can still be read. No tick may come before
    // the comparison two lines down.
    const double h = s->ring()->height();
    touchMove(1, arm + QPointF(0, 60));
    EXPECT_DOUBLE_EQ(s->ring()->height(), h);
    // The stand and its ring are gone once the step has swept them; the finger goes on.
    tick();
    // From here on s points to a destroyed object; only the lab may be asked.
    touchMove(1, arm + QPointF(0, 90));
    touchRelease(1, arm + QPointF(0, 90));
    tick(2);
    EXPECT_EQ(lab().iSelected(), nullptr);
    EXPECT_EQ(lab().liveCount(), 0);
}

TEST_F(HeatFixture, AStandDeletedInItsFirstPlacementLeavesNothingCarried)
{
    touchPress(1, { 500, 500 });
    tick();
    QPointer<iStructure> s = stand({ 500, 500 });
    // stand() gives one already placed. Setting iFirst and starting the drag by hand for touch 1,
    // which is already down, recreates the first placement.
    s->iFirst = true;
    s->iStartDrag(1);
    touchMove(1, { 520, 560 });
    tick();
    s->iDelete(false);
    EXPECT_FALSE(lab().iDrag);
    touchMove(1, { 560, 600 });
    tick();
    touchRelease(1, { 560, 600 });
    tick(2);
    EXPECT_TRUE(!s);
    EXPECT_EQ(lab().iDvNum, 0);
    // The release after the deletion must not delete, or report, a second time.
    EXPECT_EQ(countAction(ActionType::DELETE), 1);
}

TEST_F(HeatFixture, TwoFingersOnAStandAndItsRingMoveBoth)
{
    iStructure* s = stand({ 400, 650 });
    iDevice* beaker = vessel("Beaker1", { 800, 700 });
    inRing(beaker, s);
    const QPointF base = s->part(QStringLiteral("iHit"))->sceneBoundingRect().center();
    const QPointF arm = s->ring()->part(QStringLiteral("iHitRing"))->sceneBoundingRect().center();
    touchPress(1, base);
    touchPress(2, arm);
    tick();
    // Finger 1 takes the stand 120 to the right. Finger 2 keeps up with it and also goes 60 down,
    // so the ring slides while its rod is moving.
    for (int i = 1; i <= 6; ++i) {
        touchMove(1, base + QPointF(20 * i, 0));
        touchMove(2, arm + QPointF(20 * i, 10 * i));
        tick();
    }
    touchRelease(1, base + QPointF(120, 0));
    touchRelease(2, arm + QPointF(120, 60));
    tick(2);
    EXPECT_NEAR(s->x(), 520, 1);
    // From -200 the 60 downward lead to about -140. The bounds ask only that the ring went down
    // and kept to the rod.
    EXPECT_LT(s->ring()->height(), iSteelRing::kBottom + 1);
    EXPECT_GT(s->ring()->height(), iSteelRing::kStart);
    EXPECT_EQ(beaker->iLink, s);
    EXPECT_NEAR(beaker->x(), s->x() + 10 * s->depthScale(), 0.01);
    EXPECT_NEAR(beaker->y(), s->y() + s->ring()->height() * s->depthScale(), 0.01);
    EXPECT_FALSE(lab().iDrag);
}

TEST_F(HeatFixture, TwoHundredBurnersLitAtOnce)
{
    std::vector<iHeater*> burners;
    // Lamps and Bunsen burners alternate in ten rows of twenty, from x 20 to 970 and from y 330 to
    // 708.
    for (int i = 0; i < 200; ++i)
        burners.push_back(burner(1 + i % 2, { 20.0 + (i % 20) * 50, 330.0 + (i / 20) * 42 }));
    for (iHeater* b : burners)
        b->iDoIgn(true);
    tick(30);
    EXPECT_EQ(countAction(ActionType::IGNITE), 200);
    for (iHeater* b : burners)
        EXPECT_TRUE(b->iLife && b->iIsIgn);
    lab().iClear(2);
    // Clearing, like deleting, needs one step before the registry is empty.
    tick();
    EXPECT_EQ(lab().liveCount(), 0);
    EXPECT_EQ(lab().iDvNum, 0);
}

} // namespace
