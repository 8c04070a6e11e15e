// The display layer: clip frames and scripts, the artwork cache's bounds and exact shapes, the
// colour look, the pointer router's delivery rules and the sound service without a device.

#include "platform/qt/ArtCache.h"
#include "platform/qt/Clip.h"
#include "platform/qt/PointerRouter.h"
#include "platform/qt/cQtSound.h"
#include "support/AppFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

/// One SVG file of a test's own as the whole root of an art cache of its own.
class TestArt {
public:
    TestArt(const char* name, const char* svg)
    {
        QFile f(mDir.filePath(QString::fromLatin1(name)));
        if (!mDir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(svg) < 0)
            ADD_FAILURE() << "cannot write " << name;
        f.close();
        cache.setRoot(mDir.path());
    }
    TestArt(const TestArt&) = delete;
    TestArt& operator=(const TestArt&) = delete;

    ArtCache cache;

private:
    QTemporaryDir mDir;
};

/// The scene's top-left `size` drawn over `ground`.
QImage renderScene(QGraphicsScene& scene, QSize size, QColor ground)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(ground);
    QPainter painter(&img);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return img;
}

/// The largest difference of one colour channel between two pictures of one size.
int maxDiff(const QImage& a, const QImage& b)
{
    int d = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            d = std::max({ d, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
        }
    return d;
}

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override { testApp(); }
};

TEST_F(DisplayTest, FramesLoopJumpAndStop)
{
    Clip c;
    c.setFrameCount(40);
    c.addLabel("Glow", 2);
    c.setScript(31, [](Clip& k) { k.gotoAndPlay(15); });
    c.setScript(38, [](Clip& k) { k.stop(); });
    c.gotoAndPlay("Glow");
    EXPECT_EQ(c.currentFrame(), 2);
    for (int i = 0; i < 29; ++i)
        c.advance();
    EXPECT_EQ(c.currentFrame(), 15); // 31 jumped back
    c.gotoAndPlay(36);
    c.advance();
    c.advance();
    EXPECT_EQ(c.currentFrame(), 38);
    EXPECT_FALSE(c.isPlaying());
    c.advance();
    EXPECT_EQ(c.currentFrame(), 38);
    c.gotoAndPlay(40);
    c.advance();
    EXPECT_EQ(c.currentFrame(), 1); // past the last frame: back to the first
    c.gotoAndStop("NoSuchLabel");
    EXPECT_EQ(c.currentFrame(), 1);
    // A script that jumps to its own frame ends instead of running for ever.
    int runs = 0;
    c.setScript(5, [&runs](Clip& k) {
        ++runs;
        k.gotoAndPlay(5);
    });
    c.gotoAndStop(5);
    EXPECT_LT(runs, 20);
    // Children advance with their parent's tree.
    Clip* child = new Clip(&c);
    child->setFrameCount(3);
    child->play();
    c.advanceTree();
    EXPECT_EQ(child->currentFrame(), 2);
}

TEST_F(DisplayTest, TreeWalkFollowsMovesAndDeletions)
{
    auto playing = [](Clip* parent) {
        auto* k = new Clip(parent);
        k->setFrameCount(50);
        k->play();
        return k;
    };
    Clip a, b;
    Clip* moved = playing(&a);
    Clip* grandchild = playing(moved);
    b.addPart("moved", moved); // reparented: walked with b from now on, not with a
    a.advanceTree();
    EXPECT_EQ(moved->currentFrame(), 1);
    b.advanceTree();
    EXPECT_EQ(moved->currentFrame(), 2);
    EXPECT_EQ(grandchild->currentFrame(), 2);
    moved->setParentItem(nullptr);
    b.advanceTree();
    EXPECT_EQ(moved->currentFrame(), 2);
    delete moved; // its child goes with it and leaves nothing behind in the walk

    // Frame scripts that add a sibling, or delete one, during the walk.
    Clip* first = playing(&a);
    Clip* added = nullptr;
    first->setScript(2, [&](Clip&) { added = playing(&a); });
    a.advanceTree();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->currentFrame(), 1); // it begins with the next tick
    a.advanceTree();
    EXPECT_EQ(added->currentFrame(), 2);
    Clip* last = playing(&a);
    first->setScript(4, [&](Clip&) { delete added; });
    a.advanceTree();
    EXPECT_EQ(a.childItems().size(), 2);
    EXPECT_EQ(first->currentFrame(), 4);
    EXPECT_EQ(last->currentFrame(), 2);

    // A tree where nothing plays is passed over; a clip deep inside that starts later, or one
    // that arrives playing, is still reached.
    Clip root;
    Clip* deep = new Clip(new Clip(&root));
    deep->setFrameCount(5);
    root.advanceTree();
    deep->play();
    root.advanceTree();
    EXPECT_EQ(deep->currentFrame(), 2);
    deep->stop();
    root.advanceTree();
    root.advanceTree();
    deep->gotoAndPlay(3);
    root.advanceTree();
    EXPECT_EQ(deep->currentFrame(), 4);
    deep->stop();
    root.advanceTree();
    auto* arriving = new Clip;
    arriving->setFrameCount(5);
    arriving->play();
    arriving->setParentItem(deep);
    root.advanceTree();
    EXPECT_EQ(arriving->currentFrame(), 2);

    // A parent deleted before its children (as Qt does it) leaves them nothing to reach into.
    auto* top = new Clip;
    playing(playing(top));
    delete top;
}

