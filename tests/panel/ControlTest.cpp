// The device popup as a person uses it: a tap on a piece of apparatus opens the page of its kind,
// the board fades in and out by tenths, a ring clamp moved over a burner shows the heat at its
// height, and each button does what it says with its report line; presses that come too late or
// two at once, and a stand deleted under its ring's popup, leave everything defined.

#include "apparatus/HeatFixture.h"
#include "apparatus/iTube.h"
#include "bench/vessel/iLogBadge.h"
#include "core/cDomain.h"
#include "core/cLogger.h"
#include "core/cMixtureStore.h"
#include "panel/tools/AnmSave.h"
#include "panel/tools/iControl.h"
#include "panel/tools/iControlTexts.h"
#include "platform/qt/iBtnCo.h"
#include "settings/Window.h"
#include "settings/iLoc.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Drives the device popup the way a finger does. A test puts apparatus on the bench, selects it
// with tap(), lets press() wait out the fade and touch a button, then compares popup, bench and
// report lines. The popup is reached through the panel on each call, so a test holds no second
// copy of its state.
class ControlFixture : public ::testing::Test, public HeatHarness {
protected:
    iControl& popup() { return *pan().iCtrl; }

    /// Where a finger taps an apparatus without moving it.
    static QPointF tapPoint(iBase* b)
    {
        // A stand by the top of its rod, above its ring and clear of a burner on its base.
        if (Clip* rod = b->part(QStringLiteral("iHitRod"))) {
            // Fifteen units under the rod's top stays on the rod; the centre of its box could fall
            // on the ring or on a burner standing on the base.
            const QRectF r = rod->sceneBoundingRect();
            return { r.center().x(), r.top() + 15 };
        }
        // The first area the object has decides the point, so the order matters: the whole hit
        // area before a single leg. An object with neither is tapped at its grip.
        for (const char* area : { "iHit", "iHitLegL" })
            if (Clip* c = b->part(QString::fromLatin1(area)))
                return c->sceneBoundingRect().center();
        return grip(b);
    }
    // Start and end are the same point, so the pointer goes down and lifts without travel and
    // counts as a tap, not as a move of the apparatus. Another id gives a second finger.
    void tap(QPointF p, int id = 1) { drag(p, p, 1, false, id); }
    void tap(iBase* b) { tap(tapPoint(b)); }
    static QPointF at(iBtnCo* b) { return b->mapToScene(b->rect().center()); }
    /// Taps a button of the popup once it has faded in.
    void press(iBtnCo* b)
    {
        // The fade gains a tenth a frame, so ten ticks bring a popup that has just been selected
        // to full opacity. The button's place is read only after that wait.
        tick(10);
        tap(at(b));
    }

    /// Removed: dead, or already swept off the bench.
    template<class T> static bool gone(const QPointer<T>& b) { return !b || !b->iLife; }

    // The names of the buttons on the page, joined by commas in the order the popup lists them and
    // not in the order of the table here; a burner's page gives "Lit,Close". A button missing from
    // the table would leave no trace in the text, so a new button needs an entry.
    std::string shown()
    {
        const std::pair<iBtnCo*, const char*> names[] = { { popup().btnLit, "Lit" },
            { popup().btnClear, "Clear" }, { popup().btnTube, "Tube" },
            { popup().btnStore, "Store" }, { popup().btnSample, "Sample" },
            { popup().btnLog, "Log" }, { popup().btnClose, "Close" } };
        std::string out;
        for (iBtnCo* b : popup().shownButtons())
            for (const auto& [btn, name] : names)
                if (btn == b)
                    out += std::string(out.empty() ? "" : ",") + name;
        return out;
    }
};

// Which builder of the harness makes the object for a row; Vessel is the one that also reads the
// row's type.
enum class Make { Vessel, Lamp, Burner, Stand, Tripod, Dropper };

// One kind of apparatus with the page and buttons its tap must bring up. Several types share a
// page: beaker, test tube and flask open "TT", while funnel, watch glass and dish open "Funnel",
// which lacks the tube button.
struct PageRow {
    const char* name;
    Make make;
    const char* type; ///< the vessel type
    const char* page;
    // Compared as one string with shown(), so a changed order fails as much as a missing button.
    const char* buttons;
};

