#include "bench/vessel/cLayerLayout.h"

#include "bench/iLab.h"
#include "bench/vessel/AirBubble.h"
#include "bench/vessel/cContentsMask.h"
#include "bench/vessel/cGlassLevel.h"
#include "bench/vessel/iDevice.h"
#include "bench/vessel/iLabel.h"
#include "bench/vessel/iSub.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"

#include <algorithm>
#include <set>

cLayerLayout::cLayerLayout(iDevice& vessel)
    : mDv(vessel)
{
    // Bands are laid out 94.55 (40) wide and 85 high for a full vessel; the container maps
    // that onto the vessel's slot, and the glass's inner shape cuts it.
    const QRectF slot = vessel.slot();
    const double sx = slot.width() / restWidth(vessel.iType);
    const double sy = slot.height() / kFull;
    vessel.iCtn->setTransform(QTransform::fromScale(sx, sy));
    vessel.iCtn->setGraphicsEffect(new cContentsMask(vessel.vesselArt(), vessel.iD, vessel.iCtn));

    // The bubbles rise through the contents, in the contents' units, over the glass's back
    // and under its front (the layers' cached picture is not redrawn for them).
    mAir = new AirBubble(vessel.iLabs->cDm.random(), vessel.iLabs->sounds(),
        vessel.iLabs->bubblesInLab(), vessel.iD);
    mAir->setZValue(1.5);
    mAir->setPos(vessel.iCtn->pos());
    mAir->setTransform(vessel.iCtn->transform());
    vessel.iD->addPart(QStringLiteral("airBubble"), mAir);

    mLabel = new iLabel(vessel, vessel.iLb);
}

cLayerLayout::~cLayerLayout() = default;

cGlassLevel& cLayerLayout::glass(double tilt)
{
    if (!mGlass)
        mGlass = std::make_unique<cGlassLevel>(
            cGlassLevel::of(mDv.art(), mDv.vesselArt(), mDv.slot()));
    mGlass->setTilt(tilt);
    return *mGlass;
}

void cLayerLayout::layout()
{
    mDv.iHt = 0;
    iNumber = 0;
    mDv.iHasWater = false;
    cGroup* g = mDv.group();
    if (!g) {
        mDv.iWater = 0;
        return;
    }
    // A copy: creating or refreshing a layer never changes the stack, but be safe against it.
    const auto shown = g->cG();
    const bool precipitating = this->precipitating(*g);
    // Solids lying on the bottom pile up by the heights they are drawn; everything else stacks
    // by its true height, so a liquid over them stands at its true mark.
    double pile = 0;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const std::shared_ptr<cMatter>& p = *it;
        if (!p)
            continue;
        auto found = mDv.iBox.find(p->cSignReturn());
        if (found == mDv.iBox.end()) {
            // A solid the shelf did not bring that appears while the solution around it clouds
            // over is a precipitate.
            const bool sediment = precipitating && !p->cNew && p->cState == 1 && p->cSolu <= 1;
            auto* s = new iSub(p, mDv);
            s->setZValue(iNumber);
            if (sediment) {
                s->setSediment(true);
                s->iRefresh();
            }
            // Shown where it will be laid; its height counts from the next layout on.
            s->place(-mDv.iHt);
            mDv.iBox[p->cSignReturn()] = s;
            continue;
        }
        auto* s = static_cast<iSub*>(found->second.data());
        if (!s || !s->iLife)
            continue; // a removed layer is never made again for the same portion
        s->setZValue(iNumber);
        if (p->cName == "H2O" && p->cState == 2) {
            mDv.iHasWater = true;
            mDv.iWater = -mDv.iHt;
        }
        const bool solid = p->cState == 1 && !p->cIsMix;
        // A solution is drawn over its water.
        const double at = p->cState == 4 && !p->cIsMix ? mDv.iWater
            : solid                                    ? -std::max(mDv.iHt, pile)
                                                       : -mDv.iHt;
        s->place(at);
        s->iRefresh();
        if (solid)
            pile = -at + s->pileHeight();
        if (p->cState != 4 && !p->cIsMix)
            mDv.iHt += s->iGetHt(2);
        ++iNumber;
    }
    for (iSub* s : layers())
        s->iSweep();
    if (!mDv.iHasWater)
        mDv.iWater = 0;
    // Stirred bands overlap from the bottom, so the surface is the highest band's top.
    double top = 0;
    for (iSub* s : layers())
        top = std::max(top, -s->stackY() + s->iGetHt(2));
    mAir->setSurface(top);
    mSurface = top;
    prune();
    sweepClouds();
}

