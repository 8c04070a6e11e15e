#pragma once
// The sliding on/off switch of the settings screen: a knob (movBall) over a fill (movBoard) that
// always share one x, 58 when on and 0 when off. A tap toggles it; the knob may be dragged and
// settles by the midpoint; the way there is animated one step per tick.

#include "platform/qt/Clip.h"

#include <QPointer>

#include <functional>

class PointerRouter;
struct PointerEvent;

class CheckBox : public Clip {
    Q_OBJECT
public:
    static constexpr double kOn = 58; ///< the knob's x when on
    static constexpr double kDrag = 60; ///< how far right a drag may take it
    static constexpr double kMiddle = 29; ///< a drag let go left of this ends off

    explicit CheckBox(PointerRouter& pointer, QGraphicsItem* parent = nullptr);
    ~CheckBox() override;

    bool selected() const { return mSelected; }
    /// Puts knob and fill at once at 58 or 0 and notifies.
    void setSelected(bool on);
    /// Called at every settled change (also when it settles where it was).
    std::function<void(bool)> onChange;

    /// One tick of the animation.
    void iProg();
    /// The knob's x (0 ... 60); the fill's is the same.
    double knobX() const { return mX; }
    bool pressed() const { return mHolder >= 0; }
    bool moving() const { return mTarget != 0; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

private:
    void onPress(const PointerEvent& e);
    void onPointer(const PointerEvent& e);
    void settle(bool on);
    void setX(double x);

    QPointer<PointerRouter> mPointer;
    bool mSelected = false;
    double mX = 0;
    int mTarget = 0; ///< the animation's way: -1 off, 1 on, 0 still
    int mHolder = -1;
    int mListen = 0;
    double mPressX = 0; ///< pointer x at the press, in the switch's units
    double mPressKnob = 0;
    bool mDragged = false;
};
