#pragma once
// The window's view of the 1024 × 768 design scene: scaled to fit with its proportions kept,
// centred across and aligned to the top.

#include <QGraphicsView>

#include <functional>

class cBenchView final : public QGraphicsView {
public:
    explicit cBenchView(QGraphicsScene* scene, QWidget* parent = nullptr);
    /// The scale from design units to the view's pixels for a given view size.
    static double fitScale(QSize viewSize);
    /// Told how long each paint of the window took, in ms (the app's frame statistics).
    std::function<void(double)> onPainted;
    /// Called with the scale from design units to device pixels whenever the view is resized.
    std::function<void(double)> onScaled;
    /// Told the path of a file dropped on the window (the first local file of a drop).
    std::function<void(const QString&)> onDropFile;

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// Covers what the scene's pictures draw beyond the design area (the desk's other looks,
    /// pieces carried past the edge): the window's margins stay plain black.
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void paintEvent(QPaintEvent* event) override;
    // A file dropped anywhere on the window goes to onDropFile, not to the scene's items.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
