#pragma once
// The thermometer: it follows the finger that took it, and over a vessel its value box shows the
// mean temperature of the contents (mass-weighted), to one decimal place. The first contact with
// each vessel goes into the report as "TestDt".
//
// Parts (assets/tools/Thermometer.svg, origin where the finger holds it; the bulb hangs 100
// below): Body and the value box Value with its text txtVal; the red column over the bulb is
// drawn by the view.

#include "panel/tools/iHandTool.h"
#include "platform/qt/Clip.h"

#include <QPointer>

#include <string>

class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class iBase;

class iDTMeter : public Clip, public iHandTool {
    Q_OBJECT
public:
    iDTMeter(iLab& lab, QGraphicsItem* parent);

    /// A temperature as the value box shows it: one decimal place and "°C" ("24.5°C").
    static std::string text(double celsius);

    void d_dt(const PointerEvent& e);

    bool iDting = false; ///< over a vessel
    QPointer<iBase> dtObj; ///< the vessel read last
    int mStay = 0; ///< frames in dtObj
    Clip* Value = nullptr;
    QGraphicsSimpleTextItem* txtVal = nullptr;
    QGraphicsRectItem* Column = nullptr; ///< the red column over the bulb
    /// The text in the value box.
    std::string shown() const;

private:
    void onMove(const PointerEvent& e) override;
    void onFrame() override;
    void onEnd(const PointerEvent& e) override;
    void setColumn(double celsius);
};
