// The igniter's flame and the freezer's spray: each page shows its particles at the tool's
// point, and a vessel under the flame answers through it (the hydrogen pop, the strong flame in
// pure oxygen, the flame put out where nothing can burn).

#include "PanelFixture.h"

#include "panel/tools/iToolFlame.h"

namespace {

class ToolFlameTest : public PanelFixture {
protected:
    /// The art files of the clips a page shows, with how often each appears.
    static std::map<std::string, int> shown(const iToolFlame& f)
    {
        std::map<std::string, int> out;
        for (Clip* c : f.pieces())
            ++out[c->artFile().toStdString()];
        return out;
    }
    /// Every piece stands at the tool's point (or is on its way there, for a particle that
    /// places itself at its loop frame) and plays.
    static void expectAtPoint(const iToolFlame& f)
    {
        for (Clip* c : f.pieces()) {
            EXPECT_EQ(c->pos(), f.point()) << c->artFile().toStdString();
            EXPECT_TRUE(c->isPlaying()) << c->artFile().toStdString();
        }
    }
};

enum class Trigger { Light, Spray, Hydrogen, PureOxygen, NoOxygen };

struct FlameRow {
    const char* name;
    Trigger trigger;
    int page; ///< the page it shows
    const char* file; ///< a clip that must appear
    int count;
};

class ToolFlamePage : public ToolFlameTest, public ::testing::WithParamInterface<FlameRow> { };

TEST_P(ToolFlamePage, ShowsItsParticlesAtThePoint)
{
    const FlameRow& r = GetParam();
    iToolFlame& flame = *pan().iFlame;
    iToolFlame& spray = *pan().iSpray;
    const QPointF touch(430, 520);
    flame.setTouch(touch);
    spray.setTouch(touch);
    if (r.trigger == Trigger::Spray) {
        spray.gotoAndStop(iToolFlame::Lit);
    } else {
        flame.gotoAndStop(iToolFlame::Lit);
        if (r.trigger == Trigger::NoOxygen)
            domain().setAtmosphere(2);
        if (r.trigger != Trigger::Light) {
            iDevice* v = placeVessel("Beaker1", { 430, 640 });
            if (r.trigger == Trigger::Hydrogen)
                v->group()->cAddSub(domain().matter(domain().cCreatMatter("H2", 0.01, 25)), 0);
            tick(3);
            v->iDoIgn(true);
        }
    }
    iToolFlame& f = r.trigger == Trigger::Spray ? spray : flame;
    EXPECT_EQ(f.page(), r.page);
    EXPECT_EQ(shown(f)[r.file], r.count);
    expectAtPoint(f);
    // The particles of a burning flame or a spray follow the tool's point as the finger moves
    // on; the embers of a snuffed one stay where they died.
    if (r.page == iToolFlame::Snuffed)
        return;
    f.setTouch(touch + QPointF(60, -30));
    tick(80);
    for (Clip* c : f.pieces())
        EXPECT_EQ(c->pos(), f.point()) << c->artFile().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Triggers, ToolFlamePage,
    ::testing::Values(FlameRow { "Lit", Trigger::Light, iToolFlame::Lit, "effects/FlameDot.svg",
                          iToolFlame::kParticles },
        FlameRow { "LitSoot", Trigger::Light, iToolFlame::Lit, "effects/SmokeFlame.svg", 1 },
        FlameRow { "Spraying", Trigger::Spray, iToolFlame::Lit, "effects/FreezeDot.svg",
            iToolFlame::kParticles },
        FlameRow {
            "HydrogenPops", Trigger::Hydrogen, iToolFlame::Pop, "effects/FlameDotBlast.svg", 1 },
        FlameRow { "PureOxygenBurnsStrongly", Trigger::PureOxygen, iToolFlame::Strong,
            "effects/MoreIgnEffect.svg", 1 },
        FlameRow { "NothingToBurnPutsItOut", Trigger::NoOxygen, iToolFlame::Snuffed,
            "effects/FlameDot.svg", iToolFlame::kParticles }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolFlameTest, ThePopHandsBackToTheLitFlameAndTheSnuffedOneDiesAway)
{
    iToolFlame& flame = *pan().iFlame;
    flame.setTouch({ 430, 520 });
    flame.gotoAndStop(iToolFlame::Lit);
    pan().iBlastIgn();
    ASSERT_EQ(flame.page(), iToolFlame::Pop);
    tick(6);
    EXPECT_EQ(flame.page(), iToolFlame::Lit);
    EXPECT_EQ(shown(flame)["effects/FlameDot.svg"], iToolFlame::kParticles);
    // Only a lit flame answers: a strong one stays strong, a hidden one hidden.
    pan().iMoreIgn();
    pan().iBlastIgn();
    EXPECT_EQ(flame.page(), iToolFlame::Strong);
    pan().iStopIgn();
    EXPECT_EQ(flame.page(), iToolFlame::Snuffed);
    EXPECT_FALSE(lab().iIgn());
    // The embers of a snuffed flame burn out and stop.
    tick(60);
    for (Clip* c : flame.pieces())
        EXPECT_FALSE(c->isPlaying());
    flame.gotoAndStop(iToolFlame::Hidden);
    tick();
    EXPECT_TRUE(flame.pieces().empty());
    pan().iBlastIgn();
    EXPECT_EQ(flame.page(), iToolFlame::Hidden);
}

} // namespace
