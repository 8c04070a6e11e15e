// The tool page and the hand tools worked with a finger or the mouse: each tool's life from its
// button to its release (flags, pictures, report lines), the igniter on burners and vessels, the
// pH strip's colour scale, the glass rod stirring only while it moves, the thermometer's reading,
// the dropper carried between vessels, and the debris brush.

#include "ToolFixture.h"

#include "apparatus/iDropper.h"
#include "apparatus/iHeater.h"
#include "core/cMatter.h"
#include "report/ActionType.h"

#include <cmath>

namespace {

// --- the tool page --------------------------------------------------------------------------

struct PageRow {
    const char* name;
    const char* button;
    cTool tool; ///< the bench's tool mode while it is held
};

class ToolPage : public ToolFixture, public ::testing::WithParamInterface<PageRow> { };

TEST_P(ToolPage, TakingAToolClosesTheDrawerClearsTheSelectionAndEndsWithItsTouch)
{
    const PageRow& r = GetParam();
    pan().pCreateDropper();
    iDevice* picked = placeVessel("Beaker1", { 300, 640 });
    lab().setSelected(picked);
    for (int id : { 1, 0 }) {
        SCOPED_TRACE(id == 0 ? "mouse" : "finger");
        take(r.button, id);
        EXPECT_EQ(lab().tool(), r.tool);
        EXPECT_EQ(lab().iSelected(), nullptr);
        EXPECT_EQ(pan().iPhase, 1);
        tick(20);
        EXPECT_LT(pan().drawerHeight(), 0) << "the drawer went away";
        // Another pointer on the bench is no business of the tool's.
        const QPointF at = buttonCentre(r.button);
        const int other = id == 0 ? 3 : 0;
        press({ 800, 500 }, other);
        moveTo({ 800, 500 }, { 820, 520 }, other, 1);
        lift({ 820, 520 }, other);
        EXPECT_EQ(lab().tool(), r.tool);
        moveTo(at, { 700, 420 }, id);
        lift({ 700, 420 }, id);
        EXPECT_EQ(lab().tool(), cTool::None);
        for (Clip* c : { static_cast<Clip*>(pan().iWand), static_cast<Clip*>(pan().iCan),
                 static_cast<Clip*>(pan().ipH), static_cast<Clip*>(pan().iGr),
                 static_cast<Clip*>(pan().iDt), static_cast<Clip*>(pan().iDr.data()) })
            EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_EQ(pan().iFlame->page(), iToolFlame::Hidden);
        EXPECT_EQ(pan().iSpray->page(), iToolFlame::Hidden);
        EXPECT_TRUE(sound.running.empty()) << "a looping sound outlived its tool";
        tick(30);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ToolPage,
    ::testing::Values(PageRow { "Igniter", "btnMa", cTool::Igniter },
        PageRow { "Freezer", "btnFr", cTool::Freezer },
        PageRow { "PhStrip", "btnpH", cTool::PhPaper },
        PageRow { "GlassRod", "btnGl", cTool::GlassRod },
        PageRow { "Thermometer", "btnTh", cTool::Thermometer },
        PageRow { "Dropper", "btnBu", cTool::Dropper }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolFixture, TheIgniterAndTheFreezerAreNeverOnTogetherAndASecondFingerTogglesTheirFlag)
{
    take("btnMa", 1);
    moveTo(buttonCentre("btnMa"), { 400, 400 }, 1);
    ASSERT_TRUE(lab().iIgn());
    tick(30);
    // A second pointer on the button (drawer opened again) puts the flame out; the first finger
    // still holds the lighter, and its end puts it away.
    openDrawer(4, true);
    press(buttonCentre("btnMa"), 0);
    lift(buttonCentre("btnMa"), 0);
    EXPECT_FALSE(lab().iIgn());
    EXPECT_EQ(pan().iFlame->page(), iToolFlame::Snuffed);
    EXPECT_TRUE(pan().iWand->isVisible());
    EXPECT_TRUE(sound.running.empty());
    tick(30);
    openDrawer(4, true);
    press(buttonCentre("btnFr"), 0);
    EXPECT_TRUE(lab().iFrz());
    EXPECT_FALSE(lab().iIgn());
    lift({ 400, 400 }, 1);
    EXPECT_FALSE(pan().iWand->isVisible());
    EXPECT_TRUE(lab().iFrz()) << "the igniter's end leaves the freezer's flag alone";
    lift(buttonCentre("btnFr"), 0);
    EXPECT_EQ(lab().tool(), cTool::None);
}

// --- the igniter --------------------------------------------------------------------------------

TEST_F(ToolFixture, TheIgniterLightsABurnerOnceWithOneBurnLine)
{
    const cVesselType* row = apparatusKind("iHeater2");
    ASSERT_NE(row, nullptr);
    auto* b = qobject_cast<iHeater*>(lab().factory().make(iFactory::numbered(*row, pan().num++)));
    ASSERT_NE(b, nullptr);
    b->setPos(500, 650);
    b->iSetDown();
    tick();
    const std::size_t from = reportSize();
    take("btnMa", 0);
    const QPointF flame = b->iHitObj()->sceneBoundingRect().center() + QPointF(0, iIgniter::kReach);
    moveTo(buttonCentre("btnMa"), flame, 0, 6);
    tick(5);
    EXPECT_TRUE(b->iIsIgn);
    EXPECT_EQ(count(ActionType::BURN, from), 1);
    EXPECT_EQ(pan().igniter->IgnObj, b);
    moveTo(flame, { 200, 400 }, 0);
    moveTo({ 200, 400 }, flame, 0);
    EXPECT_EQ(count(ActionType::BURN, from), 2) << "a new visit is a new contact";
    lift(flame, 0);
    EXPECT_TRUE(b->iIsIgn) << "the burner burns on";
    EXPECT_FALSE(lab().iIgn());
}

TEST_F(ToolFixture, HydrogenPopsOncePerVisitOfTheIgniter)
{
    // Explosions off: the beaker outlives its pops.
    domain().sExp = false;
    iDevice* v = placeVessel("Beaker1", { 480, 640 });
    v->group()->cAddSub(domain().matter(domain().cCreatMatter("H2", 0.02, 25)), 0);
    tick(3);
    take("btnMa");
    const QPointF at = over(v) + QPointF(0, iIgniter::kReach);
    int seen = 0;
    int last = 0;
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const int page = pan().iFlame->page();
            if (page == iToolFlame::Pop && last != iToolFlame::Pop)
                ++seen;
            last = page;
            tick();
        }
    };
    moveTo(buttonCentre("btnMa"), at, 1, 3);
    watch(30);
    EXPECT_EQ(seen, 1) << "one pop while the igniter stays";
    // More hydrogen comes (a reaction goes on making it) while the igniter is away.
    moveTo(at, { 200, 380 }, 1, 2);
    v->group()->cAddSub(domain().matter(domain().cCreatMatter("H2", 0.02, 25)), 0);
    watch(3);
    moveTo({ 200, 380 }, at, 1, 2);
    watch(30);
    EXPECT_EQ(seen, 2) << "again once it came back";
    lift(at);
}

TEST_F(ToolFixture, UnderProtectiveGasTheFlameIsSnuffedAndComesBackSilentlyOffTheVessel)
{
    domain().setAtmosphere(2);
    iDevice* v = placeVessel("Beaker1", { 480, 640 });
    tick(3);
    take("btnMa");
    const QPointF at = over(v) + QPointF(0, iIgniter::kReach);
    moveTo(buttonCentre("btnMa"), at, 1, 3);
    tick(2);
    EXPECT_EQ(pan().iFlame->page(), iToolFlame::Snuffed);
    EXPECT_FALSE(lab().iIgn());
    EXPECT_TRUE(sound.running.empty());
    moveTo(at, { 200, 380 }, 1, 2);
    tick();
    EXPECT_EQ(pan().iFlame->page(), iToolFlame::Lit);
    EXPECT_TRUE(sound.running.empty()) << "the lit flame comes back without its sound";
    lift({ 200, 380 });
    EXPECT_EQ(pan().iFlame->page(), iToolFlame::Hidden);
}

} // namespace
