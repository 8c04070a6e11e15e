#include "panel/tools/iHandTool.h"

#include "bench/iLab.h"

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
    mTID = -1;
    mFrames = false;
    stopListening();
    onEnd(e);
}

void iHandTool::stopListening()
{
    if (mListen)
        mLab.pointer().unlisten(mListen);
    mListen = 0;
}
