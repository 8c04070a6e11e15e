// The bench's registry, hit tests, drawing order and clearing, and the vessel's lids, ignition,
// freezing, explosion, depth look and display names.

#include "chemdb/cVesselType.h"
#include "core/cMatter.h"
#include "report/iReport.h"
#include "settings/iLoc.h"
#include "support/AppFixture.h"

#include <cmath>

namespace {

/// The panel as the bench sees it: counts what the bench and the vessels ask of it.
class PanelSpy final : public iPanel {
public:
    // Keeps the last state asked for rather than a count, so a test can see the button go on and
    // off again.
    void showReset(bool on) override { resetShown = on; }
    void iReset() override { ++resets; }
    void iStopIgn() override { ++stopIgn; }
    void iBlastIgn() override { ++blast; }
    void iMoreIgn() override { ++more; }
    void iStopByExp() override { ++stopByExp; }
    void doExp(iBase*) override { ++exps; }

    // The counters only add up over a test, so a check on one covers everything since the test
    // began unless the test zeroes it first.
    bool resetShown = false;
    int resets = 0, stopIgn = 0, blast = 0, more = 0, stopByExp = 0, exps = 0;
};

class BenchTest : public AppFixture {
protected:
    // The spy goes in before a test places its first vessel, so calls made while placing reach it
    // too.
    void SetUp() override { lab().setPanel(&spy); }
    // The spy is a member of this class and is destroyed before the AppFixture base, so the lab
    // must let go of the pointer here.
    void TearDown() override { lab().setPanel(nullptr); }

    // Flattens the report to one string per line: "Delete:Beaker(250mL)1" when the first operand
    // is set, the bare action such as "Clean" when it is not.
    std::vector<std::string> actions() const
    {
        std::vector<std::string> out;
        for (const iReportQuery& q : app->myLab->myReport->dlist())
            out.push_back(q.iAction + (q.a.isSet() ? ":" + q.a.text() : std::string()));
        return out;
    }
    /// Puts a portion straight into the vessel's published contents.
    std::shared_ptr<cMatter> give(iDevice* v, const std::string& id, int state)
    {
        // The matter is created under a key and fetched back by it. One shared pointer then goes
        // into both lists, so changing the returned portion changes what both of them hold, and no
        // tick is needed before the vessel is acted on.
        const std::string key = domain().cCreatMatter(id, 1, 25);
        auto p = domain().matter(key);
        p->cState = state;
        v->group()->cStack.push_back(p);
        v->group()->cStackShow.push_back(p);
        return p;
    }

