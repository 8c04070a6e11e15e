// The hand tools in real experiments on the shipped tables, worked as a student does: zinc and
// acid make hydrogen and the igniter pops it; a pH strip reads hydrochloric acid, vinegar and
// ammonia water; the glass rod stirs salt into water; chlorine and hydrogen burst a beaker and
// the brush sweeps the shards away. Each writes its frames to KOLBRIN_SNAPSHOT_DIR when set.

#include "ToolFixture.h"

#include "report/ActionType.h"

#include <QLineEdit>

namespace {

class ToolLab : public ::testing::Test, public ToolHarness {
protected:
    ToolLab()
        : ToolHarness(Shipped {})
    {
    }
    void SetUp() override
    {
        if (app->myDb->loadedTables() != 4)
            GTEST_SKIP() << "the shipped tables are not there";
    }

    iDevice* pull(const std::string& button, QPointF at)
    {
        openDrawer(2);
        auto* v = qobject_cast<iDevice*>(pullOut(button, at));
        pressDesk();
        return v;
    }
    /// A chemical found by the shelf's search and dialled into the vessel.
    bool add(const char* search, const std::string& key, iDevice* v, double value)
    {
        openDrawer(3);
        shelfTab("goSearch");
        QLineEdit* f = shelf().myTextField;
        f->clear();
        QTest::keyClicks(f, QString::fromLatin1(search));
        tick(2);
        const bool done = itemOf(key) && addByDial(key, v, value);
        pressDesk();
        return done;
    }
    static double massOf(iDevice* v, const std::string& id, int state = 0)
    {
        double m = 0;
        for (const auto& p : v->group()->cStack)
            if (p->cLife && p->cName == id && (state == 0 || p->cState == state))
                m += p->cMass;
        return m;
    }
    /// Takes a tool and carries it to `to` in a few moves.
    void carryTool(const std::string& button, QPointF to, int id = 1)
    {
        take(button, id);
        moveTo(buttonCentre(button), to, id, 6);
    }
    /// The pH strip held over a vessel until it rests; returns the band colour it shows (0 for
    /// none), leaving the strip in the hand.
    QRgb stripOn(iDevice* v, QPointF& at)
    {
        const QPointF to = over(v);
        moveTo(at, to, 1, 4);
        at = to;
        tick(40);
        ipHPanel& s = *pan().ipH;
        return s.currentFrame() == ipHPanel::Wetted ? s.movColorPad->tint().rgb() & 0xFFFFFF : 0;
    }
};

TEST_F(ToolLab, TheIgniterPopsTheHydrogenThatZincAndAcidMake)
{
    iDevice* a = pull("btnFlask", { 420, 650 });
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(add("WATER", "H2O", a, 20));
    ASSERT_TRUE(add("ZINC", "Zn", a, 5));
    // A little of the concentrated acid: hydrogen comes while the flask still holds air.
    ASSERT_TRUE(add("HYDROCHLORIC", "HCl", a, 5));
    tick(120);
    ASSERT_GT(massOf(a, "H2", 3), 0) << "no hydrogen over the acid";
    const std::size_t from = reportSize();
    const QPointF at = over(a) + QPointF(0, iIgniter::kReach);
    carryTool("btnMa", at - QPointF(120, 60));
    snapshot(QStringLiteral("tools_igniter_lit"));
    int pops = 0, last = 0;
    moveTo(at - QPointF(120, 60), at, 1, 3);
    for (int i = 0; i < 30; ++i) {
        const int page = pan().iFlame->page();
        pops += page == iToolFlame::Pop && last != iToolFlame::Pop;
        last = page;
        if (page == iToolFlame::Pop && pops == 1)
            snapshot(QStringLiteral("tools_igniter_pop"));
        tick();
    }
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(count(ActionType::BURN, from), 1);
    lift(at);
}

TEST_F(ToolLab, TheStripReadsAcidVinegarAndAmmoniaWater)
{
    iDevice* acid = pull("btnBeaker", { 260, 650 });
    iDevice* vinegar = pull("btnBeaker", { 510, 650 });
    iDevice* ammonia = pull("btnBeaker", { 760, 650 });
    ASSERT_TRUE(acid && vinegar && ammonia);
    for (iDevice* v : { acid, vinegar, ammonia })
        ASSERT_TRUE(add("WATER", "H2O", v, 100));
    // 1 mL of the shelf's 36 % acid in 100 mL of water: about 0.1 mol/L.
    ASSERT_TRUE(add("HYDROCHLORIC", "HCl", acid, 1));
    ASSERT_TRUE(add("ETHANOIC", "CH3COOH", vinegar, 5));
    ASSERT_TRUE(add("AMMONIA", "NH3", ammonia, 5));
    tick(30);
    const std::size_t from = reportSize();
    QPointF at(400, 400);
    take("btnpH");
    moveTo(buttonCentre("btnpH"), at, 1, 3);
    EXPECT_NEAR(acid->getpH(), 1, 0.15);
    EXPECT_EQ(stripOn(acid, at), 0xB83500u) << acid->getpH();
    snapshot(QStringLiteral("tools_ph_acid"));
    const QRgb v = stripOn(vinegar, at);
    EXPECT_TRUE(v == 0xE13700u || v == 0xF35601u) << std::hex << v << " at pH " << vinegar->getpH();
    snapshot(QStringLiteral("tools_ph_vinegar"));
    const QRgb n = stripOn(ammonia, at);
    EXPECT_TRUE(n == 0x3062F4u || n == 0x1B7281u) << std::hex << n << " at pH " << ammonia->getpH();
    snapshot(QStringLiteral("tools_ph_ammonia"));
    EXPECT_EQ(count(ActionType::TESTPH, from), 3);
    lift(at);
}

TEST_F(ToolLab, TheRodStirsSaltIntoWaterAndTheThermometerReadsIt)
{
    iDevice* v = pull("btnBeaker", { 480, 650 });
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(add("WATER", "H2O", v, 50));
    ASSERT_TRUE(add("SODIUM CHLORIDE", "NaCl", v, 5));
    tick(3);
    const QPointF at = over(v) - QPointF(0, iGlassRod::kReach);
    carryTool("btnGl", at);
    ASSERT_TRUE(pan().iGr->iGring);
    for (int i = 0; i < 40; ++i) {
        touchMove(1, at + QPointF(i % 2 ? 24 : -24, 0));
        tick();
        if (i == 20)
            snapshot(QStringLiteral("tools_rod_stirring"));
    }
    lift(at);
    tick(30);
    EXPECT_LT(massOf(v, "NaCl", 1), 1e-6) << "salt left undissolved";
    EXPECT_GT(massOf(v, "NaCl", 4), 4.9);
    carryTool("btnTh", over(v));
    tick();
    EXPECT_EQ(pan().iDt->shown(), iDTMeter::text(v->iGetTemp()));
    snapshot(QStringLiteral("tools_thermometer"));
    lift(over(v));
}

TEST_F(ToolLab, ABurstBeakerIsSweptAwayByTheBrush)
{
    iDevice* v = pull("btnBeaker", { 480, 650 });
    iDevice* kept = pull("btnBeaker", { 760, 650 });
    ASSERT_TRUE(v && kept);
    ASSERT_TRUE(add("CHLORINE", "Cl2", v, 100));
    ASSERT_TRUE(add("HYDROGEN", "H2", v, 100));
    tick(3);
    const QPointF at = over(v) + QPointF(0, iIgniter::kReach);
    carryTool("btnMa", at);
    for (int i = 0; i < 20 && v->iLife; ++i)
        tick();
    ASSERT_TRUE(v->iIsExp) << "the mixture did not burst";
    lift(at);
    tick(20);
    ASSERT_TRUE(pan().mClean->isVisible());
    snapshot(QStringLiteral("tools_debris"));
    const std::size_t from = reportSize();
    const QPointF grip = pan().mClean->sceneBoundingRect().center();
    press(grip);
    moveTo(grip, grip + QPointF(90, 0), 1, 3);
    snapshot(QStringLiteral("tools_brush_pushing"));
    moveTo(grip + QPointF(90, 0), grip + QPointF(120, 0), 1, 1);
    lift(grip + QPointF(120, 0));
    tick(10);
    EXPECT_FALSE(pan().mClean->isVisible());
    EXPECT_EQ(count(ActionType::CLEAN, from), 1);
    EXPECT_EQ(lab().liveCount(), 1);
    EXPECT_TRUE(kept->iLife);
    snapshot(QStringLiteral("tools_swept"));
}

} // namespace
