// Substance layers: the layout of a known stack (plain, dissolved, stirred), the frames and
// fade-ins of each state, the colour overlay of gases and solutions, the grow animation, the
// width and the place of the contents under tilt, and layers whose portions die or change under
// them.

#include "ContentsFixture.h"

#include <cmath>
#include <numbers>

namespace {

class LayerTest : public ContentsFixture {
protected:
    iDevice* beaker()
    {
        iDevice* b = placeVessel("Beaker1", { 400, 600 });
        tick();
        return b;
    }
    /// Runs whole layout cycles so every layer has been made, placed and has finished growing.
    void settle(int cycles = 8) { tick(20 * cycles); }
};

TEST_F(LayerTest, KnownStackIsLaidBottomUpByVolume)
{
    iDevice* b = beaker();
    auto water = add(b, "H2O", 100); // 100 mL of 250: 34 units
    auto oil = add(b, "C8H18", 35); // 50 mL: 17 units
    auto sand = add(b, "SiO2", 80); // 30.19 mL: 10 units
    settle();
    iSub* s = layerOf(b, sand);
    iSub* w = layerOf(b, water);
    iSub* o = layerOf(b, oil);
    ASSERT_TRUE(s && w && o);
    EXPECT_DOUBLE_EQ(s->bodyHeight(), 10);
    EXPECT_DOUBLE_EQ(w->bodyHeight(), 34);
    EXPECT_DOUBLE_EQ(o->bodyHeight(), 17);
    EXPECT_DOUBLE_EQ(s->y(), 0);
    EXPECT_DOUBLE_EQ(w->y(), -10);
    EXPECT_DOUBLE_EQ(o->y(), -44);
    EXPECT_DOUBLE_EQ(b->iHt, 61);
    EXPECT_TRUE(b->iHasWater);
    EXPECT_DOUBLE_EQ(b->iWater, -10);
    // Drawing order follows the stack from the bottom; half heights for n other than 2.
    EXPECT_LT(s->zValue(), w->zValue());
    EXPECT_LT(w->zValue(), o->zValue());
    EXPECT_DOUBLE_EQ(w->iGetHt(1), 17);
}

TEST_F(LayerTest, SolutionIsDrawnOverItsWaterAndAddsNoHeight)
{
    iDevice* b = beaker();
    auto sand = add(b, "SiO2", 80);
    auto water = add(b, "H2O", 100);
    add(b, "NaCl", 10);
    settle();
    iSub* w = layerOf(b, water);
    ASSERT_TRUE(w);
    iSub* sol = nullptr;
    for (iSub* l : b->layers().layers())
        if (l->cM->cState == 4)
            sol = l;
    ASSERT_TRUE(sol);
    EXPECT_DOUBLE_EQ(sol->y(), w->y());
    EXPECT_DOUBLE_EQ(sol->bodyHeight(), w->bodyHeight());
    EXPECT_DOUBLE_EQ(b->iHt, layerOf(b, sand)->bodyHeight() + w->bodyHeight());
    // Less salt than the water can hold: paler in proportion.
    const double ratio = sol->cM->cVol / water->cVol;
    EXPECT_NEAR(
        sol->colorOverlay()->opacity(), sol->cM->cAlp4 * ratio / (sol->cM->cSolu / 100), 1e-9);
    EXPECT_LT(sol->colorOverlay()->opacity(), sol->cM->cAlp4);
}

TEST_F(LayerTest, SaturatedSolutionHasFullOpacity)
{
    iDevice* b = beaker();
    add(b, "H2O", 20);
    add(b, "NaCl", 30); // 7.2 g dissolve, the rest stays solid
    settle();
    iSub* sol = nullptr;
    for (iSub* l : b->layers().layers())
        if (l->cM->cState == 4)
            sol = l;
    ASSERT_TRUE(sol);
    EXPECT_DOUBLE_EQ(sol->colorOverlay()->opacity(), sol->cM->cAlp4);
}

TEST_F(LayerTest, StirredBandsAllStartFromTheBottom)
{
    iDevice* b = beaker();
    add(b, "H2O", 100);
    add(b, "C8H18", 35);
    add(b, "SiO2", 80);
    settle();
    cGroup* g = b->group();
    g->cIsMix = true;
    for (auto& p : g->cStack)
        p->cIsMix = true;
    b->layers().layout();
    for (iSub* l : b->layers().layers())
        EXPECT_DOUBLE_EQ(l->y(), 0) << l->cM->cName;
    EXPECT_DOUBLE_EQ(b->iHt, 0);
}

struct StateRow {
    const char* name;
    const char* chem;
    bool dissolve;
    int frame;
};

class LayerFrame : public LayerTest, public ::testing::WithParamInterface<StateRow> { };

TEST_P(LayerFrame, EachStateShowsItsFrame)
{
    iDevice* b = beaker();
    if (GetParam().dissolve)
        add(b, "H2O", 100);
    auto p = add(b, GetParam().chem, 5);
    settle(2);
    iSub* l = layerOf(b, GetParam().dissolve ? nullptr : p);
    if (GetParam().dissolve)
        for (iSub* x : b->layers().layers())
            if (x->cM->cState == 4)
                l = x;
    ASSERT_TRUE(l);
    EXPECT_EQ(l->currentFrame(), GetParam().frame);
    EXPECT_EQ(l->iPreState, l->cM->cState);
}

INSTANTIATE_TEST_SUITE_P(States, LayerFrame,
    ::testing::Values(StateRow { "Solid", "SiO2", false, 2 },
        StateRow { "Liquid", "C8H18", false, 3 }, StateRow { "Gas", "Cl2", false, 4 },
        StateRow { "Dissolved", "NaCl", true, 3 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerTest, FadeInRatesByState)
{
    iDevice* b = beaker();
    add(b, "H2O", 100);
    tick(40);
    // A solid that is not new (a reaction product) fades in over 25 frames.
    auto solid = domain().matter(domain().cCreatMatter("SiO2", 10, 25));
    b->group()->cAddSub(solid, 1, false);
    tick();
    b->layers().layout();
    iSub* l = layerOf(b, solid);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->fading());
    EXPECT_DOUBLE_EQ(l->opacity(), 0);
    for (int i = 0; i < 10; ++i)
        l->step();
    EXPECT_NEAR(l->opacity(), 0.4, 1e-9);
    for (int i = 0; i < 15; ++i)
        l->step();
    EXPECT_DOUBLE_EQ(l->opacity(), 1);
    EXPECT_FALSE(l->fading());

    // A solution fades in over about 167 frames.
    add(b, "NaCl", 5);
    tick(3);
    b->layers().layout();
    iSub* sol = nullptr;
    for (iSub* x : b->layers().layers())
        if (x->cM->cState == 4)
            sol = x;
    ASSERT_TRUE(sol);
    for (int i = 0; i < 50; ++i)
        sol->step();
    EXPECT_NEAR(sol->opacity(), 50 * iSub::kFadeSolution, 1e-9);

    // A new solid from the shelf grows instead of fading.
    auto fresh = add(b, "Zn", 10);
    tick();
    b->layers().layout();
    ASSERT_TRUE(layerOf(b, fresh));
    EXPECT_FALSE(layerOf(b, fresh)->fading());
}

TEST_F(LayerTest, WhiteGasIsInvisibleColouredGasFaint)
{
    iDevice* b = beaker();
    settle(2);
    iSub* air = nullptr;
    for (iSub* l : b->layers().layers())
        if (l->cM->cName == "O2")
            air = l;
    ASSERT_TRUE(air);
    EXPECT_DOUBLE_EQ(air->colorOverlay()->opacity(), 0);
    EXPECT_DOUBLE_EQ(air->iGetHt(2), 0);

    auto cl = add(b, "Cl2", 0.2);
    settle(2);
    ASSERT_TRUE(layerOf(b, cl));
    EXPECT_DOUBLE_EQ(layerOf(b, cl)->colorOverlay()->opacity(), 0.2);
}

TEST_F(LayerTest, NewPortionGrowsFromEmptyAndABigTopUpFromTheOldHeight)
{
    iDevice* b = beaker();
    auto water = add(b, "H2O", 100);
    tick();
    b->layers().layout();
    iSub* w = layerOf(b, water);
    ASSERT_TRUE(w);
    // The first refresh already moved 0.3 of the way to (target + 5).
    EXPECT_TRUE(w->isAdding);
    EXPECT_NEAR(w->realSize, 0.3 * 105, 1e-9);
    double last = w->bodyHeight();
    int frames = 0;
    while (w->isAdding && frames < 100) {
        w->step();
        EXPECT_GE(w->bodyHeight(), last);
        last = w->bodyHeight();
        ++frames;
    }
    EXPECT_FALSE(w->isAdding);
    EXPECT_LT(frames, 20);
    EXPECT_DOUBLE_EQ(w->bodyHeight(), 34);

    // 50 mL more merge into the same band: it animates up from 34.
    add(b, "H2O", 50);
    tick(2);
    w->iRefresh();
    EXPECT_TRUE(w->isAdding);
    EXPECT_GT(w->realSize, 100);
    EXPECT_LT(w->realSize, 150);
    // A small top-up (10 mL or less) just shows the new height.
    settle(2);
    add(b, "H2O", 8);
    tick(2);
    w->iRefresh();
    EXPECT_FALSE(w->isAdding);
}

struct SurfaceRow {
    const char* name;
    const char* type;
    double height; ///< vertical scale of the line
};

class LayerSurface : public LayerTest, public ::testing::WithParamInterface<SurfaceRow> { };

TEST_P(LayerSurface, LineLiesOnTheTopSpanningTheBand)
{
    iDevice* v = placeVessel(GetParam().type, { 400, 600 });
    auto water = add(v, "H2O", 20);
    settle(2);
    iSub* l = layerOf(v, water);
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->surface()->isVisible());
    EXPECT_DOUBLE_EQ(l->surface()->y(), -l->drawnHeight());
    EXPECT_NEAR(l->surface()->transform().m11(), l->bandWidth() / 94.55, 1e-9);
    EXPECT_DOUBLE_EQ(l->surface()->transform().m22(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Vessels, LayerSurface,
    ::testing::Values(SurfaceRow { "Beaker", "Beaker1", 1 }, SurfaceRow { "Flask", "Boiler", 1 },
        SurfaceRow { "TestTube", "TT", iSub::kTubeSurface }),
    [](const auto& info) { return std::string(info.param.name); });

struct TiltRow {
    const char* name;
    const char* type;
    double tilt;
    double width;
    /// The glass is wider across the band than the rest-width rule gives: at least `width`.
    bool atLeast = false;
};

class LayerTilt : public LayerTest, public ::testing::WithParamInterface<TiltRow> { };

TEST_P(LayerTilt, WidthFollowsTheTilt)
{
    iDevice* b = placeVessel(GetParam().type, { 400, 600 });
    auto water = add(b, "H2O", 20);
    settle(2);
    b->iD->setRotation(GetParam().tilt);
    b->iSubRefresh();
    ASSERT_TRUE(layerOf(b, water));
    if (GetParam().atLeast)
        EXPECT_GT(layerOf(b, water)->bandWidth(), GetParam().width);
    else
        EXPECT_NEAR(layerOf(b, water)->bandWidth(), GetParam().width, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Tilts, LayerTilt,
    ::testing::Values(TiltRow { "Upright", "Beaker1", 0, 94.55 },
        TiltRow { "Thirty", "Beaker1", -30, 94.55 / std::cos(std::numbers::pi / 6) },
        TiltRow {
            "JustAboveSixty", "Beaker1", -59.9, 94.55 / std::cos(59.9 * std::numbers::pi / 180) },
        TiltRow { "Sixty", "Beaker1", -60, 2 * 94.55 },
        TiltRow { "Pouring", "Beaker1", -100, 2 * 94.55 }, TiltRow { "TestTube", "TT", 0, 40 },
        TiltRow { "TestTubeTilted", "TT", -72, 80, true }),
    [](const auto& info) { return std::string(info.param.name); });

struct LookRow {
    const char* name;
    const char* type;
    double tilt;
};

class LayerTiltedLook : public LayerTest, public ::testing::WithParamInterface<LookRow> {
protected:
    struct Seen {
        int n = 0; ///< pixels the contents change inside the vessel
        double meanY = 0; ///< their mean screen y
        int top = 0; ///< the highest of them
    };
    Seen contentsPixels(iDevice* v)
    {
        const QImage with = frame();
        v->iCtn->setVisible(false);
        const QImage without = frame();
        v->iCtn->setVisible(true);
        const QRect area
            = v->iD->mapRectToScene(v->iD->childrenBoundingRect()).toAlignedRect() & with.rect();
        Seen seen { 0, 0, area.bottom() };
        double sumY = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
                const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                    + std::abs(qBlue(a) - qBlue(b));
                if (d > 24) {
                    ++seen.n;
                    sumY += y;
                    seen.top = std::min(seen.top, y);
                }
            }
        seen.meanY = seen.n ? sumY / seen.n : 0;
        return seen;
    }
};

TEST_P(LayerTiltedLook, ContentsKeepTheirAmountAndLieOnTheLowerSide)
{
    iDevice* v = placeVessel(GetParam().type, { 400, 560 });
    // A yellow oil filling 40 % of the vessel.
    add(v, "C8H18", 0.4 * v->device()->cVol * 0.7);
    settle(3);
    auto oil = [v] {
        for (iSub* l : v->layers().layers())
            if (l->cM->cName == "C8H18")
                return l;
        return static_cast<iSub*>(nullptr);
    };
    ASSERT_TRUE(oil());
    const Seen upright = contentsPixels(v);
    ASSERT_GT(upright.n, 200);
    // The colour ends at the band's top piece; it does not smear up the empty glass.
    EXPECT_GE(upright.top, oil()->mapToScene(0, -oil()->drawnHeight()).y() - 5);
    v->iD->setRotation(GetParam().tilt);
    v->iSubRefresh();
    tick();
    const Seen tilted = contentsPixels(v);
    // As much shows as upright: the free surface stays level and the oil runs to the low side.
    // (A little more: the surface piece spans the wider chord of the tilted glass.)
    EXPECT_GT(tilted.n, 0.9 * upright.n);
    EXPECT_LT(tilted.n, 1.25 * upright.n);
    EXPECT_GT(tilted.meanY, v->iD->mapToScene(v->slot().center()).y());
    EXPECT_GE(tilted.top, oil()->mapToScene(0, -oil()->drawnHeight()).y() - 5);
    // The surface is level: the oil's bands are not turned with the glass.
    for (iSub* l : v->layers().layers()) {
        const QTransform t = l->sceneTransform();
        EXPECT_NEAR(t.m12(), 0, 1e-9) << l->cM->cName;
        EXPECT_NEAR(t.m21(), 0, 1e-9) << l->cM->cName;
    }
}

INSTANTIATE_TEST_SUITE_P(Vessels, LayerTiltedLook,
    ::testing::Values(LookRow { "BeakerPouring", "Beaker1", -114.4 },
        LookRow { "BeakerSlightly", "Beaker2", -30 }, LookRow { "FlaskIntoItsNeck", "Awl", -114.4 },
        LookRow { "RoundFlask", "Boiler", -100 }, LookRow { "TestTube", "TT", -72 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerTest, PortionDyingWhileItsLayerGrowsLeavesNothingBehind)
{
    iDevice* b = beaker();
    auto water = add(b, "H2O", 100);
    tick();
    b->layers().layout();
    QPointer<iSub> w = layerOf(b, water);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isAdding);
    water->cDie();
    tick(3);
    EXPECT_FALSE(w); // the layer removed itself and went
    EXPECT_EQ(b->layers().layer(water->cSignReturn()), nullptr);
    settle(2);
    // A removed layer is never made again, and its mark goes once the portion is out.
    EXPECT_EQ(b->iBox.count(water->cSignReturn()), 0u);
}

TEST_F(LayerTest, ContentsChangingStateEveryTickWhileStirred)
{
    iDevice* b = beaker();
    auto water = add(b, "H2O", 50);
    settle(2);
    // Flip the portion's state every tick while the vessel is stirred; the layer follows.
    for (int i = 0; i < 120; ++i) {
        b->device()->cMix(true);
        water->cTemp = i % 2 ? 120 : -20;
        tick();
        b->iSubRefresh();
    }
    for (iSub* l : b->layers().layers()) {
        EXPECT_TRUE(l->iLife);
        EXPECT_TRUE(std::isfinite(l->bodyHeight()));
        EXPECT_GE(l->opacity(), 0);
        EXPECT_LE(l->opacity(), 1);
    }
}

TEST_F(LayerTest, DeletingTheVesselRemovesEveryLayer)
{
    iDevice* b = beaker();
    add(b, "H2O", 100);
    add(b, "C8H18", 35);
    tick(3);
    b->layers().layout(); // layers made and growing
    std::vector<QPointer<iSub>> all;
    for (iSub* l : b->layers().layers())
        all.emplace_back(l);
    ASSERT_FALSE(all.empty());
    b->iDelete(true);
    tick(2);
    for (auto& l : all)
        EXPECT_FALSE(l);
}

} // namespace

namespace {

struct FlagRow {
    const char* name;
    const char* chem;
    bool dissolve;
    bool cMatter::*flag;
};

class LayerFlag : public LayerTest, public ::testing::WithParamInterface<FlagRow> { };

TEST_P(LayerFlag, OneShotRequestIsClearedOnceShown)
{
    iDevice* b = beaker();
    if (GetParam().dissolve)
        add(b, "H2O", 100);
    add(b, GetParam().chem, 5);
    settle(2);
    iSub* l = nullptr;
    for (iSub* x : b->layers().layers())
        if (x->cM->cName == GetParam().chem)
            l = x;
    ASSERT_TRUE(l);
    (*l->cM).*GetParam().flag = true;
    l->iRefresh();
    EXPECT_FALSE((*l->cM).*GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(Flags, LayerFlag,
    ::testing::Values(FlagRow { "StirBubbles", "C8H18", false, &cMatter::cMix },
        FlagRow { "GasBubbles", "C8H18", false, &cMatter::cBubbleD },
        FlagRow { "Precipitate", "NaCl", true, &cMatter::cPrec },
        FlagRow { "Mist", "SiO2", false, &cMatter::cMist },
        FlagRow { "NewPortion", "SiO2", false, &cMatter::cNew }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerTest, EvaporationShowsSmokeAndIsCleared)
{
    iDevice* b = beaker();
    auto water = add(b, "H2O", 100);
    settle(2);
    water->cEva = 0.1;
    layerOf(b, water)->iRefresh();
    EXPECT_EQ(b->iEffect, "Smoke");
    EXPECT_DOUBLE_EQ(water->cEva, 0);
    EXPECT_NEAR(b->iEffectClip->opacity(), 0.4, 1e-9);
    layerOf(b, water)->iRefresh();
    EXPECT_EQ(b->iEffect, "");
}

} // namespace
