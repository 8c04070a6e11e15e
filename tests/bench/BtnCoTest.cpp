// The pressable button: the pages of a press and its release, what counts as a tap, a second
// finger, a disabled button, a handler that closes its page, and the look of its pages.

#include "platform/qt/PointerRouter.h"
#include "platform/qt/iBtnCo.h"
#include "support/AppFixture.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Feeds pointer events straight into a PointerRouter, with no view or window between, and watches
// how one iBtnCo in a bare scene answers them. The tests read the button's page, its holder and a
// tap counter raised by the handler, or compare rendered pictures. They step the button's pages by
// hand with advanceTree, so each page of a release can be checked.
class BtnCo : public ::testing::Test {
protected:
    BtnCo()
    {
        // The button's rectangle is centred on its own origin, so at (200, 100) it covers x 140 to
        // 260 and y 80 to 120 in the scene.
        router.setScene(&scene);
        button = new iBtnCo(router, QRectF(-60, -20, 120, 40));
        button->setPos(200, 100);
        button->setText(QStringLiteral("Empty"));
        button->setOnTap([this] { ++taps; });
        scene.addItem(button);
    }

    // The last field is true just for id 0; the tests here use ids 1 to 4, so it stays false.
    void press(int id, QPointF at) { router.feed({ PointerEvent::Begin, id, at, id == 0 }); }
    void move(int id, QPointF at) { router.feed({ PointerEvent::Move, id, at, id == 0 }); }
    void release(int id, QPointF at) { router.feed({ PointerEvent::End, id, at, id == 0 }); }

    QImage picture()
    {
        QImage img(QSize(300, 200), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without the fill two pictures of the same page
        // could differ.
        img.fill(Qt::white);
        QPainter p(&img);
        scene.render(&p, QRectF(0, 0, 300, 200), QRectF(0, 0, 300, 200));
        return img;
    }

    QApplication& app = testApp(); ///< before the scene
    QGraphicsScene scene;
    PointerRouter router;
    iBtnCo* button = nullptr;
    int taps = 0;
};

struct Stroke {
    const char* name;
    QPointF press, release;
    bool tap;
};

class BtnCoStroke : public BtnCo, public ::testing::WithParamInterface<Stroke> { };

TEST_P(BtnCoStroke, PressShowsPageTwoAndAnyReleasePlaysTheReleaseFromPageThree)
{
    const Stroke& s = GetParam();
    press(1, s.press);
    // Taken from the button, not from the table, so a press that misses runs through the same body
    // and must leave the page at Rest throughout.
    const bool took = button->holder() == 1;
    EXPECT_EQ(button->page(), took ? iBtnCo::Pressed : iBtnCo::Rest);
    move(1, (s.press + s.release) / 2);
    release(1, s.release);
    EXPECT_EQ(taps, s.tap ? 1 : 0);
    EXPECT_EQ(button->holder(), -1);
    if (took) {
        EXPECT_EQ(button->page(), iBtnCo::Release);
        // Starts at 1 because the release itself already shows the first page; the advance after
        // the loop leaves the last one for Rest.
        for (int i = 1; i < iBtnCo::kReleasePages; ++i) {
            button->advanceTree();
            EXPECT_EQ(button->page(), iBtnCo::Release + i);
        }
    }
    button->advanceTree();
    EXPECT_EQ(button->page(), iBtnCo::Rest);
    EXPECT_FALSE(button->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Strokes, BtnCoStroke,
    ::testing::Values(Stroke { "TapInTheMiddle", { 200, 100 }, { 205, 104 }, true },
        Stroke { "SlidOffBeforeLettingGo", { 200, 100 }, { 400, 300 }, false },
        Stroke { "PressedElsewhere", { 20, 20 }, { 200, 100 }, false },
        // A plate lower than a finger still takes a press a finger's height across.
        Stroke { "EdgeOfTheFingerArea", { 200, 100 - 19 }, { 200, 100 + 19 }, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BtnCo, SecondFingerAndDisabledButtonTakeNoPress)
{
    press(1, { 200, 100 });
    press(2, { 210, 100 });
    release(2, { 210, 100 });
    EXPECT_EQ(button->page(), iBtnCo::Pressed) << "the second finger let it go";
    EXPECT_EQ(taps, 0);
    // The count stays at 1 from here, so the later checks for 1 mean that no further tap was
    // added.
    release(1, { 200, 100 });
    EXPECT_EQ(taps, 1);

    button->setActive(false);
    press(3, { 200, 100 });
    release(3, { 200, 100 });
    EXPECT_EQ(taps, 1);

    // Disabling a held button lets it go without a tap.
    button->setActive(true);
    press(4, { 200, 100 });
    button->setActive(false);
    release(4, { 200, 100 });
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->holder(), -1);
}

TEST_F(BtnCo, HandlerMayDeleteItsButton)
{
    // Runs while the router is still feeding the release, so nothing may touch the button once the
    // handler returns.
    button->setOnTap([this] {
        ++taps;
        delete button;
        button = nullptr;
    });
    press(1, { 200, 100 });
    release(1, { 200, 100 });
    EXPECT_EQ(taps, 1);
    // The router forgot it: a new press there reaches nothing.
    press(2, { 200, 100 });
    release(2, { 200, 100 });
    EXPECT_EQ(taps, 1);
}

TEST_F(BtnCo, PagesLookPressedThenSettleBackToTheRestingPicture)
{
    const QImage rest = picture();
    press(1, { 200, 100 });
    const QImage held = picture();
    release(1, { 200, 100 });
    const QImage released = picture();
    // One step for each release page: the last of them brings back Rest.
    for (int i = 0; i < iBtnCo::kReleasePages; ++i)
        button->advanceTree();
    EXPECT_NE(held, rest);
    EXPECT_NE(released, rest);
    EXPECT_NE(released, held);
    EXPECT_EQ(picture(), rest);
    // A chosen option is marked.
    button->setChecked(true);
    EXPECT_NE(picture(), rest);
}

} // namespace
