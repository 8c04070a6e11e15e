#include "app/cBenchView.h"

#include "app/cDesk.h"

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
