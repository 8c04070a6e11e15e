#include "bench/iDesk.h"

#include "platform/qt/ArtCache.h"

namespace {
const QString kFile = QStringLiteral("desk.svg");
// Used while the artwork is missing (the app's plain background shows): the lower screen.
const QRectF kTopFallback(-512, -110, 1024, 494);
} // namespace

iDesk::iDesk(QGraphicsItem* parent)
    : Clip(parent)
{
    setArt(kFile, QStringLiteral("desk"));
    mColor = new Clip(this);
    mColor->setArt(kFile, QStringLiteral("deskColor"));
    addPart(QStringLiteral("deskColor"), mColor);
    // The hit shape is never drawn: an area with the shape's bounds, tested against its pixels.
    mHit = new Clip(this);
    const QRectF b = art().bounds(kFile, QStringLiteral("hitObj"));
    mExact = !b.isEmpty();
    mHit->setArea(mExact ? b : kTopFallback);
    addPart(QStringLiteral("hitObj"), mHit);
}

bool iDesk::onTable(QPointF scenePoint) const
{
    if (!mHit->hitBox(scenePoint))
        return false;
    return !mExact || art().hitShape(kFile, QStringLiteral("hitObj"), mapFromScene(scenePoint));
}
