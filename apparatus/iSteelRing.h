#pragma once
// The ring clamp of a steel stand: it slides up and down the stand's rod (its height from -340
// to -130 in the stand body's units, -200 as made), holds one vessel on its ring or, for a test
// tube, in its clamp's jaws, and is selected while it is moved (the popup then shows the heat the
// stand's burner gives at that height).
//
// Picture parts (assets/apparatus/SteelRing.svg, origin at the boss head on the rod): Ring_1 the
// ring, Ring_2 the test-tube clamp, iSr the holding area a carried vessel meets, iHitRing the
// place a finger takes it by.

#include "bench/iBase.h"
#include "platform/qt/PointerEvent.h"

class iStructure;

class iSteelRing : public iBase {
    Q_OBJECT
public:
    /// Made by its stand, inside the stand's body.
    iSteelRing(iLab& lab, iStructure& stand, Clip* body);
    ~iSteelRing() override;

    static constexpr double kTop = -340; ///< highest place on the rod
    static constexpr double kBottom = -130; ///< lowest place on the rod
    static constexpr double kStart = -200; ///< where a new stand has it
    static constexpr double kX = -90; ///< the rod, in the stand body's units

    iStructure* iStr; ///< its stand
    bool iMove = false; ///< its height is being dragged

    /// 1 the ring, 2 the test-tube clamp.
    void setLook(int look);
    int look() const { return mLook; }
    /// Puts the ring at that height on the rod (held to kTop ... kBottom).
    void setHeight(double y);
    double height() const { return y(); }
    /// The heat the stand's burner would hand to a vessel standing on the ring at its height
    /// (0 without a lit or unlit burner on the base): what the ring's popup shows while it moves.
    int previewHeat() const;
    /// Ends a height drag at once (its stand is going).
    void stop();
    /// The out-of-focus look of its stand (blur amount, darkening).
    void takeLook(double blur, double brightness);

    void iConnect() override;

private:
    void onPress(const PointerEvent& e);
    void onPointer(const PointerEvent& e);
    /// The pointer's height in the stand body's units.
    double bodyY(QPointF scenePoint) const;

    Clip* mBody;
    Clip* mRing = nullptr;
    Clip* mBlurs = nullptr;
    Clip* mPress = nullptr;
    int mLook = 1;
    int mPointer = -1;
    int mListen = 0;
    double mGrab = 0; ///< ring height minus the pointer's at the press
};
