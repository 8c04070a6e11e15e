#pragma once
// What the chemical carrier (iDragger) needs of the panel that holds it: the pointer stream, the
// tables, where the drawer is, the vessel under the finger, the amount readout, whether the shelf
// still lists the bottle, the carrying flag, and the adding of the chemical.

#include <QPointF>

class PointerRouter;
class cDb;
class iAms;
class iDevice;
class iElement;

class iCarrierHost {
public:
    virtual ~iCarrierHost() = default;
    virtual PointerRouter& pointer() = 0;
    virtual const cDb& tables() const = 0;
    /// Whether the point lies over the open drawer, where nothing is poured.
    virtual bool overDrawer(QPointF scenePoint) const = 0;
    /// The y where the open drawer ends, 0 while it is closed.
    virtual double drawerEdge() const = 0;
    /// The vessel whose mouth area holds the last pointer position, or null.
    virtual iDevice* vesselUnderPointer() const = 0;
    /// The amount readout beside the vessel.
    virtual iAms& readout() = 0;
    /// Whether the shelf's current listing holds the item (a relisting may have dropped it).
    virtual bool shelfOwns(const iElement* item) const = 0;
    /// A chemical is being carried (the panel's `iTap`).
    virtual bool carrying() const = 0;
    virtual void setCarrying(bool on) = 0;
    /// Adds `mass` g of the carried chemical to the vessel (the panel's AddChem).
    virtual void addCarried(iDevice* vessel, double mass) = 0;
};
