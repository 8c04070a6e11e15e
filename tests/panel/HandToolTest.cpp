// The tool page and the hand tools worked with a finger or the mouse: each tool's life from its
// button to its release (flags, pictures, report lines), the igniter on burners and vessels, the
// pH strip's colour scale, the glass rod stirring only while it moves, the thermometer's reading,
// the dropper carried between vessels, and the debris brush.

#include "ToolFixture.h"

#include "apparatus/iDropper.h"
#include "apparatus/iHeater.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"
#include "report/ActionType.h"

#include <cmath>

namespace {

// --- the tool page --------------------------------------------------------------------------

struct PageRow {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // letters and digits only.
    const char* name;
    // Name of the page's button, handed to take() and buttonCentre().
    const char* button;
    cTool tool; ///< the bench's tool mode while it is held
};

// WithParamInterface adds only the parameter; the test base comes from ToolFixture. TestWithParam
// would bring a second test base with it.
class ToolPage : public ToolFixture, public ::testing::WithParamInterface<PageRow> { };

// Runs each tool's whole life twice over one bench, first with finger 1 and then with mouse
// pointer 0. The second round therefore also shows that the first left the tool page usable.
TEST_P(ToolPage, TakingAToolClosesTheDrawerClearsTheSelectionAndEndsWithItsTouch)
{
    const PageRow& r = GetParam();
    // The dropper has to exist before the visibility loop below, which reads iDr for every row and
    // not just for the dropper's own.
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
        // Any id but the holder's will do: the mouse intrudes on the finger, and touch 3 intrudes
        // on the mouse. The intruder's press, move and release must all leave the tool mode as it
        // was.
        const int other = id == 0 ? 3 : 0;
        press({ 800, 500 }, other);
        moveTo({ 800, 500 }, { 820, 520 }, other, 1);
        lift({ 820, 520 }, other);
        EXPECT_EQ(lab().tool(), r.tool);
        moveTo(at, { 700, 420 }, id);
        // The tool ends on the release of the pointer that took it, even over the empty bench; no
        // return to the button is needed.
        lift({ 700, 420 }, id);
        EXPECT_EQ(lab().tool(), cTool::None);
        // The pictures have different types, and the braced list needs one common type, hence the
        // casts to Clip. All six are checked for every tool, so a picture shown by the wrong tool
        // is caught as well.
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

// Two pointers share the flag here, but the lighter belongs to the first. Finger 1 holds it from
// start to end, while pointer 0 works the buttons: the flag goes off, then the freezer's goes on,
// and only the lift of finger 1 hides the wand.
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
    // The lift belongs to finger 1, so it ends the igniter alone. The freezer is still held by
    // pointer 0 and keeps its flag until that pointer is lifted too.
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
    // The number is taken from the panel's own counter, which moves on, so the next piece numbered
    // from it gets a different one.
    auto* b = qobject_cast<iHeater*>(lab().factory().make(iFactory::numbered(*row, pan().num++)));
    ASSERT_NE(b, nullptr);
    b->setPos(500, 650);
    b->iSetDown();
    tick();
    // Marks the end of the report so far; the counts below start from here and leave out lines
    // written during the setup.
    const std::size_t from = reportSize();
    take("btnMa", 0);
    // Scene y grows downwards and the flame burns kReach above the pointer, so the pointer is
    // aimed kReach below the middle of the burner's hit area.
    const QPointF flame = b->iHitObj()->sceneBoundingRect().center() + QPointF(0, iIgniter::kReach);
    moveTo(buttonCentre("btnMa"), flame, 0, 6);
    tick(5);
    EXPECT_TRUE(b->iIsIgn);
    EXPECT_EQ(count(ActionType::BURN, from), 1);
    EXPECT_EQ(pan().igniter->IgnObj, b);
    // The burner is already alight when the flame returns. The second BURN line therefore follows
    // from the new contact and not from a change in the burner's state.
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
    // A mass of 0.02 at 25 degrees; the same dose is added again later, so both visits meet fresh
    // hydrogen.
    cTransfer::add(*v->device(), "H2", 0.02, 25);
    tick(3);
    take("btnMa");
    const QPointF at = over(v) + QPointF(0, iIgniter::kReach);
    int seen = 0;
    int last = 0;
    // Counts entries into the Pop page, not the frames spent on it: Lit, Pop, Pop, Lit adds one.
    // The last page is kept outside the lambda, so a pop that runs on from one call into the next
    // is not counted twice.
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
    cTransfer::add(*v->device(), "H2", 0.02, 25);
    // Watching goes on while the igniter is away. The count is not reset, so a pop out of reach of
    // the beaker would push the final total past 2.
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
    // The flag drops although the finger still holds the igniter: over the vessel the tool is in
    // hand but does not burn.
    EXPECT_FALSE(lab().iIgn());
    EXPECT_TRUE(sound.running.empty());
    // Leaving the vessel is enough to relight the flame; neither a new press nor a second take of
    // the tool is needed.
    moveTo(at, { 200, 380 }, 1, 2);
    tick();
    EXPECT_EQ(pan().iFlame->page(), iToolFlame::Lit);
    EXPECT_TRUE(sound.running.empty()) << "the lit flame comes back without its sound";
    lift({ 200, 380 });
    EXPECT_EQ(pan().iFlame->page(), iToolFlame::Hidden);
}

// --- the freezer --------------------------------------------------------------------------------

TEST_F(ToolFixture, TheFreezerCoolsTheVesselUnderItWithOneFreezeLinePerContact)
{
    iDevice* v = placeVessel("Beaker1", { 480, 640 });
    cTransfer::add(*v->device(), "H2O", 50, 25);
    tick(3);
    // Taken after three ticks with the water in, so the comparison starts from the vessel's own
    // reading and not from the 25 passed in.
    const double before = v->iGetTemp();
    const std::size_t from = reportSize();
    take("btnFr");
    EXPECT_EQ(pan().iSpray->page(), iToolFlame::Lit);
    EXPECT_EQ(sound.count("mFrz"), 1);
    ASSERT_EQ(sound.running.size(), 1u);
    const QPointF at = over(v);
    moveTo(buttonCentre("btnFr"), at, 1, 4);
    tick(30);
    // A drop of more than one degree is asked for, so that a tiny drift cannot pass for cooling.
    EXPECT_LT(v->iGetTemp(), before - 1);
    EXPECT_EQ(count(ActionType::FREEZE, from), 1);
    EXPECT_EQ(pan().freezer->FrzObj, v);
    EXPECT_DOUBLE_EQ(pan().iSpray->touch().x(), at.x());
    EXPECT_TRUE(pan().iCan->isVisible());
    lift(at);
    // Read after the release and compared with "not lower": the vessel may stay as it is or warm
    // up again, but it must not go on cooling.
    const double t = v->iGetTemp();
    tick(5);
    EXPECT_GE(v->iGetTemp(), t) << "nothing cools it once the spray is put away";
    EXPECT_TRUE(sound.running.empty());
}

// --- the pH strip -------------------------------------------------------------------------------

struct PhRow {
    // Suffix of the generated test name.
    const char* name;
    double pH;
    // Colour as 0xRRGGBB, with the alpha byte left at zero.
    QRgb colour;
    // Expected x of the pointer on the scale, in the panel's own coordinates.
    double pointer;
};

// Needs no bench: both functions under test are static and depend on the pH alone.
class PhScale : public ::testing::TestWithParam<PhRow> { };

TEST_P(PhScale, TheBandAndThePointers)
{
    const PhRow& r = GetParam();
    EXPECT_EQ(ipHPanel::colourOf(r.pH), r.colour);
    EXPECT_NEAR(ipHPanel::pointerX(r.pH), r.pointer, 1e-9);
}

// The pointer stands at pH * 10.7 - 137, so 7 gives 74.9 - 137 = -62.1 and 14 gives 149.8 - 137 =
// 12.8. Values are first held to 1..14: 0.3 is drawn as 1, 15.2 as 14. A colour band starts on its
// whole number, so 1.999 still has the colour of 1 while 2 has the next; 13 and 14 share the last
// band. NaN is treated as 7.
INSTANTIATE_TEST_SUITE_P(Bands, PhScale,
    ::testing::Values(PhRow { "Neutral", 7.0, 0xCAE700, -62.1 },
        PhRow { "BelowTheScaleShowsAsOne", 0.3, 0xB83500, 1 * 10.7 - 137 },
        PhRow { "FourteenIsInTheLastBand", 14, 0x080046, 12.8 },
        PhRow { "AboveTheScaleShowsAsFourteen", 15.2, 0x080046, 12.8 },
        PhRow { "JustBelowTwo", 1.999, 0xB83500, 1.999 * 10.7 - 137 },
        PhRow { "Two", 2, 0xE13700, 2 * 10.7 - 137 },
        PhRow { "JustBelowSeven", 6.999, 0xFCE001, 6.999 * 10.7 - 137 },
        PhRow { "Eight", 8, 0x7BC000, 8 * 10.7 - 137 },
        PhRow { "JustBelowThirteen", 12.999, 0x2D0490, 12.999 * 10.7 - 137 },
        PhRow { "Thirteen", 13, 0x080046, 13 * 10.7 - 137 },
        PhRow { "NotANumberReadsNeutral", std::nan(""), 0xCAE700, -62.1 }),
    [](const auto& info) { return std::string(info.param.name); });

struct StripRow {
    const char* name;
    const char*
        chemical; ///< what the beaker holds with 50 g of water ("" water alone, "dry": none)
    double mass;
    int page; ///< where the strip comes to rest
    QRgb colour; ///< the pad's colour (when wet)
};

// One row per kind of vessel content; the test drives the strip through dry, resting on a reading,
// and dry again.
class PhStrip : public ToolFixture, public ::testing::WithParamInterface<StripRow> { };

TEST_P(PhStrip, ComesToRestOnTheVesselsReading)
{
    const StripRow& r = GetParam();
    iDevice* v = placeVessel("Beaker1", { 480, 640 });
    // Held as a string so that the comparisons below look at the text; comparing the const char
    // pointers would compare addresses.
    const std::string what = r.chemical;
    if (what != "dry")
        cTransfer::add(*v->device(), "H2O", 50, 25);
    if (!what.empty() && what != "dry") {
        ASSERT_NE(cTransfer::addFromShelf(*v->device(), db(), what, r.mass).portion, nullptr);
    }
    tick(5);
    const std::size_t from = reportSize();
    take("btnpH");
    EXPECT_TRUE(lab().ipH);
    moveTo(buttonCentre("btnpH"), over(v), 1, 4);
    // Time for the strip to play through to its resting page; the checks below look at the end
    // state only.
    tick(40);
    EXPECT_EQ(pan().ipH->currentFrame(), r.page);
    EXPECT_EQ(count(ActionType::TESTPH, from), 1);
    EXPECT_EQ(pan().ipH->errorMark->isVisible(), r.page == ipHPanel::Error);
    if (r.page == ipHPanel::Wetted) {
        // rgb() carries an opaque alpha byte and the table's colours do not, so the top byte is
        // masked off before comparing.
        EXPECT_EQ(pan().ipH->movColorPad->tint().rgb() & 0xFFFFFF, r.colour);
        EXPECT_GE(pan().ipH->movColor->opacity(), 0.8);
        // Exact equality is fair here, as both sides come from the same function and the same
        // reading. The formula itself is checked by PhScale.
        EXPECT_DOUBLE_EQ(pan().ipH->movPointer->x(), ipHPanel::pointerX(v->getpH()));
    } else {
        EXPECT_EQ(pan().ipH->movColor->opacity(), 0);
    }
    // Off the vessel it is dry again; back on it, it reads again without a second line.
    moveTo(over(v), { 200, 380 }, 1, 2);
    tick();
    EXPECT_EQ(pan().ipH->currentFrame(), ipHPanel::Dry);
    EXPECT_EQ(pan().ipH->movColor->opacity(), 0);
    lift({ 200, 380 });
    EXPECT_FALSE(pan().ipH->isVisible());
    EXPECT_FALSE(lab().ipH);
}

// Plain water has to give the same colour as the Neutral row of PhScale. The colour of the dry row
// is not looked at, since it is only compared on the Wetted page.
INSTANTIATE_TEST_SUITE_P(Vessels, PhStrip,
    ::testing::Values(StripRow { "Water", "", 0, ipHPanel::Wetted, 0xCAE700 },
        StripRow { "NoWater", "dry", 0, ipHPanel::Error, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// --- the glass rod ------------------------------------------------------------------------------

TEST_F(ToolFixture, TheGlassRodStandsInTheVesselAndStirsOnlyWhileItSwings)
{
    iDevice* v = placeVessel("Beaker1", { 480, 640 });
    cTransfer::add(*v->device(), "H2O", 50, 25);
    tick(3);
    const std::size_t from = reportSize();
    take("btnGl");
    EXPECT_TRUE(lab().iGr);
    // The rod reaches down from the pointer, the opposite of the igniter, so the finger is held
    // kReach above the spot to be touched.
    const QPointF at = over(v) - QPointF(0, iGlassRod::kReach);
    moveTo(buttonCentre("btnGl"), at, 1, 4);
    iGlassRod& rod = *pan().iGr;
    ASSERT_TRUE(rod.iGring);
    EXPECT_EQ(count(ActionType::STIR, from), 1);
    // Once in the vessel the rod stands at a place set by the vessel, not by the finger; from then
    // on the finger only swings it.
    EXPECT_EQ(rod.pos(), QPointF(v->x(), v->y() - iGlassRod::kStand));
    EXPECT_TRUE(rod.Rotation->isVisible());
    // Swinging sideways turns the rod (its shadow the other way) and stirs.
    struct Step {
        double dx;
        bool stirred;
    };
    // Stirring depends on movement, not on tilt. Going from 20 to 32 stirs; a second event at 32
    // moves nothing, so mixing and sound stop although the rod still leans; going on to -8 stirs
    // again.
    for (Step s : { Step { 20, true }, Step { 32, true }, Step { 32, false }, Step { -8, true } }) {
        SCOPED_TRACE(s.dx);
        touchMove(1, QPointF(v->x() + s.dx, at.y()));
        EXPECT_DOUBLE_EQ(rod.Rod->rotation(), s.dx * iGlassRod::kTurn);
        EXPECT_DOUBLE_EQ(rod.GrShadow->rotation(), -s.dx * iGlassRod::kTurn);
        EXPECT_EQ(v->group()->cIsMix, s.stirred);
        EXPECT_EQ(sound.running.size(), s.stirred ? 1u : 0u) << "the stirring sound";
        tick();
    }
    EXPECT_EQ(sound.count("mDip"), 1) << "the rod went into the water once";
    // Held still (no moves at all), the stirring dies down by itself.
    tick(iGlassRod::kHold + 1);
    EXPECT_FALSE(v->group()->cIsMix);
    EXPECT_TRUE(sound.running.empty());
    EXPECT_EQ(rod.pos(), QPointF(v->x(), v->y() - iGlassRod::kStand)) << "it stays in the glass";
    EXPECT_EQ(count(ActionType::STIR, from), 1);
    // Starts from -8 because that is where the last swing left the finger.
    moveTo(QPointF(v->x() - 8, at.y()), { 200, 380 }, 1, 2);
    EXPECT_FALSE(rod.iGring);
    EXPECT_EQ(rod.pos(), QPointF(200, 380)) << "it follows the finger again";
    EXPECT_EQ(rod.Rod->rotation(), 0);
    lift({ 200, 380 });
    EXPECT_FALSE(rod.isVisible());
    EXPECT_FALSE(lab().iGr);
}

// --- the thermometer ----------------------------------------------------------------------------

struct ReadingRow {
    double celsius;
    const char* text;
};

class ThermometerText : public ::testing::TestWithParam<ReadingRow> { };

TEST_P(ThermometerText, OneDecimalAndTheUnit)
{
    EXPECT_EQ(iDTMeter::text(GetParam().celsius), GetParam().text);
}

// Rounding is to one decimal, and 99.96 carries over to 100.0. -0.04 must lose its minus sign once
// it rounds to zero. -17.25 is an exact tie in binary and goes away from zero to -17.3. The last
// product overflows to infinity, which is shown as dashes.
INSTANTIATE_TEST_SUITE_P(Readings, ThermometerText,
    ::testing::Values(ReadingRow { 24.999999999999996, "25.0°C" }, ReadingRow { 25, "25.0°C" },
        ReadingRow { 99.96, "100.0°C" }, ReadingRow { -0.04, "0.0°C" },
        ReadingRow { -17.25, "-17.3°C" }, ReadingRow { 1e300 * 1e10, "--°C" }));

TEST_F(ToolFixture, TheThermometerShowsTheMeanTemperatureOverAVesselOnly)
{
    iDevice* v = placeVessel("Beaker1", { 480, 640 });
    // Equal masses at 60 and 20 start with a mean near 40, well away from either portion, which
    // makes it a real mean that the thermometer has to show.
    cTransfer::add(*v->device(), "H2O", 50, 60);
    cTransfer::add(*v->device(), "H2O", 50, 20);
    tick(3);
    const std::size_t from = reportSize();
    take("btnTh", 0);
    EXPECT_TRUE(lab().iDt);
    iDTMeter& t = *pan().iDt;
    EXPECT_EQ(t.shown(), "");
    moveTo(buttonCentre("btnTh"), over(v), 0, 4);
    tick();
    EXPECT_EQ(t.shown(), iDTMeter::text(v->iGetTemp()));
    EXPECT_EQ(count(ActionType::TESTDT, from), 1);
    // Left in the vessel for two seconds, it starts the logger on it, once.
    EXPECT_FALSE(lab().iLogged(v));
    tick(iHandTool::kLogAfter);
    EXPECT_TRUE(lab().iLogged(v));
    // Staying much longer over the same vessel must not start the logger again.
    tick(200);
    EXPECT_EQ(count(ActionType::LOGSTART, from), 1);
    // The vessel goes while the thermometer is over it: the box goes with it.
    const QPointF at = over(v);
    v->iDelete(true);
    tick();
    EXPECT_EQ(t.shown(), "");
    // The tool still ends in the normal way although the vessel it was over no longer exists.
    lift(at, 0);
    EXPECT_FALSE(t.isVisible());
    EXPECT_FALSE(lab().iDt);
}

// --- the dropper tool ---------------------------------------------------------------------------

TEST_F(ToolFixture, TheDropperToolCarriesADoseFromOneVesselToAnother)
{
    pan().pCreateDropper();
    // iDr is held under a more general type; the cast gives null if the object is not an iDropper,
    // hence the check that follows.
    auto* d = qobject_cast<iDropper*>(pan().iDr.data());
    ASSERT_NE(d, nullptr);
    iDevice* a = placeVessel("Beaker1", { 330, 640 });
    iDevice* b = placeVessel("Beaker1", { 650, 640 });
    cTransfer::add(*a->device(), "H2O", 50, 25);
    tick(3);
    take("btnBu");
    EXPECT_TRUE(lab().iDr);
    EXPECT_TRUE(d->isVisible());
    const QPointF overA = overBody(a) - QPointF(0, iDropperTool::kReach);
    moveTo(buttonCentre("btnBu"), overA, 1, 4);
    ASSERT_TRUE(pan().dropperTool->iDring);
    EXPECT_EQ(d->leakToObj, a);
    // Over a vessel the dropper parks at a fixed height above it and stops following the finger,
    // which leaves the finger's up and down movement free to work the bulb.
    EXPECT_EQ(d->pos(), QPointF(a->x(), a->y() - iDropperTool::kPark));
    // The same finger squeezes: up sucks a dose.
    moveTo(overA, overA - QPointF(0, 80), 1, 8);
    tick(10);
    ASSERT_TRUE(d->isSucked);
    const QPointF away(480, 380);
    moveTo(overA - QPointF(0, 80), away, 1, 2);
    EXPECT_FALSE(pan().dropperTool->iDring);
    // Leaving the vessel breaks the link to it but keeps the dose, so being linked and being full
    // are separate states.
    EXPECT_EQ(d->leakToObj, nullptr);
    EXPECT_EQ(d->iAction->currentFrame(), iDropper::kHolding) << "carried full";
    EXPECT_TRUE(d->iAction->isVisible()) << "the bulb shows";
    EXPECT_EQ(d->pos(), away);
    const QPointF overB = overBody(b) - QPointF(0, iDropperTool::kReach);
    moveTo(away, overB, 1, 3);
    EXPECT_EQ(d->leakToObj, b);
    // Pushing down is the reverse of the upward pull that filled it: over the second beaker it
    // lets the dose out.
    moveTo(overB, overB + QPointF(0, 80), 1, 8);
    tick(20);
    EXPECT_FALSE(d->isSucked);
    // Nothing else was put into this beaker, so any volume in it came out of the dropper.
    EXPECT_GT(b->group()->cTotalVol, 0);
    lift(overB + QPointF(0, 80));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->leakToObj, nullptr);
    // -1 means that no pointer holds the dropper any more.
    EXPECT_EQ(d->touchId(), -1);
    EXPECT_FALSE(lab().iDr);
}

TEST_F(ToolFixture, AVesselThatExplodesEndsTheDropperTool)
{
    pan().pCreateDropper();
    auto* d = qobject_cast<iDropper*>(pan().iDr.data());
    iDevice* a = placeVessel("Beaker1", { 330, 640 });
    iDevice* b = placeVessel("Beaker1", { 650, 640 });
    tick();
    take("btnBu");
    const QPointF overA = overBody(a) - QPointF(0, iDropperTool::kReach);
    moveTo(buttonCentre("btnBu"), overA, 1, 4);
    ASSERT_EQ(d->leakToObj, a);
    // The beaker that bursts is not the one the dropper stands over; an explosion elsewhere on the
    // bench ends the tool as well.
    b->group()->cIsExp = true;
    tick();
    EXPECT_FALSE(lab().iDr);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->leakToObj, nullptr);
    EXPECT_FALSE(pan().dropperTool->inUse());
    // The finger moves on and lets go: nothing follows it.
    moveTo(overA, { 500, 400 }, 1, 2);
    EXPECT_FALSE(d->isVisible());
    lift({ 500, 400 });
    EXPECT_TRUE(pan().mClean->isVisible()) << "the brush is out for the debris";
}

// --- the debris brush ---------------------------------------------------------------------------

TEST_F(ToolFixture, TheBrushPushesTheDebrisAndSweepsItOffInEightFrames)
{
    iDevice* v = placeVessel("Beaker1", { 400, 640 });
    // A whole beaker that must neither be pushed nor swept away; it shows that the brush acts on
    // debris alone.
    iDevice* kept = placeVessel("Beaker1", { 250, 640 });
    tick();
    iClean& brush = *pan().mClean;
    EXPECT_FALSE(brush.isVisible());
    // Setting the group's flag only asks for the explosion; the next tick carries it out, marks
    // the device as burst and brings out the brush.
    v->group()->cIsExp = true;
    tick();
    ASSERT_TRUE(v->iIsExp);
    ASSERT_TRUE(brush.isVisible());
    const std::size_t from = reportSize();
    // Pushed by hand and let go at rest: the debris stays where it was pushed.
    const QPointF grip = brush.sceneBoundingRect().center();
    const double x0 = v->x();
    press(grip, 1);
    moveTo(grip, grip + QPointF(60, 0), 1, 3);
    // The finger rests for six frames before it lifts, so the brush is at rest on release and no
    // sweep starts.
    tick(6);
    lift(grip + QPointF(60, 0), 1);
    // The debris moves one to one with the hand: 60 to the right for a drag of 60.
    EXPECT_DOUBLE_EQ(v->x(), x0 + 60);
    EXPECT_DOUBLE_EQ(kept->x(), 250);
    EXPECT_FALSE(brush.sweeping());
    tick(10);
    EXPECT_TRUE(v->iIsExp) << "nothing swept yet";
    // Let go while still moving right (here with the mouse, pressing on the debris itself):
    // the brush sweeps on by itself and the debris is gone in 8 frames.
    const QPointF shard = v->iExp->sceneBoundingRect().center();
    press(shard, 0);
    moveTo(shard, shard + QPointF(40, 0), 0, 2);
    // No ticks are run between the last move and the lift, so the brush still counts as moving
    // right and the sweep begins.
    lift(shard + QPointF(40, 0), 0);
    ASSERT_TRUE(brush.sweeping());
    int frames = 1; // the release's tick swept once
    // The limit of 20 ends the loop if a sweep should never finish; the test then fails on the
    // frame count and does not hang.
    while (brush.sweeping() && frames < 20) {
        tick();
        ++frames;
    }
    EXPECT_EQ(frames, 8);
    EXPECT_FALSE(brush.isVisible());
    EXPECT_DOUBLE_EQ(brush.x(), iClean::kHomeX);
    EXPECT_EQ(brush.cleaningx, 0);
    EXPECT_EQ(count(ActionType::CLEAN, from), 1);
    EXPECT_EQ(sound.count("mClear"), 1);
    EXPECT_EQ(lab().liveCount(), 1);
    EXPECT_TRUE(kept->iLife);
}

TEST_F(ToolFixture, ASecondExplosionDuringTheSweepIsSweptTooAndClearAllPutsTheBrushAway)
{
    iDevice* a = placeVessel("Beaker1", { 300, 640 });
    iDevice* b = placeVessel("Beaker1", { 600, 640 });
    tick();
    a->group()->cIsExp = true;
    tick();
    iClean& brush = *pan().mClean;
    const QPointF grip = brush.sceneBoundingRect().center();
    press(grip, 1);
    moveTo(grip, grip + QPointF(40, 0), 1, 2);
    lift(grip + QPointF(40, 0), 1);
    ASSERT_TRUE(brush.sweeping());
    // Bursts after the sweep has begun, so its debris has to be taken up by a brush that is
    // already on its way.
    b->group()->cIsExp = true;
    // Twelve frames are more than the eight of one sweep but fewer than two sweeps would need, so
    // the second lot has to go with the first.
    tick(12);
    EXPECT_FALSE(brush.sweeping());
    EXPECT_EQ(lab().entries().size(), 0u) << "both lots of debris are gone";
    // Clear all while the brush is out: hidden, home, no sweep.
    iDevice* c = placeVessel("Beaker1", { 500, 640 });
    c->group()->cIsExp = true;
    tick();
    // The brush is held when everything is cleared. Clearing must also drop that hold, or the late
    // lift below could still start a sweep.
    press(brush.sceneBoundingRect().center(), 1);
    pan().d_ac();
    EXPECT_FALSE(brush.isVisible());
    EXPECT_FALSE(brush.held());
    lift({ 900, 700 }, 1);
    EXPECT_FALSE(brush.sweeping());
    EXPECT_DOUBLE_EQ(brush.x(), iClean::kHomeX);
}

// --- bad input ---------------------------------------------------------------------------------

/// What goes wrong while a tool is held, then the finger lets go: whatever happened, no flag
/// stays set, no picture stays on the screen and no looping sound runs on.
struct MishapRow {
    const char* name;
    const char* button;
    /// Done with the tool held over the beaker `v` at `at` (moved on by the mishap).
    void (*mishap)(ToolHarness& h, iDevice* v, QPointF& at);
};

class ToolMishap : public ToolFixture, public ::testing::WithParamInterface<MishapRow> { };

// Brings the tool over a beaker of water, lets the row's mishap happen and then lifts the finger.
// The clean-up checks are the same for every row; what is special to one mishap is checked inside
// its lambda.
TEST_P(ToolMishap, LeavesNothingBehind)
{
    const MishapRow& r = GetParam();
    pan().pCreateDropper();
    iDevice* v = placeVessel("Beaker1", { 480, 640 });
    cTransfer::add(*v->device(), "H2O", 60, 25);
    tick(3);
    take(r.button);
    QPointF at = over(v);
    moveTo(buttonCentre(r.button), at, 1, 4);
    tick(10);
    r.mishap(*this, v, at);
    lift(at);
    tick(2);
    EXPECT_EQ(lab().tool(), cTool::None);
    for (Clip* c : { static_cast<Clip*>(pan().iWand), static_cast<Clip*>(pan().iCan),
             static_cast<Clip*>(pan().ipH), static_cast<Clip*>(pan().iGr),
             static_cast<Clip*>(pan().iDt), static_cast<Clip*>(pan().iDr.data()) })
        EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(pan().iFlame->page(), iToolFlame::Hidden);
    EXPECT_TRUE(sound.running.empty());
    if (auto* d = qobject_cast<iDropper*>(pan().iDr.data())) {
        EXPECT_EQ(d->touchId(), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Mishaps, ToolMishap,
    ::testing::Values(MishapRow { "ReleasedOverThePanel", "btnTh",
                          [](ToolHarness& h, iDevice*, QPointF& at) {
                              // Carries the finger from the beaker to the panel, and `at` follows
                              // so that the release happens there and not over the bench.
                              h.moveTo(at, { 672, 30 }, 1, 3);
                              at = { 672, 30 };
                          } },
        MishapRow { "TheVesselBurstsUnderTheIgniter", "btnMa",
            [](ToolHarness& h, iDevice* v, QPointF&) {
                v->group()->cIsExp = true;
                h.tick(3);
                // The igniter must let go of the burst vessel, while its own flame is not
                // affected.
                EXPECT_EQ(h.pan().igniter->IgnObj, nullptr);
                EXPECT_EQ(h.pan().iFlame->page(), iToolFlame::Lit) << "the flame burns on";
            } },
        MishapRow { "TheVesselBurstsUnderTheRod", "btnGl",
            [](ToolHarness& h, iDevice* v, QPointF& at) {
                // The test body stopped with the finger on the beaker itself; the rod only stands
                // in it with the finger kReach higher.
                h.moveTo(at, at - QPointF(0, iGlassRod::kReach), 1, 1);
                at -= QPointF(0, iGlassRod::kReach);
                // A sideways swing starts the stirring, so the looping sound is on at the moment
                // the beaker bursts.
                h.touchMove(1, at + QPointF(20, 0));
                v->group()->cIsExp = true;
                h.tick(iGlassRod::kHold + 2);
                EXPECT_FALSE(h.pan().iGr->iGring);
            } },
        MishapRow { "TheDropperIsTakenAgainMidSqueeze", "btnBu",
            [](ToolHarness& h, iDevice* v, QPointF& at) {
                auto* d = qobject_cast<iDropper*>(h.pan().iDr.data());
                // A failed ASSERT returns from this lambda only; the test body still goes on to
                // its lift and its closing checks.
                ASSERT_NE(d, nullptr);
                const QPointF parked = ToolHarness::overBody(v) - QPointF(0, iDropperTool::kReach);
                h.moveTo(at, parked, 1, 2);
                ASSERT_NE(d->leakToObj, nullptr);
                at = parked - QPointF(0, 80);
                // The whole pull of 80 is made in a single event with no extra ticks after it, so
                // that the suck is still playing when the mouse steps in.
                h.touchMove(1, at);
                ASSERT_TRUE(d->iAction->isPlaying()) << "the suck plays";
                // The mouse takes the dropper while the suck still plays: the finger's hold ends.
                h.openDrawer(4, true);
                // Pressing the button with another pointer hands the dropper over: the link to the
                // beaker is cut at once, and the suck is stopped by the time the ticks below have
                // run.
                h.press(h.buttonCentre("btnBu"), 0);
                EXPECT_EQ(d->leakToObj, nullptr);
                h.tick(20);
                EXPECT_FALSE(d->iAction->isPlaying());
                h.moveTo(h.buttonCentre("btnBu"), { 300, 400 }, 0, 2);
                EXPECT_EQ(d->pos(), QPointF(300, 400)) << "it follows the mouse now";
                // The mouse has to be released here, since the test body lifts only the finger,
                // whose hold is already over by then.
                h.lift({ 300, 400 }, 0);
            } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
