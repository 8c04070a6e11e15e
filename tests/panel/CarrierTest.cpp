// Carrying a chemical to a vessel: the preview and the readout while hovering, the look switch
// of the bubble, adding with the report line and the solution water rule, and releases that
// must add nothing.

#include "PanelFixture.h"

#include "bench/vessel/cLayerLayout.h"
#include "bench/vessel/iPreSub.h"
#include "chemdb/CGN.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"

#include <set>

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
    void addTo(iDevice* v, const char* key, double mass)
    {
        v->group()->cAddSub(domain().matter(domain().cCreatMatter(key, mass, 25)), 1, true);
        tick(25);
    }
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

/// What the bubble shows is what goes into the vessel and what the report says.
struct Readout {
    const char* name;
    const char* vessel;
    const char* key;
    int tab;
    double dial;
};
void PrintTo(const Readout& r, std::ostream* os)
{
    *os << r.name;
}
class ReadoutTest : public CarrierTest, public ::testing::WithParamInterface<Readout> { };

TEST_P(ReadoutTest, TheBubbleShowsWhatIsAddedAndReported)
{
    const Readout& r = GetParam();
    iDevice* v = std::string(r.vessel) == "Beaker1" ? beaker : placeVessel(r.vessel, { 700, 620 });
    tick();
    shelf().rank(r.tab);
    ASSERT_TRUE(carry(r.key, v, r.dial));
    const iAms& a = *pan().Ams;
    const std::string shown = a.txtAmount.toStdString();
    const bool liquid = a.txtAmount1 == QStringLiteral("mL");
    const double m = pan().iTapper->M;
    // A stock solution's bottle is measured as the solution it holds.
    const auto stock = cTransfer::stock(db(), r.key);
    const double rho = stock ? stock->density : db().cLoadNum(r.key, "cDensity");
    // Shown to four figures; what is added keeps every digit.
    EXPECT_EQ(shown, CGN::AmountText(m / (liquid ? rho : 1)));
    EXPECT_NEAR(std::stod(shown) * (liquid ? rho : 1), m, 5e-4 * m);
    touchRelease(1, pan().myLab.pointer().position(1));
    tick(3);
    EXPECT_NEAR(massOf(v, r.key), m * (stock ? stock->share : 1), 1e-9);
    const iReportQuery* q = lastAction(ActionType::ADDSUB);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->a.text(), shown + (liquid ? "ml" : "g"));
}

