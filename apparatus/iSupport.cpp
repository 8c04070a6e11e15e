/*
 * Carries out what supports with two link slots have in common: looking up and emptying slots,
 * aiming a burner at the vessel above it, following a finger and being removed. A press goes
 * through onPress to carryMove and carryEnd, where iMove tells a tap from a drag and iFirst marks
 * a support fresh from the drawer. Subclasses place the held objects in iDragLink and hook into a
 * carry through moved and setDown.
 */
#include "apparatus/iSupport.h"

#include "apparatus/iHeater.h"
#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "core/cObject.h"

#include <vector>

iSupport::iSupport(
    iLab& lab, const std::string& name, std::shared_ptr<cObject> model, std::string_view kind)
    : iApparatus(lab, name, std::move(model), kind)
{
    iGenr = "Structure";
}

iSupport::~iSupport() = default;

iBase* iSupport::held(int slot) const
{
    if (slot < 0 || slot > 1)
        return nullptr;
    // The pointer turns null by itself when the held object is destroyed; the iLife test also
    // hides one that is removed but not yet destroyed.
    iBase* b = iLinkBox[static_cast<std::size_t>(slot)].objs.data();
    return b && b->iLife ? b : nullptr;
}

iHeater* iSupport::burnerIn(int slot) const
{
    return qobject_cast<iHeater*>(held(slot));
}

iDevice* iSupport::vesselIn(int slot) const
{
    return qobject_cast<iDevice*>(held(slot));
}

bool iSupport::iScanLink(const iBase* other, int slot) const
{
    const iBase* b = held(slot);
    // An object does not block its own slot, so passing the present holder as `other` gives false.
    return b && b != other;
}

int iSupport::release(const iBase* obj)
{
    for (int k = 0; k < 2; ++k) {
        auto& e = iLinkBox[static_cast<std::size_t>(k)];
        // Compares the stored pointer rather than held(), so an object already marked dead can
        // still be taken out. The first test keeps a null `obj` from matching an empty slot.
        if (e.objs && e.objs == obj) {
            e = LinkEntry {};
            return k;
        }
    }
    return -1;
}

void iSupport::wireHeat()
{
    if (iHeater* b = burnerIn(0))
        b->leakToObj = vesselIn(1);
}

void iSupport::iSetDown()
{
    iFirst = false;
    iMove = false;
    changeScale(y());
    iDragLink();
}

void iSupport::changeScale(double y)
{
    iApparatus::changeScale(y);
    // The shadow hangs on the support itself and not on iD, so it needs the depth scale
    // separately.
    if (iShadow)
        iShadow->setScale(depthScale());
}

void iSupport::iProg()
{
    if (!iLife)
        return;
    iD->setPos(0, 0);
    iDragLink();
}

// --- carrying -------------------------------------------------------------------------------

void iSupport::pressOn(Clip* area)
{
    iLabs->pointer().onBegin(area, [this](const PointerEvent& e) { onPress(e); });
}

void iSupport::onPress(const PointerEvent& e)
{
    if (!beginCarry(e.id))
        return;
    iMove = false;
    iLabs->iDrag = true;
    if (iLabs->iSelected() == this)
        iLabs->cancelAll();
}

void iSupport::iStartDrag(int pointerId)
{
    // Set before the carry starts, so that carryEnd does not take this for a tap and select the
    // support.
    iMove = true;
    if (!beginCarry(pointerId, true)) {
        carryEnd({ PointerEvent::End, pointerId, pos(), pointerId == PointerRouter::kMouseId });
        return;
    }
    iLabs->iDrag = true;
    changeScale(y());
    iDragLink();
}

void iSupport::carryMove(const PointerEvent&)
{
    if (!iFirst)
        closeDrawers();
    // The new depth scale comes first because iDragLink multiplies by it, and moved() runs before
    // the held objects are placed so that a subclass can let one go.
    changeScale(y());
    moved();
    iDragLink();
    iMove = true;
}

void iSupport::carryEnd(const PointerEvent&)
{
    if (iFirst) {
        iPans->iReset();
        // Only a support on its first carry is judged by height: let go at y = 250 it is deleted,
        // at 300 it stays.
        if (y() < 300) {
            // Let go over the panel: it went back into the drawer.
            iLabs->iDrag = false;
            iDelete(false);
            return;
        }
    } else if (!iMove) {
        iLabs->setSelected(this);
    }
    if (iMove)
        play("inmDropHeater");
    iFirst = false;
    iLabs->iSortDepth();
    iLabs->iDrag = false;
    changeScale(y());
    iDragLink();
    setDown();
    // Cleared last, since the tap test and the drop sound above still read it.
    iMove = false;
}

// --- deleting
// -------------------------------------------------------------------------------------

void iSupport::iDelete(bool)
{
    if (!iLife)
        return;
    removeFromBench();
    // What it held goes with it, each with its own line; each takes itself out of its slot.
    std::vector<QPointer<iBase>> holds;
    // Works from a copy because deleting a held object can empty its slot during the loop; the
    // guarded pointers also notice one that is destroyed along the way.
    for (const LinkEntry& e : iLinkBox)
        if (e.objs)
            holds.push_back(e.objs);
    for (const auto& h : holds)
        if (h && h->iLife)
            h->iDelete(false);
    iLinkBox = {};
    iIsLink = false;
}
