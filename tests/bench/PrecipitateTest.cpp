// Precipitates a student can see, with the shipped tables: the liquid clouds over in the
// precipitate's own colour and stays cloudy for seconds, then the cloud settles into a layer on
// the bottom that is never thinner than a few pixels and grows with the amount; solids that did
// not come out of a solution keep their own height.

#include "bench/vessel/cLayerLayout.h"
#include "bench/vessel/iSub.h"
#include "core/cIndicator.h"
#include "core/cMatter.h"
#include "data/ShippedLab.h"
#include "support/AppFixture.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

class PrecipitateTest : public AppFixture {
protected:
    PrecipitateTest()
    {
        for (const char* t : { "cdb.csv", "odb.csv", "rdb.csv", "ordb.csv" })
            files.add(std::string("/CSV/") + t, shippedTable(t));
        files.deliverAll();
    }
    /// A chemical added as the shelf does.
    std::shared_ptr<cMatter> add(iDevice* v, const std::string& id, double mass)
    {
        auto p = domain().matter(domain().cCreatMatter(id, mass, 25));
        v->group()->cAddSub(p, 1, true);
        return p;
    }
    /// A beaker in the front row (depth scale 1) with water and the two reagents.
    iDevice* mixed(const std::string& a, double ga, const std::string& b, double gb)
    {
        iDevice* v = placeVessel("Beaker1", { 500, 644.5 });
        add(v, "H2O", 100);
        add(v, a, ga);
        add(v, b, gb);
        return v;
    }
    /// The live layer of the first portion of that chemical and state, or null.
    static iSub* layerOf(iDevice* v, const std::string& id, int state = 1)
    {
        for (iSub* s : v->layers().layers())
            if (s->cM && s->cM->cName == id && s->cM->cState == state)
                return s;
        return nullptr;
    }
    /// The band of a layer on the screen, in pixels of the 1024 x 768 window.
    static QRectF band(iSub* s)
    {
        return s->mapRectToScene(
            QRectF(-s->bandWidth() / 2, -s->drawnHeight(), s->bandWidth(), s->drawnHeight()));
    }
    /// The mean colour of the middle of a band as the window shows it.
    QColor seen(iSub* s)
    {
        const QImage img = frame();
        const QRectF r = band(s);
        double red = 0, green = 0, blue = 0;
        int n = 0;
        for (int y = static_cast<int>(std::ceil(r.top())); y < r.bottom() - 0.5; ++y)
            for (double x = r.left() + 0.3 * r.width(); x < r.right() - 0.3 * r.width(); ++x) {
                const QColor c = img.pixelColor(static_cast<int>(x), y);
                red += c.redF();
                green += c.greenF();
                blue += c.blueF();
                ++n;
            }
        return n ? QColor::fromRgbF(red / n, green / n, blue / n) : QColor();
    }
};

struct Classic {
    const char* name;
    const char* a;
    double ga;
    const char* b;
    double gb;
    const char* product;
    double hueLow, hueHigh; ///< of the settled layer on the screen; -1: white, no hue
};

class PrecipitateClassic : public PrecipitateTest,
                           public ::testing::WithParamInterface<Classic> { };

TEST_P(PrecipitateClassic, CloudsInItsColourThenSettlesIntoAVisibleLayer)
{
    const Classic& c = GetParam();
    iDevice* v = mixed(c.a, c.ga, c.b, c.gb);
    tick(60);
    ASSERT_TRUE(v->layers().clouding()) << "no cloud within a second";
    iSub* product = layerOf(v, c.product);
    ASSERT_TRUE(product) << c.product;
    const QColor colour = QColor::fromRgb(static_cast<QRgb>(product->cM->cColor & 0xFFFFFF));
    for (Clip* puff : v->layers().cloudPuffs())
        EXPECT_EQ(puff->tint().rgb(), colour.rgb());
    EXPECT_TRUE(product->sediment());
    // Seconds later the liquid is still cloudy...
    tick(120);
    EXPECT_TRUE(v->layers().clouding()) << "the cloud is gone within 3 s";
    // ... and once it has settled, the layer on the bottom is plain to see in its own colour.
    tick(420);
    EXPECT_FALSE(v->layers().clouding());
    ASSERT_TRUE(product->iLife);
    const QRectF r = band(product);
    EXPECT_GE(r.height(), iSub::kMinSolidPx - 0.01);
    EXPECT_NEAR(r.bottom(), v->iCtn->mapToScene(QPointF(0, 0)).y(), 1);
    const QColor shown = seen(product);
    if (c.hueLow < 0) {
        EXPECT_GT(shown.valueF(), 0.8) << shown.name().toStdString();
    } else {
        EXPECT_GE(shown.hslHue(), c.hueLow) << shown.name().toStdString();
        EXPECT_LE(shown.hslHue(), c.hueHigh) << shown.name().toStdString();
        EXPECT_GT(shown.hslSaturationF(), 0.2) << shown.name().toStdString();
    }
    snapshot(QStringLiteral("precipitate_%1").arg(QString::fromLatin1(c.name)));
}