TEST_F(DisplayTest, ArtworkBoundsAndExactShapes)
{
    // An invisible triangle (opacity 0, no fill) still has its exact shape for hits.
    TestArt own("thing.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" )"
        R"(viewBox="-50 -100 100 100"><rect id="box" x="-20" y="-60" width="40" height="60" )"
        R"(fill="#336699"/><path id="tri" d="M-50,0 L50,0 L0,-100 Z" fill="none" )"
        R"(opacity="0"/></svg>)");
    ArtCache& art = own.cache;
    EXPECT_EQ(art.bounds("thing.svg", "box"), QRectF(-20, -60, 40, 60));
    EXPECT_TRUE(art.bounds("thing.svg", "nothing").isEmpty());
    EXPECT_TRUE(art.bounds("missing.svg", "box").isEmpty());
    EXPECT_EQ(art.piece("missing.svg", "box", 1), nullptr);
    EXPECT_TRUE(art.hitShape("thing.svg", "tri", { 0, -10 }));
    EXPECT_FALSE(art.hitShape("thing.svg", "tri", { -45, -90 })); // in the box, not the shape
    const ArtCache::PieceRef p = art.piece("thing.svg", "box", 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->offset, QPoint(-41, -121));
    EXPECT_EQ(art.piece("thing.svg", "box", 2.004), p); // one pixmap per quantised scale

    // Tint and brightness colour what is drawn, whole pixels stay whole.
    QGraphicsScene scene(0, 0, 200, 200);
    auto* c = new Clip;
    c->setArtCache(&art);
    c->setArt("thing.svg", "box");
    c->setPos(100.4, 150);
    scene.addItem(c);
    auto pixel = [&scene] {
        QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter painter(&img);
        scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
        return QColor(img.pixel(100, 120));
    };
    EXPECT_EQ(pixel(), QColor(0x33, 0x66, 0x99));
    c->setTint(Qt::red);
    EXPECT_EQ(pixel(), QColor(Qt::red));
    c->clearTint();
    c->setBrightness(-1);
    EXPECT_EQ(pixel(), QColor(Qt::black));
    EXPECT_TRUE(c->hitShape({ 100, 120 }));
    EXPECT_FALSE(c->hitShape({ 100, 160 }));
}

