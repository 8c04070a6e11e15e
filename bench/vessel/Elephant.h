#pragma once
// The foam column of the foaming effect ("Ele"): it bursts from the mouth, shoots up and
// settles. A wide mouth starts it twice as wide; on its frames 34 ... 65 it narrows by 0.03 a
// frame while wider than 1.5, and it stops on frame 237.

#include "platform/qt/Clip.h"

class Elephant : public Clip {
    Q_OBJECT
public:
    static constexpr int kLastFrame = 237;

    explicit Elephant(QGraphicsItem* parent = nullptr);

    /// Horizontal scale (1 narrow mouth, 2 wide, narrowing to about 1.49).
    double widthScale() const { return mWidth; }
    void setWidthScale(double s);
    /// From frame 1 with the mouth's width.
    void start(bool narrowMouth);

private:
    double mWidth = 1;
};
