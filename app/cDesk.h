#pragma once
// The empty bench's background, drawn as vectors over the 1024 × 768 design area so it stays
// crisp at any window size and pixel density.

#include <QGraphicsItem>

class cDesk final : public QGraphicsItem {
public:
    static constexpr double kWidth = 1024;
    static constexpr double kHeight = 768;
    /// Height in design units where the wall meets the bench top.
    static constexpr double kBenchTop = 470;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
