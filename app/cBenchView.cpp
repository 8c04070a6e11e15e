#include "app/cBenchView.h"

#include "app/cDesk.h"

#include <QElapsedTimer>
#include <QResizeEvent>

#include <algorithm>

cBenchView::cBenchView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setRenderHints(
        QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setBackgroundBrush(Qt::black);
    setSceneRect(0, 0, cDesk::kWidth, cDesk::kHeight);
    // The view's black backdrop fills the whole window on every frame (the desk's picture may
    // let it through at an edge or a seam at some scales): a fill of the widget's own, or its
    // parent's, beforehand would be wasted.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

double cBenchView::fitScale(QSize viewSize)
{
    if (viewSize.width() <= 0 || viewSize.height() <= 0)
        return 1;
    return std::min(viewSize.width() / cDesk::kWidth, viewSize.height() / cDesk::kHeight);
}

void cBenchView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    const double s = fitScale(viewport()->size());
    setTransform(QTransform::fromScale(s, s));
}

void cBenchView::drawForeground(QPainter* painter, const QRectF& rect)
{
    const QRectF design = sceneRect();
    if (design.contains(rect))
        return;
    // The bands left, right, above and below the design area, in scene units.
    const QRectF bands[] = {
        QRectF(QPointF(rect.left(), rect.top()), QPointF(design.left(), rect.bottom())),
        QRectF(QPointF(design.right(), rect.top()), QPointF(rect.right(), rect.bottom())),
        QRectF(QPointF(design.left(), rect.top()), QPointF(design.right(), design.top())),
        QRectF(QPointF(design.left(), design.bottom()), QPointF(design.right(), rect.bottom())),
    };
    for (const QRectF& b : bands)
        if (b.width() > 0 && b.height() > 0)
            painter->fillRect(b, Qt::black);
}

void cBenchView::paintEvent(QPaintEvent* event)
{
    if (!onPainted) {
        QGraphicsView::paintEvent(event);
        return;
    }
    QElapsedTimer t;
    t.start();
    QGraphicsView::paintEvent(event);
    onPainted(static_cast<double>(t.nsecsElapsed()) / 1e6);
}
