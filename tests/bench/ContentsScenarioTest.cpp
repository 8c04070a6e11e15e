// End-to-end scenes of contents on screen: layered liquids over a solid, a precipitate that
// clouds and settles, a burning dish, the foam column. Each writes its final frame when
// KOLBRIN_SNAPSHOT_DIR is set.

#include "ContentsFixture.h"

#include "bench/iPanel.h"
#include "bench/vessel/AirBubble.h"
#include "bench/vessel/Elephant.h"
#include "bench/vessel/iFire.h"

namespace {

class Scenario : public ContentsFixture {
protected:
    iSub* layerNamed(iDevice* v, const std::string& id, int state)
    {
        for (iSub* l : v->layers().layers())
            if (l->cM->cName == id && l->cM->cState == state)
                return l;
        return nullptr;
    }
    /// The mean colour of a scene rectangle in the rendered frame.
    static QColor mean(const QImage& img, QRect r)
    {
        double rs = 0, gs = 0, bs = 0;
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                rs += c.red();
                gs += c.green();
                bs += c.blue();
                ++n;
            }
        return QColor(int(rs / n), int(gs / n), int(bs / n));
    }
};

TEST_F(Scenario, WaterWithOilOnTopAndASolidAtTheBottom)
{
    iDevice* b = placeVessel("Beaker1", { 420, 620 });
    add(b, "H2O", 100);
    add(b, "C8H18", 35);
    add(b, "SiO2", 80);
    lab().panel().labelChoice() = { true, 2 };
    tick(160);
    const auto& st = b->group()->cStack;
    ASSERT_EQ(st.size(), 4u);
    EXPECT_EQ(st[1]->cName, "C8H18");
    EXPECT_EQ(st[2]->cName, "H2O");
    EXPECT_EQ(st[3]->cName, "SiO2");
    iSub* oil = layerNamed(b, "C8H18", 2);
    iSub* sand = layerNamed(b, "SiO2", 1);
    ASSERT_TRUE(oil && sand);
    EXPECT_LT(oil->y(), layerNamed(b, "H2O", 2)->y());
    EXPECT_DOUBLE_EQ(sand->y(), 0);
    // On screen: the oil band is yellower than the water band below it.
    const QImage img = frame();
    const QPointF oilMid = oil->mapToScene(0, -oil->bodyHeight() / 2);
    const QPointF waterMid = layerNamed(b, "H2O", 2)->mapToScene(0, -17);
    const QColor o = mean(img, QRect(oilMid.toPoint() - QPoint(8, 1), QSize(16, 3)));
    const QColor w = mean(img, QRect(waterMid.toPoint() - QPoint(8, 1), QSize(16, 3)));
    EXPECT_GT(o.red() - o.blue(), w.red() - w.blue() + 30);
    snapshot("contents_layers");
}

TEST_F(Scenario, SilverNitrateMeetsSodiumChloride)
{
    iDevice* b = placeVessel("Beaker1", { 420, 620 });
    add(b, "H2O", 120);
    add(b, "AgNO3", 8);
    tick(40);
    add(b, "NaCl", 4);
    tick(25);
    Clip* cloud = nullptr;
    for (iSub* l : b->layers().layers())
        if (l->cM->cState == 4 && l->precipitate() && l->precipitate()->isVisible()) {
            EXPECT_EQ(l->precipitate()->currentFrame(), 2);
            cloud = l->precipitate()->part(QStringLiteral("PrecipitationBall"));
        }
    ASSERT_TRUE(cloud) << "a solution shows the precipitate cloud";
    QPointer<Clip> watch = cloud;
    EXPECT_TRUE(cloud->isPlaying());
    tick(40);
    snapshot("contents_precipitate_cloud");
    // The silver nitrate is used up long before the cloud has settled: it settles all the same.
    tick(110);
    EXPECT_TRUE(b->group()->cHasSub("AgCl"));
    EXPECT_FALSE(b->group()->cHasSub("AgNO3"));
    ASSERT_TRUE(watch);
    EXPECT_TRUE(watch->isVisible());
    EXPECT_GT(watch->currentFrame(), 100);
    snapshot("contents_precipitate_settling");
    tick(300);
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->currentFrame(), 371);
    EXPECT_FALSE(watch->isPlaying()) << "the cloud has settled on the bottom";
    snapshot("contents_precipitate_settled");
    // Emptied, the vessel lets the settled cloud go with the water.
    b->iClear();
    tick(25);
    EXPECT_FALSE(watch);
}

TEST_F(Scenario, BurningCharcoalInAnEvaporatingDish)
{
    iDevice* w = placeVessel("Bowl", { 420, 640 });
    add(w, "C", 4);
    tick(40);
    // The igniter held to the dish, as the tool does every frame it touches it.
    for (int i = 0; i < 70; ++i) {
        w->iDoIgn(true);
        tick();
    }
    iSub* s = layerNamed(w, "C", 1);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->iF) << "the burning layer shows a flame";
    EXPECT_EQ(s->iF->tongues(), iFire::kMaxTongues);
    EXPECT_EQ(w->iEffect, "Glow");
    EXPECT_EQ(s->iF->color(), QColor(0xFF, 0x7A, 0x20));
    snapshot("contents_burning");
}

TEST_F(Scenario, FoamColumn)
{
    iDevice* b = placeVessel("Beaker1", { 420, 660 });
    add(b, "MnO2", 3);
    tick(30);
    add(b, "H2O2", 40);
    tick(150);
    EXPECT_EQ(b->iEffect, "Ele");
    EXPECT_EQ(b->iEffectClip->currentFrame(), 332);
    EXPECT_TRUE(b->eleEffect()->isVisible());
    EXPECT_GT(b->eleEffect()->currentFrame(), 100);
    snapshot("contents_foam");
    // Deleting the vessel while the foam and the bubbles run leaves nothing behind.
    b->doEffect(nullptr, "BB");
    tick(5);
    b->iDelete(false);
    tick(30);
    EXPECT_EQ(lab().bubblesInLab(), 0);
}

TEST_F(Scenario, BubblingBoilingAndSmoke)
{
    iDevice* b = placeVessel("Beaker1", { 420, 640 });
    add(b, "H2O", 100);
    tick(40);
    b->doEffect(nullptr, "BB");
    b->group()->cStack.back()->cEva = 0.2;
    tick(120);
    EXPECT_GT(b->layers().airBubble().bubbles(), 2);
    snapshot("contents_bubbles");
}

} // namespace