    PanelSpy spy;
};

TEST_F(BenchTest, CountShowsTheResetButton)
{
    EXPECT_FALSE(spy.resetShown);
    iDevice* v = placeVessel("Beaker1", { 400, 600 });
    EXPECT_TRUE(spy.resetShown);
    EXPECT_EQ(lab().iDvNum, 1);
    v->iDelete(false);
    tick();
    EXPECT_FALSE(spy.resetShown);
    // A vessel is registered three times, on the bench as id1 and in the domain as d1 and g1. All
    // three lookups must come back empty, and they are checked after a tick so that the bench has
    // had a step to drop the entry.
    EXPECT_EQ(lab().iBox("id1"), nullptr);
    EXPECT_EQ(domain().object("d1"), nullptr);
    EXPECT_EQ(domain().object("g1"), nullptr);
    EXPECT_EQ(actions().back(), "Delete:Beaker(250mL)1");
}

TEST_F(BenchTest, HitTestsFollowTheTable)
{
    iDevice* a = placeVessel("Beaker1", { 300, 600 });
    iDevice* b = placeVessel("Beaker1", { 600, 600 });
    iDevice* t = placeVessel("TT", { 800, 600 });
    tick();
    // Both boxes are in scene coordinates and b is not moved in this test, so the points taken
    // from them hold to the end, even once b is dead.
    const QRectF mouth = b->iHitObj2()->sceneBox();
    const QPointF inMouth = mouth.center();
    const QRectF body = b->iHitObj()->sceneBox();

    // A carried vessel whose foot is in another's receiving area finds it as a pour target.
    a->setPos(inMouth);
    EXPECT_EQ(lab().iHitDev(a).kind, iLab::DevHit::Vessel);
    EXPECT_EQ(lab().iHitDev(a).obj, b);
    b->iLidUp();
    // A closed vessel takes no pour. The flags are then cleared directly to open b again, so that
    // the next check turns on a's stopper alone.
    EXPECT_EQ(lab().iHitDev(a).kind, iLab::DevHit::None);
    b->iIsLid = b->iIsCap = false;
    a->iSetLid(true);
    // The rule works from the other side as well: a stoppered vessel in the hand finds no target
    // even over an open one.
    EXPECT_EQ(lab().iHitDev(a).kind, iLab::DevHit::None);
    a->iSetLid(false);
    EXPECT_EQ(lab().iHitDev(a).obj, b);

    EXPECT_EQ(lab().iHitTool(inMouth), b);
    EXPECT_EQ(lab().iHitToolPoint(inMouth.x(), inMouth.y()), b);
    EXPECT_EQ(lab().iHitToolPointDr(body.center().x(), body.center().y()), b);
    EXPECT_EQ(lab().iHitToolPointHeat(inMouth.x(), inMouth.y()), b);
    b->iPouring = true;
    // While b pours, the two point tests pass over it, but iHitTool still finds it at the same
    // place.
    EXPECT_EQ(lab().iHitToolPoint(inMouth.x(), inMouth.y()), nullptr);
    EXPECT_EQ(lab().iHitToolPointDr(body.center().x(), body.center().y()), nullptr);
    EXPECT_EQ(lab().iHitTool(inMouth), b);
    b->iPouring = false;
    // A vessel's position is its foot, so a point 20 above it lies on the test tube's body.
    EXPECT_EQ(lab().iHitToolPointDr(t->x(), t->y() - 20), t);

    // Dead entries are skipped by every scan.
    b->iDelete(true);
    // No tick has run since the delete, so the scans have to judge by the vessel's life and cannot
    // count on its entry being gone.
    EXPECT_EQ(lab().iHitTool(inMouth), nullptr);
    EXPECT_EQ(lab().iHitDev(a).kind, iLab::DevHit::None);

    // The desk answers by its exact shape: the table top, not the wall above it.
    EXPECT_TRUE(lab().iHitDsk({ 512, 700 }));
    EXPECT_FALSE(lab().iHitDsk({ 512, 100 }));
}

TEST_F(BenchTest, LowerOnTheBenchIsDrawnInFront)
{
    iDevice* back = placeVessel("Beaker1", { 300, 450 });
    iDevice* front = placeVessel("Beaker1", { 320, 700 });
    iDevice* middle = placeVessel("Beaker1", { 340, 560 });
    // The vessels are placed in the order 450, 700, 560, so stacking by age would put the middle
    // one on top. Only sorting by y gives the order checked below.
    lab().iSortDepth();
    EXPECT_LT(back->zValue(), middle->zValue());
    EXPECT_LT(middle->zValue(), front->zValue());
    // Carrying the back one to the front and letting go re-sorts.
    drag({ 300, 410 }, { 300, 760 }, 6);
    tick(6);
    // The grip is 40 above the foot at 450 and the finger travels 350 down, which carries the
    // vessel past the 700 of the one that was in front.
    EXPECT_GT(back->zValue(), front->zValue());
}

TEST_F(BenchTest, CleaningSweepsOnlyDebrisAndAlwaysReports)
{
    placeVessel("Beaker1", { 300, 600 });
    // With no debris to sweep, the call still writes its report line, but it plays no sound and
    // leaves the live vessel alone.
    lab().iClear(1);
    EXPECT_EQ(actions().back(), "Clean");
    EXPECT_EQ(sound.count("mClear"), 0);
    EXPECT_EQ(lab().iDvNum, 1);

    iDevice* boom = placeVessel("Beaker2", { 600, 600 });
    // Raising the group's flag is enough: the vessel picks it up on the next tick and turns into
    // debris.
    boom->group()->cIsExp = true;
    tick();
    ASSERT_TRUE(boom->iIsExp);
    lab().iClear(1);
    tick();
    EXPECT_EQ(sound.count("mClear"), 1);
    EXPECT_EQ(actions().back(), "Clean");
    EXPECT_EQ(lab().liveCount(), 1);
    EXPECT_EQ(lab().iDvNum, 1);
}

TEST_F(BenchTest, ResetRestartsReportAndNames)
{
    lab().iClear(2);
    // On an empty bench the reset is silent, yet the report must still hold its opening line.
    EXPECT_EQ(sound.count("mReset"), 0);
    EXPECT_EQ(actions(), std::vector<std::string> { "Set lab:25" });

    placeVessel("Beaker1", { 300, 600 });
    iDevice* second = placeVessel("Beaker1", { 500, 600 });
    EXPECT_EQ(second->iUID(), "Beaker(250mL)2");
    lab().iClear(2);
    tick();
    EXPECT_EQ(sound.count("mReset"), 1);
    EXPECT_EQ(sound.count("mDelete"), 2);
    EXPECT_EQ(lab().liveCount(), 0);
    EXPECT_EQ(lab().iDvNum, 0);
    // The whole list is compared, so this also proves that the lines for the placed and removed
    // vessels are gone, not just followed by a new opening line.
    EXPECT_EQ(actions(), std::vector<std::string> { "Set lab:25" });
    EXPECT_EQ(placeVessel("Beaker1", { 300, 600 })->iUID(), "Beaker(250mL)1");
}

// One kind of explosion: gas chooses between the group's two flags, and startFrame is where that
// kind enters the shared explosion animation.
struct Blast {
    const char* name;
    bool gas;
    int startFrame;
};

class ExplosionTest : public BenchTest, public ::testing::WithParamInterface<Blast> { };

TEST_P(ExplosionTest, ExplodesIntoDebrisUnderTheFinger)
{
    iDevice* v = placeVessel("Beaker1", { 400, 600 });
    iDevice* other = placeVessel("Beaker1", { 700, 600 });
    tick();
    touchPress(1, { 400, 560 });
    tick();
    touchMove(1, { 450, 600 });
    tick();
    // The drag must really be under way here, or the later checks would not show that an explosion
    // breaks it off.
    ASSERT_TRUE(v->isLeging);
    (GetParam().gas ? v->group()->cIsGExp : v->group()->cIsExp) = true;
    tick();
    EXPECT_FALSE(v->iLife);
    EXPECT_TRUE(v->iIsExp);
    EXPECT_FALSE(v->device()->cLife);
    EXPECT_TRUE(v->iExp->isVisible());
    // The tick that starts the explosion also advances it by one frame: 2 becomes 3 for the
    // ordinary kind, 15 becomes 16 for gas.
    EXPECT_EQ(v->iExp->currentFrame(), GetParam().startFrame + 1);
    EXPECT_FALSE(v->iD->isVisible());
    // The bench drops the drag by itself, although finger 1 is still down.
    EXPECT_FALSE(lab().iDrag);
    EXPECT_EQ(actions().back(), "Explode:Beaker(250mL)1");
    EXPECT_EQ(spy.stopByExp, 1);
    EXPECT_EQ(spy.exps, 1);
    // The finger keeps moving and lets go: the debris stays, nothing else happens.
    const QPointF at = v->pos();
    touchMove(1, { 600, 700 });
    tick();
    touchRelease(1, { 600, 700 });
    tick(60);
    EXPECT_EQ(v->pos(), at);
    // Sixty ticks outlast both animations. The ordinary one rests on frame 14, just short of the
    // gas frames that start at 15, and the gas one runs to the last frame.
    EXPECT_EQ(v->iExp->currentFrame(), GetParam().gas ? v->iExp->totalFrames() : 14);
    EXPECT_EQ(lab().iHitTool(v->iHitObj2()->sceneBox().center()), nullptr);
    // The brush pushes the debris off, then the bench sweeps it.
    lab().iCleanMove(30);
    EXPECT_DOUBLE_EQ(v->x(), at.x() + 30);
    // The brush moves debris only, so the live vessel keeps its place.
    EXPECT_DOUBLE_EQ(other->x(), 700);
    lab().iClear(1);
    tick();
    EXPECT_EQ(lab().liveCount(), 1);
    EXPECT_EQ(lab().entries().size(), 1u);
}

TEST_P(ExplosionTest, NothingExplodesWhenExplosionsAreOff)
{
    domain().sExp = false;
    iDevice* v = placeVessel("Beaker1", { 400, 600 });
    (GetParam().gas ? v->group()->cIsGExp : v->group()->cIsExp) = true;
    tick(3);
    EXPECT_TRUE(v->iLife);
    EXPECT_FALSE(v->iIsExp);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExplosionTest,
    ::testing::Values(Blast { "Ordinary", false, 2 }, Blast { "Gas", true, 15 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BenchTest, LidsAndStoppersCloseTheVessel)
{
    iDevice* v = placeVessel("Awl", { 400, 600 });
    tick();
    // A lid dragged from the panel and released on the vessel.
    lab().iIsLid = true;
    // With iIsLid set, this finger carries a lid from an empty spot. The release point is 40 above
    // the vessel's foot, on its body.
    touchPress(1, { 100, 700 });
    touchMove(1, { 400, 560 });
    touchRelease(1, { 400, 560 });
    tick();
    EXPECT_FALSE(lab().iIsLid);
    EXPECT_TRUE(v->iIsLid);
    EXPECT_TRUE(v->iIsCap);
    // The model's lid flag is brought in line by the tick, which is why one runs before this check
    // and before the last one in the test.
    EXPECT_TRUE(v->device()->cLid);
    EXPECT_EQ(actions().back(), "Add lid:Erlenmeyer flask(250mL)1");

    // Two stoppers: the vessel stays closed until the last one goes.
    v->iSetLid(true);
    v->iSetLid(true);
    // The first stopper takes the place of the loose lid: the cap flag clears and the stopper
    // picture replaces the lid picture, while the vessel stays closed.
    EXPECT_FALSE(v->iIsCap);
    EXPECT_FALSE(v->iLid->isVisible());
    EXPECT_TRUE(v->iCapPic->isVisible());
    v->iSetLid(false);
    EXPECT_TRUE(v->iIsLid);
    v->iSetLid(false);
    // One removal more than there were stoppers: the count must stop at 0 and the vessel must stay
    // open.
    v->iSetLid(false);
    EXPECT_EQ(v->iLidNum, 0u);
    EXPECT_FALSE(v->iIsLid);
    EXPECT_FALSE(v->iCapPic->isVisible());
    tick();
    EXPECT_FALSE(v->device()->cLid);
}

TEST_F(BenchTest, IgnitionNeedsOxygenOrAnOpenDish)
{
    iDevice* beaker = placeVessel("Beaker1", { 300, 600 });
    iDevice* dish = placeVessel("Watch", { 600, 600 });
    // Empties what the vessels show from the start, so that ignition is decided only by the
    // portions given below.
    beaker->group()->cStackShow.clear();
    dish->group()->cStackShow.clear();
    give(beaker, "N2", 3);
    beaker->iDoIgn(true);
    EXPECT_EQ(spy.stopIgn, 1);
    EXPECT_FALSE(beaker->group()->cFire);

    give(dish, "NaCl", 1);
    // There is no oxygen among the shown contents, but the open dish lights all the same; the stop
    // count stays at the beaker's 1.
    dish->iDoIgn(true);
    EXPECT_TRUE(dish->group()->cFire);
    EXPECT_EQ(spy.stopIgn, 1);
    domain().setAtmosphere(2);
    // The earlier lighting left the dish burning, so the flag is put back before the second try.
    dish->group()->cFire = false;
    dish->iDoIgn(true);
    EXPECT_EQ(spy.stopIgn, 2);
    domain().setAtmosphere(1);
    spy.more = 0;

    // Pure oxygen: the bigger flame; hydrogen: one blast per contact.
    give(beaker, "O2", 3);
    // The first portion shown is the nitrogen given earlier. Removing it leaves oxygen alone, the
    // case that asks for the bigger flame.
    beaker->group()->cStackShow.erase(beaker->group()->cStackShow.begin());
    beaker->iDoIgn(true);
    EXPECT_TRUE(beaker->group()->cFire);
    EXPECT_EQ(spy.more, 1);
    give(beaker, "H2", 3);
    beaker->iDoIgn(true);
    // The flame is still in contact, so this repeat must not blast again. Hydrogen also takes
    // precedence over the oxygen beside it, since the bigger-flame count stays at 1.
    beaker->iDoIgn(true);
    EXPECT_EQ(spy.blast, 1);
    EXPECT_EQ(spy.more, 1);
    beaker->iDoIgn(false);
    EXPECT_EQ(spy.blast, 1);
}

TEST_F(BenchTest, FreezingCoolsEveryPortion)
{
    iDevice* v = placeVessel("Beaker1", { 300, 600 });
    v->group()->cStack.clear();
    v->group()->cStackShow.clear();
    auto a = give(v, "H2O", 2);
    auto b = give(v, "NaCl", 1);
    a->cDepth = 0;
    b->cDepth = 1;
    a->cMass = b->cMass = 10;
    const double ta = a->cTemp, tb = b->cTemp;
    v->iDoFrz(true);
    EXPECT_LT(a->cTemp, ta);
    EXPECT_LT(b->cTemp, tb);
    const double after = a->cTemp;
    v->iDoFrz(false);
    // Compared without slack: a call with false must leave the temperature exactly as it was.
    EXPECT_DOUBLE_EQ(a->cTemp, after);
}

struct Depth {
    const char* name;
    double y;
    double scale, blur, contents, brightness;
};

class DepthTest : public BenchTest, public ::testing::WithParamInterface<Depth> { };

TEST_P(DepthTest, LookFollowsThePlace)
{
    const Depth& d = GetParam();
    iDevice* v = placeVessel("Beaker1", { 256, d.y });
    EXPECT_NEAR(v->depthScale(), d.scale, 1e-9);
    EXPECT_NEAR(v->blurAmount(), d.blur, 1e-9);
    EXPECT_NEAR(v->contentsOpacity(), d.contents, 1e-9);
    EXPECT_NEAR(v->part("Device_2")->brightness(), d.brightness, 0.01);
    EXPECT_NEAR(v->Blurs->opacity(), d.blur, 1e-6);
    // The sharp picture fades by as much as the blurred one appears, so the two opacities add up
    // to 1.
    EXPECT_NEAR(v->part("Device_1")->opacity(), 1 - d.blur, 1e-6);
    EXPECT_NEAR(v->iValue, d.scale, 1e-9);
    // Every row places the vessel at x 256, so this value does not change with depth.
    EXPECT_NEAR(v->iValueX, -0.5, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Places, DepthTest,
    ::testing::Values(Depth { "Back", 274, 0.7, 0, 1, -0.2 }, Depth { "Rest", 644.5, 1, 0, 1, 0 },
        Depth { "Front", 768, 1.1, 0.5, 1, 0 },
        Depth { "BeyondBack", 150, 150.0 / 494 * 0.4 + 0.7 - 274.0 / 494 * 0.4,
            (0.7 - (0.7 + (150 - 274) / 494.0 * 0.4)) * 4, 0.7 + (150 - 274) / 494.0 * 0.4,
            (150 - 274) / 494.0 * 0.4 - 0.2 }),
    [](const auto& info) { return std::string(info.param.name); });

struct Name {
    const char* type;
    const char* en;
    const char* zh;
};

class NameTest : public BenchTest, public ::testing::WithParamInterface<Name> { };

TEST_P(NameTest, NamesStateTheRealCapacity)
{
    const cVesselType* row = apparatusType("iDevice", GetParam().type);
    EXPECT_EQ(displayStem(row, GetParam().type, "en"), GetParam().en);
    EXPECT_EQ(displayStem(row, GetParam().type, "zh"), GetParam().zh);
    // A language without names of its own falls back to the English ones.
    EXPECT_EQ(displayStem(row, GetParam().type, "ge"), GetParam().en);
    iDevice* v = placeVessel(GetParam().type, { 400, 600 });
    EXPECT_EQ(v->iUID(), std::string(GetParam().en) + "1");
}

INSTANTIATE_TEST_SUITE_P(Types, NameTest,
    ::testing::Values(Name { "Beaker1", "Beaker(250mL)", "烧杯(250mL)" },
        Name { "Beaker2", "Beaker(100mL)", "烧杯(100mL)" },
        Name { "Awl", "Erlenmeyer flask(250mL)", "锥形瓶(250mL)" },
        Name { "Awl2", "Erlenmeyer flask(100mL)", "锥形瓶(100mL)" },
        Name { "Boiler", "Flask(250mL)", "烧瓶(250mL)" },
        Name { "Boiler2", "Flask(100mL)", "烧瓶(100mL)" }, Name { "Funnel", "Funnel", "漏斗" },
        Name { "GasBottle", "Gas bottle", "集气瓶" }, Name { "Watch", "Watch glass", "观察皿" },
        Name { "Bowl", "Evaporating dish", "蒸发皿" }, Name { "TT", "Test tube", "试管" }),
    [](const auto& info) { return std::string(info.param.type); });

TEST_F(BenchTest, ChineseNamesForVesselsMadeAfterTheSwitch)
{
    iDevice* before = placeVessel("TT", { 300, 600 });
    iLoc::LG = "zh";
    iDevice* after = placeVessel("TT", { 500, 600 });
    // The language is a static shared by all tests, so it is put back before the checks. A name is
    // fixed when its vessel is made, and the numbering runs on across the switch.
    iLoc::LG = "en";
    EXPECT_EQ(before->iUID(), "Test tube1");
    EXPECT_EQ(after->iUID(), "试管2");
}

TEST_F(BenchTest, FiveHundredVesselsStayHandleable)
{
    // The strides 37 and 53 scatter the vessels over x 40 to 989 and y 320 to 739, so they overlap
    // heavily without piling up on one spot.
    for (int i = 0; i < 500; ++i)
        placeVessel(i % 2 ? "Beaker2" : "TT", { 40.0 + (i * 37) % 950, 320.0 + (i * 53) % 420 });
    tick(3);
    EXPECT_EQ(lab().liveCount(), 500);
    // Which vessel the finger catches in the crowd does not matter; the checks only ask that no
    // drag and no pressed finger is left over.
    drag({ 200, 760 }, { 600, 500 }, 5);
    tick(5);
    EXPECT_FALSE(lab().iDrag);
    EXPECT_EQ(lab().pointer().downCount(), 0);
    lab().iClear(2);
    tick();
    EXPECT_EQ(lab().entries().size(), 0u);
    EXPECT_EQ(lab().iDvNum, 0);
}

} // namespace