TEST_F(DisplayTest, RouterDeliversBeginsToTheTopTargetAndDropsStrayEnds)
{
    QGraphicsScene scene(0, 0, 400, 400);
    PointerRouter r;
    r.setScene(&scene);
    auto* low = new Clip;
    low->setArea({ 0, 0, 100, 100 });
    auto* high = new Clip;
    high->setArea({ 50, 50, 100, 100 });
    high->setZValue(1);
    scene.addItem(low);
    scene.addItem(high);
    std::vector<std::string> log;
    r.onBegin(low, [&](const PointerEvent&) { log.push_back("low"); });
    r.onBegin(high, [&](const PointerEvent&) { log.push_back("high"); });
    r.onRelease(low, [&](const PointerEvent&) { log.push_back("release low"); });
    const int token = r.listen([&](const PointerEvent& e) {
        log.push_back("stage " + std::to_string(int(e.phase)) + " " + std::to_string(e.id));
    });

    r.feed({ PointerEvent::End, 3, { 10, 10 }, false }); // never began
    EXPECT_TRUE(log.empty());
    r.feed({ PointerEvent::Begin, 1, { 60, 60 }, false });
    r.follow(1, low);
    r.feed({ PointerEvent::Move, 1, { 70, 65 }, false });
    EXPECT_EQ(low->pos(), QPointF(10, 5));
    r.feed({ PointerEvent::Begin, 2, { 20, 20 }, false });
    r.feed({ PointerEvent::End, 2, { 20, 20 }, false });
    // The same id beginning again ends its old stroke first.
    r.feed({ PointerEvent::Begin, 1, { 300, 300 }, false });
    EXPECT_EQ(r.downCount(), 1);
    r.unlisten(token);
    r.cancelAll();
    EXPECT_EQ(r.downCount(), 0);
    EXPECT_EQ(log,
        (std::vector<std::string> { "high", "stage 0 1", "stage 1 1", "low", "stage 0 2",
            "release low", "stage 2 2", "release low", "stage 2 1", "stage 0 1" }));
    // A target that goes away is forgotten.
    delete high;
    r.feed({ PointerEvent::Begin, 5, { 120, 120 }, false });
    r.feed({ PointerEvent::End, 5, { 120, 120 }, false });
}

TEST_F(DisplayTest, SoundNeverBlocksWithoutADevice)
{
    cQtSound s(QStringLiteral(KOLBRIN_SOURCE_DIR "/no-such-dir"));
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 500; ++i) {
        const int h = s.play("mDrop", 0.5, -1 + i / 250.0, i % 7 == 0);
        s.setVolumePan(h, 0.2, 0.3);
        s.stop(h);
    }
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(s.play("mDrop", 1, 0, false), 0);
    s.setMasterVolume(0);
    EXPECT_EQ(s.masterVolume(), 0);
}

