// The panel's frame: pulling tabs, the drawer's heights and ease, the gates, closing by the desk,
// the overlay and its empty-bench hint, the factory, names and counters, and the reset page.

#include "PanelFixture.h"

#include "panel/panNote.h"

#include <sstream>

namespace {

TEST_F(PanelFixture, PullingTheEquipmentTabFollowsTheFingerThenEasesOpen)
{
    const QPointF t = tabAt(2);
    touchPress(1, t);
    tick();
    EXPECT_EQ(pan().iPhase, 2);
    // Pulled 150 down: iy = 150 - 200 = -50, the drawer follows; 300 down: the soft stop.
    touchMove(1, t + QPointF(0, 150));
    EXPECT_NEAR(pan().drawerHeight(), -50, 1e-9);
    EXPECT_NEAR(pan().btnSet->opacity(), 110.0 / 260, 1e-9);
    touchMove(1, t + QPointF(0, 400));
    EXPECT_NEAR(pan().drawerHeight(), 80 + std::atan(120.0 / 80 + 1) / M_PI * 300 - 75, 1e-9);
    touchMove(1, t + QPointF(0, 2000));
    EXPECT_DOUBLE_EQ(pan().drawerHeight(), 120);
    touchRelease(1, t + QPointF(0, 2000));
    // 0.23 s of quadratic ease-out: 14 ticks, most of the way in the first half.
    tick(7);
    EXPECT_GT(pan().drawerHeight(), 80);
    EXPECT_LT(pan().drawerHeight(), 120 - 0.6 * 40);
    tick(7);
    EXPECT_DOUBLE_EQ(pan().drawerHeight(), 80);
    EXPECT_FALSE(pan().btnSet->isVisible());
    EXPECT_FALSE(pan().pRefresh->isVisible() && pan().pRefresh->opacity() > 0);
}

TEST_F(PanelFixture, TheDeskClosesTheDrawerAndTheOverlayHintsOnlyOnAnEmptyBench)
{
    openDrawer(2);
    EXPECT_EQ(pan().blackFrame(), 9);
    EXPECT_TRUE(pan().iTip->isVisible());
    // A press on the bare desk closes the drawer; the overlay plays "EquipClose" back to clear.
    drag({ 500, 600 }, { 500, 600 }, 1);
    EXPECT_EQ(pan().iPhase, 1);
    tick(20);
    EXPECT_DOUBLE_EQ(pan().drawerHeight(), iPan::kClosed);
    EXPECT_EQ(pan().blackFrame(), 1);
    EXPECT_TRUE(pan().btnSet->isVisible());
    EXPECT_DOUBLE_EQ(pan().btnSet->opacity(), 1);

    openDrawer(2);
    ASSERT_TRUE(pan().iTip->isVisible());
    // The first piece set down takes the hint away; the next opening shows none.
    pullOut("btnBeaker", { 300, 600 });
    tick();
    EXPECT_FALSE(pan().iTip->isVisible());
    pressDesk();
    openDrawer(2);
    EXPECT_EQ(pan().blackFrame(), 9);
    EXPECT_FALSE(pan().iTip->isVisible());
}

TEST_F(PanelFixture, TheLidImageClosesTheDrawerAndLidsTheVesselItIsDroppedOn)
{
    iDevice* v = placeVessel("Beaker1", { 500, 620 });
    tick();
    const int num = pan().num;
    openDrawer(2);
    const QPointF lid = buttonAt("btnLid");
    ASSERT_FALSE(lid.isNull());
    touchPress(1, lid + QPointF(0, 30));
    tick();
    touchMove(1, lid + QPointF(0, 20));
    touchMove(1, lid);
    tick();
    EXPECT_TRUE(pan().iLid->isVisible());
    EXPECT_TRUE(lab().iIsLid);
    EXPECT_EQ(pan().iPhase, 1);
    const QPointF over = v->touchArea()->sceneBoundingRect().center();
    for (int i = 1; i <= 5; ++i) {
        touchMove(1, lid + (over - lid) * (i / 5.0));
        tick();
    }
    touchRelease(1, over);
    tick();
    EXPECT_TRUE(v->iIsLid);
    EXPECT_FALSE(lab().iIsLid);
    EXPECT_FALSE(pan().iLid->isVisible());
    EXPECT_EQ(countAction(ActionType::ADDLID), 1);
    EXPECT_EQ(pan().num, num);

    // The lid's delete button takes it off again; a finger 15 units beside the drawn button, over
    // the glass, still hits it.
    Clip* del = v->iLid->part(QStringLiteral("btnDelete"));
    ASSERT_NE(del, nullptr);
    ASSERT_TRUE(del->isVisible());
    const QPointF beside = del->sceneBoundingRect().center() + QPointF(-15, 12);
    drag(beside, beside, 1);
    EXPECT_FALSE(v->iIsLid);
    EXPECT_FALSE(v->iIsCap);
    EXPECT_FALSE(v->iLid->isVisible());
    // Without its lid the vessel takes that press itself again.
    const QPointF before = v->pos();
    drag(beside, beside + QPointF(-60, 20), 6);
    tick(10);
    EXPECT_GT(std::abs(v->x() - before.x()), 30);
}

TEST_F(PanelFixture, APullThroughAClosedGateOpensNoPageAndDoesNotHang)
{
    openDrawer(3);
    drag({ 500, 600 }, { 500, 600 }, 1);
    tick(3);
    // The tab strip is still fading in: pulling now sets up no page.
    ASSERT_LT(pan().btnSet->opacity(), 1);
    drag(tabAt(2), tabAt(2) + QPointF(0, 200), 3);
    EXPECT_EQ(pan().iPhase, 1);
    tick(30);
    EXPECT_DOUBLE_EQ(pan().drawerHeight(), iPan::kClosed);
    EXPECT_TRUE(pan().btnSet->isVisible());
    EXPECT_DOUBLE_EQ(pan().btnSet->opacity(), 1);
    openDrawer(2);
    EXPECT_EQ(pan().iPhase, 2);
}

struct Input {
    const char* name;
    bool mouse;
};
class FactoryTest : public PanelFixture, public ::testing::WithParamInterface<Input> { };

TEST_P(FactoryTest, ABeakerPulledOutIsMadeNamedReportedAndStaysOnTheBench)
{
    // The dropper made at start-up took the first number.
    const std::string n = std::to_string(pan().num);
    openDrawer(2, GetParam().mouse);
    iBase* b = pullOut("btnBeaker", { 400, 600 }, GetParam().mouse);
    ASSERT_NE(b, nullptr);
    auto* v = qobject_cast<iDevice*>(b);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(b->iName, "id" + n);
    EXPECT_NE(domain().object("d" + n), nullptr);
    EXPECT_NE(domain().object("g" + n), nullptr);
    EXPECT_EQ(b->iUID, "Beaker(250mL)1");
    EXPECT_TRUE(b->iLife);
    EXPECT_FALSE(b->iFirst);
    EXPECT_NEAR(b->y(), 600 + v->touchArea()->boundingRect().height() / 2, 1);
    ASSERT_NE(lastAction(ActionType::ADDEQUIP), nullptr);
    EXPECT_EQ(lastAction(ActionType::ADDEQUIP)->a.text(), "Beaker(250mL)1");
    EXPECT_EQ(std::to_string(pan().num - 1), n);
    // The drawer stays open after the set-down, the tray picture shows again.
    EXPECT_EQ(pan().iPhase, 2);
    EXPECT_GT(sound.count("mPickUp"), 0);
}

TEST_P(FactoryTest, APieceSetDownOverThePanelTakesItselfBack)
{
    const int num = pan().num;
    openDrawer(2, GetParam().mouse);
    iBase* b = pullOut("btnCF", { 400, 200 }, GetParam().mouse);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(pan().num, num + 1);
    EXPECT_EQ(lab().iDvNum, 0);
    // The number and the name count are not given back.
    iBase* c = pullOut("btnCF", { 400, 600 }, GetParam().mouse);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->iName, "id" + std::to_string(num + 1));
    EXPECT_EQ(c->iUID, "Erlenmeyer flask(250mL)2");
}

