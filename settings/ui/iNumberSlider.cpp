/*
 * Turns taps and drags on two arrow buttons into a number within a range, shown as text and as a
 * gauge. A press records the pointer, its height and the value, and starts listening to the
 * router; moves then drag the value, and a release without movement steps it. User changes go
 * through changeTo(), which limits the value, redraws and tells the listeners. Set() and
 * SetScale() also limit and redraw, but call no listener.
 */
#include "settings/ui/iNumberSlider.h"

#include "platform/qt/PointerRouter.h"
#include "settings/ui/SettingsArt.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kW = 132; ///< the slider's width
const QRectF kUp(-kW / 2, -110, kW, 56);
const QRectF kDown(-kW / 2, 54, kW, 56);
const QRectF kGauge(kW / 2 + 14, -110, 14, 220);

void arrowButton(QPainter& p, const QRectF& r, bool up, bool held)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, held ? QColor(0xd4, 0xe3, 0xf0) : Qt::white);
    g.setColorAt(1, held ? QColor(0xbc, 0xd0, 0xe2) : QColor(0xe6, 0xed, 0xf3));
    p.setBrush(g);
    p.setPen(QPen(SettingsArt::kEdge, 1.5));
    p.drawRoundedRect(r, 14, 14);
    const QPointF c = r.center();
    QPainterPath a;
    // Scene y grows downwards, so d = -1 puts the tip at -6, above the ends at +6, and the arrow
    // points up.
    const double d = up ? -1 : 1;
    a.moveTo(c + QPointF(-12, 6 * -d));
    a.lineTo(c + QPointF(0, 6 * d));
    a.lineTo(c + QPointF(12, 6 * -d));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SettingsArt::kAccent, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(a);
}

} // namespace

iNumberSlider::iNumberSlider(PointerRouter& pointer, QGraphicsItem* parent)
    : Clip(parent)
    , mPointer(&pointer)
{
    btnUp = new iDrawn(
        kUp, [this](QPainter& p, const QRectF& r) { arrowButton(p, r, true, mHolder >= 0 && mUp); },
        this);
    btnDown = new iDrawn(
        kDown,
        [this](QPainter& p, const QRectF& r) { arrowButton(p, r, false, mHolder >= 0 && !mUp); },
        this);
    addPart(QStringLiteral("btnUp"), btnUp);
    addPart(QStringLiteral("btnDown"), btnDown);
    txtN = new iText(QRectF(-kW / 2, -50, kW, 100), this);
    txtN->setAlignment(Qt::AlignCenter);
    txtN->setFont(SettingsArt::font(34));
    addPart(QStringLiteral("txtN"), txtN);
    pointer.onBegin(btnUp, [this](const PointerEvent& e) { onPress(e, true); });
    pointer.onBegin(btnDown, [this](const PointerEvent& e) { onPress(e, false); });
    show();
}

iNumberSlider::~iNumberSlider()
{
    // The listener holds this object, so it must go when the slider goes during a press. mPointer
    // is a QPointer and is null if the router was destroyed first.
    if (mPointer && mListen)
        mPointer->unlisten(mListen);
}

void iNumberSlider::Set(double n)
{
    // NaN and the infinities become Min; a clamp alone would let NaN through.
    N = std::isfinite(n) ? std::clamp(n, Min, Max) : Min;
    show();
}

void iNumberSlider::SetScale(double min, double max, double step)
{
    // Bounds given in the wrong order are swapped, because std::clamp needs the lower one first. A
    // step of zero, below zero or NaN becomes 1.
    Min = std::min(min, max);
    Max = std::max(min, max);
    Step = step > 0 ? step : 1;
    N = std::clamp(N, Min, Max);
    show();
}

