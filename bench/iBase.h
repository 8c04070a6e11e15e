#pragma once
// Base of every apparatus view on the bench: what the bench's registry, hit tests, links and
// drawing order ask of a vessel, burner, stand, tripod, tube or the dropper.

#include "platform/qt/Clip.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class cObject;
class iLab;
class iPanel;

class iBase : public Clip {
    Q_OBJECT
public:
    /// Builds the view at the screen factor of Window::getRes().
    iBase(iLab& lab, const std::string& name, std::shared_ptr<cObject> model);
    ~iBase() override;

    iLab* iLabs; ///< the bench
    iPanel* iPans; ///< the control panel (or the bench's stand-in)
    int iNumber = 0; ///< running index the owner uses
    std::string iName; ///< registry name ("id3")
    std::shared_ptr<cObject> cDv; ///< the model object
    std::string iType; ///< type text ("Beaker1", "Heater", ...)
    bool iLife = true; ///< alive; false once removed
    bool iIsExp = false; ///< exploded debris
    bool iCap = true;
    std::vector<QPointer<iBase>> iLinkBox; ///< what this holder holds
    QPointer<iBase> iLink; ///< the holder of this apparatus
    std::string iLinked; ///< "Tripod" while a burner stands under a tripod, else ""
    bool iIsLink = false; ///< held by (or, for a holder, holding) something
    bool iFirst = true; ///< true until the first placement ends
    std::string iKind; ///< creation kind ("iDevice", ...)
    double px = 0, py = 0; ///< positions remembered by holders
    bool Forb = true;
    std::string iGenr; ///< "Container", "Heater", "Structure", "SteelRing", ""
    std::string iUID; ///< display name in report lines
    /// A prepared lab's label of this vessel ("Sample A"), "" for none; while set it is the
    /// display name (iUID).
    std::string iSample;
    /// An unknown sample: the label stands for the names of what it holds, in the data label,
    /// the notes and the report.
    bool iUnknown = false;
    std::string iNamed; ///< the display name a label took the place of
    bool iPouring = false; ///< lifted into the pouring position
    bool iIsLid = false; ///< closed (lid or tube stopper)
    bool iIsTube = false; ///< closed by a tube stopper
    bool iIsIgn = false; ///< a lit burner

    /// Registry position x, y: the picture's registration point on the bench.
    double x() const { return pos().x(); }
    double y() const { return pos().y(); }

    /// A vessel: the genre every vessel view has.
    bool isVessel() const { return iGenr == "Container"; }

    /// Called by the bench right after entering the view: starts listening for touches.
    virtual void iConnect() { }
    /// The per-frame step (the bench calls it for dead entries too: they do nothing).
    virtual void iProg() { }
    /// Takes on the depth look of a place on the bench at height `y` (cDepthLook).
    virtual void changeScale(double y) { Q_UNUSED(y); }
    /// A new apparatus is taken out of the tray at `at` by that pointer (-1: the mouse): it stands
    /// there and starts its first placement (iStartDrag). A vessel is held by its middle.
    virtual void iPickUp(QPointF at, int touchId);
    /// Removes the apparatus; quiet: without a report line.
    virtual void iDelete(bool quiet) { Q_UNUSED(quiet); }
    /// A new apparatus just pulled out of the tray starts its first placement, carried by that
    /// pointer until it is let go (vessels start theirs through iDevice::iDrag).
    virtual void iStartDrag(int pointerId) { Q_UNUSED(pointerId); }

    // --- areas the hit tests compare (scene bounding boxes); null where a view has none ------
    virtual Clip* iHitObj() const { return nullptr; }
    virtual Clip* iHitObj2() const { return nullptr; }
    /// A holder's holding part: a stand's ring clamp, a tripod's top.
    virtual iBase* iSr() const { return nullptr; }

    // --- holders and tubes (the apparatus of later views answer these) ----------------------
    /// Whether slot 0 (base) or 1 (holding part) already holds something other than `other`.
    virtual bool iScanLink(const iBase* other, int slot) const;
    virtual void iLinkTo(iBase* held, int type);
    virtual void iDisLink(iBase* held);
    virtual void iTestHit() { }
    virtual void iSetDown() { }
    virtual void iLinkUp() { }
    virtual void iLinkTo1(iBase* vessel) { Q_UNUSED(vessel); }
    virtual void iLinkTo2(iBase* vessel) { Q_UNUSED(vessel); }

    enum { Type = UserType + 200 };
    int type() const override { return Type; }
};