TEST_F(DisplayTest, SoundsSplitIntoOneSidedCopiesForPanning)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 0.5 s of a 16-bit mono ramp at 8000 Hz.
    QByteArray pcm;
    for (int i = 0; i < 4000; ++i) {
        const qint16 v = static_cast<qint16>(i * 8 - 16000);
        pcm.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    QByteArray wav = "RIFF" + u32(36 + pcm.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1)
        + u32(8000) + u32(16000) + u16(2) + u16(16) + "data" + u32(pcm.size()) + pcm;
    QFile f(dir.filePath("ramp.wav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
    f.close();
    qint64 ms = 0;
    ASSERT_TRUE(cQtSound::splitChannels(
        dir.filePath("ramp.wav"), dir.filePath("l.wav"), dir.filePath("r.wav"), ms));
    EXPECT_EQ(ms, 500);
    auto sample = [&dir](const char* name, int frame, int channel) {
        QFile in(dir.filePath(name));
        in.open(QIODevice::ReadOnly);
        const QByteArray d = in.readAll();
        qint16 v = 0;
        memcpy(&v, d.constData() + 44 + frame * 4 + channel * 2, 2);
        return v;
    };
    EXPECT_EQ(sample("l.wav", 100, 0), 100 * 8 - 16000);
    EXPECT_EQ(sample("l.wav", 100, 1), 0);
    EXPECT_EQ(sample("r.wav", 100, 0), 0);
    EXPECT_EQ(sample("r.wav", 100, 1), 100 * 8 - 16000);
    // Anything but 16-bit PCM is refused, and so is a missing file.
    QFile bad(dir.filePath("bad.wav"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(wav.left(44));
    bad.close();
    EXPECT_FALSE(cQtSound::splitChannels(
        dir.filePath("bad.wav"), dir.filePath("x.wav"), dir.filePath("y.wav"), ms));
    EXPECT_FALSE(cQtSound::splitChannels(
        dir.filePath("none.wav"), dir.filePath("x.wav"), dir.filePath("y.wav"), ms));
}

TEST_F(DisplayTest, LargeAndStretchedPicturesDrawAsTheirArtwork)
{
    // An opaque wall, a transparent gap, a translucent band sticking out to the left, a shape.
    TestArt own("big.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" )"
        R"(viewBox="-200 -150 400 300"><g id="big"><rect x="-150" y="-150" width="300" )"
        R"(height="100" fill="#4a6070"/><rect x="-200" y="20" width="400" height="40" )"
        R"(fill="#c08040" opacity="0.5"/><ellipse cx="30" cy="110" rx="60" ry="30" )"
        R"(fill="#203040"/></g><rect id="dot" x="-10" y="-10" width="20" height="20" )"
        R"(fill="#336699"/></svg>)");
    const ArtCache::PieceRef big = own.cache.piece("big.svg", "big", 1);
    ASSERT_NE(big, nullptr);
    EXPECT_FALSE(big->bands.empty());

    auto render = [](QGraphicsScene& scene) {
        return renderScene(scene, { 420, 320 }, QColor(10, 200, 30));
    };
    // Drawn in bands, the picture gives the pixels of its whole pixmap.
    QGraphicsScene scene(0, 0, 420, 320);
    auto* c = new Clip;
    c->setArtCache(&own.cache);
    c->setArt("big.svg", "big");
    c->setPos(210, 160);
    scene.addItem(c);
    QImage whole(420, 320, QImage::Format_ARGB32_Premultiplied);
    whole.fill(QColor(10, 200, 30));
    {
        QPainter p(&whole);
        p.drawPixmap(QPoint(210, 160) + big->offset, big->pixmap);
    }
    EXPECT_EQ(render(scene), whole);

    // Stretched unevenly by its parent, a picture covers the stretched area exactly.
    QGraphicsScene stretched(0, 0, 420, 320);
    auto* parent = new Clip;
    parent->setArtCache(&own.cache);
    parent->setTransform(QTransform::fromScale(3, 0.5));
    parent->setPos(100, 100);
    stretched.addItem(parent);
    auto* dot = new Clip(parent);
    dot->setArt("big.svg", "dot");
    const QImage img = render(stretched);
    EXPECT_EQ(QColor(img.pixel(100, 100)), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(QColor(img.pixel(71, 96)), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(QColor(img.pixel(128, 104)), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(QColor(img.pixel(100, 110)), QColor(10, 200, 30));
    EXPECT_EQ(QColor(img.pixel(135, 100)), QColor(10, 200, 30));
    EXPECT_EQ(QColor(img.pixel(100, 93)), QColor(10, 200, 30));
}

TEST_F(DisplayTest, ArtCacheKeepsToItsBudgetAndDrawsAPieceItLetGoAlike)
{
    TestArt own("two.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" )"
        R"(viewBox="-50 -50 100 100"><ellipse id="a" cx="0" cy="0" rx="31" ry="17" )"
        R"(fill="#4080c0" opacity="0.7"/><rect id="b" x="-30" y="-20" width="61" )"
        R"(height="35" fill="#c04020"/></svg>)");
    ArtCache& art = own.cache;
    const qsizetype one = art.piece("two.svg", "a", 1.6)->bytes();
    art.setBudget(one + one / 2); // room for one of the two
    auto draw = [&] {
        QGraphicsScene scene(0, 0, 200, 200);
        auto* c = new Clip;
        c->setArtCache(&art);
        c->setArt("two.svg", "a");
        c->setScale(1.6);
        c->setPos(100.3, 99.6);
        scene.addItem(c);
        return renderScene(scene, { 200, 200 }, QColor(230, 220, 200));
    };
    const QImage first = draw();
    const qint64 renders = art.renderCount();

    // Another piece takes its room: the first goes, the budget holds.
    ASSERT_NE(art.piece("two.svg", "b", 1.6), nullptr);
    EXPECT_EQ(art.pieceCount(), 1);
    EXPECT_LE(art.bytes(), art.budget());
    EXPECT_EQ(art.renderCount(), renders + 1);
    // Asked for again, it is rendered again and draws the same picture.
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(art.renderCount(), renders + 2);
    EXPECT_EQ(art.pieceCount(), 1);

    // A piece let go while it is still held is taken back as it is, not rendered twice.
    const ArtCache::PieceRef held = art.piece("two.svg", "a", 1.6);
    ASSERT_NE(art.piece("two.svg", "b", 1.6), nullptr);
    const qint64 before = art.renderCount();
    EXPECT_EQ(art.piece("two.svg", "a", 1.6), held);
    EXPECT_EQ(art.renderCount(), before);

    // A stretched piece is made once per step of its size, not for every odd size.
    art.setBudget(ArtCache::kDefaultBudget);
    const ArtCache::PieceRef wide = art.stretched("two.svg", "b", 1.5, 0.7);
    EXPECT_EQ(art.stretched("two.svg", "b", 1.505, 0.702), wide);
    EXPECT_NE(art.stretched("two.svg", "b", 1.6, 0.7), wide);

    art.setBudget(0);
    EXPECT_EQ(art.pieceCount(), 0);
}

TEST_F(DisplayTest, MergedPairDrawsAsBothAndFallsBackWhenItCannot)
{
    TestArt own("pair.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" )"
        R"(viewBox="-50 -50 100 100"><rect id="glass" x="-30" y="-40" width="60" height="80" )"
        R"(fill="#4080c0" opacity="0.6"/><rect id="shine" x="-10" y="-45" width="14" )"
        R"(height="90" fill="#ffffff" opacity="0.5"/></svg>)");
    auto render = [](QGraphicsScene& scene) {
        return renderScene(scene, { 200, 200 }, QColor(200, 120, 40));
    };
    struct Pair {
        QGraphicsScene scene { 0, 0, 200, 200 };
        Clip* parent = new Clip;
        Clip* glass = new Clip(parent);
        Clip* shine = new Clip(parent);
        Pair(ArtCache& art, bool merged)
        {
            parent->setArtCache(&art);
            parent->setPos(100.3, 99.6);
            parent->setScale(1.3);
            glass->setArt("pair.svg", "glass");
            shine->setArt("pair.svg", "shine");
            shine->setZValue(1);
            if (merged)
                glass->setMergeNext(shine);
            scene.addItem(parent);
        }
    };
    Pair apart(own.cache, false), merged(own.cache, true);
    const QImage reference = render(apart.scene);
    EXPECT_LE(maxDiff(render(merged.scene), reference), 2) << "drawn as one, looks like both";
    EXPECT_LE(maxDiff(render(merged.scene), reference), 2) << "and again from the kept picture";
    // Each case must still look like the two drawn apart.
    auto same = [&](const std::function<void(Pair&)>& change, const char* what) {
        change(apart);
        change(merged);
        EXPECT_LE(maxDiff(render(merged.scene), render(apart.scene)), 2) << what;
    };
    same([](Pair& p) { p.shine->setX(7); }, "the highlight moved");
    same([](Pair& p) { p.shine->setOpacity(0.5); }, "the highlight half faded");
    same(
        [](Pair& p) {
            p.shine->setOpacity(1);
            p.glass->setOpacity(0.4);
        },
        "the glass faded");
    same([](Pair& p) { p.glass->setVisible(false); }, "the glass hidden");
    same(
        [](Pair& p) {
            p.glass->setVisible(true);
            p.glass->setOpacity(1);
            p.parent->setRotation(20);
        },
        "turned");
    same(
        [](Pair& p) {
            p.parent->setRotation(0);
            p.shine->setVisible(false);
        },
        "the highlight hidden");
}

TEST_F(DisplayTest, ATurnedPictureThatLiesStillIsKeptAndLooksTheSame)
{
    TestArt own("rod.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" )"
        R"(viewBox="-10 -100 20 100"><rect id="rod" x="-4" y="-100" width="8" height="100" )"
        R"(fill="#b0493b"/><rect x="-1" y="-100" width="2" height="100" fill="#e79a8c"/></svg>)");
    auto shot = [](QGraphicsScene& scene) {
        return renderScene(scene, { 240, 240 }, QColor(90, 110, 120));
    };
    // A run of tube stretched to 1.7 times its length and turned, at a fraction of a pixel.
    QGraphicsScene scene(0, 0, 240, 240);
    auto* rod = new Clip;
    rod->setArtCache(&own.cache);
    rod->setArt("rod.svg", "rod");
    rod->setTransform(QTransform::fromScale(1, 1.7));
    rod->setRotation(63);
    rod->setPos(40.4, 150.7);
    scene.addItem(rod);
    const QImage filtered = shot(scene);
    EXPECT_LE(maxDiff(shot(scene), filtered), 2) << "kept from the second frame on";
    EXPECT_LE(maxDiff(shot(scene), filtered), 2);
    // Moved by whole pixels it is the same picture, one place further.
    rod->setPos(52.4, 140.7);
    QImage moved = shot(scene);
    EXPECT_LE(maxDiff(moved.copy(12, 0, 228, 230), filtered.copy(0, 10, 228, 230)), 2);
    // Turning on, it follows every turn.
    for (int deg = 64; deg < 70; ++deg) {
        rod->setRotation(deg);
        const QImage now = shot(scene);
        EXPECT_GT(maxDiff(now, moved), 20) << deg;
        moved = now;
    }
}

} // namespace
