// Two labs in one process, as tests and a split view have them: each has its own artwork, name
// counters, vessel signs, bubble count and apparatus kinds.

#include "bench/iFactory.h"
#include "bench/vessel/AirBubble.h"
#include "bench/vessel/cLayerLayout.h"
#include "support/AppFixture.h"

#include <QTemporaryDir>

namespace {

TEST(TwoLabs, ShareNoArtCountersOrKinds)
{
    AppHarness one, two;
    QTemporaryDir empty;
    two.app->art().setRoot(empty.path());

    iDevice* a = one.placeVessel("Beaker1", { 300, 600 });
    iDevice* b = two.placeVessel("Beaker1", { 300, 600 });
    ASSERT_TRUE(a && b);
    // Artwork: the second lab's empty folder leaves the first lab's glass as it is.
    EXPECT_TRUE(a->part("Device_2")->hasArt());
    EXPECT_FALSE(b->part("Device_2")->hasArt());
    QImage img(1024, 768, QImage::Format_ARGB32_Premultiplied);
    const int pieces = two.app->art().pieceCount();
    one.paintWindow(img);
    EXPECT_EQ(two.app->art().pieceCount(), pieces) << "the first lab drew into its own cache";

    // Counters: each lab names and signs its first beaker as its first.
    EXPECT_EQ(a->iUID(), "Beaker(250mL)1");
    EXPECT_EQ(b->iUID(), "Beaker(250mL)1");
    EXPECT_EQ(a->iSign, b->iSign);
    a->layers().airBubble().start();
    EXPECT_GT(one.lab().bubblesInLab(), 0);
    EXPECT_EQ(two.lab().bubblesInLab(), 0);

    // Kinds: what one lab's factory learns, the other's does not know.
    two.lab().factory().registerKind("iNothing",
        [](iLab&, const std::string&, std::shared_ptr<cObject>) -> iBase* { return nullptr; });
    EXPECT_TRUE(two.lab().hasKind("iNothing"));
    EXPECT_FALSE(one.lab().hasKind("iNothing"));
}

} // namespace
