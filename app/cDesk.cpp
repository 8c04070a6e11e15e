/*
 * Paints a fixed backdrop in design units, back to front: wall, tiles, bench top, then the edge
 * between them. Later layers cover earlier ones, so the order of the blocks matters, and no state
 * is kept between paints.
 */
#include "app/cDesk.h"

#include <QLinearGradient>
#include <QPainter>

QRectF cDesk::boundingRect() const
{
    return { 0, 0, kWidth, kHeight };
}

void cDesk::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);

    // Wall: warm plaster, lighter toward the top where the room light falls.
    QLinearGradient wall(0, 0, 0, kBenchTop);
    wall.setColorAt(0, QColor(0xF3, 0xE6, 0xD2));
    wall.setColorAt(1, QColor(0xD9, 0xC2, 0xA0));
    p->fillRect(QRectF(0, 0, kWidth, kBenchTop), wall);

    // Tiled splash-back just above the bench.
    const double tileTop = kBenchTop - 120;
    p->fillRect(QRectF(0, tileTop, kWidth, 120), QColor(0xE8, 0xDF, 0xCF));
    p->setPen(QPen(QColor(0xC9, 0xBA, 0xA2), 1.5));
    // Joints fall at y = 350, 390 and 430; the bench edge closes the band at 470.
    for (double y = tileTop; y < kBenchTop; y += 40)
        p->drawLine(QPointF(0, y), QPointF(kWidth, y));
    int row = 0;
    // Odd rows start half a 64-unit tile in, at x = 32, which staggers the upright joints like
    // brickwork.
    for (double y = tileTop; y < kBenchTop; y += 40, ++row)
        for (double x = (row % 2) * 32.0; x < kWidth; x += 64)
            p->drawLine(QPointF(x, y), QPointF(x, y + 40));
    p->setPen(Qt::NoPen);

    // Bench top: oiled wood with a front edge.
    QLinearGradient top(0, kBenchTop, 0, kHeight);
    top.setColorAt(0, QColor(0xB5, 0x7A, 0x46));
    top.setColorAt(1, QColor(0x8A, 0x55, 0x2C));
    p->fillRect(QRectF(0, kBenchTop, kWidth, kHeight - kBenchTop), top);
    p->setPen(QPen(QColor(0x7A, 0x4A, 0x26, 110), 1.2));
    // Five grain lines start at y = 508 to 716, each dropping 3 units to the right.
    for (double y = kBenchTop + 38; y < kHeight; y += 52)
        p->drawLine(QPointF(0, y), QPointF(kWidth, y + 3));
    p->setPen(Qt::NoPen);
    // This strip spans 464 to 478, overlapping both wall and bench, so it must be drawn after
    // them.
    QLinearGradient edge(0, kBenchTop - 6, 0, kBenchTop + 8);
    edge.setColorAt(0, QColor(0x6B, 0x3F, 0x1E));
    edge.setColorAt(1, QColor(0xC8, 0x8E, 0x58));
    p->fillRect(QRectF(0, kBenchTop - 6, kWidth, 14), edge);
}