QString iNumberSlider::shownText() const
{
    // A step of 0.5 gives one decimal and 0.05 gives two. Only the text is rounded: with step 0.5
    // a value of 21.46 shows as 21.5 while N stays 21.46.
    const int decimals = Step >= 1 ? 0 : Step >= 0.1 ? 1 : 2;
    const double scale = std::pow(10.0, decimals);
    double v = std::round(N * scale) / scale;
    if (v == 0)
        v = 0; // never "-0"
    return QString::number(v, 'f', decimals);
}

void iNumberSlider::show()
{
    txtN->setText(shownText());
    update();
}

void iNumberSlider::changeTo(double n)
{
    // The comparison comes after the limiting, so dragging on beyond an end of the range does not
    // call the listeners again.
    const double before = N;
    N = std::clamp(n, Min, Max);
    show();
    if (N == before)
        return;
    // A listener may close the page: the list is copied first.
    const auto listeners = mListeners;
    for (const auto& l : listeners)
        l(N);
}

void iNumberSlider::onPress(const PointerEvent& e, bool up)
{
    // One pointer holds the slider at a time; a second finger on either button is ignored until
    // the first is released.
    if (mHolder >= 0 || !mPointer || !isVisible())
        return;
    mHolder = e.id;
    mUp = up;
    mMoved = false;
    mPressY = e.pos.y();
    mPressN = N;
    mListen = mPointer->listen([this](const PointerEvent& ev) { onPointer(ev); });
    (up ? btnUp : btnDown)->update();
}

void iNumberSlider::onPointer(const PointerEvent& e)
{
    if (e.id != mHolder)
        return;
    if (e.phase == PointerEvent::Move) {
        // Upward movement is positive. Rounding ignores tremors of less than half a unit, but once
        // the drag has begun a rise of 0 counts too, so returning to the start height restores the
        // start value.
        const double rise = std::round(mPressY - e.pos.y());
        if (rise == 0 && !mMoved)
            return;
        mMoved = true;
        // The value is worked out from the press, not from the previous move, so rounding does not
        // add up. With a range of 0 to 100, a rise of 30 units adds 30 / 300 * 100 = 10. Drags do
        // not snap to Step.
        changeTo(mPressN + rise / kDragSpan * (Max - Min));
        return;
    }
    if (e.phase != PointerEvent::End)
        return;
    // The press is ended before any step is made, so listeners called by changeTo() find the
    // slider free.
    mHolder = -1;
    if (mPointer && mListen)
        mPointer->unlisten(mListen);
    mListen = 0;
    btnUp->update();
    btnDown->update();
    if (mMoved)
        return;
    // changeTo() limits the step as well: with Max 100 and Step 1, a tap at 99.5 gives 100. At the
    // limit no listener is called.
    if (mUp && N < Max)
        changeTo(N + Step);
    else if (!mUp && N > Min)
        changeTo(N - Step);
    else
        show();
}

QRectF iNumberSlider::boundingRect() const
{
    // Only the gauge is painted by this item itself; the buttons and the number are children with
    // their own bounds.
    return kGauge.adjusted(-2, -2, 2, 2);
}

void iNumberSlider::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The gauge beside the buttons: where the value lies in its range.
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0xdf, 0xe7));
    p.drawRoundedRect(kGauge, 7, 7);
    // An empty range counts as 0 and avoids a division by zero. The bar is at least as high as it
    // is wide, 14 units, so its rounded ends keep their shape; half the range gives 110 of 220.
    const double t = Max > Min ? (N - Min) / (Max - Min) : 0;
    const double h = std::max(kGauge.width(), kGauge.height() * t);
    // The gradient spans the whole gauge and not the bar, so red appears only as the value nears
    // Max.
    QLinearGradient g(kGauge.bottomLeft(), kGauge.topLeft());
    g.setColorAt(0, QColor(0x3d, 0x8f, 0xe0));
    g.setColorAt(1, QColor(0xe8, 0x5a, 0x4f));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(kGauge.left(), kGauge.bottom() - h, kGauge.width(), h), 7, 7);
    p.restore();
}