INSTANTIATE_TEST_SUITE_P(Input, FactoryTest,
    ::testing::Values(Input { "Touch", false }, Input { "Mouse", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelFixture, EveryVesselButtonMakesItsVessel)
{
    openDrawer(2);
    int n = 0;
    for (const cVesselType* e : iPan::equipment()) {
        if (e->kind != "iDevice")
            continue;
        const std::string button(e->button);
        ASSERT_NE(pan().trayButton(button), nullptr) << button;
        iBase* b = pullOut(button, { 80.0 + 60 * n++, 650 });
        ASSERT_NE(b, nullptr) << button;
        EXPECT_EQ(b->iType, e->key);
        EXPECT_TRUE(b->iLife) << button;
    }
    EXPECT_EQ(lab().iDvNum, 11);
    EXPECT_EQ(countAction(ActionType::ADDEQUIP), 11);
}

TEST_P(FactoryTest, AQuickPullOffAButtonMakesItsPieceTheFirstTime)
{
    const bool mouse = GetParam().mouse;
    const int num = pan().num;
    openDrawer(2, mouse);
    // Pressed on the button itself and pulled straight down in three big moves: the first move
    // already leaves the button.
    const QPointF b = buttonAt("btnBeaker");
    const QPointF to(420, 600);
    drag(b, to, 3, mouse);
    tick(8);
    ASSERT_EQ(pan().num, num + 1);
    iBase* v = lab().iBox("id" + std::to_string(num));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->iType, "Beaker1");
    EXPECT_TRUE(v->iLife);
    EXPECT_NEAR(v->x(), to.x(), 1);
}

TEST_F(PanelFixture, AWobbleOnAButtonOrATrayStillSlidingMakesNothing)
{
    const int num = pan().num;
    openDrawer(2);
    // A finger resting on the button wobbles a unit: no piece.
    const QPointF b = buttonAt("btnBeaker");
    touchPress(1, b);
    tick();
    touchMove(1, b + QPointF(1, 1));
    tick();
    touchRelease(1, b + QPointF(1, 1));
    tick();
    EXPECT_EQ(pan().num, num);
    // While the drawer is still sliding open the tray does not arm.
    drag({ 500, 600 }, { 500, 600 }, 1);
    tick(20);
    drag(tabAt(2), tabAt(2) + QPointF(0, 100), 3);
    ASSERT_TRUE(pan().drawerMoving());
    const QPointF b2 = buttonAt("btnBeaker");
    touchPress(1, b2 + QPointF(0, 30));
    for (QPointF p : { b2 + QPointF(0, 20), b2, b2 + QPointF(0, 200) }) {
        touchMove(1, p);
        tick();
    }
    touchRelease(1, b2 + QPointF(0, 300));
    tick(20);
    EXPECT_EQ(pan().num, num);
    EXPECT_EQ(lab().liveCount(), 0);
}

TEST_F(PanelFixture, AfterAResetTheNamesCountFromOneWhileTheNumbersGoOn)
{
    const int num = pan().num;
    openDrawer(2);
    pullOut("btnBeaker", { 300, 600 });
    pullOut("btnBeaker", { 600, 600 });
    drag({ 800, 700 }, { 800, 700 }, 1);
    tick(20);
    ASSERT_TRUE(pan().pRefresh->isVisible());
    // The corner button asks first; the page's button clears the bench.
    drag(pan().pRefresh->sceneBoundingRect().center(), pan().pRefresh->sceneBoundingRect().center(),
        1);
    EXPECT_EQ(pan().menuPage(), "Reset");
    EXPECT_EQ(lab().liveCount(), 2);
    drag(pan().btnReset->sceneBoundingRect().center(), pan().btnReset->sceneBoundingRect().center(),
        1);
    tick(12);
    EXPECT_EQ(pan().menuPage(), "");
    EXPECT_EQ(lab().liveCount(), 0);
    EXPECT_FALSE(pan().pRefresh->isVisible());
    EXPECT_EQ(sound.count("mReset"), 1);
    openDrawer(2);
    iBase* b = pullOut("btnBeaker", { 300, 600 });
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->iUID, "Beaker(250mL)1");
    EXPECT_EQ(b->iName, "id" + std::to_string(num + 2));
    EXPECT_EQ(actions().front(), std::string(ActionType::SETLAB));
}

