#pragma once
// What the bench and its apparatus ask of the control panel. The panel implements it; until it is
// installed (iLab::setPanel) the bench's own iNoPanel answers, which does nothing.

#include "bench/iLabelChoice.h"

class iBase;

class iPanel {
public:
    virtual ~iPanel() = default;

    // --- pages and readouts -------------------------------------------------------------------
    /// The open page: 0 none, 2 the equipment tray, 3 the chemical shelf.
    virtual int page() const { return 0; }
    /// Closes the open tray or shelf (doblack2(0)).
    virtual void doblack2(int) { }
    /// Hides the amount readout (Ams).
    virtual void closeAms() { }
    /// A vessel is being filled (a pour, the dropper): unless the readout is adding a chemical
    /// (mode 1), it is pointed at the vessel and shows its volume (Ams.iSet, iStart(2), iMag).
    /// Called every frame of the filling.
    virtual void AmsShowVolume(iBase*) { }
    /// The reset button (bset.pRefresh) is shown exactly when apparatus stand on the bench.
    virtual void showReset(bool) { }

    // --- apparatus events ---------------------------------------------------------------------
    /// A new apparatus's first placement ended.
    virtual void iReset() { }
    /// The igniter found nothing to burn.
    virtual void iStopIgn() { }
    /// The igniter met hydrogen.
    virtual void iBlastIgn() { }
    /// The igniter met pure oxygen: the bigger flame.
    virtual void iMoreIgn() { }
    /// A vessel exploded: the dropper stops.
    virtual void iStopByExp() { }
    /// Debris lies on the bench: the cleaning brush shows.
    virtual void doExp(iBase*) { }
    /// The panel's tube dropped on a vessel: make the tube view; null when it cannot.
    virtual iBase* cCreateTube(iBase*) { return nullptr; }

    // --- settings the vessels read -------------------------------------------------------------
    /// The label menu's choice (labels off until the panel's stored settings say otherwise).
    virtual iLabelChoice& labelChoice() { return mLabelChoice; }

protected:
    iLabelChoice mLabelChoice;
};
