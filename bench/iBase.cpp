/*
 * Supplies the defaults that apparatus views share: the bench's scale and artwork, the pick-up
 * from the tray, and a holder's list of what it holds. The list keeps QPointers, so a deleted view
 * reads as null and is skipped.
 */
#include "bench/iBase.h"

#include "bench/iLab.h"
#include "settings/Window.h"

#include <algorithm>

iBase::iBase(iLab& lab, const std::string& name, std::shared_ptr<cObject> model)
    : iLabs(&lab)
    , iPans(&lab.panel())
    , iName(name)
    , cDv(std::move(model))
{
    // Made before it joins the bench: it draws from the bench's artwork from the start.
    setArtCache(lab.artCache());
    setScale(Window::getRes());
}

iBase::~iBase() = default;

void iBase::iPickUp(QPointF at, int touchId)
{
    setPos(at);
    iStartDrag(touchId >= 0 ? touchId : PointerRouter::kMouseId);
}

bool iBase::iScanLink(const iBase* other, int slot) const
{
    // The slot makes no difference here: a living item other than `other` blocks both.
    Q_UNUSED(slot);
    return std::any_of(iLinkBox.begin(), iLinkBox.end(),
        [other](const QPointer<iBase>& b) { return b && b != other && b->iLife; });
}

void iBase::iLinkTo(iBase* held, int type)
{
    Q_UNUSED(type);
    if (held)
        iLinkBox.emplace_back(held);
}

void iBase::iDisLink(iBase* held)
{
    // Entries whose view is already gone are swept out too, so they cannot keep iIsLink set.
    std::erase_if(iLinkBox, [held](const QPointer<iBase>& b) { return !b || b == held; });
    if (iLinkBox.empty())
        iIsLink = false;
}
