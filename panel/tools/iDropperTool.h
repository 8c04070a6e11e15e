#pragma once
// The dropper tool: the finger that took it carries the panel's one dropper over the bench. Over
// a vessel's body the dropper parks above its mouth and the same finger squeezes it (iDropper:
// up sucks a dose, down lets it out); taken away it follows the finger again, showing the held
// dose. An exploding vessel ends the tool at once.

#include "panel/tools/iHandTool.h"

#include <QPointer>

class iBase;
class iDropper;

class iDropperTool : public iHandTool {
public:
    /// The vessel is looked for this far below the touch.
    static constexpr double kReach = 100;
    /// The dropper parks this far above the vessel's foot.
    static constexpr double kPark = 150;

    /// `dropper` is the panel's (null until it is made at start-up).
    iDropperTool(iLab& lab, QPointer<iBase>& dropper);

    void d_dr(const PointerEvent& e);
    /// A vessel exploded: the tool ends as at its touch's end.
    void iStopByExp();

    bool iDring = false; ///< parked over a vessel
    QPointer<iBase> iDrObj; ///< that vessel

private:
    iDropper* dropper() const;
    void onMove(const PointerEvent& e) override;
    void onFrame() override;
    void onEnd(const PointerEvent& e) override;
    void carry(QPointF touch);
    void unpark();

    QPointer<iBase>& mDropper;
};