INSTANTIATE_TEST_SUITE_P(Vessels, ReadoutTest,
    ::testing::Values(Readout { "SolidOnTheWatchGlass", "Watch", "NaCl", 2, 10 },
        Readout { "LiquidOnTheWatchGlass", "Watch", "CH3COOH", 3, 10 },
        Readout { "SolidInABeaker", "Beaker1", "NaCl", 2, 4 },
        Readout { "DenseLiquidInTenths", "Beaker1", "H2SO4", 3, 0.3 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarrierTest, TheMolesShowThreeSignificantDigits)
{
    // 5.6 g of silver nitrate is 0.0330 mol, not "0".
    ASSERT_TRUE(carry("AgNO3", beaker, 5.6));
    EXPECT_EQ(pan().Ams->txtAmount, QStringLiteral("5.6"));
    EXPECT_EQ(pan().Ams->txtAmount2, QStringLiteral("0.0330"));
    EXPECT_EQ(pan().Ams->txtAmount3, QStringLiteral("mol"));
}

TEST_F(CarrierTest, TheDialHasAUnitOfTravelForEveryStep)
{
    // A vessel at the front of the bench: the whole dial over 250 units above its base line,
    // every value of the table reachable pixel by pixel.
    EXPECT_DOUBLE_EQ(pan().iTapper->measureHeight(*beaker), iDragger::kDialTravel);
    std::set<double> table, reached;
    // (step 0 adds the smallest amount, 0.1, like step 1)
    for (int n = 1; n <= 250; ++n)
        table.insert(iDragger::dial(n));
    ASSERT_TRUE(carry("NaCl", beaker, 1));
    const double base = std::round(beaker->y() + 15);
    for (int dy = 0; dy <= 250; ++dy) {
        touchMove(1, { beaker->x(), base - dy });
        ASSERT_EQ(pan().iTapper->iHasObj, beaker) << dy << " units up";
        reached.insert(pan().Ams->txtAmount.toDouble());
    }
    EXPECT_EQ(reached, table);
    // Overshooting the top keeps the most, and the vessel.
    touchMove(1, { beaker->x(), base - 270 });
    EXPECT_EQ(pan().iTapper->iHasObj, beaker);
    EXPECT_EQ(pan().Ams->txtAmount, QStringLiteral("100"));
    touchRelease(1, { 900, 650 });
    tick(3);
    // Further back there is less room under the open shelf: the dial fits in it, and its top
    // is still reached below the drawer.
    iDevice* back = placeVessel("Beaker1", { 750, 380 });
    tick();
    const double hm = pan().iTapper->measureHeight(*back);
    EXPECT_LT(hm, iDragger::kDialTravel);
    ASSERT_TRUE(carry("NaCl", back, 100));
    EXPECT_EQ(pan().Ams->txtAmount, QStringLiteral("100"));
    EXPECT_GT(pan().myLab.pointer().position(1).y(), pan().drawerHeight() + 140);
}

TEST_F(CarrierTest, ThePreviewIsTheComingContentsInTheGlass)
{
    addTo(beaker, "H2O", 50);
    shelf().rank(2);
    ASSERT_TRUE(carry("CuSO45H2O", beaker, 20));
    iPreSub* pre = beaker->PreSub;
    ASSERT_NE(pre, nullptr);
    // Inside the glass: a layer of the container, cut by the vessel's inner shape.
    EXPECT_TRUE(beaker->iCtn->isAncestorOf(pre));
    ASSERT_TRUE(pre->isVisible());
    EXPECT_EQ(pre->currentFrame(), 2);
    EXPECT_EQ(pre->look().colour, QColor(0x1F, 0x5F, 0xD8));
    // It stands on the water, as high as 20 g of the crystals will be.
    const double cap = beaker->device()->cVol;
    EXPECT_NEAR(pre->column().bottom(), -beaker->iHt, 1e-9);
    EXPECT_GT(beaker->iHt, 0);
    EXPECT_NEAR(pre->column().height(), 20 / 2.29 / cap * cLayerLayout::kFull, 1e-6);
    const double h20 = pre->column().height();
    touchMove(1, dialValue(beaker, 100));
    tick();
    EXPECT_GT(pre->column().height(), 4 * h20);
    snapshot(QStringLiteral("panel_carrier_preview"));
    // Gone when the bottle leaves the vessel and when it pours.
    touchMove(1, { 900, 650 });
    EXPECT_FALSE(pre->isVisible());
    touchMove(1, beaker->pos() + QPointF(0, -130));
    EXPECT_TRUE(pre->isVisible());
    touchRelease(1, beaker->pos() + QPointF(0, -130));
    tick();
    EXPECT_FALSE(pre->isVisible());
}

/// The pour from the bottle: open, tilted no further than its label reads, and what leaves it
/// looks like what it is: one stream for a liquid, many separate grains for a powder, nothing
/// for a gas. Seen in the frame: the pixels the carrier changes under the bottle's mouth, counted
/// as separate pieces.
struct Pour {
    const char* name;
    const char* key;
    int tab;
    int least, most; ///< separate pieces of what falls
};
void PrintTo(const Pour& r, std::ostream* os)
{
    *os << r.name;
}
class PourFromTheBottleTest : public CarrierTest, public ::testing::WithParamInterface<Pour> { };

/// Separate 4-connected pieces of the pixels that differ between two frames inside `r`.
int pieces(const QImage& a, const QImage& b, const QRect& r)
{
    std::vector<char> mask(static_cast<std::size_t>(r.width() * r.height()), 0);
    auto at
        = [&](int x, int y) -> char& { return mask[static_cast<std::size_t>(y * r.width() + x)]; };
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            // Clearly changed: not the faint edge of a neighbour.
            const QRgb p = a.pixel(r.x() + x, r.y() + y), q = b.pixel(r.x() + x, r.y() + y);
            at(x, y) = std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                           std::abs(qBlue(p) - qBlue(q)) })
                > 24;
        }
    int n = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            if (at(x, y) != 1)
                continue;
            ++n;
            std::vector<QPoint> todo { { x, y } };
            at(x, y) = 2;
            while (!todo.empty()) {
                const QPoint q = todo.back();
                todo.pop_back();
                for (QPoint d : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                    const QPoint m = q + d;
                    if (m.x() >= 0 && m.y() >= 0 && m.x() < r.width() && m.y() < r.height()
                        && at(m.x(), m.y()) == 1) {
                        at(m.x(), m.y()) = 2;
                        todo.push_back(m);
                    }
                }
            }
        }
    return n;
}