bool cLayerLayout::precipitating(const cGroup& g) const
{
    // A precipitate flag not yet shown, or a cloud of one still hanging in the liquid.
    for (const auto& p : g.cG())
        if (p && p->cPrec)
            return true;
    return clouding();
}

std::vector<Clip*> cLayerLayout::cloudPuffs() const
{
    std::vector<Clip*> out;
    auto collect = [&out](const QGraphicsItem* cloud) {
        for (QGraphicsItem* c : cloud->childItems())
            if (c->type() == Clip::Type)
                out.push_back(static_cast<Clip*>(c));
    };
    for (iSub* s : layers())
        if (const Clip* pre = s->precipitate())
            collect(pre);
    for (QGraphicsItem* c : mDv.iCtn->childItems())
        if (auto* o = dynamic_cast<QGraphicsObject*>(c);
            o && o->objectName() == QLatin1String("cloud"))
            collect(c);
    return out;
}

bool cLayerLayout::clouding() const
{
    const std::vector<Clip*> puffs = cloudPuffs();
    return std::any_of(puffs.begin(), puffs.end(), [](const Clip* c) { return c->isPlaying(); });
}

void cLayerLayout::prune()
{
    // Removed layers leave a mark so they are never made again; once their portion is out of
    // the contents it can never come back (a dead portion is not revived), so the mark goes.
    cGroup* g = mDv.group();
    std::set<std::string> present;
    if (g)
        for (const auto& p : g->cG())
            if (p)
                present.insert(p->cSignReturn());
    for (auto it = mDv.iBox.begin(); it != mDv.iBox.end();) {
        if (!it->second && !present.count(it->first))
            it = mDv.iBox.erase(it);
        else
            ++it;
    }
}

void cLayerLayout::sweepClouds()
{
    std::vector<QGraphicsItem*> clouds;
    for (QGraphicsItem* c : mDv.iCtn->childItems())
        if (auto* o = dynamic_cast<QGraphicsObject*>(c);
            o && o->objectName() == QLatin1String("cloud"))
            clouds.push_back(c);
    // Without water there is nothing for a cloud to hang or settle in; a few settled ones are
    // plenty to show the precipitate lying on the bottom.
    const std::size_t keep = mDv.iHasWater ? kMaxClouds : 0;
    for (std::size_t i = 0; i + keep < clouds.size(); ++i)
        delete clouds[i];
}

void cLayerLayout::step()
{
    // Every entry of the map is a layer (or an empty mark); the order does not matter here.
    for (const auto& [sign, clip] : mDv.iBox)
        if (auto* s = static_cast<iSub*>(clip.data()); s && s->iLife)
            s->step();
    mAir->step();
}

void cLayerLayout::refresh()
{
    for (iSub* s : layers())
        s->iRefresh();
}

void cLayerLayout::removeAll()
{
    std::vector<iSub*> all = layers();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        (*it)->iRemove();
    mDv.iBox.clear();
}

iSub* cLayerLayout::layer(const std::string& sign) const
{
    auto it = mDv.iBox.find(sign);
    if (it == mDv.iBox.end())
        return nullptr;
    auto* s = static_cast<iSub*>(it->second.data());
    return s && s->iLife ? s : nullptr;
}

std::vector<iSub*> cLayerLayout::layers() const
{
    std::vector<iSub*> out;
    out.reserve(mDv.iBox.size());
    for (const auto& [sign, clip] : mDv.iBox)
        if (auto* s = static_cast<iSub*>(clip.data()); s && s->iLife)
            out.push_back(s);
    std::sort(out.begin(), out.end(), [](iSub* a, iSub* b) { return a->zValue() < b->zValue(); });
    return out;
}
