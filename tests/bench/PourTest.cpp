// Pouring and stirring: the pouring lift, flow by the handle's place, the funnel's filtered drain,
// merging into what the target holds (energy kept), the report line, stirring by shaking, and
// pours that lose their target or their vessel half way.

#include "report/iReport.h"
#include "support/AppFixture.h"
#include "support/Lab.h"

#include <algorithm>
#include <cmath>

namespace {

/// The panel as a pour sees it: the amount readout follows the vessel being filled.
class AmsSpy final : public iPanel {
public:
    void AmsShowVolume(iBase* v) override
    {
        ++shown;
        last = v;
    }
    int shown = 0;
    iBase* last = nullptr;
};

class PourTest : public AppFixture {
protected:
    void SetUp() override { lab().setPanel(&ams); }
    void TearDown() override { lab().setPanel(nullptr); }
    AmsSpy ams;

    PourTest()
    {
        using labdata::Chem;
        // A purple solute that shows where the solution goes.
        const std::string extra = labdata::row(Chem("KMnO4", "Solid", 158.03)
                                                   .dens(2.7, {}, {})
                                                   .phys(6.4, 240, 9999, 760)
                                                   .col("0x9B1FB5"));
        files.add("/CSV/cdb.csv", labdata::chemicals() + extra);
        files.add("/CSV/odb.csv", labdata::kChemHeader);
        files.add("/CSV/rdb.csv", std::string(labdata::kRctHeader) + labdata::kReactions);
        files.add("/CSV/ordb.csv", labdata::kRctHeader);
        files.deliverAll();
    }

