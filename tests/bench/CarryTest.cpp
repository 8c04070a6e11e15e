// Carrying a vessel by finger and by mouse: the drag threshold, lifting and setting down,
// arming a pour target by hovering, and input that arrives out of order.

#include "support/AppFixture.h"

namespace {

struct Input {
    const char* name;
    bool mouse;
};

class CarryTest : public AppFixture, public ::testing::WithParamInterface<Input> { };

TEST_P(CarryTest, CarriesAndSetsDown)
{
    iDevice* v = placeVessel("Beaker1", { 300, 600 });
    ASSERT_NE(v, nullptr);
    tick();
    const QPointF grip(300, 560);
    drag(grip, { 600, 640 }, 8, GetParam().mouse, 1, false);
    EXPECT_TRUE(v->isLeging);
    EXPECT_TRUE(lab().iDrag);
    EXPECT_NEAR(v->x(), 600, 0.5);
    EXPECT_NEAR(v->y(), 680, 0.5);
    EXPECT_LT(v->lift(), -9.9);
    GetParam().mouse ? mouseRelease({ 600, 640 }) : touchRelease(1, { 600, 640 });
    tick(6);
    EXPECT_FALSE(v->isLeging);
    EXPECT_FALSE(lab().iDrag);
    EXPECT_DOUBLE_EQ(v->lift(), 0);
    EXPECT_EQ(sound.count("mDrop"), 1);
    EXPECT_EQ(lab().iSelected(), nullptr);
    // The finger is gone: further moves of that id leave the vessel alone.
    const QPointF rest = v->pos();
    GetParam().mouse ? mouseMove({ 100, 700 }) : touchMove(1, { 100, 700 });
    tick();
    EXPECT_EQ(v->pos(), rest);
}

TEST_P(CarryTest, TenUnitsIsATapElevenIsADrag)
{
    iDevice* a = placeVessel("Beaker1", { 300, 600 });
    iDevice* b = placeVessel("Beaker2", { 700, 600 });
    tick();
    drag({ 300, 560 }, { 310, 560 }, 2, GetParam().mouse);
    EXPECT_EQ(lab().iSelected(), a);
    EXPECT_FALSE(a->isLeging);
    EXPECT_EQ(sound.count("mDrop"), 0);

    drag({ 700, 560 }, { 711, 560 }, 2, GetParam().mouse);
    EXPECT_NE(lab().iSelected(), b);
    EXPECT_EQ(lab().iSelected(), nullptr);
    EXPECT_EQ(sound.count("mDrop"), 1);
}

TEST_P(CarryTest, AToolModeTurnsATapIntoNothing)
{
    iDevice* a = placeVessel("Beaker1", { 300, 600 });
    tick();
    lab().setIgn(true);
    drag({ 300, 560 }, { 300, 560 }, 1, GetParam().mouse);
    EXPECT_EQ(lab().iSelected(), nullptr);
    lab().setFrz(true);
    EXPECT_FALSE(lab().iIgn());
    lab().setFrz(false);
    drag({ 300, 560 }, { 300, 560 }, 1, GetParam().mouse);
    EXPECT_EQ(lab().iSelected(), a);
    // A tap on the table clears the selection.
    drag({ 500, 720 }, { 500, 720 }, 1, GetParam().mouse);
    EXPECT_EQ(lab().iSelected(), nullptr);
}

TEST(ToolMode, TheNamedFlagsAreOneToolAtATime)
{
    cTool mode = cTool::None;
    cToolFlag lid { mode, cTool::Lid }, tube { mode, cTool::Tube };
    tube = true;
    lid = true; // taking the lid puts the tube down
    EXPECT_FALSE(tube);
    EXPECT_EQ(mode, cTool::Lid);
    tube = false; // clearing a tool that is not in hand changes nothing
    EXPECT_TRUE(lid);
    lid = false;
    EXPECT_EQ(mode, cTool::None);
}

INSTANTIATE_TEST_SUITE_P(Input, CarryTest,
    ::testing::Values(Input { "Touch", false }, Input { "Mouse", true }),
    [](const auto& info) { return std::string(info.param.name); });

struct Hover {
    const char* name;
    int frames;
    bool pours;
};

class HoverTest : public AppFixture, public ::testing::WithParamInterface<Hover> { };

TEST_P(HoverTest, ArmsAfterFiveFrames)
{
    iDevice* target = placeVessel("Beaker1", { 600, 600 });
    iDevice* pourer = placeVessel("Beaker2", { 300, 600 });
    tick();
    // Carry the small beaker so its foot is inside the target's receiving area.
    touchPress(1, { 300, 560 });
    tick();
    touchMove(1, { 450, 520 });
    tick();
    touchMove(1, { 600, 480 });
    // The hover test runs on this move; the target counts frames from here.
    for (int i = 0; i < GetParam().frames; ++i)
        tick();
    EXPECT_EQ(target->iReadytoPour, GetParam().pours);
    touchRelease(1, { 600, 480 });
    tick();
    EXPECT_EQ(pourer->iPouring, GetParam().pours);
    EXPECT_EQ(pourer->leakToObj == target, GetParam().pours);
    EXPECT_FALSE(target->iReadytoPour);
    if (GetParam().pours) {
        EXPECT_EQ(target->leakMeObj, pourer);
        // Picking the target up (by its foot, below the lifted pourer) puts the pourer down.
        const QRectF foot = target->iHitObj()->sceneBox();
        const QPointF grip(foot.center().x(), foot.bottom() - 6);
        drag(grip, grip + QPointF(40, 40), 4);
        tick(15); // the pourer's body sinks back over a few frames
        EXPECT_FALSE(pourer->iPouring);
        EXPECT_EQ(target->leakMeObj, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, HoverTest,
    ::testing::Values(Hover { "FourFrames", 4, false }, Hover { "FiveFrames", 5, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppFixture, ALiddedVesselIsNoPourTarget)
{
    iDevice* target = placeVessel("Beaker1", { 600, 600 });
    iDevice* pourer = placeVessel("Beaker2", { 300, 600 });
    target->iLidUp();
    tick();
    drag({ 300, 560 }, { 600, 480 }, 6, false, 1, false);
    tick(8);
    EXPECT_FALSE(target->iReadytoPour);
    touchRelease(1, { 600, 480 });
    tick();
    EXPECT_FALSE(pourer->iPouring);
}

TEST_F(AppFixture, OutOfOrderInputLeavesNothingCarried)
{
    iDevice* a = placeVessel("Beaker1", { 300, 600 });
    iDevice* b = placeVessel("Beaker1", { 700, 600 });
    tick();
    // A release with no press.
    touchRelease(4, { 300, 560 });
    mouseRelease({ 700, 560 });
    tick();
    EXPECT_FALSE(a->isLeging);
    EXPECT_EQ(lab().iSelected(), nullptr);

    // A second finger carries another vessel while the first is carried; both end.
    touchPress(1, { 300, 560 });
    tick();
    touchMove(1, { 340, 600 });
    tick();
    touchPress(2, { 700, 560 });
    tick();
    touchMove(2, { 650, 620 });
    tick();
    touchMove(1, { 360, 620 });
    tick();
    EXPECT_NEAR(a->x(), 360, 0.5);
    EXPECT_NEAR(b->x(), 650, 0.5);
    // The first finger leaves the screen and ends there.
    touchMove(1, { 1100, 900 });
    tick();
    // (QTest loses a lone second release on one device: both fingers lift in one event.)
    QTest::touchEvent(view->viewport(), touch)
        .release(0, at({ 1100, 900 }), view->viewport())
        .release(1, at({ 650, 620 }), view->viewport())
        .commit();
    QCoreApplication::processEvents();
    tick(6);
    EXPECT_FALSE(a->isLeging);
    EXPECT_FALSE(b->isLeging);
    EXPECT_FALSE(lab().iDrag);
    EXPECT_EQ(lab().pointer().downCount(), 0);
}

TEST_F(AppFixture, ANewVesselReleasedOverThePanelIsDeletedQuietly)
{
    touchPress(1, { 200, 100 });
    QPointer<iDevice> v = makeVessel("TT", { 200, 100 });
    v->iDrag(1);
    tick();
    touchMove(1, { 220, 150 });
    tick();
    touchRelease(1, { 220, 150 });
    tick();
    EXPECT_FALSE(v && v->iLife);
    EXPECT_EQ(lab().iDvNum, 0);
    EXPECT_EQ(sound.count("mDelete"), 1);

    touchPress(2, { 200, 100 });
    iDevice* w = makeVessel("Beaker1", { 200, 100 });
    w->iDrag(2);
    tick();
    touchMove(2, { 400, 500 });
    tick();
    touchRelease(2, { 400, 500 });
    tick(6);
    ASSERT_TRUE(w->iLife);
    EXPECT_FALSE(w->iFirst);
    EXPECT_FALSE(w->isLeging);
    EXPECT_EQ(lab().iDvNum, 1);
}

} // namespace
