// End to end: all eleven vessels pulled onto the bench, one carried by the mouse; the final frame
// goes to $KOLBRIN_SNAPSHOT_DIR.

#include "report/iReport.h"
#include "support/AppFixture.h"

namespace {

TEST_F(AppFixture, BenchWithEveryVessel)
{
    const char* types[] = { "Beaker1", "Beaker2", "Awl", "Awl2", "Boiler", "Boiler2", "GasBottle",
        "TT", "Watch", "Bowl", "Funnel" };
    int i = 0;
    for (const char* t : types) {
        // Pulled out of the tray with a finger, as the panel does: the view follows the touch.
        const QPointF start(80.0 + 86 * i, 120);
        const QPointF end(80.0 + 86 * i, i % 2 ? 560 : 660);
        touchPress(1, start);
        iDevice* v = makeVessel(t, start);
        ASSERT_NE(v, nullptr) << t;
        v->iDrag(1);
        tick();
        for (int s = 1; s <= 4; ++s) {
            touchMove(1, start + (end - start) * (s / 4.0));
            tick();
        }
        touchRelease(1, end);
        tick();
        EXPECT_TRUE(v->iLife) << t << " at " << v->x() << "," << v->y();
        ++i;
    }
    tick(10);
    EXPECT_EQ(app->myLab->liveCount(), 11);
    for (const auto& e : app->myLab->entries()) {
        auto* v = qobject_cast<iDevice*>(e.data());
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(v->iFirst) << v->iType;
        EXPECT_TRUE(v->iType == "Funnel" || !v->isLeging) << v->iType;
    }
    // The mouse carries the first beaker forward and puts it down.
    drag({ 80, 640 }, { 150, 740 }, 6, true);
    tick(10);
    EXPECT_EQ(sound.count("mDrop"), 10);
    snapshot(QStringLiteral("bench_all_vessels"));
}

TEST_F(AppFixture, ExplosionLeavesDebris)
{
    iDevice* ordinary = placeVessel("Beaker1", { 330, 620 });
    iDevice* gas = placeVessel("Boiler", { 690, 620 });
    placeVessel("Awl2", { 510, 560 });
    tick();
    ordinary->group()->cIsExp = true;
    gas->group()->cIsGExp = true;
    tick(8);
    snapshot(QStringLiteral("bench_explosion_flying"));
    tick(60);
    EXPECT_TRUE(ordinary->iIsExp);
    EXPECT_TRUE(gas->iIsExp);
    snapshot(QStringLiteral("bench_explosion_debris"));
}

} // namespace
