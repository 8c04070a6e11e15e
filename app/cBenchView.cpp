#include "app/cBenchView.h"

#include "app/cDesk.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QResizeEvent>
#include <QUrl>

#include <algorithm>

namespace {

/// The first local file a drag carries, "" for none.
QString droppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    for (const QUrl& u : mime->urls())
        if (u.isLocalFile())
            return u.toLocalFile();
    return {};
}

} // namespace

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
    setAcceptDrops(true);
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
    if (onScaled)
        onScaled(s * devicePixelRatioF());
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

void cBenchView::dragEnterEvent(QDragEnterEvent* event)
{
    if (onDropFile && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void cBenchView::dragMoveEvent(QDragMoveEvent* event)
{
    if (onDropFile && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void cBenchView::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (!onDropFile || path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    onDropFile(path);
}
