/*
 * Raises the clip to its full length and scripts the narrowing on its frames.
 */
#include "bench/vessel/Elephant.h"

Elephant::Elephant(QGraphicsItem* parent)
    : Clip(parent)
{
    setFrameArt(QStringLiteral("effects/Elephant.svg"), QStringLiteral("f"));
    if (totalFrames() < kLastFrame)
        setFrameCount(kLastFrame);
    setAcceptedMouseButtons(Qt::NoButton);
    // Starting from 2, seventeen steps reach 1.49 on frame 50; a narrow mouth's 1 stays unchanged.
    for (int f = 34; f <= 65; ++f)
        setScript(f, [this](Clip&) {
            if (mWidth > 1.5)
                setWidthScale(mWidth - 0.03);
        });
    setScript(kLastFrame, [](Clip& c) { c.stop(); });
    gotoAndStop(1);
}

void Elephant::setWidthScale(double s)
{
    mWidth = s;
    setTransform(QTransform::fromScale(s, 1));
}

void Elephant::start(bool narrowMouth)
{
    setWidthScale(narrowMouth ? 1 : 2);
    setVisible(true);
    gotoAndPlay(1);
}
