#include "panel/iPanelPart.h"

#include <QPainter>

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
    update();
}

void iPanelPart::setLook(int look)
{
    if (look == mLook)
        return;
    mLook = look;
    update();
}

QRectF iPanelPart::boundingRect() const
{
    return mRect;
}

void iPanelPart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!mPainter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    mPainter(*painter, mRect, *this);
    painter->restore();
}
