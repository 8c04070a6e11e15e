/*
 * Keeps a stack of label rows in step with the vessel's contents. While the label is shown, a call
 * first refreshes the existing rows and drops those that report themselves dead, then walks the
 * contents to create missing rows and place them. Turning the label off only hides the layer; the
 * rows stay in the map, unrefreshed until it is shown again.
 */
#include "bench/vessel/iLabel.h"

#include "bench/iLab.h"
#include "bench/iLabelChoice.h"
#include "bench/iPanel.h"
#include "bench/vessel/iDevice.h"
#include "bench/vessel/iLabelBg.h"
#include "core/cGroup.h"
#include "core/cMatter.h"

iLabel::iLabel(iDevice& vessel, QGraphicsItem* parent)
    : Clip(parent)
    , iDv(&vessel)
{
    setFlag(ItemHasNoContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
    iBg = new Clip(this);
    iBg->setFlag(ItemHasNoContents, true);
    iBg->setVisible(false);
    Board = new Clip(this);
    Board->setVisible(false);
}

iLabelBg* iLabel::row(int index) const
{
    auto it = iBox.find("iBg" + std::to_string(index));
    return it == iBox.end() ? nullptr : it->second;
}

void iLabel::iProg()
{
    const iLabelChoice& choice = iDv->iPans->labelChoice();
    if (choice.iShowLabel && iDv->iGenr == "Container" && !isShow) {
        isShow = true;
        iBg->setVisible(true);
    } else if (!choice.iShowLabel && isShow) {
        isShow = false;
        iBg->setVisible(false);
    }
    if (!isShow)
        return;
    for (auto it = iBox.begin(); it != iBox.end();) {
        it->second->iProg(choice.LabelType);
        if (it->second->iLife) {
            ++it;
            continue;
        }
        delete it->second;
        it = iBox.erase(it);
    }
    cGroup* g = iDv->group();
    if (!g)
        return;
    double h = 0;
    double top = 0;
    for (int i = static_cast<int>(g->cStack.size()) - 1; i >= 0; --i) {
        const auto& p = g->cStack[static_cast<std::size_t>(i)];
        if (!p || !(p->cMass > 0))
            continue;
        const std::string key = "iBg" + std::to_string(i);
        iLabelBg* r = iBox.count(key) ? iBox[key] : nullptr;
        if (!r) {
            r = new iLabelBg(*iDv, i, iBg);
            iBox[key] = r;
            // The constructor leaves both texts empty, so without this call a new row would stay
            // blank for a frame.
            r->iProg(choice.LabelType);
        }
        // Neighbouring rows overlap by 5 units: three rows of height 22 sit at 0, -17 and -34, and
        // top ends at 56.
        r->setPos(0, -h);
        top = h + r->height();
        h += r->height() - 5;
    }
    Board->setPos(0, -top);
}
