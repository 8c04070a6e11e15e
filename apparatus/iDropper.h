#pragma once
// The dropper (pipette): moves fixed doses of liquid from one vessel to another. There is one,
// made at start-up by the panel and held by it, not by the bench: it is never saved with a lab
// and a bench reset leaves it alone. Its contents are an ordinary vessel model of type "Dropper"
// in the domain, so they react and exchange heat like any vessel's. The dropper tool carries it
// and parks it over a vessel (iStart); then moves of the tool's touch squeeze the bulb: up for a
// suck, down for a release, one dose of every liquid layer at a time.
//
// Picture parts (element ids of assets/apparatus/Dropper.svg, origin at the collar): the body iD
// with the glass Device and the liquid Ball (look 1 full, white and tinted with the contents; 2
// empty), the squeeze animation iAction1 ... iAction33, iShadow and the area iHitObj.

#include "bench/iBase.h"
#include "platform/qt/PointerEvent.h"
#include "platform/qt/PointerRouter.h"

#include <QPointer>

#include <memory>
#include <string>

class cDevice;
class iFactory;

class iDropper : public iBase {
    Q_OBJECT
public:
    iDropper(iLab& lab, const std::string& name, const std::shared_ptr<cDevice>& model);
    ~iDropper() override;

    /// Adds the view kind "iDropper" to the bench's factory (the app calls it at start-up).
    static void registerKind(iFactory& factory);

    // --- fields -------------------------------------------------------------------------------
    QPointer<iBase> leakToObj; ///< the vessel the dropper is parked over, or none
    bool isSucked = false; ///< holds a dose: the last completed gesture was a suck
    double iTapTime = 5; ///< mL of each layer in one dose

    // --- parts --------------------------------------------------------------------------------
    Clip* iAction = nullptr; ///< the squeeze animation, driven frame by frame
    Clip* iD = nullptr; ///< the body
    Clip* Ball = nullptr; ///< the liquid in the glass: 1 full, 2 empty
    Clip* iShadow = nullptr;
    Clip* iHitObj() const override { return mHitObj; }

    // --- frames of the squeeze ----------------------------------------------------------------
    static constexpr int kSuck = 13; ///< the suck animation starts here ...
    static constexpr int kHolding = 17; ///< ... and rests here, holding the dose
    static constexpr int kLeak = 28; ///< the release animation starts here and rests on 1
    /// The frame a touch at bench height `ty` calls for with the dropper at `y`: empty, up to 12
    /// as the touch rises (13 and more: suck); holding, 17 ... 28 as it goes down (more: release).
    static int suckFrame(double y, double ty);
    static int leakFrame(double y, double ty);

    // --- operations ---------------------------------------------------------------------------
    /// Parked over `vessel`: the squeeze shows and moves of touch `touchId` (the tool's) anywhere
    /// on the screen squeeze it; no other finger does.
    void iStart(iBase* vessel, int touchId = PointerRouter::kMouseId);
    /// Taken away: no target, no squeezing.
    void iStop();
    /// One move of the tool's touch to bench height `ty`.
    void iSqueeze(double ty);
    /// A dose of every liquid and dissolved layer out of the target ("Suck" in the report, also
    /// when nothing comes).
    void iTrySuck();
    /// The dose back out into the target, a vessel ("Leak" and the drip when anything flows).
    void iTryLeak();
    void iProg() override;

    std::shared_ptr<cDevice> device() const;
    /// The touch whose moves squeeze it, -1 while not parked.
    int touchId() const { return mTouch; }

private:
    void buildParts();
    void onPointer(const PointerEvent& e);
    /// The volume readout follows the target while it fills or empties.
    void readout();
    void tintBall();
    /// A live vessel the dose can go into or come from, or null.
    iBase* target() const;

    std::weak_ptr<cDevice> mModel;
    Clip* mHitObj = nullptr;
    int mTouch = -1;
    int mListen = 0;
    std::uint32_t mTint = 0xFFFFFFFF; ///< the colour Ball is tinted in now (none yet)
};
