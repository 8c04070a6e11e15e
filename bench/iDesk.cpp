#include "bench/iDesk.h"

#include "platform/qt/ArtCache.h"

namespace {
const QString kFile = QStringLiteral("desk.svg");
// Used while the artwork is missing: the table top is the lower part of the screen.
const QRectF kTopFallback(-512, -110, 1024, 494);
}  // namespace

iDesk::iDesk(QGraphicsItem* parent) : Clip(parent)
{
    setArt(kFile, QStringLiteral("desk"));
    setFallback(QRectF(-512, -384, 1024, 768), QColor(0x6b, 0x72, 0x78));
    mColor = new Clip(this);
    mColor->setArt(kFile, QStringLiteral("deskColor"));
    addPart(QStringLiteral("deskColor"), mColor);
    mHit = new Clip(this);
    mHit->setArt(kFile, QStringLiteral("hitObj"));
    if (mHit->hasArt())
        mHit->setOpacity(0);
    else
        mHit->setArea(kTopFallback);
    addPart(QStringLiteral("hitObj"), mHit);
}

bool iDesk::onTable(QPointF scenePoint) const { return mHit->hitShape(scenePoint); }
