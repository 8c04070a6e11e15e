#pragma once
// The data label over a vessel: one row per portion with mass, stacked upwards in the order of
// the contents (the bottom portion lowest), shown while the panel's label choice is on. It
// takes no touches.

#include "platform/qt/Clip.h"

#include <map>
#include <string>

class iDevice;
class iLabelBg;

class iLabel : public Clip {
    Q_OBJECT
public:
    iLabel(iDevice& vessel, QGraphicsItem* parent);

    iDevice* iDv; ///< the vessel
    Clip* iBg; ///< the layer holding the rows
    std::map<std::string, iLabelBg*> iBox; ///< rows by key "iBg" + index
    bool isShow = false;
    Clip* Board; ///< frame sized to the rows, always hidden

    /// Every frame while the vessel lives.
    void iProg();
    /// The row of an index, or null.
    iLabelBg* row(int index) const;

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override { }
};
