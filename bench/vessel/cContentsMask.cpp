#include "bench/vessel/cContentsMask.h"

#include "platform/qt/ArtCache.h"
#include "platform/qt/Clip.h"
#include "platform/qt/DevicePixels.h"

#include <QPainter>

#include <cmath>

cContentsMask::cContentsMask(const QString& file, Clip* body, Clip* container)
    : QGraphicsEffect(container)
    , mFile(file)
    , mBody(body)
    , mContainer(container)
{
}

QImage cContentsMask::cutFor(const QTransform& bodyToDevice, QPoint offset, QSize size) const
{
    const double scale = std::sqrt(std::abs(bodyToDevice.determinant()));
    const ArtCache::Piece* mask
        = mBody ? mBody->art().piece(mFile, QStringLiteral("iSubMask"), scale) : nullptr;
    if (!mask)
        return {};
    // The cut must also clear what lies outside the mask's own rectangle.
    QImage cut(size, QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter m(&cut);
    m.setRenderHint(QPainter::SmoothPixmapTransform);
    const double q = ArtCache::quantise(scale);
    m.setTransform(QTransform::fromScale(1 / q, 1 / q) * bodyToDevice
        * QTransform::fromTranslate(-offset.x(), -offset.y()));
    m.drawPixmap(mask->offset, mask->pixmap);
    m.end();
    return cut;
}

void cContentsMask::draw(QPainter* painter)
{
    if (!mBody || !mContainer || !mBody->art().has(mFile, QStringLiteral("iSubMask"))) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap src = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (src.isNull())
        return;
    const QTransform bodyToDevice = mBody->itemTransform(mContainer) * painter->worldTransform();
    if (src.cacheKey() != mSourceKey || bodyToDevice != mKeyTransform || offset != mOffset
        || mMasked.isNull()) {
        QImage img = src.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The cut depends only on where the glass is and on the picture's bounds: a vessel
        // standing still makes it once, however often its contents change.
        if (bodyToDevice != mCutTransform || offset != mCutOffset || img.size() != mCut.size()) {
            mCut = cutFor(bodyToDevice, offset, img.size());
            mCutTransform = bodyToDevice;
            mCutOffset = offset;
        }
        if (!mCut.isNull()) {
            QPainter p(&img);
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.drawImage(0, 0, mCut);
        }
        mMasked = QPixmap::fromImage(std::move(img));
        mSourceKey = src.cacheKey();
        mKeyTransform = bodyToDevice;
        mOffset = offset;
        ++mComposes;
    }
    DevicePixels device(*painter);
    painter->drawPixmap(offset, mMasked);
}
