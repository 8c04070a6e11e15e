/*
 * Turns a press, a drag and a release into one number, mX, from which the knob and the fill are
 * both painted. A press claims one pointer and starts listening; its release only chooses a
 * direction in mTarget. iProg() then moves mX tick by tick until settle() records the state and
 * calls onChange, so selected() keeps the old state during a drag and the animation. setSelected()
 * goes straight to the end.
 */
#include "settings/ui/CheckBox.h"

#include "platform/qt/PointerRouter.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double kKnob = 40; ///< the knob's diameter
// 58 + 40 = 98 wide, so the knob's 40-wide cell ends flush with the track when on.
const QRectF kTrack(0, 0, CheckBox::kOn + kKnob, kKnob);

} // namespace

CheckBox::CheckBox(PointerRouter& pointer, QGraphicsItem* parent)
    : Clip(parent)
    , mPointer(&pointer)
{
    pointer.onBegin(this, [this](const PointerEvent& e) { onPress(e); });
}

CheckBox::~CheckBox()
{
    // The listener captures this and must not outlive the switch; the QPointer is null if the
    // router went first.
    if (mPointer && mListen)
        mPointer->unlisten(mListen);
}

void CheckBox::setSelected(bool on)
{
    // Stops a running animation, or the next iProg() would carry the knob away again.
    mTarget = 0;
    mSelected = on;
    setX(on ? kOn : 0);
    if (onChange)
        onChange(on);
}

void CheckBox::setX(double x)
{
    if (x == mX)
        return;
    mX = x;
    update();
}

void CheckBox::onPress(const PointerEvent& e)
{
    // While one pointer holds the knob, a second press is ignored.
    if (mHolder >= 0 || !mPointer || !isVisible())
        return;
    mHolder = e.id;
    mTarget = 0;
    mDragged = false;
    mPressX = mapFromScene(e.pos).x();
    mPressKnob = mX;
    mListen = mPointer->listen([this](const PointerEvent& ev) { onPointer(ev); });
    update();
}

void CheckBox::onPointer(const PointerEvent& e)
{
    if (e.id != mHolder)
        return;
    if (e.phase == PointerEvent::Move) {
        // Moves by the distance from the press, so the knob doesn't jump to the pointer: pressed
        // at 30 with the knob at 58, a move to 20 gives 48.
        const double x = std::clamp(mPressKnob + mapFromScene(e.pos).x() - mPressX, 0.0, kDrag);
        // Only a knob that moved counts as dragged; pushing left at 0 changes nothing and still
        // ends as a tap.
        if (x != mX)
            mDragged = true;
        setX(x);
        return;
    }
    if (e.phase != PointerEvent::End)
        return;
    mHolder = -1;
    if (mPointer && mListen)
        mPointer->unlisten(mListen);
    mListen = 0;
    // A drag let go at 28 goes off and at 29 on; a tap goes to the opposite of mSelected.
    if (mDragged)
        mTarget = mX < kMiddle ? -1 : 1;
    else
        mTarget = mSelected ? -1 : 1;
    update();
}

void CheckBox::iProg()
{
    if (mTarget == 0)
        return;
    if (mTarget < 0) {
        // Takes a quarter of the way to -4, not to 0, so that the end is reached in a few ticks
        // instead of ever smaller steps: 58, 42.5, 30.875 and so on.
        const double next = mX - (mX + 4) / 4;
        if (next <= 0)
            return settle(false);
        setX(next);
    } else {
        // The mirror image, aiming at 62: 0, 15.5, 27.125 and so on. A knob dragged to 60 gets
        // 60.5 and settles at 58 at once.
        const double next = mX + (62 - mX) / 4;
        if (next >= kOn)
            return settle(true);
        setX(next);
    }
}

void CheckBox::settle(bool on)
{
    mTarget = 0;
    mSelected = on;
    setX(on ? kOn : 0);
    if (onChange)
        onChange(on);
}

QRectF CheckBox::boundingRect() const
{
    // The right margin is 60 - 58 + 3 = 5, leaving room for a drag past the on position; painting
    // outside this rectangle could leave traces.
    return kTrack.adjusted(-3, -3, kDrag - kOn + 3, 5);
}

QPainterPath CheckBox::shape() const
{
    QPainterPath path;
    path.addRect(kTrack);
    return path;
}

void CheckBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double r = kTrack.height() / 2;
    // The fill: accent from the left up to the knob, grey beyond; it moves with the knob.
    QPainterPath track;
    track.addRoundedRect(kTrack, r, r);
    p.setClipPath(track);
    p.fillRect(kTrack, QColor(0xc4, 0xcf, 0xd9));
    // The fill ends at the knob's centre, mX + 20, so its straight edge stays covered by the knob.
    p.fillRect(QRectF(kTrack.left(), 0, mX + r, kTrack.height()), QColor(0x2f, 0x9e, 0x6a));
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x7d, 0x98, 0xb0), 1.2));
    p.drawRoundedRect(kTrack, r, r);
    // The knob, a little darker while it is held.
    const QRectF knob(mX + 2, 2, kKnob - 4, kKnob - 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(knob.translated(0, 1.5));
    QLinearGradient g(knob.topLeft(), knob.bottomLeft());
    const bool held = mHolder >= 0;
    g.setColorAt(0, held ? QColor(0xe2, 0xe8, 0xee) : Qt::white);
    g.setColorAt(1, held ? QColor(0xc8, 0xd2, 0xdc) : QColor(0xee, 0xf2, 0xf6));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x9f, 0xb0, 0xbf), 1));
    p.drawEllipse(knob);
    p.restore();
}