class ControlPages : public ControlFixture, public ::testing::WithParamInterface<PageRow> { };

// Makes the object, selects it, then checks page, buttons and the place of the board. The dropper
// leaves early because it has no place on the bench to compare the board with.
TEST_P(ControlPages, ATapOpensThePageOfItsTypeKey)
{
    const PageRow& row = GetParam();
    iBase* b = nullptr;
    switch (row.make) {
    case Make::Vessel:
        b = vessel(row.type, { 600, 700 });
        break;
    case Make::Lamp:
    case Make::Burner:
        // Both heaters come from one builder: 1 makes the lamp, 2 the burner.
        b = burner(row.make == Make::Lamp ? 1 : 2, { 600, 700 });
        break;
    case Make::Stand:
        b = stand({ 600, 680 });
        break;
    case Make::Tripod:
        b = tripod({ 600, 700 });
        break;
    case Make::Dropper:
        b = pan().iDr;
        break;
    }
    ASSERT_NE(b, nullptr);
    if (row.make == Make::Dropper)
        lab().setSelected(b); // the panel's dropper is selected by its tool, not by a tap
    else
        tap(b);
    // An assertion, because a tap that missed would make every later check speak about the wrong
    // object or about none.
    ASSERT_EQ(lab().iSelected(), b);
    EXPECT_EQ(popup().page(), row.page);
    EXPECT_EQ(shown(), row.buttons);
    EXPECT_TRUE(popup().iVisible);
    // Every button shown lies on the board, which points at the object from its left side.
    tick(10);
    if (row.make == Make::Dropper) {
        // Parked off the bench until its tool takes it; the panel's one dropper is never
        // removed, but the press lets it go.
        press(popup().btnClose);
        EXPECT_TRUE(b->iLife);
        EXPECT_EQ(lab().iSelected(), nullptr);
        return;
    }
    // Measured after the ten ticks, in scene coordinates, so that board, buttons and object can be
    // compared directly.
    const QRectF board = popup().Board->sceneBoundingRect();
    for (iBtnCo* btn : popup().shownButtons())
        EXPECT_TRUE(board.contains(btn->sceneBoundingRect().center()));
    // Board page 1 lies to the left of the object, page 2 to the right. At x = 600 there is room
    // on the left.
    EXPECT_EQ(popup().boardPage(), 1);
    // The one unit of slack lets the board's tip touch the object's x, but not pass it by a full
    // unit.
    EXPECT_LT(board.right(), b->x() + 1);
}

