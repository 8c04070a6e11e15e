// Vessel effects: the effect state machine as a table, the effect clip's loops and endings, the
// small clips' starts and loops, the foam column, the boiling-bubble emitter and its caps, and
// the flame of a burning layer.

#include "ContentsFixture.h"

#include "bench/vessel/AirBubble.h"
#include "bench/vessel/AirBubbleIn.h"
#include "bench/vessel/Elephant.h"
#include "bench/vessel/cEffectClips.h"
#include "bench/vessel/iFire.h"

#include <algorithm>

namespace {

// Sends effect requests and group flags to vessels and checks what follows: the frame of the
// vessel's effect clip, its state in iEffect, the sounds played and the small clips that appear.
// Most tests start from beaker(), send a request with doEffect(), then either step the effect clip
// alone with advance() or let tick() carry the change through the vessel. The parameterised suites
// derive from this fixture and run one body over a table, with each row's name as the test's name.
// BurnTest adds a burning portion, whose request has to be renewed before each tick for the flame
// to last.
class EffectTest : public ContentsFixture {
public:
    using ContentsFixture::add; // for the triggers of the placement table

protected:
    iDevice* beaker()
    {
        // The vessel has had one tick before a test gets it, so requests never meet a vessel fresh
        // from placement.
        iDevice* b = placeVessel("Beaker1", { 400, 600 });
        tick();
        return b;
    }
    Clip& clip(iDevice* v) { return *v->iEffectClip; }
    void advance(iDevice* v, int n)
    {
        // Steps the effect clip directly instead of through tick(), so n is an exact number of
        // clip frames.
        for (int i = 0; i < n; ++i)
            clip(v).advance();
    }
};

// One request to a beaker in a known state. The name ends up in the test's name, so it has to be
// unique in the table and made of letters and digits.
struct EffectRow {
    const char* name;
    const char* before; ///< state set up first ("" none)
    int advanceFirst; ///< clip frames played after the set-up
    const char* request;
    const char* after; ///< resulting state
    // 0 means the request must leave the clip on the frame it had just before.
    int frame; ///< the clip's frame right after the request
};

class EffectMachine : public EffectTest, public ::testing::WithParamInterface<EffectRow> { };

TEST_P(EffectMachine, RequestGivesState)
{
    iDevice* b = beaker();
    const EffectRow& r = GetParam();
    // An empty "before" sends nothing at all, because a request for "" is itself the ending
    // request and would be a different set-up.
    if (*r.before)
        b->doEffect(nullptr, r.before);
    advance(b, r.advanceFirst);
    // Read after the set-up and its frames, as the reference for rows with frame 0. In
    // GlowAgainKeepsPlaying the second Glow comes five frames in and must not throw the clip back
    // to 2.
    const int frameBefore = clip(b).currentFrame();
    b->doEffect(nullptr, r.request);
    EXPECT_EQ(b->iEffect, r.after);
    EXPECT_EQ(clip(b).currentFrame(), r.frame > 0 ? r.frame : frameBefore);
}

// Three kinds of rows: a start from idle jumps to the effect's first frame; a request that may not
// cover the running effect changes neither state nor frame; and "" clears the state at once while
// the clip goes on to its ending, so Glow after 20 frames gives state "" at frame 32. Foam has no
// ending frames and stays at 332, and BB leaves the effect clip on its idle frame 1.
INSTANTIATE_TEST_SUITE_P(Table, EffectMachine,
    ::testing::Values(EffectRow { "GlowFromIdle", "", 0, "Glow", "Glow", 2 },
        EffectRow { "GlowAgainKeepsPlaying", "Glow", 5, "Glow", "Glow", 0 },
        EffectRow { "SmokeDoesNotCoverGlow", "Glow", 5, "Smoke", "Glow", 0 },
        EffectRow { "SmokeDoesNotCoverFlames", "E1", 5, "Smoke", "E1", 0 },
        EffectRow { "SmokeFromIdle", "", 0, "Smoke", "Smoke", 44 },
        EffectRow { "GlowEnds", "Glow", 20, "", "", 32 },
        EffectRow { "SmokeEnds", "Smoke", 30, "", "", 122 },
        EffectRow { "FlamesEnd", "E1", 20, "", "", 225 },
        EffectRow { "EndFromIdle", "", 0, "", "", 1 },
        EffectRow { "DetFromIdle", "", 0, "Det", "Det", 142 },
        EffectRow { "DetWaitsForABusyClip", "Smoke", 3, "Det", "Smoke", 0 },
        EffectRow { "LDetAfterDetStillPlaying", "Det", 3, "LDet", "Det", 0 },
        EffectRow { "LDetFromIdle", "", 0, "LDet", "LDet", 158 },
        EffectRow { "FlamesFromIdle", "", 0, "E1", "E1", 194 },
        EffectRow { "FoamStands", "", 0, "Ele", "Ele", 332 },
        EffectRow { "FoamHasNoEnding", "Ele", 0, "", "", 332 },
        EffectRow { "Bubbles", "", 0, "BB", "BB", 1 }),
    [](const auto& info) { return std::string(info.param.name); });

struct BangRow {
    const char* name;
    // A pointer to the group's member, so that one test body can raise any of these flags.
    bool cGroup::*flag;
    bool explosionsOn;
    const char* sound; ///< "" none
};

class EffectBang : public EffectTest, public ::testing::WithParamInterface<BangRow> { };

TEST_P(EffectBang, SoundsAtTheVesselsPlace)
{
    // Back and to the right: the depth look makes it quieter and pans it.
    iDevice* v = placeVessel("Beaker1", { 760, 430 });
    tick();
    // Set before the flag goes up, since the tick that handles the flag has to see the switch
    // already in place.
    domain().sExp = GetParam().explosionsOn;
    // Forgets whatever placing the vessel played, so the count below holds only what the flag
    // causes.
    sound.clear();
    // The dot binds tighter than ->*, so this picks the row's flag first and then sets that member
    // of the group.
    v->group()->*GetParam().flag = true;
    tick();
    // An empty name means silence is expected. The test ends here because there would be no play
    // to inspect.
    if (!*GetParam().sound) {
        EXPECT_TRUE(sound.plays.empty());
        return;
    }
    // Fatal on failure, because back() needs at least one element.
    ASSERT_EQ(sound.plays.size(), 1u);
    const cSoundRecorder::Play& p = sound.plays.back();
    EXPECT_EQ(p.name, GetParam().sound);
    EXPECT_FALSE(p.loop);
    // Volume and pan are compared with the vessel's own values first. The limits below then make
    // sure those values really are off centre, as equality alone would also pass for a vessel with
    // neutral ones.
    EXPECT_DOUBLE_EQ(p.volume, v->iValue);
    EXPECT_DOUBLE_EQ(p.pan, v->iValueX);
    EXPECT_LT(p.volume, 0.9);
    EXPECT_GT(p.pan, 0.4);
}

INSTANTIATE_TEST_SUITE_P(Bangs, EffectBang,
    ::testing::Values(BangRow { "Burst", &cGroup::cIsExp, true, "mExplode" },
        BangRow { "GasBurst", &cGroup::cIsGExp, true, "mExplode2" },
        BangRow { "BurstWithExplosionsOff", &cGroup::cIsExp, false, "" },
        BangRow { "Flash", &cGroup::cIsDet, true, "mPop" },
        BangRow { "Fireball", &cGroup::cIsLDet, true, "mExplode2" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectTest, ClipLoopsAndEndings)
{
    iDevice* b = beaker();
    Clip& c = clip(b);
    // Glow flickers between 15 and 30 for as long as it is not ended.
    c.gotoAndPlay(2);
    // 400 steps are many times the length of frames 2 to 31, so the loop is taken again and again.
    // The lower limit is 2 rather than 15 to let the run-up pass.
    for (int i = 0; i < 400; ++i) {
        c.advance();
        ASSERT_GE(c.currentFrame(), 2);
        ASSERT_LE(c.currentFrame(), 31);
    }
    EXPECT_GE(c.currentFrame(), 15);
    // Its ending plays 32 ... 43, then the clip is idle.
    c.gotoAndPlay(32);
    // 32 + 11 = 43, so reaching 43 must itself send the clip to frame 1; the test sees 1 and not
    // 43.
    advance(b, 11);
    EXPECT_EQ(c.currentFrame(), 1);
    EXPECT_FALSE(c.isPlaying());
    // Smoke loops back to 64 at 121.
    c.gotoAndPlay(120);
    c.advance();
    EXPECT_EQ(c.currentFrame(), 64);
    // Flames loop into 208 ... 222.
    for (int i = 0; i < 50; ++i) {
        // Where the jump lands is only known as a range, so it is taken 50 times to sample it.
        c.gotoAndPlay(223);
        c.advance();
        EXPECT_GE(c.currentFrame(), 208);
        EXPECT_LE(c.currentFrame(), 222);
    }
    // The one-shot flashes return to idle by themselves.
    for (int start : { 142, 158 }) {
        c.gotoAndPlay(start);
        // 60 steps are enough for either flash. Once it has ended, the clip is stopped and the
        // steps left over do not move it from frame 1.
        advance(b, 60);
        EXPECT_EQ(c.currentFrame(), 1) << start;
        EXPECT_FALSE(c.isPlaying());
    }
}

// One small clip played on its own, without a vessel: start frame, number of steps, and where it
// must then be.
struct SmallRow {
    const char* name;
    cEffectClips::Kind kind;
    int from; ///< frame to play from
    int steps; ///< frames advanced
    int frame; ///< frame expected after them
    bool playing;
};

class SmallClip : public EffectTest, public ::testing::WithParamInterface<SmallRow> { };

TEST_P(SmallClip, LoopsAndStopsAsSet)
{
    const SmallRow& r = GetParam();
    // The clip has no parent, so the test owns it and deletes it at the end.
    std::unique_ptr<Clip> c(cEffectClips::make(r.kind, random));
    // Overrides the start frame the clip was made with, which can vary, so that the steps are
    // counted from a known place.
    c->gotoAndPlay(r.from);
    for (int i = 0; i < r.steps; ++i)
        c->advance();
    EXPECT_EQ(c->currentFrame(), r.frame);
    EXPECT_EQ(c->isPlaying(), r.playing);
}

// Looping rows take a single step into the jump, such as 77 to 35. Stopping rows get more steps
// than they need: the splash would reach 20 + 20 = 40 if it ran on, but must stand at 27.
INSTANTIATE_TEST_SUITE_P(Clips, SmallClip,
    ::testing::Values(SmallRow { "MistPuffEndsHidden", cEffectClips::Mist, 2, 58, 1, false },
        SmallRow { "SmokeLoops", cEffectClips::Smoke, 77, 1, 35, true },
        SmallRow { "Smoke2Loops", cEffectClips::Smoke2, 66, 1, 35, true },
        SmallRow { "SmokeFlameLoops", cEffectClips::SmokeFlame, 77, 1, 35, true },
        SmallRow { "SplashStops", cEffectClips::WaterExp, 20, 20, 27, false },
        SmallRow { "CloudSettlesAndStops", cEffectClips::PrecipitationBall, 1, 400, 371, false },
        SmallRow { "FlameDotLoops", cEffectClips::FlameDot, 18, 1, 10, true },
        SmallRow { "FreezeDotLoops", cEffectClips::FreezeDot, 18, 1, 10, true },
        SmallRow { "FlameDotExtStops", cEffectClips::FlameDotExt, 30, 20, 41, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectTest, SmallClipsStartWhereTheySpread)
{
    // Start frame and size vary from clip to clip, so 30 of each are made and checked against
    // ranges.
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<Clip> smoke(cEffectClips::make(cEffectClips::Smoke, random));
        EXPECT_GE(smoke->currentFrame(), 1);
        EXPECT_LE(smoke->currentFrame(), 36);
        EXPECT_GE(smoke->transform().m11(), 0.5);
        EXPECT_LT(smoke->transform().m11(), 1);
        std::unique_ptr<Clip> splash(cEffectClips::make(cEffectClips::WaterExp, random));
        EXPECT_LE(splash->currentFrame(), 10);
        // The horizontal scale may be negative, which mirrors the splash; its size must still
        // match the vertical scale, so the picture is not distorted.
        EXPECT_DOUBLE_EQ(std::abs(splash->transform().m11()), splash->transform().m22());
        std::unique_ptr<Clip> bubble(cEffectClips::make(cEffectClips::Bubble1, random));
        // A step from 14 may land anywhere from 15 to 25, so the bubble's loop has no single frame
        // to compare with.
        bubble->gotoAndPlay(14);
        bubble->advance();
        EXPECT_GE(bubble->currentFrame(), 15);
        EXPECT_LE(bubble->currentFrame(), 25);
    }
}

// --- the small clips, placed by their triggers ---------------------------------------------

/// Every visible clip under the vessel drawn from that artwork file.
std::vector<Clip*> clipsOf(QGraphicsItem* root, const char* file)
{
    std::vector<Clip*> out;
    // A stack of items still to visit, starting with the root. The clips come out in no promised
    // order, so callers should rely only on the set and its size.
    std::vector<QGraphicsItem*> todo { root };
    while (!todo.empty()) {
        QGraphicsItem* i = todo.back();
        todo.pop_back();
        for (QGraphicsItem* c : i->childItems())
            todo.push_back(c);
        // The type test comes first because the cast is valid only for a Clip. Qt reports an item
        // under a hidden parent as not visible, so clips of a hidden picture do not count.
        if (i->type() == Clip::Type && i->isVisible()
            && static_cast<Clip*>(i)->artFile() == QLatin1String(file))
            out.push_back(static_cast<Clip*>(i));
    }
    return out;
}

struct PlacedRow {
    const char* name;
    // A plain function pointer, so the row's lambda cannot capture anything; the test, the vessel
    // and its water are handed in instead.
    void (*trigger)(EffectTest&, iDevice*, const std::shared_ptr<cMatter>& water);
    const char* file;
    int count;
    int goneAfter; ///< ticks after which none is left, 0: it stays
};

class SmallClipPlaced : public EffectTest, public ::testing::WithParamInterface<PlacedRow> { };

TEST_P(SmallClipPlaced, AppearsWhereItsTriggerHappens)
{
    iDevice* v = placeVessel("Beaker1", { 400, 640 });
    auto water = add(v, "H2O", 100);
    tick(45);
    GetParam().trigger(*this, v, water);
    // The trigger only sets a flag or sends a request; these ticks let the vessel put the clips in
    // place.
    tick(2);
    const std::vector<Clip*> clips = clipsOf(v, GetParam().file);
    ASSERT_EQ(static_cast<int>(clips.size()), GetParam().count);
    for (Clip* c : clips)
        EXPECT_TRUE(c->isPlaying());
    if (!GetParam().goneAfter)
        return;
    // Counted from the check above, so each such row proves first that the clips were there and
    // then that they went.
    tick(GetParam().goneAfter);
    EXPECT_TRUE(clipsOf(v, GetParam().file).empty());
}

INSTANTIATE_TEST_SUITE_P(Triggers, SmallClipPlaced,
    ::testing::Values(
        PlacedRow { "BurningSmokes",
            [](EffectTest&, iDevice* v, const auto&) { v->doEffect(nullptr, "Glow"); },
            "effects/Smoke2.svg", 2, 0 },
        PlacedRow { "SmokeGoesWithTheGlow",
            [](EffectTest& t, iDevice* v, const auto&) {
                // The glow is ended inside the trigger. Two ticks later both smoke clips must
                // still be there, and 40 ticks after that none.
                v->doEffect(nullptr, "Glow");
                t.tick(60);
                v->doEffect(nullptr, "");
            },
            "effects/Smoke2.svg", 2, 40 },
        PlacedRow { "ChlorineFlamesSmokeWhite",
            [](EffectTest&, iDevice* v, const auto&) { v->doEffect(nullptr, "E1"); },
            "effects/Smoke.svg", 2, 0 },
        PlacedRow { "FlashLeavesStarPuffs",
            [](EffectTest&, iDevice* v, const auto&) { v->group()->cIsDet = true; },
            "effects/SmokeStar.svg", 3, 100 },
        PlacedRow { "DebrisSmokes",
            [](EffectTest&, iDevice* v, const auto&) { v->group()->cIsExp = true; },
            "effects/Smoke2.svg", 3, 300 },
        PlacedRow { "DroppedInSplashes",
            [](EffectTest& t, iDevice* v, const auto&) { t.add(v, "NaCl", 5); },
            "effects/WaterExp.svg", 1, 70 },
        PlacedRow { "GasBubblesRise",
            [](EffectTest& t, iDevice*, const auto& w) {
                // The bubbles need longer than the two ticks of the test body to appear, so the
                // trigger waits for them itself.
                w->cBubbleD = true;
                t.tick(20);
            },
            "effects/Bubble2.svg", 5, 0 },
        PlacedRow { "StirringSwirlsBubbles",
            [](EffectTest& t, iDevice* v, const auto&) {
                v->device()->cMix(true);
                t.tick(20);
            },
            "effects/Bubble1.svg", 4, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectTest, NoSplashWithoutLiquidAndNoneForAPour)
{
    iDevice* dry = placeVessel("Beaker1", { 300, 640 });
    iDevice* wet = placeVessel("Beaker1", { 600, 640 });
    add(wet, "H2O", 100);
    tick(45);
    add(dry, "NaCl", 5);
    // What a pour brings is not dropped in from the shelf.
    wet->group()->cAddSub(domain().matter(domain().cCreatMatter("H2O", 5, 25)), 1);
    // The same two ticks after which DroppedInSplashes finds its splash, so finding none here
    // means none was made.
    tick(2);
    EXPECT_TRUE(clipsOf(dry, "effects/WaterExp.svg").empty());
    EXPECT_TRUE(clipsOf(wet, "effects/WaterExp.svg").empty());
}

TEST_F(EffectTest, RisingBubblesRestWhileHiddenAndRiseAgain)
{
    iDevice* v = placeVessel("Beaker1", { 400, 640 });
    auto water = add(v, "H2O", 100);
    tick(45);
    water->cBubbleD = true;
    tick(20);
    iSub* l = layerOf(v, water);
    ASSERT_TRUE(l);
    // Five clips, as in the GasBubblesRise row. The count matters because the loops below would
    // pass unnoticed on an empty list.
    ASSERT_EQ(l->bubbleClips().size(), 5u);
    // The gas stops: the picture fades and hides, the bubbles come to rest on their first frame.
    tick(200);
    EXPECT_FALSE(l->bubble()->isVisible());
    for (Clip* b : l->bubbleClips())
        EXPECT_FALSE(b->isPlaying());
    // The flag was set once and not cleared by the test, yet the bubbles came to rest, so gas has
    // to be signalled again. The same layer and clips must then start up anew.
    water->cBubbleD = true;
    tick(20);
    for (Clip* b : l->bubbleClips())
        EXPECT_TRUE(b->isPlaying());
}

TEST_F(EffectTest, FoamColumnNarrowsFromTwoToAboutOneAndAHalf)
{
    for (bool narrow : { false, true }) {
        Elephant e;
        e.start(narrow);
        // 300 steps are more than the column needs, so it has to stop by itself on its last frame.
        // The wide one loses 0.51 of its width on the way, from 2 to 1.49; the narrow one ends at
        // 1.
        for (int i = 0; i < 300; ++i)
            e.advance();
        EXPECT_EQ(e.currentFrame(), Elephant::kLastFrame);
        EXPECT_FALSE(e.isPlaying());
        EXPECT_NEAR(e.widthScale(), narrow ? 1 : 1.49, 1e-9);
    }
}

TEST_F(EffectTest, FoamStartsWideInABeakerNarrowInAFlask)
{
    iDevice* b = beaker();
    iDevice* f = placeVessel("Awl", { 700, 600 });
    b->doEffect(nullptr, "Ele");
    f->doEffect(nullptr, "Ele");
    EXPECT_TRUE(b->eleEffect()->isPlaying());
    // Read right after the request with no tick between, so this is the starting width before any
    // narrowing.
    EXPECT_DOUBLE_EQ(b->eleEffect()->widthScale(), 2);
    EXPECT_DOUBLE_EQ(f->eleEffect()->widthScale(), 1);
    // Emptying the vessel takes the foam away.
    b->iClear();
    // An empty request leaves the effect clip on its foam frame, as FoamHasNoEnding shows;
    // clearing the vessel is what resets and hides the column.
    EXPECT_EQ(b->eleEffect()->currentFrame(), 1);
    EXPECT_FALSE(b->eleEffect()->isVisible());
    EXPECT_EQ(b->iEffect, "");
}

TEST_F(EffectTest, BubbleEmitterStartsSpawnsAndStops)
{
    iDevice* b = beaker();
    AirBubble& air = b->layers().airBubble();
    b->doEffect(nullptr, "BB");
    EXPECT_TRUE(air.running());
    // Before any tick there are already two bubbles, and the chance is one factor of 0.97 below
    // 0.1, that is 0.097. The stop further down must bring it back to kChance.
    EXPECT_EQ(air.bubbles(), 2);
    EXPECT_DOUBLE_EQ(air.chance(), 0.1 * 0.97);
    EXPECT_EQ(sound.count("mBoil1"), 1);
    tick(200);
    EXPECT_GT(air.bubbles(), 2);
    EXPECT_LE(air.bubbles(), AirBubble::kMaxPerVessel);
    // Stopping the emitter stops new bubbles and the simmer; those on their way up finish.
    const int inFlight = air.bubbles();
    b->iClear();
    EXPECT_FALSE(air.running());
    EXPECT_TRUE(sound.running.empty());
    EXPECT_DOUBLE_EQ(air.chance(), AirBubble::kChance);
    // Clearing the vessel must not drop the bubbles on their way up, so the count is the same as
    // just before it.
    EXPECT_EQ(air.bubbles(), inFlight);
    int frames = 0;
    // The count may only fall from one tick to the next. The limit of 2000 keeps a bubble that
    // never ends from hanging the test, and the check for more than 10 frames afterwards shows
    // they were not simply removed at once.
    for (int last = air.bubbles(); air.bubbles() > 0 && frames < 2000; ++frames) {
        tick();
        ASSERT_LE(air.bubbles(), last) << "a new bubble after the stop";
        last = air.bubbles();
    }
    EXPECT_EQ(air.bubbles(), 0);
    EXPECT_GT(frames, 10);
}

struct EndRow {
    const char* name;
    const char* effect;
    const char* flameSound;
};

class EffectEnd : public EffectTest, public ::testing::WithParamInterface<EndRow> { };

TEST_P(EffectEnd, StopsItsOwnSoundOnly)
{
    // A beaker boils and pours, held by the handle, while its contents burn and go out.
    iDevice* target = placeVessel("Beaker1", { 460, 640 });
    iDevice* b = placeVessel("Beaker1", { 250, 640 });
    add(b, "H2O", 100);
    tick(3);
    b->iMoveTo(target);
    tick(40);
    // Taken in scene coordinates after the move has had its 40 ticks, so the touch meets the
    // handle where it now is.
    const QPointF h = b->btnPour->sceneBoundingRect().center();
    touchPress(2, h);
    // Scene y grows downwards, so this drags the handle up. The finger is not lifted again, which
    // keeps the vessel pouring through the rest of the test.
    touchMove(2, h + QPointF(0, -109));
    tick();
    b->doEffect(nullptr, "BB");
    b->doEffect(nullptr, GetParam().effect);
    tick(5);
    auto running = [this](const std::string& name) {
        // Counts the running loops of that name instead of asking whether there is one, so a loop
        // started twice fails too.
        return std::count_if(sound.running.begin(), sound.running.end(),
            [&](const auto& r) { return r.second == name; });
    };
    // Both loops must be running before the effect ends, or their state afterwards would prove
    // nothing.
    ASSERT_EQ(running(GetParam().flameSound), 1);
    ASSERT_EQ(running("mLeak"), 1);
    b->doEffect(nullptr, "");
    EXPECT_EQ(running(GetParam().flameSound), 0);
    EXPECT_TRUE(b->layers().airBubble().running());
    EXPECT_EQ(running("mBoil1"), 1);
    EXPECT_TRUE(b->handleHeld());
    tick();
    // Checked again after a tick, since the vessel could still stop or restart the pour when it
    // next updates.
    EXPECT_TRUE(b->iIsLeak);
    EXPECT_EQ(running("mLeak"), 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, EffectEnd,
    ::testing::Values(EndRow { "Glow", "Glow", "mFlame" }, EndRow { "Flames", "E1", "mFlame2" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectTest, ABubbleRisesThenSinksAndGoes)
{
    AirBubbleIn bubble(random, 0, 0);
    double highest = 0;
    int frames = 0;
    // step() returns false once the bubble is done; the limit only guards against one that never
    // is.
    while (bubble.step() && frames < 5000) {
        // Up is negative y, so the highest point is the smallest value.
        highest = std::min(highest, bubble.y());
        ++frames;
    }
    EXPECT_LT(frames, 5000);
    // The bubble must climb to within 2 of 80 plus its own rise: with a rise of 10, y has to get
    // below -88. It then has to sink past 10 before it goes.
    EXPECT_LT(highest, -80 - bubble.rise() + 2);
    EXPECT_GT(bubble.y(), 10);
    EXPECT_NEAR(bubble.hScale(), bubble.targetScale() / 14, 1e-9);
}

TEST_F(EffectTest, FiveThousandBubblesAreCapped)
{
    std::vector<iDevice*> vessels;
    for (int i = 0; i < 10; ++i)
        vessels.push_back(placeVessel("Beaker1", { 100.0 + 80 * i, 600 }));
    for (iDevice* v : vessels) {
        v->doEffect(nullptr, "BB");
        // add() is called directly, past the emitter's chance, so 10 vessels make 50000 attempts
        // against both limits.
        for (int i = 0; i < 5000; ++i)
            v->layers().airBubble().add();
        EXPECT_LE(v->layers().airBubble().bubbles(), AirBubble::kMaxPerVessel);
    }
    EXPECT_LE(lab().bubblesInLab(), AirBubble::kMaxInLab);
    // The emitters are still running, so the lab's limit has to hold for the bubbles they spawn as
    // well.
    tick(30);
    EXPECT_LE(lab().bubblesInLab(), AirBubble::kMaxInLab);
    // Deleting vessels mid-animation releases their bubbles.
    for (iDevice* v : vessels)
        v->iDelete(true);
    tick(2);
    // The lab keeps one count over all vessels, so a deleted vessel has to give its bubbles back;
    // otherwise later vessels would find the limit used up.
    EXPECT_EQ(lab().bubblesInLab(), 0);
}

TEST_F(EffectTest, FlameHasThirtyTonguesWithinTheirRanges)
{
    iFire fire(random);
    // More calls than there are tongues to grow, so the count has to stop at the maximum.
    for (int i = 0; i < 40; ++i)
        fire.iProg();
    ASSERT_EQ(fire.tongues(), iFire::kMaxTongues);
    for (const iFire::Tongue& t : fire.tongueList()) {
        EXPECT_EQ(t.x, std::round(t.x));
        EXPECT_GE(t.x, -4);
        EXPECT_LE(t.x, 4);
        EXPECT_GE(t.height, 0.9);
        EXPECT_LE(t.height, 1.9);
        // Heights come in steps of 0.05, as in 0.9, 0.95 and 1. Times 20 that is a whole number,
        // with a small tolerance because 0.05 has no exact binary form.
        EXPECT_NEAR(t.height * 20, std::round(t.height * 20), 1e-9);
        EXPECT_GE(t.alpha, 0.2);
        EXPECT_LT(t.alpha, 1);
    }
}

class BurnTest : public EffectTest {
protected:
    /// A burning sulfur portion in a watch glass, as the reaction leaves it after each tick.
    std::shared_ptr<cMatter> burning(iDevice* v)
    {
        auto s = add(v, "S", 4);
        tick(3);
        // Set after the ticks, because a layout that shows the flame also clears the request. The
        // caller must run layout() next, while it is still pending.
        s->cIsIgn = true;
        s->cIgnCol = 0x4F7DFF;
        s->cIgnAlp = 0.9;
        return s;
    }
};

TEST_F(BurnTest, BurningLayerShowsAFlameAndTheVesselGlows)
{
    iDevice* w = placeVessel("Watch", { 400, 600 });
    auto s = burning(w);
    w->layers().layout();
    iSub* l = layerOf(w, s);
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->iF);
    EXPECT_TRUE(l->iIsIgn);
    EXPECT_EQ(w->iEffect, "Glow");
    // The layout has taken the request and cleared it. That is why the loop below sets it again
    // before each tick to keep the flame alive.
    EXPECT_FALSE(s->cIsIgn);
    EXPECT_EQ(l->iF->color(), QColor(0x4F, 0x7D, 0xFF));
    EXPECT_DOUBLE_EQ(l->iF->opacity(), 0.9);
    EXPECT_DOUBLE_EQ(l->iF->transform().m22(), 0.5);
    // The flame grows to its full 30 tongues while the portion keeps burning.
    for (int i = 0; i < 40; ++i) {
        s->cIsIgn = true;
        tick();
    }
    ASSERT_TRUE(l->iF);
    EXPECT_EQ(l->iF->tongues(), iFire::kMaxTongues);
    // It stops burning: within two layouts (the last request is still shown once) the flame
    // goes and the glow ends.
    tick(41);
    EXPECT_FALSE(l->iF);
    EXPECT_EQ(w->iEffect, "");
}

TEST_F(BurnTest, WithFlamesHiddenTheRequestWaits)
{
    iDevice* w = placeVessel("Watch", { 400, 600 });
    domain().sIgn = false;
    auto s = burning(w);
    w->layers().layout();
    iSub* l = layerOf(w, s);
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->iF);
    EXPECT_EQ(w->iEffect, "");
    // With flames switched off the layout does not take the request, so it stays set.
    EXPECT_TRUE(s->cIsIgn);
}

TEST_F(BurnTest, PortionBurningOutTakesItsFlameAlong)
{
    iDevice* w = placeVessel("Watch", { 400, 600 });
    auto s = burning(w);
    w->layers().layout();
    // A QPointer turns null when its object is deleted, so the flame's end can be checked without
    // touching the layer, which may be gone as well.
    QPointer<iFire> flame = layerOf(w, s)->iF;
    ASSERT_TRUE(flame);
    s->cDie();
    tick(25);
    EXPECT_FALSE(flame);
    EXPECT_EQ(w->iEffect, "");
}

TEST_F(EffectTest, BoilingWaterShowsTheBoilingBubblesUntilItStops)
{
    iDevice* v = placeVessel("Beaker1", { 400, 640 });
    add(v, "H2O", 40);
    tick(3);
    AirBubble& air = v->layers().airBubble();
    ASSERT_FALSE(air.running());
    // Looked up afresh each time, since the portion may be replaced or used up while heating; it
    // can be null, so each use tests it first.
    auto water = [&] { return v->group()->cGetWater(); };
    int t = 0;
    for (; t < 6000 && !(water() && water()->cTemp >= 100 - 1e-9); ++t) {
        // Heat is given anew for each tick. The loop ends at 100 degrees, less a rounding margin,
        // or gives up after 6000 ticks.
        v->device()->cHeat(980);
        tick();
    }
    ASSERT_LT(t, 6000) << "the water never boiled";
    for (int k = 0; k < 60; ++k) {
        v->device()->cHeat(980);
        tick();
    }
    EXPECT_TRUE(air.running()) << "boiling water without bubbles";
    EXPECT_GT(air.bubbles(), 0);
    // Off the flame it stops boiling, and no new bubbles rise.
    for (int k = 0; k < 600 && water() && water()->cTemp > 99; ++k)
        tick();
    // The loop above also ends when the water is gone or after 600 ticks; either way the emitter
    // has to be off two ticks later.
    tick(2);
    EXPECT_FALSE(air.running());
}

} // namespace
