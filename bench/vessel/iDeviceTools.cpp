// What the tools do to the vessel: a tube or lid dropped on it, lids and tube stoppers, the tilt
// of a holder and its placing, the igniter and the freezer, and the readings of the pH paper and
// the thermometer.

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "chemdb/cVesselType.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"
#include "report/ActionType.h"

void iDevice::onToolDrop(const PointerEvent&)
{
    if (!iLife)
        return;
    auto self = mModel.lock();
    if (iLabs->iDoLink == 2 && iLabs->iDoLink1 && iLabs->iDoLink1 != this) {
        auto* first = qobject_cast<iDevice*>(iLabs->iDoLink1.data());
        auto firstModel = first ? first->device() : nullptr;
        if (self && firstModel && !firstModel->cHasLink(*self)) {
            iLabs->iDoLink2 = this;
            iLabs->iCreateLink();
            iLabs->iDoLink = 0;
        }
    }
    if (iLabs->iIsTube) {
        iLabs->iIsTube = false;
        movLeak->setOpacity(1);
        if (iBase* tube = iPans->cCreateTube(this)) {
            iLabs->iTheLink = tube;
            iLabs->iDoLink1 = this;
            iLabs->iInitLink();
        }
        iLabs->cancelAll();
    }
    if (iLabs->iIsLid) {
        iLabs->record(ActionType::ADDLID, iBase::iUID);
        iLabs->iIsLid = false;
        movLeak->setOpacity(1);
        iLidUp();
        iLabs->cancelAll();
    }
}

void iDevice::iLidUp()
{
    iIsLid = true;
    iIsCap = true;
    iLid->setVisible(true);
    iLid->gotoAndStop(1);
}

void iDevice::iSetLid(bool flag)
{
    if (flag) {
        iIsCap = false;
        ++iLidNum;
    } else if (iLidNum > 0) {
        --iLidNum;
    }
    // The vessel stays closed while any stopper is left in its mouth.
    iIsTube = iLidNum > 0;
    iIsLid = iIsTube || iIsCap;
    if (iLidNum == 0) {
        iCapPic->setVisible(false);
    } else {
        iCapPic->setVisible(true);
        iLid->setVisible(false);
    }
}

void iDevice::iRot(bool flag)
{
    iD->setRotation(flag ? 30 : 0);
    // What is added, poured or held to it meets the tilted glass at its mouth.
    mHitObj2->setRotation(iD->rotation());
    // As in a pour: the sliding highlight is cut to the glass only while it stands upright, and
    // the layers find their level in the tilted glass.
    mRef->setVisible(!flag);
    iSubRefresh();
}

void iDevice::iStrap(bool flag)
{
    if (iStr)
        iStr->setVisible(flag);
}

void iDevice::ref(double y)
{
    iD->setPos(0, 0);
    iShadow->setPos(0, 5);
    changeScale(y);
}

// --- ignition and freezing ----------------------------------------------------------------------

void iDevice::iDoIgn(bool on)
{
    auto dev = device();
    if (!on || !dev || !iLife)
        return;
    const cTransfer::cFlame flame = cTransfer::ignite(*dev);
    if (flame == cTransfer::cFlame::None) {
        iPans->iStopIgn();
        return;
    }
    // One bang or bigger flame per contact of the igniter.
    if (iBlasted)
        return;
    if (flame == cTransfer::cFlame::Hydrogen) {
        iPans->iBlastIgn();
        iBlasted = true;
    } else if (flame == cTransfer::cFlame::OxygenOnly) {
        iPans->iMoreIgn();
    }
}

void iDevice::iDoFrz(bool on)
{
    auto dev = device();
    if (on && dev && iLife)
        cTransfer::freeze(*dev);
}

double iDevice::getpH() const
{
    auto m = mModel.lock();
    return m ? m->cGetpH() : 7;
}

double iDevice::iGetTemp() const
{
    auto m = mModel.lock();
    return m ? m->cGetTemp() : iLabs->cDm.sTemp;
}
