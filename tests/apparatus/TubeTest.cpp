// Connecting tubes: their life as a person starts, drags, lets go and takes them off, always with
// stoppers and model links that match the tubes on the bench; the rotation rule; gas through a
// tube and none once it is gone; tubes in the save code.

#include "TubeFixture.h"

#include "bench/SaveCodeSupport.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

namespace {

// --- a tube's life ------------------------------------------------------------------------------

enum class Op {
    Tray, ///< the tray's tube dropped on vessel a
    Popup, ///< the popup's tube button on vessel a
    DragTo, ///< the waiting tube's free end let go over vessel a
    DragToDesk, ///< ... let go on the bare desk
    PressAway, ///< a press on the desk
    Close, ///< the close button of live tube a
    Delete, ///< vessel a deleted
    DeleteTwo, ///< vessels a and b deleted between two ticks
    Explode, ///< vessel a explodes
};

struct Step {
    Op op;
    int a = 0;
    int b = 0;
};

struct LifeRow {
    const char* name;
    std::vector<Step> steps;
    int live; ///< tubes on the bench at the end
    int complete; ///< of them joining two vessels
    int lines; ///< "Link tube" lines
};

void PrintTo(const LifeRow& r, std::ostream* os)
{
    *os << r.name;
}

class TubeLife : public TubeFixture, public ::testing::WithParamInterface<LifeRow> {
protected:
    void SetUp() override
    {
        for (QPointF p : { QPointF(300, 620), QPointF(600, 620), QPointF(840, 650) })
            v.push_back(placeVessel("Boiler", p));
        tick();
    }
    iTube* waiting()
    {
        for (iTube* t : tubes())
            if (!t->complete())
                return t;
        return nullptr;
    }
    void apply(const Step& s)
    {
        switch (s.op) {
        case Op::Tray:
            ASSERT_NE(trayTube(v[s.a]), nullptr);
            break;
        case Op::Popup:
            ASSERT_NE(popupTube(v[s.a]), nullptr);
            break;
        case Op::DragTo:
        case Op::DragToDesk: {
            iTube* t = waiting();
            ASSERT_NE(t, nullptr);
            dragFreeEnd(t, s.op == Op::DragTo ? bodyOf(v[s.a]) : QPointF(450, 720));
            break;
        }
        case Op::PressAway:
            drag({ 150, 720 }, { 150, 720 }, 1);
            break;
        case Op::Close: {
            const auto ts = tubes();
            ASSERT_LT(s.a, static_cast<int>(ts.size()));
            const QPointF c = ts[s.a]->btnClose->sceneBoundingRect().center();
            drag(c, c, 1);
            break;
        }
        case Op::Delete:
            v[s.a]->iDelete(false);
            tick();
            break;
        case Op::DeleteTwo:
            v[s.a]->iDelete(false);
            v[s.b]->iDelete(false);
            tick();
            break;
        case Op::Explode:
            v[s.a]->group()->cIsExp = true;
            tick(2);
            break;
        }
    }
    std::vector<iDevice*> v;
};

TEST_P(TubeLife, StoppersAndLinksFollowTheTubes)
{
    const LifeRow& r = GetParam();
    for (std::size_t i = 0; i < r.steps.size(); ++i) {
        apply(r.steps[i]);
        tick();
        ASSERT_TRUE(consistent()) << "after step " << i;
    }
    const auto ts = tubes();
    EXPECT_EQ(static_cast<int>(ts.size()), r.live);
    EXPECT_EQ(
        std::count_if(ts.begin(), ts.end(), [](iTube* t) { return t->complete(); }), r.complete);
    EXPECT_EQ(linkLines(), r.lines);
    // A tube never leaves the bench mid-link: nothing is being dragged at the end.
    EXPECT_NE(lab().iDoLink, 2);
    for (iTube* t : ts)
        EXPECT_FALSE(t->iLinking);
}

INSTANTIATE_TEST_SUITE_P(Rows, TubeLife,
    ::testing::Values(
        LifeRow { "TheTrayTubeJoinsTwoVessels", { { Op::Tray, 0 }, { Op::DragTo, 1 } }, 1, 1, 1 },
        LifeRow { "ThePopupTubeJoinsTwoVessels", { { Op::Popup, 0 }, { Op::DragTo, 1 } }, 1, 1, 1 },
        LifeRow {
            "LetGoOverItsOwnVesselItSpringsBack", { { Op::Tray, 0 }, { Op::DragTo, 0 } }, 1, 0, 0 },
        LifeRow { "LetGoOnTheDeskItWaitsToBeTakenAgain",
            { { Op::Tray, 0 }, { Op::DragToDesk }, { Op::DragTo, 1 } }, 1, 1, 1 },
        LifeRow { "TwoVesselsShareOneTubeOnly",
            { { Op::Tray, 0 }, { Op::DragTo, 1 }, { Op::Tray, 1 }, { Op::DragTo, 0 } }, 2, 1, 1 },
        LifeRow {
            "APressAwayGivesAWaitingTubeUp", { { Op::Tray, 0 }, { Op::PressAway } }, 0, 0, 0 },
        LifeRow { "TheCloseButtonTakesItOff",
            { { Op::Tray, 0 }, { Op::DragTo, 1 }, { Op::Close, 0 } }, 0, 0, 1 },
        LifeRow { "DeletingAVesselTakesItsTubesOff",
            { { Op::Tray, 0 }, { Op::DragTo, 1 }, { Op::Tray, 0 }, { Op::DragTo, 2 },
                { Op::Delete, 0 } },
            0, 0, 2 },
        LifeRow { "BothVesselsDeletedInOneFrame",
            { { Op::Tray, 0 }, { Op::DragTo, 1 }, { Op::DeleteTwo, 0, 1 } }, 0, 0, 1 },
        LifeRow {
            "AVesselExplodesUnderAWaitingTube", { { Op::Tray, 0 }, { Op::Explode, 0 } }, 0, 0, 0 },
        LifeRow { "AVesselExplodesUnderACompleteTube",
            { { Op::Tray, 0 }, { Op::DragTo, 1 }, { Op::Explode, 1 } }, 0, 0, 1 },
        LifeRow { "AChainOfThree",
            { { Op::Tray, 0 }, { Op::DragTo, 1 }, { Op::Tray, 1 }, { Op::DragTo, 2 } }, 2, 2, 2 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TubeFixture, RemovingOneOfSeveralTubesInAnyOrderLeavesTheOthersLinked)
{
    std::vector<iDevice*> v;
    for (QPointF p : { QPointF(250, 620), QPointF(560, 640), QPointF(840, 620) })
        v.push_back(placeVessel("Boiler", p));
    tick();
    const std::array<std::pair<int, int>, 3> pairs { { { 0, 1 }, { 1, 2 }, { 0, 2 } } };
    std::array<int, 3> order { 0, 1, 2 };
    do {
        std::vector<QPointer<iTube>> made;
        for (auto [a, b] : pairs) {
            iTube* t = trayTube(v[a]);
            ASSERT_NE(t, nullptr);
            dragFreeEnd(t, bodyOf(v[b]));
            ASSERT_TRUE(t->complete());
            made.push_back(t);
        }
        ASSERT_EQ(v[0]->iLidNum, 2u);
        for (int k : order) {
            const QPointF c = made[k]->btnClose->sceneBoundingRect().center();
            drag(c, c, 1);
            // Taken off, it leaves the bench (and goes) with the next step.
            EXPECT_TRUE(!made[k] || !made[k]->iLife);
            ASSERT_TRUE(consistent());
        }
        for (iDevice* d : v) {
            EXPECT_EQ(d->iLidNum, 0u);
            EXPECT_FALSE(d->iIsLid);
            EXPECT_TRUE(d->device()->cLinkTo.empty());
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(TubeFixture, FiftyTubesOnOneVesselComeAndGoInAnyOrder)
{
    iDevice* hub = placeVessel("Beaker1", { 512, 700 });
    std::vector<iTube*> made;
    for (int i = 0; i < 50; ++i) {
        iDevice* other = placeVessel("TT", { 30.0 + 19 * i, 450.0 + (i % 3) * 30 });
        iTube* t = popupTube(hub);
        ASSERT_NE(t, nullptr);
        // The free end let go over the other vessel: the bench takes it as the second end.
        lab().iDoLink = 2;
        lab().iDoLink2 = other;
        lab().iCreateLink();
        lab().iDoLink = 0;
        ASSERT_TRUE(t->complete());
        made.push_back(t);
    }
    tick();
    EXPECT_EQ(hub->iLidNum, 50u);
    EXPECT_EQ(hub->device()->cLinkTo.size(), 50u);
    ASSERT_TRUE(consistent());
    std::mt19937 shuffle(7);
    std::shuffle(made.begin(), made.end(), shuffle);
    for (std::size_t i = 0; i < made.size(); ++i) {
        made[i]->iDelete(false);
        if (i % 7 == 0) {
            tick();
            ASSERT_TRUE(consistent()) << i;
        }
    }
    tick();
    EXPECT_EQ(hub->iLidNum, 0u);
    EXPECT_TRUE(hub->device()->cLinkTo.empty());
    EXPECT_EQ(linkLines(), 50);
}

TEST_F(TubeFixture, TheEndsStayOnTheMouthsWhereverTheVesselsGo)
{
    iDevice* a = placeVessel("Boiler", { 300, 620 });
    iDevice* b = placeVessel("Awl", { 640, 640 });
    tick();
    iTube* t = trayTube(a);
    ASSERT_NE(t, nullptr);
    // Waiting: the free end rests 100 right of the mouth, the hint 120 under it.
    EXPECT_NEAR(t->freeEnd().x() - a->tubeEnd().x(), 100, 1e-6);
    EXPECT_NEAR(t->length(), 100, 0.1);
    EXPECT_NEAR(t->movDes->scenePos().y() - t->freeEnd().y(), iTube::kReach, 1e-6);
    dragFreeEnd(t, bodyOf(b));
    ASSERT_TRUE(t->complete());
    EXPECT_FALSE(t->d2->isVisible());
    // The hint closes under the finger that let go, and is gone.
    tick(20);
    EXPECT_FALSE(t->movDes->isVisible());
    // Carry the second vessel about: after every move, before any tick, the ends are on both
    // mouths and the close button half way.
    const QPointF grip = bodyOf(b);
    touchPress(3, grip);
    tick(2);
    for (int i = 1; i <= 12; ++i) {
        touchMove(3, grip + QPointF(-20.0 * i, -8.0 * i));
        const QPointF e1 = t->mapToScene(t->y1->pos()), e2 = t->mapToScene(t->y2->pos());
        EXPECT_NEAR(QLineF(e1, a->tubeEnd()).length(), 0, 1e-6) << i;
        EXPECT_NEAR(QLineF(e2, b->tubeEnd()).length(), 0, 1e-6) << i;
        EXPECT_NEAR(QLineF(t->btnClose->scenePos(), (e1 + e2) / 2).length(), 0, 1e-6);
        EXPECT_NEAR(t->length() * t->scale(), QLineF(e1, e2).length(), 1e-6);
        tick();
    }
    touchRelease(3, grip + QPointF(-240, -96));
    tick(10);
    EXPECT_NEAR(QLineF(t->mapToScene(t->y2->pos()), b->tubeEnd()).length(), 0, 1e-6);
    // Set down, the vessels are sorted by depth again; the tube stays over both mouths.
    EXPECT_GT(t->zValue(), a->zValue());
    EXPECT_GT(t->zValue(), b->zValue());
}

TEST_F(TubeFixture, AClampedTestTubesEndSitsAtItsTiltedMouth)
{
    iDevice* a = placeVessel("Beaker1", { 300, 640 });
    iDevice* tt = placeVessel("TT", { 600, 600 });
    tick();
    iTube* t = popupTube(a);
    lab().iDoLink = 2;
    lab().iDoLink2 = tt;
    lab().iCreateLink();
    const QPointF upright = tt->tubeEnd();
    // Clamped in a ring the test tube leans 30 degrees; its stopper's glass leans with it.
    tt->iRot(true);
    tick();
    const QPointF tilted = tt->tubeEnd();
    // Joined without a drag (the popup's way), the press hint goes at once.
    EXPECT_FALSE(t->movDes->isVisible());
    EXPECT_GT(tilted.x(), upright.x() + 20);
    EXPECT_GT(tilted.y(), upright.y());
    EXPECT_NEAR(QLineF(t->mapToScene(t->y2->pos()), tilted).length(), 0, 1e-6);
}

// --- the rotation rule --------------------------------------------------------------------------

struct TurnRow {
    const char* name;
    double dx, dy, previous, degrees;
};

void PrintTo(const TurnRow& r, std::ostream* os)
{
    *os << r.name;
}

class TubeTurn : public ::testing::TestWithParam<TurnRow> { };

TEST_P(TubeTurn, TheBodyPointsFromTheFirstEndToTheSecond)
{
    const TurnRow& r = GetParam();
    EXPECT_NEAR(iTube::rotationFor(r.dx, r.dy, r.previous), r.degrees, 1e-9);
}

const double kAtan100 = std::atan(100.0) * 180 / std::numbers::pi;

INSTANTIATE_TEST_SUITE_P(Rows, TubeTurn,
    ::testing::Values(TurnRow { "UpRight", 10, -10, 7, 45 },
        TurnRow { "DownRight", 10, 10, 7, 135 }, TurnRow { "DownLeft", -10, 10, 7, 225 },
        TurnRow { "UpLeft", -10, -10, 7, -45 },
        // Hanging beside the mouth, 100 across and 1 down.
        TurnRow { "Waiting", 100, 1, 7, 180 - kAtan100 },
        // Straight up, down or across point that way; the Part's rule kept the last rotation
        // there, which left a vertical tube lying across.
        TurnRow { "StraightUp", 0, -50, 7, 0 }, TurnRow { "StraightDown", 0, 50, 7, 180 },
        TurnRow { "Across", 50, 0, 7, 90 }, TurnRow { "Back", -50, 0, 7, -90 },
        TurnRow { "EndsTogetherKeepTheLast", 0, 0, 7, 7 }),
    [](const auto& info) { return std::string(info.param.name); });

// --- gas ----------------------------------------------------------------------------------------

double gasIn(const iDevice* v, const std::string& id)
{
    double m = 0;
    for (const auto& p : v->device()->cMt->cStack)
        if (p->cLife && p->cName == id && p->cState == 3)
            m += p->cMass;
    for (const auto& [pos, p] : v->device()->cMt->cAddSubList)
        if (p->cLife && p->cName == id)
            m += p->cMass;
    return m;
}

TEST_F(TubeFixture, GasPassesWhileTheTubeIsThereAndStopsTheMomentItGoes)
{
    iDevice* a = placeVessel("Boiler", { 300, 620 });
    iDevice* b = placeVessel("Boiler", { 640, 620 });
    cTransfer::add(*a->device(), "H2O", 60, 25);
    cTransfer::addFromShelf(*a->device(), db(), "HCl", 12);
    tick(3);
    iTube* t = trayTube(a);
    ASSERT_NE(t, nullptr);
    dragFreeEnd(t, bodyOf(b));
    ASSERT_TRUE(t->complete());
    cTransfer::add(*a->device(), "Zn", 6, 25);
    tick(60);
    const double early = gasIn(b, "H2");
    tick(30);
    const double collected = gasIn(b, "H2");
    EXPECT_GT(early, 0.001) << "the hydrogen never reached the second flask";
    EXPECT_GT(collected, early) << "it does not go on collecting there";
    // The stopper closes the first flask: what it makes leaves through the tube alone.
    EXPECT_TRUE(a->device()->cLid);
    const QPointF c = t->btnClose->sceneBoundingRect().center();
    QPointer<iTube> gone(t);
    drag(c, c, 1);
    ASSERT_TRUE(!gone || !gone->iLife);
    EXPECT_TRUE(a->device()->cLinkTo.empty());
    // The zinc still gives hydrogen in the first flask; none of it reaches the second.
    tick(120);
    EXPECT_LE(gasIn(b, "H2"), collected + 1e-12);
    EXPECT_FALSE(b->device()->cLid);
}

// --- the save code ------------------------------------------------------------------------------

/// Stores a code the way the autosave does, for the next run to find.
void storeCode(cMemoryStore& stores, const std::string& code)
{
    auto& s = stores.open("Kolbrin_Lab50");
    s.set("main", cValue(code));
    s.set("Num", cValue(10));
    s.flush();
}

TEST(TubeCode, ACompleteTubeIsWrittenAndComesBackJoinedWithoutAReportLine)
{
    cMemoryStore stores;
    std::string code;
    {
        LabRun run(stores);
        iDevice* a = run.place("Boiler", { 300, 620 });
        iDevice* b = run.place("Awl", { 640, 620 });
        iDevice* c = run.place("Beaker1", { 840, 620 });
        auto* t = qobject_cast<iTube*>(run.pan().cCreateTubeSuper());
        ASSERT_NE(t, nullptr);
        run.lab().iDoLink1 = a;
        run.lab().iInitLink();
        // A tube still waiting for its free end is no part of the lab.
        EXPECT_EQ(run.lab().iCode().find("_iTube_"), std::string::npos);
        run.lab().iDoLink = 2;
        run.lab().iDoLink2 = b;
        run.lab().iCreateLink();
        static_cast<void>(c);
        run.tick(40);
        code = run.lab().iCode();
        EXPECT_NE(code.find(t->iName + "_"), std::string::npos);
        EXPECT_NE(code.find("_iTube_Tube_cTube_" + a->iName + "_" + b->iName + "__Tube1*"),
            std::string::npos)
            << code;
    }
    LabRun run(stores);
    run.tick();
    std::vector<iTube*> ts;
    for (const auto& e : run.lab().entries())
        if (auto* t = qobject_cast<iTube*>(e.data()); t && t->iLife)
            ts.push_back(t);
    ASSERT_EQ(ts.size(), 1u);
    iTube* t = ts[0];
    ASSERT_TRUE(t->complete());
    EXPECT_EQ(t->iDv1->iLidNum, 1u);
    EXPECT_EQ(t->iDv2->iLidNum, 1u);
    EXPECT_TRUE(t->iDv1->device()->cHasLink(*t->iDv2->device()));
    EXPECT_TRUE(t->iDv2->device()->cHasLink(*t->iDv1->device()));
    EXPECT_EQ(t->movDes->currentFrame(), 1);
    for (const auto& q : run.lab().myReport->dlist())
        EXPECT_NE(q.iAction, ActionType::LINKTUBE);
}

TEST(TubeCode, ATubeToAMissingVesselOrToAPairAlreadyJoinedStaysOut)
{
    cMemoryStore stores;
    storeCode(stores,
        "id1_300_620_iDevice_Boiler_cDevice_false__a*"
        "id2_640_620_iDevice_Boiler_cDevice_false__b*"
        "id3_400_500_iTube_Tube_cTube_id1_id2__Tube1*"
        "id4_400_500_iTube_Tube_cTube_id2_id1__Tube2*" // the same two vessels again
        "id5_400_500_iTube_Tube_cTube_id1_id9__Tube3*" // a vessel that is not there
        "id6_400_500_iTube_Tube_cTube_id1_id1__Tube4*" // one vessel twice
        "$$0$25$1$1$1");
    LabRun run(stores);
    run.tick();
    int live = 0;
    for (const auto& e : run.lab().entries())
        if (auto* t = qobject_cast<iTube*>(e.data()); t && t->iLife)
            ++live;
    EXPECT_EQ(live, 1);
    auto* a = qobject_cast<iDevice*>(run.lab().iBox("id1"));
    auto* b = qobject_cast<iDevice*>(run.lab().iBox("id2"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->iLidNum, 1u);
    EXPECT_EQ(b->iLidNum, 1u);
    EXPECT_EQ(a->device()->cLinkTo.size(), 1u);
    EXPECT_EQ(b->device()->cLinkTo.size(), 1u);
}

} // namespace
