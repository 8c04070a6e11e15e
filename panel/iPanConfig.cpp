// The panel's stored settings: the record "Kolbrin_save40" read into the domain at start-up
// and written back at every change, the sound switch and the label choice.

#include "panel/iPan.h"

#include "bench/iDesk.h"
#include "bench/iLab.h"
#include "chemdb/CGN.h"
#include "core/cDomain.h"
#include "panel/iPanelPart.h"
#include "platform/qt/iSound.h"
#include "report/ActionType.h"
#include "report/iReport.h"
#include "settings/cConfigRecord.h"

void iPan::loadStoredLook()
{
    const cConfigRead r = cConfigRecord::read(*ConfigSo);
    if (r.iDesk) {
        iDeskColor = *r.iDesk;
        if (myLab.iDsk && *r.iDesk <= myLab.iDsk->totalFrames())
            myLab.iDsk->gotoAndStop(*r.iDesk);
    }
    if (ConfigSo->get("iShowLabel")) {
        // Labels on with no kind to show would show nothing: a damaged kind turns them off.
        iLabelChoice& c = labelChoice();
        c.LabelType = r.LabelType.value_or(0);
        c.iShowLabel = r.iShowLabel.value_or(false) && c.LabelType != 0;
    }
    iconLabel->setLook(labelChoice().iShowLabel ? labelChoice().LabelType + 1 : 1);
}

void iPan::d_loadConfig()
{
    const cConfigRead r = cConfigRecord::read(*ConfigSo);
    if (ConfigSo->get("sExp")) {
        myDomain.sExp = r.sExp.value_or(myDomain.sExp);
        myDomain.sFml = r.sFml.value_or(myDomain.sFml);
        myDomain.sAch = r.sAch.value_or(myDomain.sAch);
        myDomain.sSound = r.sSound.value_or(myDomain.sSound);
        myDomain.sKid = false;
    }
    SetSound();
}

void iPan::d_loadAtm()
{
    const cConfigRead r = cConfigRecord::read(*ConfigSo);
    if (!r.hasAtm)
        return;
    const int n = r.sAtmN.value_or(myDomain.sAtmN);
    if (r.atm.empty()) {
        // Unusable lists: the preset's own gases (number 8 is the natural air of old records).
        myDomain.setAtmosphere(n == 8 ? 4 : n);
    } else {
        myDomain.sAtm.clear();
        myDomain.sAtmPct.clear();
        for (const auto& [gas, share] : r.atm) {
            myDomain.sAtm.push_back(gas);
            myDomain.sAtmPct.push_back(share);
        }
    }
    myDomain.sAtmN = n;
    myDomain.sTemp = r.sTemp.value_or(myDomain.sTemp);
    myDomain.cSpeed = r.cSpeed.value_or(1);
}

void iPan::d_saveConfif()
{
    SetSound();
    cConfigRecord::writeConfig(
        *ConfigSo, myDomain.sExp, myDomain.sFml, myDomain.sAch, myDomain.sKid, myDomain.sSound);
}

void iPan::d_saveAtm()
{
    cConfigRecord::writeAtm(*ConfigSo, myDomain.sAtm, myDomain.sAtmPct, myDomain.sAtmN,
        myDomain.sTemp, myDomain.cSpeed);
    myLab.myReport->NewAction(ActionType::SETLAB, cReportArg(CGN::NumText(myDomain.sTemp)),
        cReportArg(std::to_string(myDomain.sAtmN)), cReportArg(CGN::NumText(myDomain.cSpeed)));
}

void iPan::saveLabel()
{
    cConfigRecord::writeLabel(*ConfigSo, labelChoice().iShowLabel, labelChoice().LabelType);
}

void iPan::SetSound()
{
    if (mSound)
        mSound->setMasterVolume(myDomain.sSound ? 1 : 0);
}

void iPan::SetLabel(int n)
{
    if (n < 0 || n > 5)
        return;
    iLabelChoice& c = labelChoice();
    c.iShowLabel = n != 0;
    c.LabelType = n;
    saveLabel();
    iconLabel->setLook(n + 1);
}
