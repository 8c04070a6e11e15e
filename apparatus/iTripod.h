#pragma once
// The tripod: an iron ring on three legs. A burner stands under it (slot 0: slid under, or the
// tripod set down over it), a vessel on its top (slot 1; a watch glass or a dish on the wire
// gauze). Carrying it away leaves its burner behind and takes the vessel on top along; test tubes
// and funnels do not sit on it.
//
// Picture parts (assets/apparatus/Tripod.svg, origin on the table under its middle, the top 110
// above): Tripod1 ... Tripod3 the body (alone, over a lamp, over a Bunsen burner: the rear leg is
// hidden where the burner stands in front of it), movGn the wire gauze, iShadow, iHitObj (the
// legs' footprint, which meets burners), iHitObj2 (the place among the legs, which refuses
// vessels), iSr (the top a carried vessel meets), iHitTop, iHitLegL and iHitLegR (where a finger
// takes it).

#include "apparatus/iSupport.h"

class iFactory;

class iTripod : public iSupport {
    Q_OBJECT
public:
    iTripod(iLab& lab, const std::string& name, std::shared_ptr<cObject> model);
    ~iTripod() override;

    /// Adds the view kind "iTripod" to the bench's factory.
    static void registerKind(iFactory& factory);

    Clip* movGn = nullptr; ///< the wire gauze, shown under a small vessel
    /// 1 alone, 2 over an alcohol lamp, 3 over a Bunsen burner.
    int look() const { return mLook; }

    Clip* iHitObj() const override { return mHitObj; }
    Clip* iHitObj2() const override { return mHitObj2; }
    iBase* iSr() const override { return mTop; }

    void iLinkTo(iBase* held, int how) override;
    void iDisLink(iBase* held) override;
    void iDragLink() override;
    void iTestHit() override;
    void iConnect() override;

    /// A burner under it stands this far behind its origin, in unscaled units.
    static constexpr double kBurnerDy = 25;
    /// Where a vessel on its top stands: an ordinary one 110 above, a small one on the gauze 7
    /// further left and 8 higher.
    static constexpr double kTopDx = 2, kTopDy = -110, kSmallDx = -5, kSmallDy = -118;

protected:
    void moved() override;
    void setDown() override;

private:
    void setLook(int look);

    int mLook = 1;
    Clip* mBlurGn = nullptr;
    iBase* mTop = nullptr;
    Clip* mHitObj = nullptr;
    Clip* mHitObj2 = nullptr;
};
