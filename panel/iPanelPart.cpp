/*
 * Draws itself with a painter function handed in from outside, either straight onto the view or,
 * with caching on, by way of a pixmap kept between frames. Before using the pixmap, paint compares
 * its scale, sub-pixel place, rectangle and look with the present ones and makes it afresh when
 * one differs. A change that this comparison cannot see has to drop the pixmap itself.
 */
#include "panel/iPanelPart.h"

#include "platform/qt/DevicePixels.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

iPanelPart::iPanelPart(const QRectF& rect, Painter painter, QGraphicsItem* parent)
    : Clip(parent)
    , mRect(rect)
    , mPainter(std::move(painter))
{
}

void iPanelPart::setRect(const QRectF& rect)
{
    if (rect == mRect)
        return;
    prepareGeometryChange();
    mRect = rect;
}

void iPanelPart::setPainter(Painter painter)
{
    mPainter = std::move(painter);
    // A new painter function cannot be compared with the old one, so without this paint would go
    // on showing the old picture.
    mDrawn = QPixmap();
    update();
}

void iPanelPart::setCached(bool cached)
{
    mCached = cached;
    mDrawn = QPixmap();
}

void iPanelPart::setLook(int look)
{
    if (look == mLook)
        return;
    mLook = look;
    update();
}

void iPanelPart::setHitRect(const QRectF& rect)
{
    if (rect == mHit)
        return;
    prepareGeometryChange();
    mHit = rect;
}

QRectF iPanelPart::boundingRect() const
{
    return mHit.isEmpty() ? mRect : mRect.united(mHit);
}

QPainterPath iPanelPart::shape() const
{
    QPainterPath p;
    // A hit rectangle replaces the drawn one for touches, while boundingRect covers both.
    p.addRect(mHit.isEmpty() ? mRect : mHit);
    return p;
}

void iPanelPart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!mPainter)
        return;
    const QTransform wt = painter->worldTransform();
    // Rotated, sheared or mirrored views are drawn directly, as the copy is made for scaling and
    // shifting alone.
    if (mCached && wt.type() <= QTransform::TxScale && wt.m11() > 0 && wt.m22() > 0) {
        // Made at its place within a pixel, so the copy matches what drawing it would give.
        const QPointF o = wt.map(QPointF(0, 0));
        const QPoint whole(
            static_cast<int>(std::floor(o.x())), static_cast<int>(std::floor(o.y())));
        // Just the fraction of the position is kept: an origin at 10.3 gives 10 and 0.3, so moving
        // by whole pixels reuses the copy.
        const QTransform place(wt.m11(), 0, 0, wt.m22(), o.x() - whole.x(), o.y() - whole.y());
        if (mDrawn.isNull() || mDrawnPlace != place || mDrawnRect != mRect || mDrawnLook != mLook) {
            const QRect r = place.mapRect(mRect).toAlignedRect().adjusted(-2, -2, 2, 2);
            QImage img(r.size(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                | QPainter::SmoothPixmapTransform);
            p.setTransform(place * QTransform::fromTranslate(-r.x(), -r.y()));
            mPainter(p, mRect, *this);
            p.end();
            mDrawn = QPixmap::fromImage(std::move(img));
            mDrawnAt = r.topLeft();
            mDrawnPlace = place;
            mDrawnRect = mRect;
            mDrawnLook = mLook;
        }
        DevicePixels device(*painter);
        painter->drawPixmap(whole + mDrawnAt, mDrawn);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    mPainter(*painter, mRect, *this);
    painter->restore();
}
