#pragma once
// A burner on the bench: the alcohol lamp (iHeaterType 1) or the Bunsen burner (2). Lit, it
// heats the one vessel its stand's ring or its tripod's top holds, less the further the vessel
// is above it; it is lit and put out with a report line, carried, set on a stand's base or slid
// under a tripod, and removed.
//
// Picture parts (assets/apparatus/Heater1.svg and Heater2.svg, origin at the foot's centre): the
// body iD holds Device (the burner), Blurs (its out-of-focus copy) and iFire (the flame, frames
// fire1 ... fire8, played while lit); the view holds iShadow, iHitObj (press area, where the
// igniter finds it) and iHitObj2 (the footprint the stands and tripods meet).

#include "apparatus/iApparatus.h"

#include <QPointer>

class iDevice;
class iFactory;

class iHeater : public iApparatus {
    Q_OBJECT
public:
    /// `type` 1 for the alcohol lamp, 2 for the Bunsen burner.
    iHeater(iLab& lab, const std::string& name, std::shared_ptr<cObject> model, int type);
    ~iHeater() override;

    /// Adds the view kinds "iHeater1" and "iHeater2" to the bench's factory.
    static void registerKinds(iFactory& factory);

    /// The height above a burner's foot, in unscaled bench units, where its flame is hottest.
    static constexpr double kHotGap = 163;

    // --- fields -------------------------------------------------------------------------------
    int iHeaterType = 1; ///< 1 alcohol lamp, 2 Bunsen burner
    double MaxCap
        = 500; ///< peak flame temperature in °C handed to a vessel (lamp 500, burner 1000)
    QPointer<iDevice> leakToObj; ///< the vessel it heats; set and cleared only by its support
    bool iMove = false; ///< the current press has moved the burner

    // --- parts --------------------------------------------------------------------------------
    Clip* iD = nullptr; ///< the body: Device, Blurs and the flame
    Clip* Device = nullptr;
    Clip* Blurs = nullptr;
    Clip* iFire = nullptr;
    Clip* iShadow = nullptr;
    Clip* iHitObj() const override { return mHitObj; }
    Clip* iHitObj2() const override { return mHitObj2; }

    /// The look of the body: 1 lamp unlit, 2 lamp lit, 3 burner unlit, 4 burner lit.
    int look() const { return (iHeaterType == 1 ? 1 : 3) + (iIsIgn ? 1 : 0); }
    /// Body lift in units (0 resting, -10 carried).
    double lift() const;

    // --- operations ---------------------------------------------------------------------------
    /// Lights (true) or puts out (false), with a report line and a sound when that changes.
    void iDoIgn(bool on);
    /// Lit without a report line or sound: a lab restored with the burner burning.
    void iDoIgn2() override;
    void iProg() override;
    /// Its stand places it every frame: body at rest, shadow under it, the stand's depth look.
    void ref(double y);
    /// The flame temperature handed to the heat target this frame (0 when none); heats it.
    int iHeatDv();
    void iTestHit() override;
    void iSetDown() override;
    /// Removes the burner; `sound` plays the deletion sound.
    void iDelete(bool sound) override;
    void changeScale(double y) override;
    void iConnect() override;
    void iStartDrag(int pointerId) override;

protected:
    void carryMove(const PointerEvent& e) override;
    void carryEnd(const PointerEvent& e) override;

private:
    void onPress(const PointerEvent& e);
    void showLook();
    void leaveSupport();
    void stepLift();

    Clip* mHitObj = nullptr;
    Clip* mHitObj2 = nullptr;
    double mLiftTarget = 0; ///< body y the lift moves toward, 3 units per frame
    int mFlicker = 0; ///< phase of the flame's frames, so that burners do not flicker in step
};
