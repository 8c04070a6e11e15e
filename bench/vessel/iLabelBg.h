#pragma once
// One row of a vessel's data label: the name of the portion at one index of the contents,
// coloured by its state, and the chosen quantity. The row follows the index, not the portion.

#include "platform/qt/Clip.h"

#include <cstdint>
#include <string>

class QGraphicsSimpleTextItem;
class iDevice;

class iLabelBg : public Clip {
    Q_OBJECT
public:
    static constexpr double kWidth = 110; ///< row width in units
    static constexpr double kHeight = 22; ///< row height in units

    iLabelBg(iDevice& vessel, int index, QGraphicsItem* parent);

    iDevice* iDv; ///< the vessel
    int ids; ///< the index in the contents' list
    bool iLife = true;
    std::uint32_t sCol1, sCol2, sCol3, sCol4; ///< name colours of solid, liquid, gas, dissolved

    /// One frame: the row removes itself (iLife false) when its index holds no portion or a
    /// negative mass; otherwise it shows the portion's name and value.
    void iProg(int labelType);

    QString name() const;
    QString value() const;
    /// Point size of the name (11 for names of 10 or more characters, set one update late).
    int nameSize() const { return mSize; }
    QColor nameColor() const;
    double height() const { return kHeight; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QGraphicsSimpleTextItem* txtName;
    QGraphicsSimpleTextItem* txtL1;
    int mSize = 15; ///< size the name is drawn at
    int mNextSize = 15; ///< size for the next time the name is set
};
