#pragma once
// The lab table: its drawing, its exact hit shape `hitObj` (the usable table top) and the desk
// colour picture.

#include "platform/qt/Clip.h"

class iDesk : public Clip {
    Q_OBJECT
public:
    explicit iDesk(QGraphicsItem* parent = nullptr);
    /// Whether the scene point lies on the table top's exact shape.
    bool onTable(QPointF scenePoint) const;
    /// The desk colour picture (the `deskColor` part of `Bmp`), moved by the chosen colour.
    Clip* deskColor() const { return mColor; }
    /// The area that takes taps on the table.
    Clip* hitArea() const { return mHit; }

private:
    Clip* mHit = nullptr;
    Clip* mColor = nullptr;
    bool mExact = false;
};
