/*
 * Draws the container's cached picture through the glass's inner shape. draw compares the body's
 * device transform with the one the cut was made for and calls makeCut when the vessel has moved,
 * turned or been rescaled. Pixels are multiplied by the cut's coverage only when the source
 * pixmap, its offset or the cut has changed; otherwise the finished picture is copied again. mCut
 * and mPicture both cover mArea, so the same index addresses the same device pixel in each.
 */
#include "bench/vessel/cContentsMask.h"

#include "platform/qt/ArtCache.h"
#include "platform/qt/Clip.h"
#include "platform/qt/DevicePixels.h"

#include <QPainter>

#include <cmath>

namespace {

/// A premultiplied pixel times a coverage of 0 ... 255.
inline quint32 times(quint32 p, quint32 a)
{
    // Two channels share one multiplication, each in its own 16-bit lane. Adding the product's
    // high byte and 0x80 before the shift rounds a division by 255: 200 at coverage 128 gives
    // 25600, then 25828 and 100.
    quint32 rb = (p & 0xff00ff) * a;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 ag = ((p >> 8) & 0xff00ff) * a;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return ag | rb;
}

} // namespace

cContentsMask::cContentsMask(const QString& file, Clip* body, Clip* container)
    : QGraphicsEffect(container)
    , mFile(file)
    , mBody(body)
    , mContainer(container)
{
}

void cContentsMask::makeCut(const QTransform& bodyToDevice)
{
    mCutTransform = bodyToDevice;
    const double scale = std::sqrt(std::abs(bodyToDevice.determinant()));
    const ArtCache::PieceRef mask = mBody->art().piece(mFile, QStringLiteral("iSubMask"), scale);
    const QRectF inside = mBody->art().bounds(mFile, QStringLiteral("iSubMask"));
    // One pixel wider on each side, so the smoothed edge of the mask is not clipped.
    mArea = bodyToDevice.mapRect(inside).toAlignedRect().adjusted(-1, -1, 1, 1);
    QImage cut(mArea.size(), QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    if (mask) {
        // Made once per place of the glass: the only filtered drawing here.
        QPainter m(&cut);
        m.setRenderHint(QPainter::SmoothPixmapTransform);
        const double q = ArtCache::quantise(scale);
        // The mask pixmap has q pixels per body unit, so it is first brought back to body units,
        // then to the device, then to the cut's own corner.
        m.setTransform(QTransform::fromScale(1 / q, 1 / q) * bodyToDevice
            * QTransform::fromTranslate(-mArea.x(), -mArea.y()));
        m.drawPixmap(mask->offset, mask->pixmap);
    }
    mCut = cut.convertToFormat(QImage::Format_Alpha8);
}

void cContentsMask::draw(QPainter* painter)
{
    if (!mBody || !mContainer || !mBody->art().has(mFile, QStringLiteral("iSubMask"))) {
        drawSource(painter);
        return;
    }
    const QTransform world = painter->worldTransform();
    const QTransform bodyToDevice = mBody->itemTransform(mContainer) * world;
    if (bodyToDevice != mCutTransform || mCut.isNull()) {
        makeCut(bodyToDevice);
        // A new cut can meet an unchanged source pixmap, which the cache key alone would not show.
        mStale = true;
    }
    if (mArea.isEmpty())
        return;
    // Qt keeps the container's picture while nothing in it changes, and says so by handing out
    // the same pixmap.
    QPoint offset;
    const QPixmap src = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (src.isNull())
        return;
    if (src.cacheKey() != mSourceKey || offset != mOffset || mStale
        || mPicture.size() != mArea.size()) {
        if (mPicture.size() != mArea.size())
            mPicture = QImage(mArea.size(), QImage::Format_ARGB32_Premultiplied);
        mPicture.fill(0);
        // Read in place (the raster pixmap's own image, not a copy) and cut while copied.
        const QImage img = src.toImage();
        // The intersection keeps both row pointers in range: with offset.x 90 and mArea.x 100,
        // reading starts at source column 10 and writing at column 0.
        const QRect from = QRect(offset, img.size()) & mArea;
        if (img.format() == QImage::Format_ARGB32_Premultiplied && !from.isEmpty()) {
            const int w = from.width();
            for (int y = from.top(); y <= from.bottom(); ++y) {
                const auto* in = reinterpret_cast<const quint32*>(img.constScanLine(y - offset.y()))
                    + (from.left() - offset.x());
                auto* out = reinterpret_cast<quint32*>(mPicture.scanLine(y - mArea.y()))
                    + (from.left() - mArea.x());
                const uchar* cover = mCut.constScanLine(y - mArea.y()) + (from.left() - mArea.x());
                for (int x = 0; x < w; ++x) {
                    const quint32 a = cover[x];
                    out[x] = a == 255 ? in[x] : a ? times(in[x], a) : 0;
                }
            }
        }
        mSourceKey = src.cacheKey();
        mOffset = offset;
        mStale = false;
        ++mComposes;
    }
    DevicePixels device(*painter);
    painter->drawImage(mArea.topLeft(), mPicture);
}
