#pragma once
// The glass rod: it follows the finger that took it until it meets a vessel, then stands in it
// and stirs while the finger swings it: its angle is (touch x − vessel x) × 0.25°, and the
// vessel is stirred only while that angle changes. The first contact with each vessel goes into
// the report as "Stir".
//
// Parts (assets/tools/GlassRod.svg, origin at the point the rod turns about, where it leans on
// the rim): Rod, its mirrored shadow GrShadow (turned the other way) and the stirring swirl
// Rotation (frames f1 ... f8, shown only while the rod stands in a vessel).

#include "panel/tools/iHandTool.h"
#include "platform/qt/Clip.h"

#include <QPointer>

class iBase;

class iGlassRod : public Clip, public iHandTool {
    Q_OBJECT
public:
    /// Degrees of turn per unit the touch lies right of the vessel.
    static constexpr double kTurn = 0.25;
    /// The vessel is looked for this far below the touch.
    static constexpr double kReach = 50;
    /// The rod stands this far above the vessel's foot.
    static constexpr double kStand = 150;
    /// Frames a swing keeps the contents stirred when no move follows.
    static constexpr int kHold = 6;

    iGlassRod(iLab& lab, QGraphicsItem* parent);
    ~iGlassRod() override;

    void d_gr(const PointerEvent& e);

    bool iGring = false; ///< standing in a vessel
    QPointer<iBase> iGringObj; ///< the vessel it stands in
    double pre_rt = 0; ///< the rod's angle at the previous event, degrees
    Clip* Rod = nullptr;
    Clip* Rotation = nullptr;
    Clip* GrShadow = nullptr;
    /// Whether the rod is stirring its vessel now.
    bool stirring() const { return mStir > 0; }

private:
    void onMove(const PointerEvent& e) override;
    void onFrame() override;
    void onEnd(const PointerEvent& e) override;
    void setAngle(double degrees);
    void leave();
    void mix(bool on);

    int mStir = 0; ///< frames the stirring lasts without another swing
    int mSound = 0; ///< the looping stirring sound, 0 when silent
};
