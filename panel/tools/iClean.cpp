#include "panel/tools/iClean.h"

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"

#include <algorithm>

iClean::iClean(iLab& lab, QGraphicsItem* parent)
    : Clip(parent)
    , mLab(lab)
{
    setArt(QStringLiteral("tools/Brush.svg"), QStringLiteral("Brush"));
    setPos(kHomeX, kHomeY);
    setVisible(false);
    // Presses on the debris reach the brush through its listener; a press on the brush itself
    // lands here.
    mLab.pointer().onBegin(this, [this](const PointerEvent& e) { onBegin(e); });
}

iClean::~iClean()
{
    listen(false);
}

void iClean::listen(bool on)
{
    if (on && !mListen)
        mListen = mLab.pointer().listen([this](const PointerEvent& e) { onPointer(e); });
    else if (!on && mListen) {
        mLab.pointer().unlisten(mListen);
        mListen = 0;
    }
}

void iClean::doExp()
{
    // It comes out beside the debris, left of the leftmost shards, to push them right; never
    // while a finger holds it or it sweeps.
    if (!held() && !mSweep) {
        const iDevice* first = nullptr;
        for (const auto& e : mLab.entries()) {
            auto* v = qobject_cast<iDevice*>(e.data());
            if (v && v->iIsExp && (!first || v->x() < first->x()))
                first = v;
        }
        if (first)
            setPos(
                std::min(kHomeX, first->x() - kBeside), std::clamp(first->y() + 6, 560.0, kHomeY));
    }
    setVisible(true);
    listen(true);
}

void iClean::reset()
{
    mSweep = false;
    mTID = -1;
    cleaningx = 0;
    setVisible(false);
    setPos(kHomeX, kHomeY);
    listen(false);
}

bool iClean::onDebris(QPointF p) const
{
    for (const auto& e : mLab.entries()) {
        auto* v = qobject_cast<iDevice*>(e.data());
        if (v && v->iIsExp && v->iExp && v->iExp->isVisible()
            && v->iExp->sceneBoundingRect().contains(p))
            return true;
    }
    return false;
}

void iClean::onBegin(const PointerEvent& e)
{
    if (!isVisible() || mSweep || held())
        return;
    mTID = e.id;
    mcleanX = mPressX = e.pos.x();
    minitcleanX = x();
    mRightAt = -100;
}

void iClean::onPointer(const PointerEvent& e)
{
    if (e.phase == PointerEvent::Begin) {
        // The brush's own press arrives here too, after onBegin has taken it.
        if (e.id != mTID && !held() && onDebris(e.pos))
            onBegin(e);
        return;
    }
    if (e.id != mTID)
        return;
    if (e.phase == PointerEvent::Move) {
        setX(std::clamp(minitcleanX + e.pos.x() - mPressX, minitcleanX, minitcleanX + kDrag));
        // The debris goes with the brush only: not while it is held back at its start.
        if (x() > minitcleanX)
            mLab.iCleanMove(e.pos.x() - mcleanX);
        if (e.pos.x() > mcleanX)
            mRightAt = mLab.frame();
        mcleanX = e.pos.x();
        return;
    }
    // Let go still moving right (or right of the last move): it sweeps on by itself.
    mTID = -1;
    if (e.pos.x() > mcleanX || mLab.frame() - mRightAt <= 3)
        mSweep = true;
}

void iClean::iProg()
{
    if (!mSweep)
        return;
    setX(x() + (1500 - x()) * 0.2);
    const double s = (1500 - cleaningx) * 0.2;
    cleaningx += s;
    mLab.iCleanMove(s);
    if (cleaningx > kClearAt) {
        mLab.iClear(1);
        reset();
    }
}