INSTANTIATE_TEST_SUITE_P(School, PrecipitateClassic,
    ::testing::Values(Classic { "CopperHydroxide", "CuSO4", 2, "NaOH", 1.5, "CuOH2", 190, 225 },
        Classic { "IronIIIHydroxide", "FeCl3", 2, "NaOH", 1.5, "FeOH3", 10, 40 },
        Classic { "IronIIHydroxide", "FeSO4", 2, "NaOH", 1, "FeOH2", 70, 150 },
        Classic { "SilverIodide", "AgNO3", 2, "KI", 2, "AgI", 40, 65 },
        Classic { "LeadIodide", "PbNO32", 2, "KI", 2, "PbI2", 40, 65 },
        Classic { "SilverBromide", "AgNO3", 2, "KBr", 1.5, "AgBr", 35, 65 },
        Classic { "SilverChloride", "AgNO3", 2, "NaCl", 1, "AgCl", -1, -1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrecipitateTest, TheLayerGrowsWithTheAmountAndTheLiquidKeepsItsMark)
{
    iDevice* little = mixed("AgNO3", 2, "NaCl", 1);
    iDevice* more = placeVessel("Beaker1", { 800, 644.5 });
    add(more, "H2O", 100);
    add(more, "AgNO3", 8);
    add(more, "NaCl", 4);
    tick(600);
    iSub* a = layerOf(little, "AgCl");
    iSub* b = layerOf(more, "AgCl");
    ASSERT_TRUE(a && b);
    ASSERT_GT(b->cM->cMass, 3 * a->cM->cMass);
    EXPECT_GT(b->solidHeight(), 2.5 * a->solidHeight());
    // The loose layer reaches up into the water, which stands where its volume puts it.
    iSub* water = layerOf(more, "H2O", 2);
    ASSERT_TRUE(water);
    EXPECT_LT(b->bodyHeight(), b->solidHeight());
    EXPECT_DOUBLE_EQ(water->y(), -b->bodyHeight());
}

struct Plain {
    const char* name;
    const char* id;
    double mass;
    bool water;
};

class PlainSolid : public PrecipitateTest, public ::testing::WithParamInterface<Plain> { };

TEST_P(PlainSolid, KeepsItsOwnHeightButNeverVanishes)
{
    const Plain& c = GetParam();
    iDevice* v = placeVessel("Beaker1", { 500, 644.5 });
    if (c.water)
        add(v, "H2O", 100);
    auto p = add(v, c.id, c.mass);
    tick(400);
    iSub* s = layerOf(v, c.id);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->sediment());
    const double own = p->cVol / v->device()->cVol * cLayerLayout::kFull;
    EXPECT_NEAR(s->solidHeight(), std::max(own, iSub::kMinSolidPx), 1e-9);
    EXPECT_GE(band(s).height(), iSub::kMinSolidPx - 0.01);
}

INSTANTIATE_TEST_SUITE_P(Solids, PlainSolid,
    ::testing::Values(Plain { "ZincInWater", "Zn", 5, true },
        Plain { "SandInWater", "SiO2", 80, true }, Plain { "DrySalt", "NaCl", 2, false },
        Plain { "DryPowderTrace", "KClO3", 0.05, false }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Indicators ---------------------------------------------------------------------------------

struct IndicatorRun {
    const char* name;
    const char* indicator;
    const char* other; ///< what makes the water acid or basic, "" for none
    double otherMass;
    QColor looks; ///< the hue a student sees
};

void PrintTo(const IndicatorRun& c, std::ostream* os)
{
    *os << c.name;
}

class IndicatorTest : public PrecipitateTest,
                      public ::testing::WithParamInterface<IndicatorRun> { };

TEST_P(IndicatorTest, ColoursTheWaterByItsPh)
{
    // A few drops of indicator (0.25 g) in 100 mL of water, then the acid or the alkali.
    const IndicatorRun& c = GetParam();
    iDevice* v = placeVessel("Beaker1", { 500, 644.5 });
    add(v, "H2O", 100);
    add(v, c.indicator, 0.25);
    if (c.other[0])
        add(v, c.other, c.otherMass);
    tick(60);
    iSub* sol = nullptr;
    for (iSub* l : v->layers().layers())
        if (l->cM && l->cM->cState == 4 && l->cM->cMass > 0.05
            && cIndicator::look(l->cM->cName, 7, 1))
            sol = l;
    ASSERT_TRUE(sol) << "the indicator did not dissolve";
    EXPECT_GT(sol->colorOverlay()->opacity(), 0.5) << "the indicator is all but colourless";
    const QColor tint = sol->colorFill()->tint();
    EXPECT_NEAR(tint.hslHue(), c.looks.hslHue(), 25) << tint.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Data, IndicatorTest,
    ::testing::Values(IndicatorRun { "LitmusIsPurpleInWater", "Litmus", "", 0, QColor(0x7A3E9D) },
        IndicatorRun { "LitmusIsRedInAcid", "Litmus", "HCl", 0.5, QColor(0xD0202C) },
        IndicatorRun { "LitmusIsBlueInAlkali", "Litmus", "NaOH", 1, QColor(0x1F3FBF) },
        IndicatorRun { "PhenolphthaleinIsPinkInAlkali", "C20H14O4", "NaOH", 1, QColor(0xFF1493) }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