INSTANTIATE_TEST_SUITE_P(Types, ControlPages,
    ::testing::Values(
        PageRow { "Beaker", Make::Vessel, "Beaker1", "TT", "Clear,Tube,Store,Sample,Log,Close" },
        PageRow { "TestTube", Make::Vessel, "TT", "TT", "Clear,Tube,Store,Sample,Log,Close" },
        PageRow { "Flask", Make::Vessel, "Boiler", "TT", "Clear,Tube,Store,Sample,Log,Close" },
        PageRow { "Funnel", Make::Vessel, "Funnel", "Funnel", "Clear,Store,Sample,Log,Close" },
        PageRow { "WatchGlass", Make::Vessel, "Watch", "Funnel", "Clear,Store,Sample,Log,Close" },
        PageRow { "Dish", Make::Vessel, "Bowl", "Funnel", "Clear,Store,Sample,Log,Close" },
        PageRow { "AlcoholLamp", Make::Lamp, "", "Heater", "Lit,Close" },
        PageRow { "BunsenBurner", Make::Burner, "", "Heater", "Lit,Close" },
        PageRow { "Stand", Make::Stand, "", "SteelStand", "Close" },
        PageRow { "Tripod", Make::Tripod, "", "Tripod", "Close" },
        PageRow { "Dropper", Make::Dropper, "", "Dropper", "Close" }),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the fade frame by frame: 0.1 after the first tick, 1.0 after the tenth, then 0.9 down to
// 0 once the selection is dropped.
TEST_F(ControlFixture, FadesInAndOutByATenthAFrame)
{
    iDevice* v = vessel("Beaker1", { 150, 700 });
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(popup().opacity(), 0);
    // Selected directly and not by a tap, so that no frame passes before the first one counted.
    lab().setSelected(v);
    for (int i = 1; i <= 10; ++i) {
        tick();
        EXPECT_DOUBLE_EQ(popup().opacity(), i / 10.0);
    }
    EXPECT_TRUE(popup().isVisible());
    // Near the left edge the board opens to the right of the vessel.
    EXPECT_EQ(popup().boardPage(), 2);
    EXPECT_GT(popup().Board->sceneBoundingRect().left(), v->x());
    lab().cancelAll();
    // Starts at 9 because the first tick after cancelAll() already takes a tenth off.
    for (int i = 9; i >= 0; --i) {
        tick();
        EXPECT_DOUBLE_EQ(popup().opacity(), i / 10.0);
    }
    EXPECT_FALSE(popup().isVisible());
    // At zero the popup is hidden and has also stopped stepping, so an idle popup has no fade left
    // to run.
    EXPECT_FALSE(popup().stepping());
}

// A stand at one place, with or without a burner on its base, and the page and board side expected
// while its ring is held.
struct RingRow {
    const char* name;
    double standX;
    bool burner;
    const char* page;
    // Compared only in rows with a burner; without one the board is hidden and its side is not
    // looked at.
    int board;
};

class ControlRing : public ControlFixture, public ::testing::WithParamInterface<RingRow> { };

// Holds the ring's arm with one finger and moves it to two heights without letting go, checking
// readout and board at each.
TEST_P(ControlRing, FollowsTheMovingRingWithTheHeatAtItsHeight)
{
    const RingRow& row = GetParam();
    iStructure* s = stand({ row.standX, 644.5 });
    if (row.burner)
        onBase(burner(1, { 900, 700 }), s);
    iSteelRing* ring = s->ring();
    // Taken once, before the press. Each later position is an offset from this point, so moves do
    // not add up.
    const QPointF arm = ring->part(QStringLiteral("iHitRing"))->sceneBoundingRect().center();
    touchPress(1, arm);
    tick();
    EXPECT_EQ(popup().page(), row.page);
    // 163 above the lamp's foot (d = 0) and 100 higher.
    const double hottest = iStructure::kBaseDy - iHeater::kHotGap;
    for (auto [height, text] : { std::pair { hottest, "500°C" }, { hottest - 100, "358°C" } }) {
        // The ring begins at kStart and follows the finger, so moving the finger by height -
        // kStart from the arm puts the ring exactly at that height.
        touchMove(1, arm + QPointF(0, height - iSteelRing::kStart));
        tick();
        // The reading depends on the height, so a ring that stopped elsewhere ends the test here
        // and not with a puzzling temperature.
        ASSERT_DOUBLE_EQ(ring->height(), height);
        EXPECT_EQ(popup().readout(), row.burner ? QString::fromUtf8(text) : QString());
        if (row.burner) {
            EXPECT_EQ(popup().boardPage(), row.board);
            // The popup travels with the ring, 45 units below its origin.
            EXPECT_DOUBLE_EQ(popup().y(), ring->scenePos().y() + 45);
        }
    }
    // Without a burner there is no heat to tell, so the board stays hidden even while the ring is
    // held.
    EXPECT_EQ(popup().Board->isVisible(), row.burner);
    touchRelease(1, arm);
    tick(10);
    EXPECT_FALSE(popup().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Stands, ControlRing,
    ::testing::Values(RingRow { "RightOfTheEdge", 600, true, "SteelRing", 1 },
        RingRow { "LeftOfX300OpensOnTheOtherSide", 200, true, "SteelRing", 2 },
        RingRow { "WithoutABurnerShowsNothing", 600, false, "", 1 }),
    [](const auto& info) { return std::string(info.param.name); });

// Two rounds on the same lamp, the first lighting it and the second putting it out, so the second
// also shows that the popup can open again after a press.
TEST_F(ControlFixture, LightButtonLightsAndPutsOutWithItsLineAndFadesOut)
{
    iHeater* lamp = burner(1, { 600, 700 });
    for (bool lit : { true, false }) {
        tap(lamp);
        // Before the press the picture shows the present state: frame 1 for a lamp that is out,
        // frame 2 for one that burns. After the press it must have changed to the other.
        EXPECT_EQ(popup().movLit->currentFrame(), lit ? 1 : 2);
        // Counted before the press, so that the check is for exactly one new line and not for a
        // total.
        const int lines = countAction(lit ? ActionType::IGNITE : ActionType::DISIGNITE);
        press(popup().btnLit);
        EXPECT_EQ(lamp->iIsIgn, lit);
        EXPECT_EQ(countAction(lit ? ActionType::IGNITE : ActionType::DISIGNITE), lines + 1);
        EXPECT_EQ(popup().movLit->currentFrame(), lit ? 2 : 1);
        EXPECT_EQ(lab().iSelected(), nullptr);
        EXPECT_FALSE(popup().iVisible);
        // Lets the fade run to its end, so the next round starts from a hidden popup.
        tick(10);
        EXPECT_FALSE(popup().isVisible());
        EXPECT_EQ(popup().btnLit->page(), iBtnCo::Rest) << "its release played out";
    }
}

TEST_F(ControlFixture, EmptyButtonEmptiesTheVesselWithItsLine)
{
    iDevice* v = vessel("Beaker1", { 600, 700 });
    water(v, 50);
    tap(v);
    press(popup().btnClear);
    // The emptying is checked after a frame of the model, with the vessel itself still on the
    // bench.
    tick();
    EXPECT_EQ(waterMass(v), 0);
    EXPECT_EQ(countAction(ActionType::CLEARSUB), 1);
    EXPECT_TRUE(v->iLife);
    EXPECT_FALSE(popup().iVisible);
}

// This button leaves the popup open, unlike the light, empty and tube buttons, so the same button
// is pressed again without a new tap and its word and checked state can be read in between.
TEST_F(ControlFixture, LogButtonStartsAndStopsTheLoggerWithItsLinesAndBadge)
{
    iDevice* v = vessel("Beaker1", { 600, 700 });
    water(v, 50);
    tap(v);
    EXPECT_EQ(popup().btnLog->text(), QStringLiteral("Log"));
    press(popup().btnLog);
    tick(7);
    const cLogger& log = app->myDomain->cLog;
    // An assertion, since the series found for the vessel is dereferenced next; without a log
    // there may be none.
    ASSERT_TRUE(lab().iLogged(v));
    EXPECT_GE(log.find(v->device()->cName)->size(), 2u);
    EXPECT_TRUE(popup().btnLog->checked());
    EXPECT_EQ(popup().btnLog->text(), QStringLiteral("Stop log"));
    EXPECT_EQ(countAction(ActionType::LOGSTART), 1);
    // True only for a badge that is there and visible; a hidden badge and a missing one both count
    // as not shown.
    auto badge = [&] {
        for (QGraphicsItem* i : v->iD->childItems())
            if (dynamic_cast<iLogBadge*>(i))
                return i->isVisible();
        return false;
    };
    EXPECT_TRUE(badge());

    press(popup().btnLog);
    tick();
    EXPECT_FALSE(lab().iLogged(v));
    EXPECT_EQ(countAction(ActionType::LOGSTOP), 1);
    EXPECT_FALSE(badge());
    EXPECT_FALSE(popup().btnLog->checked());
    // The words of the button in every panel language.
    for (const std::string_view lg : iLoc::kCodes) {
        EXPECT_FALSE(iControlTexts::text(iControlTexts::Log, lg).empty()) << lg;
        EXPECT_NE(iControlTexts::text(iControlTexts::Log, lg),
            iControlTexts::text(iControlTexts::StopLog, lg))
            << lg;
    }
}

// Letters are given by what is free, not by a running count: A and B are taken, A is given back,
// and the next mark is A again although B is still in use.
TEST_F(ControlFixture, SampleButtonMarksTheNextFreeLetterAndTakesTheMarkOff)
{
    iDevice* a = vessel("Beaker1", { 400, 700 });
    iDevice* b = vessel("TT", { 700, 700 });
    water(a, 20);
    tap(a);
    press(popup().btnSample);
    EXPECT_TRUE(a->iUnknown);
    EXPECT_EQ(a->iBase::iUID, "Sample A");
    EXPECT_TRUE(popup().btnSample->checked());
    tap(b);
    tick(10);
    EXPECT_FALSE(popup().btnSample->checked()) << "the button shows the vessel tapped";
    press(popup().btnSample);
    EXPECT_EQ(b->iBase::iUID, "Sample B");
    // Taken off, the first is its beaker again, and its letter is free for the next.
    tap(a);
    // The popup stays open after a mark is set or taken off, so the next press needs no tap.
    press(popup().btnSample);
    EXPECT_FALSE(a->iUnknown);
    EXPECT_EQ(a->iBase::iUID, "Beaker(250mL)1");
    press(popup().btnSample);
    EXPECT_EQ(a->iBase::iUID, "Sample A");
}

TEST_F(ControlFixture, RemoveButtonTakesTheObjectAndWhatItHoldsWithTheirLines)
{
    iStructure* s = stand({ 600, 644.5 });
    iHeater* lamp = burner(1, { 900, 700 });
    onBase(lamp, s);
    QPointer<iDevice> beaker = vessel("Beaker1", { 300, 700 });
    // Guarded pointers, because removal may destroy the objects. They turn null then, where the
    // plain pointers would dangle.
    const QPointer<iBase> stand = s, burnerOnIt = lamp;
    const int count = lab().iDvNum;
    tap(beaker);
    press(popup().btnClose);
    EXPECT_TRUE(gone(beaker));
    EXPECT_EQ(countAction(ActionType::DELETE), 1);
    EXPECT_EQ(sound.count("mDelete"), 1);
    tap(s);
    press(popup().btnClose);
    EXPECT_TRUE(gone(stand));
    EXPECT_TRUE(gone(burnerOnIt));
    // One line for the beaker, then one each for the stand and the burner on its base: three lines
    // for two presses, and three objects fewer on the bench.
    EXPECT_EQ(countAction(ActionType::DELETE), 3);
    EXPECT_EQ(lab().iDvNum, count - 3);
    tick(10);
    EXPECT_FALSE(popup().isVisible());
}

// The press makes a tube with only its first end joined; a second pointer then drags the free end
// to the other vessel.
TEST_F(ControlFixture, TubeButtonStartsATubeFromTheVesselThatLinksToTheNext)
{
    iDevice* a = vessel("Awl", { 600, 700 });
    iDevice* b = vessel("Beaker1", { 850, 700 });
    tap(a);
    press(popup().btnTube);
    auto* t = qobject_cast<iTube*>(lab().iTheLink.data());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->iDv1, a);
    // A tube counts at its first vessel from the start, before the other end is joined.
    EXPECT_EQ(a->iLidNum, 1u);
    EXPECT_FALSE(popup().iVisible);
    // The free end taken and let go over the second vessel joins them, with the line.
    const QPointF end = t->freeEnd() + QPointF(0, iTube::kReach);
    drag(end, b->touchArea()->sceneBoundingRect().center(), 8, false, 2);
    EXPECT_TRUE(t->complete());
    EXPECT_EQ(t->iDv2, b);
    EXPECT_EQ(countAction(ActionType::LINKTUBE), 1);
}

TEST_F(ControlFixture, LatePressesAndTwoFingersDoOneThingAtMost)
{
    iDevice* v = vessel("Beaker1", { 600, 700 });
    water(v, 20);
    tap(v);
    tick(10);
    // Two fingers on two buttons: the first to lift acts, the second finds the popup going.
    touchPress(1, at(popup().btnClear));
    touchPress(2, at(popup().btnClose));
    // A frame with both fingers down, so both buttons have been pressed before either is let go.
    tick();
    touchRelease(1, at(popup().btnClear));
    touchRelease(2, at(popup().btnClose));
    tick();
    EXPECT_EQ(countAction(ActionType::CLEARSUB), 1);
    EXPECT_TRUE(v->iLife);

    // A press on the remove button of a popup that is already fading does nothing.
    tap(v);
    tick(10);
    // The place is noted while the popup is still fully shown, to be touched again during the
    // fade.
    const QPointF close = at(popup().btnClose);
    lab().cancelAll();
    // Three frames take the opacity from 1.0 to 0.7: going, but still visible, which is the state
    // under test.
    tick(3);
    ASSERT_TRUE(popup().isVisible());
    // A plain tap and not press(), whose ten frames of waiting would let the popup disappear
    // first.
    tap(close);
    EXPECT_TRUE(v->iLife);
    EXPECT_EQ(countAction(ActionType::DELETE), 0);
}

// The stand goes while a finger still holds its ring. The move and the release that follow reach a
// pointer whose object is gone, and must neither crash nor leave a selection.
TEST_F(ControlFixture, AStandDeletedUnderItsRingsPopupFadesItOut)
{
    iStructure* s = stand({ 600, 644.5 });
    onBase(burner(2, { 900, 700 }), s);
    const QPointF arm = s->ring()->part(QStringLiteral("iHitRing"))->sceneBoundingRect().center();
    touchPress(1, arm);
    tick(5);
    ASSERT_TRUE(popup().isVisible());
    s->iDelete(false);
    touchMove(1, arm + QPointF(0, 30));
    tick(10);
    EXPECT_FALSE(popup().isVisible());
    touchRelease(1, arm + QPointF(0, 30));
    tick();
    EXPECT_EQ(lab().iSelected(), nullptr);
}

/// A screen of another width: the apparatus made there and the popup take the factor 1.4.
class ControlWide : public ControlFixture {
protected:
    // The window size is shared by the whole process, so it is put back here, in a destructor that
    // also runs when an assertion ends the test early.
    ~ControlWide() override { Window::init(1024, 768); }
};

TEST_F(ControlWide, ScaledBoardStaysBesideWhatItPointsAtAndOnTheBench)
{
    Window::init(1280, 800);
    // The bench keeps its 1024 by 768 scene units whatever the screen; only the scale of apparatus
    // and popup changes.
    const QRectF bench(0, 0, 1024, 768);
    // Near the left edge, towards the middle and near the right edge, so that the board has to
    // find room on either side.
    for (double x : { 120.0, 640.0, 960.0 }) {
        iDevice* v = vessel("Beaker1", { x, 700 });
        lab().setSelected(v);
        tick(10);
        EXPECT_DOUBLE_EQ(popup().scale(), Window::getRes());
        const QRectF board = popup().Board->sceneBoundingRect();
        EXPECT_FALSE(board.intersects(v->touchArea()->sceneBoundingRect())) << x;
        EXPECT_TRUE(bench.contains(board)) << x;
        for (iBtnCo* b : popup().shownButtons())
            EXPECT_GE(b->sceneBoundingRect().height(), PointerRouter::kMinTarget);
        // Each vessel is removed before the next, so the board is tested against one vessel at a
        // time.
        v->iDelete(true);
        tick();
    }
}

// Names of portions in their order in the vessel, and the name proposed for them. O2, H2O and N2
// are passed over where something else is there.
struct NameRow {
    const char* name;
    std::vector<std::string> portions;
    std::string suggested;
};

// Needs no bench: the name is worked out from the list of strings alone.
class ControlNames : public ::testing::TestWithParam<NameRow> { };

TEST_P(ControlNames, SuggestedContentsName)
{
    EXPECT_EQ(iControl::iGetName(GetParam().portions), GetParam().suggested);
}

// A lone portion gives its own name. Otherwise up to two different counted names are joined, so
// Cu, O2, Zn, Fe gives "Cu Zn". With only one counted name the joining space stays at the end, as
// in "NaCl ".
INSTANTIATE_TEST_SUITE_P(Portions, ControlNames,
    ::testing::Values(NameRow { "Empty", {}, "" }, NameRow { "One", { "O2" }, "O2" },
        NameRow { "TwoSaltsInWater", { "H2O", "NaCl", "AgNO3" }, "NaCl AgNO3" },
        NameRow { "OneSaltTwice", { "NaCl", "NaCl" }, "NaCl " },
        NameRow { "AllSkippedTakesTheSecond", { "O2", "H2O", "N2" }, "H2O" },
        NameRow { "StopsAtTheSecondCounted", { "Cu", "O2", "Zn", "Fe" }, "Cu Zn" }),
    [](const auto& info) { return std::string(info.param.name); });

// The same rule reached through the panel, which takes an object of the bench; an empty vessel and
// a burner both give an empty name.
TEST_F(ControlFixture, PanelSuggestsTheNameOfAVesselsShownPortions)
{
    iDevice* v = vessel("Beaker1", { 600, 700 });
    EXPECT_EQ(pan().iGetName(v), "");
    water(v, 20);
    EXPECT_EQ(pan().iGetName(v), "H2O");
    EXPECT_EQ(pan().iGetName(burner(1, { 300, 700 })), "");
}

// Follows the save dialog through one popup: the proposed name, typing over it, the rule of the
// save button, cancel, and at last a save that reaches the store.
TEST_F(ControlFixture, StoreButtonNamesTheContentsAndKeepsThemAsAMixture)
{
    iDevice* v = vessel("Beaker1", { 600, 700 });
    water(v, 100, 30);
    v->group()->cAddSub(domain().matter(domain().cCreatMatter("NaCl", 5, 30)), 1);
    tick();
    tap(v);
    press(popup().btnStore);
    AnmSave& dialog = *popup().anmSave;
    EXPECT_EQ(popup().page(), "TT");
    // The dialog is another frame of the popup, while the page key still names the vessel's page.
    EXPECT_EQ(popup().currentFrame(), popup().frameOf(QStringLiteral("Save")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(popup().shownButtons().empty()) << "the vessel's buttons make room for it";
    EXPECT_EQ(dialog.txtName->text(), "NaCl ") << "the proposed name";
    EXPECT_EQ(dialog.txtName->cursorPosition(), 0);
    EXPECT_TRUE(dialog.btnSave->active());
    // A name typed at once replaces the proposal.
    QTest::keyClicks(dialog.txtName, QStringLiteral("Brine"));
    EXPECT_EQ(dialog.txtName->text(), "Brine");

    // The save button's rule: a name left after trimming.
    struct Row {
        const char* text;
        bool save, placeholder;
    };
    // Two rules that differ on blanks: saving looks at the trimmed text, the placeholder at the
    // raw text. Three spaces therefore allow no save, yet hide the placeholder.
    for (const Row& row : { Row { "", false, true }, Row { "   ", false, false },
             Row { "B", true, false }, Row { " <b>Brine</b> & ", true, false } }) {
        dialog.txtName->setText(QString::fromUtf8(row.text));
        EXPECT_EQ(dialog.btnSave->active(), row.save) << row.text;
        EXPECT_EQ(dialog.titleShown(), row.placeholder) << row.text;
    }
    dialog.txtName->clear();
    tap(at(dialog.btnSave));
    EXPECT_TRUE(pan().mixtures().list().empty()) << "a disabled save keeps nothing";

    // Cancel goes back to the vessel's page.
    tap(at(dialog.btnCancel));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(shown(), "Clear,Tube,Store,Sample,Log,Close");
    // Cancel keeps the vessel selected, so the store button can be pressed again at once; a save
    // lets the selection go.
    EXPECT_EQ(lab().iSelected(), v);

    // Saved under the trimmed name, shown as text; the selection is let go.
    press(popup().btnStore);
    // The tagged part is 13 characters long, so 987 more make a name of exactly 1000. The blanks
    // put around it must be trimmed, while the tags and the full length must be kept.
    const QString name = QStringLiteral("<b>Brine</b> ") + QString(1000 - 13, QChar(u'x'));
    dialog.txtName->setText(QStringLiteral("  ") + name + QStringLiteral("  "));
    tap(at(dialog.btnSave));
    EXPECT_EQ(lab().iSelected(), nullptr);
    EXPECT_EQ(popup().page(), "");
    tick(10);
    EXPECT_FALSE(popup().isVisible());
    const auto kept = pan().mixtures().list();
    // An assertion, because the first entry is read next.
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept[0].nm, name.toStdString());
    // The proposed name is stored beside the typed one, and the vessel's type with them.
    EXPECT_EQ(kept[0].nm2, "NaCl ");
    EXPECT_EQ(kept[0].ctn, "Beaker1");
    double mass = 0;
    for (const auto& p : v->group()->cG())
        mass += p->cMass;
    EXPECT_NEAR(kept[0].totalMass(), mass, 1e-3) << "what it held (a little water goes off since)";
}

TEST(ControlTexts, EveryWordFitsItsButtonInEveryLanguage)
{
    // Font metrics need a running Qt application, and this test has no fixture to start one.
    testApp();
    // The plate's text area beside its icon, at the smallest the button shrinks a text to.
    const double room = (iControl::kBoardW - 2 * iControl::kMargin) - (iControl::kRowH - 8) - 20;
    for (std::string_view lang : iLoc::kCodes)
        for (auto w : { iControlTexts::Light, iControlTexts::PutOut, iControlTexts::Empty,
                 iControlTexts::Tube, iControlTexts::Remove }) {
            // Only the start of the text is passed, so its length is found by the closing zero
            // byte; the table's words must end in one.
            const QString text = QString::fromUtf8(iControlTexts::text(w, lang).data());
            // The smallest size a button shrinks to, 13 * 0.72 = 9.36, in the face for that
            // language. A word too wide here could not be shown whole.
            QFont f = iBtnCo::face(13 * 0.72, lang);
            EXPECT_LE(QFontMetricsF(f).horizontalAdvance(text), room)
                << std::string(lang) << " " << text.toStdString();
            EXPECT_FALSE(text.isEmpty());
        }
}

// Takes pictures of the popup for a vessel in several languages, for both burners and for a ring
// being moved, with few checks of its own.
TEST_F(ControlFixture, Snapshot)
{
    iStructure* s = stand({ 200, 644.5 });
    iHeater* lamp = burner(1, { 900, 700 });
    onBase(lamp, s);
    lamp->iDoIgn(true);
    iDevice* v = vessel("Beaker1", { 640, 700 });
    water(v, 60);
    tap(v);
    tick(10);
    snapshot(QStringLiteral("control_vessel"));
    // The words are built when the popup shows, in the language of the moment.
    for (const char* lang : { "zh", "jp", "ko", "ru", "th", "ge" }) {
        iLoc::LG = lang;
        // Dropping the selection and waiting out the fade makes the popup show afresh; a vessel
        // left selected would keep its old words.
        lab().cancelAll();
        tick(10);
        lab().setSelected(v);
        tick(10);
        EXPECT_EQ(popup().btnClear->text().toStdString(),
            iControlTexts::text(iControlTexts::Empty, lang));
        snapshot(QStringLiteral("control_vessel_") + QString::fromLatin1(lang));
    }
    // The language is shared state, so English is restored before the remaining pictures and for
    // the tests after this one.
    iLoc::LG = "en";
    lab().setSelected(lamp);
    tick(10);
    snapshot(QStringLiteral("control_burner"));
    iHeater* bunsen = burner(2, { 900, 560 });
    lab().setSelected(bunsen);
    tick(10);
    snapshot(QStringLiteral("control_bunsen"));
    lab().cancelAll();
    const QPointF arm = s->ring()->part(QStringLiteral("iHitRing"))->sceneBoundingRect().center();
    touchPress(1, arm);
    touchMove(1, arm + QPointF(0, 40));
    tick(10);
    // Taken while the finger still holds the ring, since the ring's popup goes after the release.
    snapshot(QStringLiteral("control_ring"));
    EXPECT_FALSE(popup().readout().isEmpty());
    touchRelease(1, arm + QPointF(0, 40));
    tick(10);
}

} // namespace
