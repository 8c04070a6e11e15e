// Carrying a chemical to a vessel: the preview and the readout while hovering, the look switch
// of the bubble, adding with the report line and the solution water rule, and releases that
// must add nothing.

#include "PanelFixture.h"

#include "chemdb/CGN.h"
#include "core/cMatter.h"

namespace {

double massOf(iDevice* v, const std::string& id)
{
    double m = 0;
    for (const auto& p : v->group()->cStack)
        if (p->cLife && p->cName == id)
            m += p->cMass;
    for (const auto& [pos, p] : v->group()->cAddSubList)
        if (p->cLife && p->cName == id)
            m += p->cMass;
    return m;
}

class CarrierTest : public PanelFixture {
protected:
    void SetUp() override
    {
        beaker = placeVessel("Beaker1", { 400, 620 });
        tick();
        openDrawer(3);
    }
    iDevice* beaker = nullptr;
};

TEST_F(CarrierTest, TheBubbleSwitchesItsLookOnceEachWayAcrossTen)
{
    ASSERT_TRUE(carry("NaCl", beaker, 4));
    iAms& a = *pan().Ams;
    EXPECT_EQ(a.iN, 1);
    EXPECT_EQ(a.txtAmount1, QStringLiteral("g"));
    EXPECT_FALSE(a.big);
    const int before = a.switches;
    touchMove(1, dialPoint(beaker, 130));
    touchMove(1, dialPoint(beaker, 200));
    EXPECT_EQ(a.switches, before + 1);
    touchMove(1, dialPoint(beaker, 60));
    touchMove(1, dialPoint(beaker, 30));
    EXPECT_EQ(a.switches, before + 2);
    const double m = pan().iTapper->M;
    EXPECT_EQ(a.txtAmount.toStdString(), CGN::NumText(m));
    touchRelease(1, dialPoint(beaker, 30));
    tick(3);
    EXPECT_EQ(a.iN, 0);
    EXPECT_NEAR(massOf(beaker, "NaCl"), m, 1e-9);
    const iReportQuery* q = lastAction(ActionType::ADDSUB);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->a.text(), CGN::NumText(m) + "g");
    EXPECT_EQ(q->b.text(), "NaCl");
    EXPECT_EQ(q->c.text(), "1");
    EXPECT_EQ(q->d.text(), "Beaker(250mL)1");
    EXPECT_EQ(sound.count("Solid"), 1);
}

TEST_F(CarrierTest, TheReportWritesAHydrateWithItsWaterCountFullSize)
{
    ASSERT_TRUE(carry("CuSO45H2O", beaker, 10));
    touchRelease(1, dialPoint(beaker, 30));
    tick(3);
    const iReportQuery* q = lastAction(ActionType::ADDSUB);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->b.text(), "CuSO₄·5H₂O");
}

struct Solution {
    const char* name;
    const char* key;
    bool water; ///< the vessel already holds water
    double added; ///< grams of water the solution brings
};
class SolutionTest : public CarrierTest, public ::testing::WithParamInterface<Solution> { };

TEST_P(SolutionTest, ASolutionBringsItsWaterAndNeverTakesWaterAway)
{
    shelf().rank(3);
    const double before = GetParam().water ? 50 : 0;
    if (GetParam().water) {
        beaker->group()->cAddSub(domain().matter(domain().cCreatMatter("H2O", 50, 25)), 1, true);
        tick(2);
    }
    ASSERT_TRUE(addByDial(GetParam().key, beaker, 10));
    const double rho = db().cLoadNum(GetParam().key, "cDensity");
    EXPECT_NEAR(massOf(beaker, GetParam().key), 10 * rho, 1e-6);
    EXPECT_NEAR(massOf(beaker, "H2O"), before + GetParam().added * rho, 1e-6);
    EXPECT_EQ(lastAction(ActionType::ADDSUB)->a.text(), "10ml");
}

INSTANTIATE_TEST_SUITE_P(Rule, SolutionTest,
    ::testing::Values(Solution { "AcidIntoEmpty", "H2SO4", false, 9 },
        Solution { "AcidIntoWater", "H2SO4", true, 9 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarrierTest, ReleasesAwayFromAVesselOrOverTheDrawerAddNothing)
{
    ASSERT_TRUE(carry("NaCl", beaker, 10));
    EXPECT_TRUE(pan().Ams->isVisible());
    // Back up over the open shelf: the vessel's mouth area reaches under the drawer there.
    touchMove(1, { 400, 150 });
    EXPECT_EQ(pan().iTapper->iHasObj, nullptr);
    EXPECT_FALSE(pan().Ams->isVisible());
    touchRelease(1, { 400, 150 });
    tick(3);
    EXPECT_FALSE(pan().iTapper->isVisible());
    EXPECT_EQ(massOf(beaker, "NaCl"), 0);
    EXPECT_EQ(countAction(ActionType::ADDSUB), 0);
    ASSERT_TRUE(carry("NaCl", beaker, 10));
    touchRelease(1, { 900, 650 });
    tick(3);
    EXPECT_EQ(countAction(ActionType::ADDSUB), 0);
    EXPECT_TRUE(itemOf("NaCl")->isVisible());
}

TEST_F(CarrierTest, TwoPointersCarryOneChemical)
{
    // A finger and the mouse each pull a bottle: the first pull wins, the second waits.
    iElement* a = itemOf("NaCl");
    iElement* b = itemOf("AgNO3");
    ASSERT_TRUE(a && b);
    touchPress(1, grip(a));
    mousePress(grip(b));
    tick();
    touchMove(1, grip(a) + QPointF(0, 70));
    mouseMove(grip(b) + QPointF(0, 70));
    tick();
    EXPECT_TRUE(pan().iTap);
    EXPECT_EQ(pan().iTapper->key(), "NaCl");
    EXPECT_TRUE(b->isVisible());
    // The other pointer's release ends nothing; the carrying one's ends the carry.
    mouseRelease({ 700, 650 });
    EXPECT_TRUE(pan().iTap);
    touchRelease(1, { 900, 650 });
    tick();
    EXPECT_FALSE(pan().iTap);
    EXPECT_TRUE(a->isVisible() && b->isVisible());
    EXPECT_EQ(countAction(ActionType::ADDSUB), 0);
}

TEST_F(CarrierTest, AVesselRemovedUnderTheCarrierTakesNothing)
{
    ASSERT_TRUE(carry("NaCl", beaker, 10));
    beaker->iDelete(true);
    touchRelease(1, dialValue(beaker, 10));
    tick(3);
    EXPECT_FALSE(pan().iTap);
    EXPECT_EQ(countAction(ActionType::ADDSUB), 0);
}

} // namespace

namespace {

TEST_F(PanelFixture, TheBubbleShowsAFillingVesselsVolumeForNinetyFrames)
{
    iDevice* v = placeVessel("Beaker1", { 400, 620 });
    v->group()->cAddSub(domain().matter(domain().cCreatMatter("H2O", 42.34, 25)), 1, true);
    tick(2);
    pan().AmsShowVolume(v);
    iAms& a = *pan().Ams;
    EXPECT_EQ(a.iN, 2);
    EXPECT_EQ(a.txtAmount, QStringLiteral("42.3"));
    EXPECT_EQ(a.txtAmount1, QStringLiteral("mL"));
    tick(90);
    EXPECT_EQ(a.iN, 2);
    tick(1);
    EXPECT_EQ(a.iN, 0);
    EXPECT_FALSE(a.isVisible());
}

} // namespace
