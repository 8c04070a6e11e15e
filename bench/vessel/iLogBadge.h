#pragma once
// The small badge at a logged vessel's shoulder: a rounded tag with a rising curve, shown while
// the data logger records the vessel.

#include <QGraphicsItem>

class iLogBadge final : public QGraphicsItem {
public:
    static constexpr double kSize = 22; ///< side in bench units
    explicit iLogBadge(QGraphicsItem* parent);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
