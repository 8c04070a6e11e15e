/*
 * Ties a tool to one pointer: take() keeps its id and subscribes to the bench's pointer events,
 * onPointer() passes on that id's moves and end, and iProg() hands out frames only while the tool
 * is held and has asked for them. release() sends a made-up end through the same path, so a tool
 * needs one clean-up, onEnd().
 */
#include "panel/tools/iHandTool.h"

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "core/cGroup.h"
#include "core/cMatter.h"

iHandTool::iHandTool(iLab& lab)
    : mLab(lab)
{
}

iHandTool::~iHandTool()
{
    stopListening();
}

void iHandTool::take(const PointerEvent& e)
{
    mTID = e.id;
    mTouch = e.pos;
    // Taking the tool again before its end changes the id but adds no second subscription.
    if (!mListen)
        mListen = mLab.pointer().listen([this](const PointerEvent& ev) { onPointer(ev); });
}

void iHandTool::iProg()
{
    if (mFrames && inUse())
        onFrame();
}

void iHandTool::release()
{
    if (!inUse())
        return;
    PointerEvent end;
    end.phase = PointerEvent::End;
    end.id = mTID;
    end.pos = mTouch;
    onPointer(end);
}

void iHandTool::onPointer(const PointerEvent& e)
{
    if (e.id != mTID || e.phase == PointerEvent::Begin)
        return;
    mTouch = e.pos;
    if (e.phase == PointerEvent::Move) {
        onMove(e);
        return;
    }
    // Cleared before onEnd(), which therefore sees inUse() false and could not end the tool twice.
    mTID = -1;
    mFrames = false;
    stopListening();
    onEnd(e);
}

bool iHandTool::holdsLiquid(const iBase* vessel)
{
    auto* v = qobject_cast<const iDevice*>(vessel);
    const cGroup* g = v ? v->group() : nullptr;
    if (!g)
        return false;
    for (const auto& p : g->cStack)
        if (p && p->cLife && p->cMass > 0 && (p->cState == 2 || p->cState == 4))
            return true;
    return false;
}

void iHandTool::dipSound(const iBase* vessel)
{
    if (holdsLiquid(vessel))
        mLab.playSound("mDip", 0.8, panAt(mTouch.x()));
}

void iHandTool::stopListening()
{
    if (mListen)
        mLab.pointer().unlisten(mListen);
    mListen = 0;
}
