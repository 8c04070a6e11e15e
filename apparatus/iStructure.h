#pragma once
// The steel stand: a heavy base plate with a rod and a ring clamp on it. A burner or a vessel
// stands on its base (slot 0), a vessel on its ring or a test tube in its clamp (slot 1); a
// burner on the base heats the vessel in the ring, a funnel in the ring drains into the vessel on
// the base. Its record in the save code keeps the ring's height.
//
// Picture parts (assets/apparatus/SteelStand.svg, origin on the base plate's top face, the rod at
// x = -90): Device_1 the plate and rod (the ring clamp sits inside it), iShadow, iHit and iHitRod
// (where a finger takes it), iHitObj2 (the base's footprint, where burners and vessels are put).

#include "apparatus/iSupport.h"

class iFactory;
class iSteelRing;

class iStructure : public iSupport {
    Q_OBJECT
public:
    iStructure(iLab& lab, const std::string& name, std::shared_ptr<cObject> model);
    ~iStructure() override;

    /// Adds the view kind "iStructure" to the bench's factory.
    static void registerKind(iFactory& factory);

    iSteelRing* ring() const { return mRing; }
    iBase* iSr() const override;
    Clip* iHitObj2() const override { return mHitObj2; }

    void iLinkTo(iBase* held, int how) override;
    void iDisLink(iBase* held) override;
    void iDragLink() override;
    void iDelete(bool quiet) override;
    void changeScale(double y) override;
    void iConnect() override;

    double iCodeHeight() const override;
    void iSetCodeHeight(double height) override;

    /// Where a held object stands, in the stand's unscaled units from the stand's origin: a
    /// vessel on the ring at (100, 0) from it, a test tube clamped at (79, 73) from it, a funnel
    /// resting by its rim at (0, 115) from the ring's place for a vessel, a burner or vessel on
    /// the base at (5, 10).
    static constexpr double kRingDx = 100, kTubeDx = 79, kTubeDy = 73, kFunnelDy = 115;
    static constexpr double kBaseDx = 5, kBaseDy = 10;

private:
    iSteelRing* mRing = nullptr;
    Clip* mHit = nullptr;
    Clip* mHitRod = nullptr;
    Clip* mHitObj2 = nullptr;
};
