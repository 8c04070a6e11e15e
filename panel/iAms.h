#pragma once
// The readout bubble beside a vessel: the amount being added (mode 1: value and unit, and the
// amount of substance), or for a while the total volume of a vessel being filled (mode 2).

#include "platform/qt/Clip.h"

#include <QPointer>
#include <QString>

#include <string>

class iDevice;

class iAms : public Clip {
    Q_OBJECT
public:
    explicit iAms(QGraphicsItem* parent);

    int iN = 0; ///< mode: 0 closed, 1 adding, 2 volume
    QPointer<iDevice> iDv; ///< the vessel it belongs to
    QString txtAmount, txtAmount1; ///< first line: value and unit
    QString txtAmount2, txtAmount3; ///< second line: amount of substance and "mol"
    int frames = 0; ///< frames of the volume mode
    bool big = false; ///< the look for values above 10
    int switches = 0; ///< times the look switched (each plays the switch animation)

    void iSet(iDevice* vessel);
    void iStart(int mode);
    /// Volume mode for a vessel being filled: shows its volume for 90 frames.
    void iMag(iDevice* vessel);
    void iClose();
    /// Mode 1: the dial's value with its unit, and the mole text ("" for none).
    void showAmount(double v, const std::string& unit, const std::string& mol);
    void iProg();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

private:
    void showVolume();
    int mSwitchAnim = 0; ///< frames left of the switch animation
};
