#pragma once
// The fade-in over the starting lab: a veil of the room's light that clears over 16 frames and
// then removes itself.

#include "platform/qt/Clip.h"

class FadeIn : public Clip {
    Q_OBJECT
public:
    static constexpr int kFrames = 16;
    explicit FadeIn(QGraphicsItem* parent = nullptr);
};