TEST_P(PourFromTheBottleTest, LooksLikeWhatItIs)
{
    const Pour& r = GetParam();
    shelf().rank(r.tab);
    ASSERT_TRUE(carry(r.key, beaker, 10));
    touchRelease(1, pan().myLab.pointer().position(1));
    iDragger& d = *pan().iTapper;
    // Into the pour, until it runs fully.
    for (int i = 0; i < 12 && !(d.pouring() && d.tilt() <= -80); ++i)
        tick();
    tick(4);
    ASSERT_TRUE(d.pouring());
    EXPECT_LE(d.tilt(), -80);
    EXPECT_GE(d.tilt(), -100);
    EXPECT_EQ(d.open(), r.key != std::string("Cl2"));
    const QPointF mouth = d.mouthNow();
    const QImage with = frame();
    d.setVisible(false);
    const QImage without = frame();
    d.setVisible(true);
    // From below the mouth down into the beaker.
    const QRect column(static_cast<int>(mouth.x()) - 14, static_cast<int>(mouth.y()) + 20, 18,
        static_cast<int>(beaker->y() - 40 - mouth.y()));
    ASSERT_GT(column.height(), 20);
    const int n = pieces(with, without, column);
    EXPECT_GE(n, r.least);
    EXPECT_LE(n, r.most);
    snapshot(QStringLiteral("panel_pour_") + QString::fromLatin1(r.name));
}

INSTANTIATE_TEST_SUITE_P(States, PourFromTheBottleTest,
    ::testing::Values(Pour { "Liquid", "CH3COOH", 3, 1, 2 }, Pour { "Powder", "NaCl", 2, 8, 1000 },
        Pour { "Gas", "Cl2", 4, 0, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

struct Solution {
    const char* name;
    const char* key;
    int tab; ///< the shelf tab it is on
    bool water; ///< the vessel already holds water
    double chemical; ///< grams of the chemical in 10 mL of the stock
    double added; ///< grams of water they bring
};
class SolutionTest : public CarrierTest, public ::testing::WithParamInterface<Solution> { };

TEST_P(SolutionTest, TenMillilitresOfTheStockBringTheChemicalAndItsWater)
{
    const Solution& c = GetParam();
    shelf().rank(c.tab);
    const double before = c.water ? 50 : 0;
    if (c.water) {
        beaker->group()->cAddSub(domain().matter(domain().cCreatMatter("H2O", 50, 25)), 1, true);
        tick(2);
    }
    ASSERT_TRUE(addByDial(c.key, beaker, 10));
    EXPECT_EQ(pan().Ams->txtAmount1, QStringLiteral("mL"));
    tick(30);
    EXPECT_NEAR(massOf(beaker, c.key), c.chemical, 1e-6);
    EXPECT_NEAR(massOf(beaker, "H2O"), before + c.added, 1e-6);
    EXPECT_EQ(lastAction(ActionType::ADDSUB)->a.text(), "10ml");
    for (const auto& p : beaker->group()->cStack)
        if (p->cLife && p->cName == c.key) {
            EXPECT_EQ(p->cState, 4) << "all of it dissolved, none a gas";
        }
}

// Concentrated sulfuric acid, 98 %, 1.84 g/mL; concentrated hydrochloric acid, 36 %, 1.18 g/mL.
INSTANTIATE_TEST_SUITE_P(Rule, SolutionTest,
    ::testing::Values(Solution { "SulfuricAcidIntoEmpty", "H2SO4", 3, false, 18.032, 0.368 },
        Solution { "SulfuricAcidIntoWater", "H2SO4", 3, true, 18.032, 0.368 },
        Solution { "HydrochloricAcidIntoEmpty", "HCl", 3, false, 4.248, 7.552 },
        Solution { "HydrochloricAcidIntoWater", "HCl", 3, true, 4.248, 7.552 }),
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
