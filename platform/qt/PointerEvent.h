#pragma once
// One step of one pointer: a finger (with its touch id) or the mouse, in bench coordinates.

#include <QPointF>

struct PointerEvent {
    enum Phase { Begin, Move, End };
    Phase phase = Begin;
    /// 0 for the mouse; touch points are numbered from 1 by their Qt ids.
    int id = 0;
    /// Position in scene units (the 1024 x 768 layout).
    QPointF pos;
    bool mouse = true;
};
