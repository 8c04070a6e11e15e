/*
 * Each frame's script calls showPage, which retires the clips present and adds those of the new
 * page as children, so the frame number decides what is drawn. The clips get a callback to
 * point(), through which they can read the current touch instead of the one at their creation.
 */
#include "panel/tools/iToolFlame.h"

#include "platform/iRandom.h"

iToolFlame::iToolFlame(Tool tool, iRandom& random, QGraphicsItem* parent)
    : Clip(parent)
    , mTool(tool)
    , mRandom(random)
{
    setFlag(ItemHasNoContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
    // Set before the loop below, which gives a script to each frame up to this count: 5 for the
    // igniter, 2 for the freezer.
    setFrameCount(tool == Igniter ? Strong : Lit);
    for (int page = 1; page <= totalFrames(); ++page)
        setScript(page, [this, page](Clip&) { showPage(page); });
    gotoAndStop(Hidden);
}

QPointF iToolFlame::point() const
{
    // Scene y grows downwards: a touch at (100, 200) gives (100, 165) for the igniter and (100,
    // 240) for the freezer.
    return mTouch + QPointF(0, mTool == Igniter ? -35 : 40);
}

std::vector<Clip*> iToolFlame::pieces() const
{
    std::vector<Clip*> out;
    // Retired clips remain children until their deferred deletion, so visibility tells them apart.
    for (QGraphicsItem* c : childItems())
        if (c->type() == Clip::Type && c->isVisible())
            out.push_back(static_cast<Clip*>(c));
    return out;
}

void iToolFlame::add(cEffectClips::Kind kind, int count)
{
    for (int i = 0; i < count; ++i)
        cEffectClips::make(kind, mRandom, this, [this] { return point(); })->setPos(point());
}

void iToolFlame::showPage(int page)
{
    // The pop hands back to the lit flame from a script of its own: the old page's clips go
    // once the tick is over, never under a running script.
    for (QGraphicsItem* c : childItems())
        if (c->type() == Clip::Type) {
            auto* clip = static_cast<Clip*>(c);
            clip->stop();
            clip->setVisible(false);
            clip->deleteLater();
        }
    if (mTool == Freezer) {
        if (page == Lit)
            add(cEffectClips::FreezeDot, kParticles);
        return;
    }
    switch (page) {
    case Lit:
        add(cEffectClips::FlameDot, kParticles);
        add(cEffectClips::SmokeFlame);
        break;
    case Snuffed:
        add(cEffectClips::FlameDotExt, kParticles);
        break;
    case Pop:
        add(cEffectClips::FlameDotBlast);
        break;
    case Strong:
        add(cEffectClips::MoreIgnEffect);
        add(cEffectClips::FlameDot, kParticles);
        break;
    default:
        break;
    }
}
