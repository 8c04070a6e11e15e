#pragma once
// What the steel stand and the tripod share as supports: two link slots (0 the base or the place
// under the tripod, 1 the ring or the tripod's top), carrying what they hold along and giving it
// their depth look, wiring a burner's heat target to the vessel above it, being carried and set
// down, and taking everything they hold with them when they are removed.

#include "apparatus/iApparatus.h"

#include <QPointF>
#include <QPointer>

#include <array>

class iDevice;
class iHeater;

class iSupport : public iApparatus {
    Q_OBJECT
public:
    iSupport(
        iLab& lab, const std::string& name, std::shared_ptr<cObject> model, std::string_view kind);
    ~iSupport() override;

    /// One occupied slot: what it holds and where, in the support's unscaled units.
    struct LinkEntry {
        QPointer<iBase> objs; ///< the held apparatus
        QPointF point; ///< its offset [dx, dy], multiplied by the screen factor and depth scale
        bool onRing = false; ///< the offset counts from the stand's ring, else from the support
    };
    /// Slot 0: the base (stand) or under the tripod; slot 1: the ring or the tripod's top.
    std::array<LinkEntry, 2> iLinkBox;
    /// What a slot holds (null when empty or dead).
    iBase* held(int slot) const;
    /// The burner a slot holds, the vessel a slot holds (null for anything else).
    iHeater* burnerIn(int slot) const;
    iDevice* vesselIn(int slot) const;

    bool iScanLink(const iBase* other, int slot) const override;
    /// Moves and re-scales what it holds to follow the support.
    virtual void iDragLink() = 0;
    void iSetDown() override;
    void iProg() override;
    /// Removes the support and everything it holds (with their report lines).
    void iDelete(bool quiet) override;
    void iStartDrag(int pointerId) override;
    void changeScale(double y) override;

    Clip* iD = nullptr; ///< the body the depth look scales
    Clip* Blurs = nullptr; ///< its out-of-focus copy
    Clip* iShadow = nullptr;
    bool iMove = false; ///< the current press has moved the support

protected:
    /// Empties the slot holding `obj`; returns which it was (-1 none).
    int release(const iBase* obj);
    /// Wires a burner in slot 0 to heat the vessel in slot 1, or clears its target.
    void wireHeat();
    /// Listens for presses on one of the support's press areas.
    void pressOn(Clip* area);
    void carryMove(const PointerEvent& e) override;
    void carryEnd(const PointerEvent& e) override;
    /// A carry moved the support (the tripod leaves its burner behind).
    virtual void moved() { }
    /// A carry ended with the support set down (the tripod looks for a burner under it).
    virtual void setDown() { }

private:
    void onPress(const PointerEvent& e);
};
