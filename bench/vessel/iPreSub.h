#pragma once
// The coming contents of a vessel while a chemical is dialled over it (the vessel's PreSub): a
// band in the glass on top of what the vessel holds, as high as the dialled amount will stand,
// in the chemical's colour with the pattern of its state, breathing gently so that it reads as
// not yet poured. It lives in the layer container, so the glass's inner shape cuts it like the
// layers. Frames: 1 hidden, 2 solid, 3 liquid, 4 gas (a gas fills the free space faintly).

#include "platform/qt/Clip.h"

#include <QColor>
#include <QRectF>

class iDevice;

class iPreSub : public Clip {
    Q_OBJECT
public:
    explicit iPreSub(iDevice& vessel);

    struct Look {
        QColor colour = Qt::white;
        double alpha = 1; ///< opacity of the chemical's colour, 0 ... 1
        int pattern = 0; ///< pattern page of its state, 0 none
    };

    /// Shows the page of a state (0 draws as a plain band) in the chemical's look.
    void show(int state, const Look& look);
    void hide();
    /// The column holds `volume` mL of the coming chemical on top of the contents.
    void setVolume(double volume);
    /// One tick of the breathing.
    void step();

    /// The column in container units (94.55 wide, 85 high for a full vessel; up is negative).
    QRectF column() const { return mColumn; }
    const Look& look() const { return mLook; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

private:
    void layout();

    iDevice& mDv;
    Look mLook;
    double mVolume = 0;
    QRectF mColumn;
    int mTime = 0;
};
