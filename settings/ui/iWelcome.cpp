/*
 * Shows a welcome card over a shaded screen and, after one tap, fades both away and starts what
 * follows. The clip waits on frame 1; a tap on the card or the shade sets mTapped and starts
 * playing. Each frame's script calls frameLook(), which derives the whole look from the frame
 * number. The last frame also stops and hides the clip and then calls mStartPanel.
 */
#include "settings/ui/iWelcome.h"

#include "platform/qt/PointerRouter.h"
#include "settings/ui/IntroTexts.h"
#include "settings/ui/SettingsArt.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QRectF kCard(-300, -170, 600, 340);

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// The lab's mark: a flask with a coloured liquid and two rising bubbles.
void flask(QPainter& p, QPointF c)
{
    QPainterPath glass;
    glass.moveTo(c + QPointF(-9, -34));
    glass.lineTo(c + QPointF(-9, -12));
    glass.lineTo(c + QPointF(-30, 26));
    glass.quadTo(c + QPointF(-32, 34), c + QPointF(-22, 34));
    glass.lineTo(c + QPointF(22, 34));
    glass.quadTo(c + QPointF(32, 34), c + QPointF(30, 26));
    glass.lineTo(c + QPointF(9, -12));
    glass.lineTo(c + QPointF(9, -34));
    QPainterPath liquid;
    // The liquid is a plain rectangle from 6 units below the centre; intersecting it with the
    // glass gives it the slanted walls and the rounded bottom. The outline is drawn later so that
    // it covers the liquid's edge.
    liquid.addRect(QRectF(c + QPointF(-40, 6), c + QPointF(40, 40)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5f, 0xb3, 0xe8));
    p.drawPath(glass.intersected(liquid));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-6, 18), 4, 4);
    p.drawEllipse(c + QPointF(7, 12), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SettingsArt::kSlate, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glass);
    p.drawLine(c + QPointF(-13, -34), c + QPointF(13, -34));
}

} // namespace

iWelcome::iWelcome(PointerRouter& pointer, std::function<void()> startPanel, QGraphicsItem* parent)
    : Clip(parent)
    , mStartPanel(std::move(startPanel))
{
    // The origin lies at the screen's centre, so the card grows around its own middle when
    // frameLook() scales it. The shade starts at -512, -384 to cover the screen from its corner.
    setPos(512, 384);
    setFrameCount(kStartFrame);
    mShade = new iDrawn(
        QRectF(-512, -384, 1024, 768),
        [](QPainter& p, const QRectF& r) { p.fillRect(r, QColor(0x1c, 0x2a, 0x38, 120)); }, this);
    pointer.onTap(mShade, [this](const PointerEvent&) {
        // Only the first tap counts. The card's handler shares this flag, so further taps during
        // the fade do not call play() again.
        if (mTapped)
            return;
        mTapped = true;
        play();
    });
    mCard = new iDrawn(
        kCard,
        [](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            SettingsArt::card(p, r);
            flask(p, QPointF(r.center().x(), r.top() + 62));
        },
        this);
    pointer.onTap(mCard, [this](const PointerEvent&) {
        if (mTapped)
            return;
        mTapped = true;
        play();
    });
    // The texts are children of the card, so they fade, grow and rise with it and need no handling
    // of their own in frameLook().
    pTitle = new iText(QRectF(-270, -70, 540, 46), mCard);
    pTitle->setAlignment(Qt::AlignCenter);
    pTitle->setColor(SettingsArt::kInk);
    pTitle->setFont(SettingsArt::font(24));
    pTitle->setText(qs(IntroTexts::text(IntroTexts::WelcomeTitle)));
    pText = new iText(QRectF(-260, -20, 520, 100), mCard);
    pText->setWrap(true);
    pText->setAlignment(Qt::AlignCenter);
    pText->setColor(SettingsArt::kMuted);
    pText->setFont(SettingsArt::font(15, false));
    pText->setText(qs(IntroTexts::text(IntroTexts::WelcomeText)));
    pTap = new iText(QRectF(-260, 100, 520, 44), mCard);
    pTap->setAlignment(Qt::AlignCenter);
    pTap->setColor(SettingsArt::kAccent);
    pTap->setFont(SettingsArt::font(17));
    pTap->setText(qs(IntroTexts::text(IntroTexts::WelcomeTap)));
    for (int f = 1; f <= kStartFrame; ++f)
        setScript(f, [this](Clip&) { frameLook(); });
    // The last frame's script is set after the loop and calls frameLook() itself. The clip is
    // stopped and hidden before the callback, so the panel starts with the welcome already gone.
    // An empty callback is skipped.
    setScript(kStartFrame, [this](Clip&) {
        frameLook();
        stop();
        setVisible(false);
        if (mStartPanel)
            mStartPanel();
    });
    gotoAndStop(1);
}

void iWelcome::frameLook()
{
    // Frames 2 ... 42: the card lifts a little and fades, the shade clears with it.
    const double t = std::clamp((currentFrame() - 1) / double(kStartFrame - 1), 0.0, 1.0);
    // This curve starts and ends gently: t = 0.25 gives 0.16, t = 0.5 gives 0.5. Halfway the card
    // has opacity 0.5, scale 1.03 and stands 15 units higher; on frame 1 it is at rest and fully
    // opaque.
    const double ease = t * t * (3 - 2 * t);
    mCard->setOpacity(1 - ease);
    mCard->setScale(1 + 0.06 * ease);
    mCard->setY(-30 * ease);
    mShade->setOpacity(1 - ease);
}