TEST_F(PanelFixture, AnOpenDrawerHidesTheFormulasUntilItCloses)
{
    domain().sFml = true;
    tick();
    ASSERT_TRUE(lab().iFmls->isVisible());
    for (int tab : { 2, 3, 4 }) {
        openDrawer(tab);
        EXPECT_FALSE(lab().iFmls->isVisible()) << "tab " << tab;
        pressDesk();
        EXPECT_TRUE(lab().iFmls->isVisible()) << "tab " << tab;
    }
}

/// The corner bar's reset, the reset page's confirm button and its close button act on a tap:
/// a press that slides off before it lets go does nothing.
struct Tap {
    const char* name;
    iPanelPart* (*button)(iPan&);
    bool reset; ///< opens the reset page first
    const char* page; ///< the menu page after the tap
    int left; ///< apparatus left on the bench after the tap
};
void PrintTo(const Tap& t, std::ostream* os)
{
    *os << t.name;
}
class TapTest : public PanelFixture, public ::testing::WithParamInterface<Tap> { };

TEST_P(TapTest, ActsOnATapNotOnThePress)
{
    placeVessel("Beaker1", { 300, 600 });
    tick();
    const QPointF r = pan().pRefresh->sceneBoundingRect().center();
    if (GetParam().reset) {
        drag(r, r, 1);
        ASSERT_EQ(pan().menuPage(), "Reset");
    }
    const std::string before = pan().menuPage();
    const QPointF b = GetParam().button(pan())->sceneBoundingRect().center();
    for (bool mouse : { false, true }) {
        drag(b, b + QPointF(0, 120), 3, mouse);
        tick(12);
        EXPECT_EQ(pan().menuPage(), before) << (mouse ? "mouse" : "touch");
        EXPECT_EQ(lab().liveCount(), 1);
    }
    mousePress(b);
    tick();
    EXPECT_EQ(pan().menuPage(), before);
    mouseRelease(b);
    tick(12);
    EXPECT_EQ(pan().menuPage(), GetParam().page);
    EXPECT_EQ(lab().liveCount(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TapTest,
    ::testing::Values(Tap { "Reset", [](iPan& p) { return p.pRefresh; }, false, "Reset", 1 },
        Tap { "Confirm", [](iPan& p) { return p.btnReset; }, true, "", 0 },
        Tap { "Close", [](iPan& p) { return p.pClose; }, true, "", 1 }),
    [](const auto& info) { return std::string(info.param.name); });

/// Every visible target of a press is at least a finger wide and high (40 units).
std::vector<std::string> smallTargets(PanelFixture& f, const char* state)
{
    std::vector<std::string> out;
    for (QGraphicsObject* o : f.lab().pointer().targets()) {
        if (!o->isVisible() || !o->isEnabled() || o->effectiveOpacity() <= 0)
            continue;
        const QRectF r = o->mapToScene(o->shape()).boundingRect();
        if (r.width() < PointerRouter::kMinTarget - 0.01
            || r.height() < PointerRouter::kMinTarget - 0.01) {
            std::ostringstream s;
            s << state << ": " << o->metaObject()->className() << " '"
              << o->objectName().toStdString() << "' " << r.width() << " x " << r.height() << " at "
              << r.x() << ", " << r.y();
            out.push_back(s.str());
        }
    }
    return out;
}

TEST_F(PanelFixture, EveryTouchTargetIsAFingerWide)
{
    iDevice* v = placeVessel("Beaker1", { 500, 620 });
    v->iLidUp();
    tick(5);
    std::vector<std::string> small = smallTargets(*this, "bench");
    const QPointF r = pan().pRefresh->sceneBoundingRect().center();
    drag(r, r, 1);
    tick(12);
    for (auto& s : smallTargets(*this, "reset page"))
        small.push_back(s);
    const QPointF c = pan().pClose->sceneBoundingRect().center();
    drag(c, c, 1);
    tick(12);
    for (int tab : { 2, 4, 3 }) {
        openDrawer(tab);
        for (auto& s : smallTargets(*this, tab == 2 ? "tray" : tab == 4 ? "tools" : "shelf"))
            small.push_back(s);
        if (tab != 3)
            pressDesk();
    }
    shelfTab("goSearch");
    for (auto& s : smallTargets(*this, "search"))
        small.push_back(s);
    shelfTab("go2");
    iElement* e = itemOf("NaCl");
    ASSERT_NE(e, nullptr);
    drag(grip(e), grip(e), 1);
    tick(12);
    for (auto& s : smallTargets(*this, "note"))
        small.push_back(s);
    const QPointF rx = shelf().movNote->btnReactions->sceneBoundingRect().center();
    drag(rx, rx, 1);
    for (auto& s : smallTargets(*this, "reactions"))
        small.push_back(s);
    EXPECT_EQ(small, std::vector<std::string>());
}

TEST_F(PanelFixture, TheCloseButtonLeavesTheBenchAlone)
{
    placeVessel("Beaker1", { 300, 600 });
    tick();
    const QPointF r = pan().pRefresh->sceneBoundingRect().center();
    drag(r, r, 1);
    ASSERT_EQ(pan().menuPage(), "Reset");
    const QPointF c = pan().pClose->sceneBoundingRect().center();
    drag(c, c, 1);
    tick(12);
    EXPECT_EQ(pan().menuPage(), "");
    EXPECT_EQ(lab().liveCount(), 1);
}

} // namespace

namespace {

TEST_F(PanelFixture, NameCountersComeBackWithTheReportAfterARestart)
{
    openDrawer(2);
    pullOut("btnBeaker", { 300, 600 });
    // Buttons show only for the apparatus whose views exist.
    EXPECT_EQ(pan().trayButton("btnAl") != nullptr, lab().hasKind("iHeater1"));
    ASSERT_EQ(pan().iRolling()["Beaker1"], 1);
    lab().pointer().attach(nullptr);
    view.reset();
    app.reset();
    app = std::make_unique<AppMain>(platform, "en_US");
    app->art().setRoot(QStringLiteral(KOLBRIN_SOURCE_DIR "/assets"));
    app->Sounder = &sound;
    app->start();
    EXPECT_EQ(app->pPan->iRolling()["Beaker1"], 1);
}

} // namespace
