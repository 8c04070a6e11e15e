/*
 * Stirs a vessel with a rod that follows the finger and stands in the glass while over one.
 * Sideways moves turn the rod and switch the vessel's mixing on; the frame step counts down and
 * switches it off when no moves come. Every way out of a vessel goes through leave(), which keeps
 * the mixing flag, the sound and the picture in step.
 */
#include "panel/tools/iGlassRod.h"

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "core/cDevice.h"
#include "report/ActionType.h"

namespace {

const QString kFile = QStringLiteral("tools/GlassRod.svg");

} // namespace

iGlassRod::iGlassRod(iLab& lab, QGraphicsItem* parent)
    : Clip(parent)
    , iHandTool(lab)
{
    setFlag(ItemHasNoContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
    GrShadow = new Clip(this);
    GrShadow->setArt(kFile, QStringLiteral("GrShadow"));
    addPart(QStringLiteral("GrShadow"), GrShadow);
    Rotation = new Clip(this);
    Rotation->setFrameArt(kFile, QStringLiteral("f"));
    Rotation->setZValue(1);
    addPart(QStringLiteral("Rotation"), Rotation);
    Rod = new Clip(this);
    Rod->setArt(kFile, QStringLiteral("Rod"));
    Rod->setZValue(2);
    addPart(QStringLiteral("Rod"), Rod);
    Rotation->setVisible(false);
    setVisible(false);
}

iGlassRod::~iGlassRod()
{
    if (mSound)
        mLab.stopSound(mSound);
}

void iGlassRod::setAngle(double degrees)
{
    Rod->setRotation(degrees);
    GrShadow->setRotation(-degrees);
}

void iGlassRod::d_gr(const PointerEvent& e)
{
    // A rod taken again while stirring first lets go of its vessel, so that one doesn't stay
    // mixing.
    leave();
    mLab.iGr = true;
    take(e);
    setAngle(0);
    pre_rt = 0;
    Rotation->setVisible(false);
    Rotation->stop();
    setPos(e.pos);
    setVisible(true);
    followFrames(true);
}

void iGlassRod::onMove(const PointerEvent& e)
{
    auto* v = qobject_cast<iDevice*>(mLab.iHitToolPoint(e.pos.x(), e.pos.y() + kReach));
    // Going straight from one vessel to another stops the first one's mixing before the second
    // replaces it.
    if (v && v != iGringObj)
        leave();
    if (!v) {
        if (iGring)
            leave();
        setPos(e.pos);
        return;
    }
    if (!iGring) {
        mLab.record(ActionType::STIR, v->iBase::iUID);
        dipSound(v);
        iGring = true;
        Rotation->setVisible(true);
        Rotation->play();
    }
    // It stands in the glass where the glass is, also while the glass is lifted to pour.
    setPos(v->x() + v->iD->x(), v->y() - kStand);
    // Stirred while the swing goes on: the angle this move gives against the last one.
    const double angle = (e.pos.x() - v->x()) * kTurn;
    // Set before mix(), which finds the vessel to stir through this pointer.
    iGringObj = v;
    // The angle depends on x alone, so a purely vertical move repeats the last angle and stops the
    // stirring.
    mix(angle != pre_rt);
    pre_rt = angle;
    setAngle(angle);
}

void iGlassRod::mix(bool on)
{
    // Each swinging move refills the countdown that onFrame runs down; at 0 it calls back here
    // with false.
    mStir = on ? kHold : 0;
    // The stirring sound runs while the contents are stirred.
    if (on && !mSound && holdsLiquid(iGringObj.data()))
        mSound = mLab.playSound("mStir", 0.7, panAt(mTouch.x()), true);
    else if (!on && mSound) {
        mLab.stopSound(mSound);
        mSound = 0;
    }
    if (auto* v = qobject_cast<iDevice*>(iGringObj.data()))
        if (auto dev = v->device())
            dev->cMix(on);
}

void iGlassRod::onFrame()
{
    // A finger held still sends no moves: the stirring dies down by itself.
    if (mStir > 0 && --mStir == 0)
        mix(false);
    if (iGringObj && !iGringObj->iLife)
        leave();
    Rotation->setOpacity(stirring() ? 1 : 0.35);
}

void iGlassRod::leave()
{
    // Must come before iGringObj is cleared, or the vessel would never be told that mixing has
    // ended.
    mix(false);
    iGring = false;
    iGringObj = nullptr;
    Rotation->setVisible(false);
    Rotation->stop();
    setAngle(0);
    pre_rt = 0;
    // Brings the rod from its stand in the glass back to the last touch.
    setPos(mTouch);
}

void iGlassRod::onEnd(const PointerEvent&)
{
    leave();
    setVisible(false);
    mLab.iGr = false;
}
