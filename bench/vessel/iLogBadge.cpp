/*
 * Paints a fixed picture from constants alone, a blue rounded tag with a white curve, and lets
 * mouse presses through to what lies beneath.
 */
#include "bench/vessel/iLogBadge.h"

#include <QPainter>
#include <QPainterPath>

iLogBadge::iLogBadge(QGraphicsItem* parent)
    : QGraphicsItem(parent)
{
    setZValue(50);
    setAcceptedMouseButtons(Qt::NoButton);
}

QRectF iLogBadge::boundingRect() const
{
    // The margin of 1 holds the outer half of the 1.5 wide border, 0.75.
    return { -1, -1, kSize + 2, kSize + 2 };
}

void iLogBadge::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, kSize, kSize);
    p->setPen(QPen(QColor(255, 255, 255, 230), 1.5));
    p->setBrush(QColor(32, 122, 214));
    p->drawRoundedRect(r, 5, 5);
    // A curve that dips and recovers, over a base line.
    QPainterPath curve;
    // y grows downwards: the curve starts at 8, dips to 17 and ends higher, at 6.
    curve.moveTo(4, 8);
    curve.cubicTo(8, 8, 9, 17, 12, 17);
    curve.cubicTo(15, 17, 15, 6, 18, 6);
    p->setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    p->drawPath(curve);
    p->setPen(QPen(QColor(255, 255, 255, 150), 1));
    p->drawLine(QPointF(4, 19), QPointF(18, 19));
    p->restore();
}