    std::shared_ptr<cMatter> add(iDevice* v, const std::string& id, double mass, double temp = 25)
    {
        auto p = domain().matter(domain().cCreatMatter(id, mass, temp));
        v->group()->cAddSub(p, 1);
        return p;
    }
    /// Mass of a chemical in a vessel, queued portions included, in g.
    static double mass(iDevice* v, const std::string& id, int state = 0)
    {
        double m = 0;
        for (const auto& p : v->group()->cStack)
            if (p->cName == id && p->cLife && (!state || p->cState == state))
                m += p->cMass;
        for (const auto& [pos, p] : v->group()->cAddSubList)
            if (p->cName == id && (!state || p->cState == state))
                m += p->cMass;
        return m;
    }
    int pourLines() const
    {
        const auto& l = app->myLab->myReport->dlist();
        return static_cast<int>(std::count_if(
            l.begin(), l.end(), [](const iReportQuery& q) { return q.iAction == "Pour"; }));
    }
    /// The pourer in pouring position over the target.
    void lift(iDevice* pourer, iDevice* target)
    {
        pourer->iMoveTo(target);
        tick(40);
        ASSERT_TRUE(pourer->iPour->isVisible());
        ASSERT_DOUBLE_EQ(pourer->pourLift(), -150);
        ASSERT_EQ(pourer->pos(), target->pos() + QPointF(80, 5));
    }
    QPointF handleAt(iDevice* v) const { return v->btnPour->sceneBoundingRect().center(); }
};

struct Rate {
    const char* name;
    double handle;
    double perFrame; ///< mL of each portion per frame
};

class PourRate : public PourTest, public ::testing::WithParamInterface<Rate> { };

TEST_P(PourRate, FlowFollowsTheHandle)
{
    iDevice* target = placeVessel("Beaker1", { 460, 640 });
    iDevice* pourer = placeVessel("Beaker1", { 250, 640 });
    add(pourer, "H2O", 100);
    tick(3);
    lift(pourer, target);
    const QPointF h = handleAt(pourer);
    touchPress(2, h);
    touchMove(2, h + QPointF(0, GetParam().handle));
    EXPECT_TRUE(pourer->handleHeld());
    EXPECT_DOUBLE_EQ(pourer->handle(), GetParam().handle);
    EXPECT_NEAR(pourer->iTilt(), 1.1 * GetParam().handle, 1e-9);
    tick(10);
    EXPECT_NEAR(mass(target, "H2O"), 10 * GetParam().perFrame, 1e-6);
    EXPECT_NEAR(mass(pourer, "H2O") + mass(target, "H2O"), 100, 1e-6);
    const bool flows = GetParam().perFrame > 0;
    EXPECT_EQ(pourer->iIsLeak, flows);
    EXPECT_EQ(pourer->group()->cIsPour, flows);
    EXPECT_EQ(pourer->movLeakObj->isVisible(), flows);
    EXPECT_EQ(sound.running.size(), flows ? 1u : 0u);
    EXPECT_EQ(pourLines(), flows ? 1 : 0);
    EXPECT_EQ(ams.shown, flows ? 10 : 0);
    if (flows) {
        const iReportQuery& q = app->myLab->myReport->dlist().back();
        EXPECT_EQ(q.a.text(), pourer->iBase::iUID);
        EXPECT_EQ(q.b.text(), target->iBase::iUID);
        ASSERT_FALSE(sound.plays.empty());
        EXPECT_EQ(sound.plays.back().name, "mLeak");
        EXPECT_TRUE(sound.plays.back().loop);
    }
    EXPECT_EQ(ams.last, flows ? target : nullptr);

    // Let go: the sound stops with the touch and stays off while the handle eases back and the
    // last drops run out; the glass stands up again.
    touchRelease(2, h + QPointF(0, GetParam().handle));
    EXPECT_TRUE(sound.running.empty());
    for (int i = 0; i < 30; ++i) {
        tick();
        ASSERT_TRUE(sound.running.empty()) << "frame " << i;
    }
    EXPECT_DOUBLE_EQ(pourer->handle(), 0);
    EXPECT_DOUBLE_EQ(pourer->iD->rotation(), 0);
    EXPECT_FALSE(pourer->iIsLeak);
    EXPECT_TRUE(sound.running.empty());
    // Tilting again within the same lift adds no second line; a new lift does.
    pourer->setHandle(-109);
    tick();
    EXPECT_EQ(pourLines(), 1);
    pourer->iPutDown();
    tick(30);
    EXPECT_FALSE(pourer->iPouring);
    lift(pourer, target);
    pourer->setHandle(-109);
    tick();
    EXPECT_EQ(pourLines(), 2);
}

INSTANTIATE_TEST_SUITE_P(Handle, PourRate,
    ::testing::Values(Rate { "AtMinus72NothingFlows", -72, 0 }, Rate { "AtMinus109", -109, 0.798 }),
    [](const auto& info) { return std::string(info.param.name); });

struct PourEnd {
    const char* name;
    double water; ///< mL in the pourer
    bool goesDown;
};

class PourEnds : public PourTest, public ::testing::WithParamInterface<PourEnd> { };

TEST_P(PourEnds, AnEmptiedVesselGoesBackDownBesideTheTarget)
{
    iDevice* target = placeVessel("Beaker1", { 460, 640 });
    iDevice* pourer = placeVessel("Beaker1", { 250, 640 });
    add(pourer, "H2O", GetParam().water);
    tick(3);
    lift(pourer, target);
    const QPointF h = handleAt(pourer);
    touchPress(2, h);
    touchMove(2, h + QPointF(0, -109));
    tick(30); // 24 mL at most
    touchRelease(2, h + QPointF(0, -109));
    tick(40);
    EXPECT_EQ(pourer->iPouring, !GetParam().goesDown);
    EXPECT_EQ(pourer->iPour->isVisible(), !GetParam().goesDown);
    EXPECT_DOUBLE_EQ(pourer->lift(), GetParam().goesDown ? 0 : -150);
    EXPECT_EQ(pourer->isLeging, !GetParam().goesDown);
    EXPECT_EQ(target->leakMeObj == pourer, !GetParam().goesDown);
    // It stays where it poured, standing on its shadow.
    EXPECT_EQ(pourer->pos(), target->pos() + QPointF(80, 5));
    EXPECT_EQ(pourer->iShadow->pos(), QPointF(0, 5));
    EXPECT_TRUE(sound.running.empty());
}

INSTANTIATE_TEST_SUITE_P(Amounts, PourEnds,
    ::testing::Values(PourEnd { "Emptied", 10, true }, PourEnd { "SomeLeft", 80, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PourTest, FunnelDrainsThroughItsFilter)
{
    iDevice* funnel = placeVessel("Funnel", { 560, 420 });
    iDevice* beaker = placeVessel("Beaker1", { 560, 640 });
    add(funnel, "H2O", 20);
    add(funnel, "NaCl", 2);
    add(funnel, "CaCO3", 5);
    tick(3);
    ASSERT_NEAR(mass(funnel, "NaCl", 4), 2, 1e-9);
    funnel->leakToObj = beaker;
    tick(10);
    EXPECT_NEAR(mass(beaker, "H2O"), 10 * 0.2 * 1.0, 1e-6);
    EXPECT_GT(mass(beaker, "NaCl"), 0);
    EXPECT_DOUBLE_EQ(mass(beaker, "CaCO3"), 0);
    EXPECT_DOUBLE_EQ(mass(funnel, "CaCO3"), 5);
    EXPECT_NEAR(mass(funnel, "NaCl") + mass(beaker, "NaCl"), 2, 1e-9);
    // A drain is no pour of the user's: no report line; the stream shows the passing state.
    EXPECT_EQ(pourLines(), 0);
    EXPECT_TRUE(funnel->iIsLeak);
    EXPECT_TRUE(funnel->movLeakObj->isVisible());
    // Only the solid is left: nothing passes, the stream stops.
    tick(200);
    EXPECT_DOUBLE_EQ(mass(funnel, "H2O"), 0);
    EXPECT_DOUBLE_EQ(mass(funnel, "CaCO3"), 5);
    EXPECT_FALSE(funnel->iIsLeak);
    EXPECT_FALSE(funnel->movLeakObj->isVisible());
}

struct Merge {
    const char* name;
    double targetTemp, pouredTemp;
};

class PourMerge : public PourTest, public ::testing::WithParamInterface<Merge> { };

TEST_P(PourMerge, ReceiverEndsAtTheWeightedMean)
{
    iDevice* target = placeVessel("Beaker1", { 460, 640 });
    iDevice* pourer = placeVessel("Beaker1", { 250, 640 });
    auto hot = add(target, "H2O", 50, GetParam().targetTemp);
    add(pourer, "H2O", 30, GetParam().pouredTemp);
    tick();
    pourer->iMoveTo(target);
    // One transfer of 10 mL, straight, so that no heat exchange or cooling blurs the figure.
    pourer->iLeakTo(10);
    auto water = target->group()->cGetWater();
    ASSERT_EQ(water, hot.get());
    EXPECT_NEAR(water->cMass, 60, 1e-9);
    const double mean = (50 * GetParam().targetTemp + 10 * GetParam().pouredTemp) / 60;
    EXPECT_NEAR(water->cTemp, mean, 1e-9);
    EXPECT_NEAR(pourer->group()->cGetWater()->cMass, 20, 1e-9);
    EXPECT_TRUE(target->group()->cAddSubList.empty()); // merged, no new portion
}

INSTANTIATE_TEST_SUITE_P(Temps, PourMerge,
    ::testing::Values(Merge { "ColdIntoHotCools", 80, 20 }, Merge { "HotIntoColdWarms", 10, 90 },
        Merge { "Equal", 40, 40 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PourTest, NewSubstanceArrivesAsItWasAndLidsStopIt)
{
    iDevice* target = placeVessel("Beaker1", { 460, 640 });
    iDevice* pourer = placeVessel("Beaker1", { 250, 640 });
    add(pourer, "H2O", 40);
    add(pourer, "KMnO4", 1);
    tick(3);
    ASSERT_NEAR(mass(pourer, "KMnO4", 4), 1, 1e-9);
    pourer->iMoveTo(target);
    pourer->iLeakTo(10);
    ASSERT_EQ(target->group()->cAddSubList.size(), 2u);
    for (const auto& [pos, p] : target->group()->cAddSubList) {
        EXPECT_EQ(pos, 1);
        EXPECT_EQ(p->cState, p->cName == "KMnO4" ? 4 : 2) << p->cName;
    }
    // The solution arrives at the source's strength: a quarter of the water, a quarter of the
    // solute (not 10 mL worth of the solute's own density, which would be all of it).
    EXPECT_NEAR(mass(target, "H2O"), 10, 1e-9);
    EXPECT_NEAR(mass(target, "KMnO4"), 0.25, 1e-9);
    EXPECT_NEAR(mass(pourer, "KMnO4"), 0.75, 1e-9);
    // A lidded pourer passes nothing.
    pourer->iLidUp();
    const double before = mass(target, "H2O");
    pourer->iLeakTo(10);
    EXPECT_DOUBLE_EQ(mass(target, "H2O"), before);
}

TEST_F(PourTest, ShakingStirsAndASlowFrameStops)
{
    iDevice* v = placeVessel("Beaker1", { 400, 640 });
    add(v, "H2O", 50);
    tick();
    // A finger takes the vessel and carries it off; from then on the test moves it frame by
    // frame itself, so that no frame of the app's own timer falls between two moves.
    touchPress(1, { 400, 600 });
    tick();
    touchMove(1, { 400, 580 });
    tick(3);
    ASSERT_TRUE(v->iMove);
    const auto mixing = [&] { return v->group()->cIsMix; };
    const auto shake = [&](QPointF by) {
        v->setPos(v->pos() + by);
        tick();
    };
    for (int i = 1; i <= 4; ++i) {
        shake({ i % 2 ? 15.0 : -15.0, 0 });
        EXPECT_EQ(mixing(), i == 4) << "fast frame " << i;
    }
    shake({}); // a frame without movement
    EXPECT_FALSE(mixing());
    for (int i = 0; i < 4; ++i)
        shake({ 0, i % 2 ? 12.0 : -12.0 });
    EXPECT_TRUE(mixing());
    shake({ 10, 10 }); // exactly the threshold is slow
    EXPECT_FALSE(mixing());
    touchRelease(1, { 400, 580 });
    tick();
    EXPECT_FALSE(mixing());
}

TEST_F(PourTest, PickingThePourerUpEndsTheLiftAtOnce)
{
    iDevice* target = placeVessel("Beaker1", { 460, 640 });
    iDevice* pourer = placeVessel("Beaker1", { 250, 640 });
    add(pourer, "H2O", 50);
    tick();
    lift(pourer, target);
    pourer->setHandle(-100);
    tick();
    const double seenY = pourer->y();
    const QPointF grip = pourer->touchArea()->sceneBoundingRect().center();
    touchPress(1, grip);
    tick();
    touchMove(1, grip + QPointF(0, -15));
    EXPECT_FALSE(pourer->iPouring);
    EXPECT_EQ(target->leakMeObj, nullptr);
    EXPECT_FALSE(pourer->iPour->isVisible());
    EXPECT_DOUBLE_EQ(pourer->iD->rotation(), 0);
    // The vessel goes up by the body's lift, so the glass stays where it was seen.
    EXPECT_DOUBLE_EQ(pourer->y(), seenY - 150 - 15);
    EXPECT_DOUBLE_EQ(pourer->lift(), 0);
    tick();
    EXPECT_FALSE(pourer->iIsLeak);
    EXPECT_TRUE(sound.running.empty());
    touchRelease(1, grip + QPointF(0, -15));
    tick(20);
}

// --- pours that lose their target or their vessel ---------------------------------------------

struct Loss {
    const char* name;
    int what; ///< 0 target explodes, 1 target deleted, 2 pourer deleted, 3 target picked up
};

class PourLoss : public PourTest, public ::testing::WithParamInterface<Loss> { };

TEST_P(PourLoss, NothingStaysLiftedOrDangling)
{
    iDevice* target = placeVessel("Beaker1", { 460, 640 });
    iDevice* pourer = placeVessel("Beaker1", { 250, 640 });
    add(pourer, "H2O", 80);
    tick();
    lift(pourer, target);
    const QPointF h = handleAt(pourer);
    touchPress(2, h);
    touchMove(2, h + QPointF(0, -109));
    tick(3);
    ASSERT_TRUE(pourer->iIsLeak);
    QPointer<iDevice> t(target), p(pourer);
    switch (GetParam().what) {
    case 0:
        target->group()->cIsExp = true;
        break;
    case 1:
        target->iDelete(false);
        break;
    case 2:
        pourer->iDelete(false);
        break;
    default:
        drag(target->touchArea()->sceneBoundingRect().center(), { 700, 700 }, 4);
        break;
    }
    tick(40);
    touchRelease(2, h + QPointF(0, -109));
    tick(5);
    EXPECT_TRUE(sound.running.empty());
    if (GetParam().what == 2) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->leakMeObj, nullptr);
        EXPECT_TRUE(t->iLife);
        return;
    }
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->iPouring);
    EXPECT_FALSE(p->isLeging);
    EXPECT_FALSE(p->iIsLeak);
    EXPECT_EQ(p->leakToObj, nullptr);
    EXPECT_DOUBLE_EQ(p->lift(), 0);
    EXPECT_DOUBLE_EQ(p->iD->rotation(), 0);
    EXPECT_FALSE(p->handleHeld());
    // The pourer still works: it can be picked up and set down.
    drag(p->touchArea()->sceneBoundingRect().center(), { 300, 700 }, 4);
    tick(10);
    EXPECT_FALSE(p->isLeging);
}

INSTANTIATE_TEST_SUITE_P(Cases, PourLoss,
    ::testing::Values(Loss { "TargetExplodes", 0 }, Loss { "TargetDeleted", 1 },
        Loss { "PourerDeleted", 2 }, Loss { "TargetPickedUp", 3 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PourTest, HandleDraggedFarOutsideItsRange)
{
    iDevice* target = placeVessel("Beaker1", { 460, 640 });
    iDevice* pourer = placeVessel("Beaker1", { 250, 640 });
    add(pourer, "H2O", 50);
    tick();
    lift(pourer, target);
    const QPointF h = handleAt(pourer);
    touchPress(2, h);
    for (double dy : { -2000.0, 3000.0, -1e9, 40.0 }) {
        touchMove(2, h + QPointF(0, dy));
        tick();
        EXPECT_GE(pourer->handle(), iDevice::kHandleMin) << dy;
        EXPECT_LE(pourer->handle(), 0) << dy;
        EXPECT_TRUE(std::isfinite(pourer->iD->rotation()));
    }
    pourer->setHandle(std::nan(""));
    EXPECT_DOUBLE_EQ(pourer->handle(), 0);
    touchRelease(2, h);
    tick(30);
    EXPECT_DOUBLE_EQ(pourer->iTilt(), 0);
}

// --- scenario ---------------------------------------------------------------------------------

TEST_F(PourTest, ScenarioPourInProgress)
{
    iDevice* target = placeVessel("Beaker1", { 430, 640 });
    iDevice* pourer = placeVessel("Beaker2", { 200, 640 });
    add(target, "H2O", 30);
    add(pourer, "H2O", 60);
    add(pourer, "KMnO4", 3.5);
    tick(25);
    // Carry the small beaker over the target, hover, let go: the pouring lift.
    const QPointF grip = pourer->touchArea()->sceneBoundingRect().center();
    drag(grip, { 430, 500 }, 8, false, 1, false);
    tick(6);
    touchRelease(1, { 430, 500 });
    tick(40);
    ASSERT_TRUE(pourer->iPouring);
    ASSERT_TRUE(pourer->iPour->isVisible());
    const QPointF h = handleAt(pourer);
    touchPress(2, h);
    for (int i = 1; i <= 6; ++i) {
        touchMove(2, h + QPointF(0, -104.0 * i / 6));
        tick();
    }
    tick(20);
    EXPECT_TRUE(pourer->iIsLeak);
    EXPECT_GT(mass(target, "KMnO4"), 0);
    EXPECT_EQ(pourLines(), 1);
    snapshot(QStringLiteral("pour_in_progress"));
    touchRelease(2, h + QPointF(0, -104));
    tick(40);
    EXPECT_FALSE(pourer->iIsLeak);
}

} // namespace
