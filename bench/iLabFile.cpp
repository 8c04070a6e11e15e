// The bench and the lab file: the current lab as a file, a file opened onto the bench, and the
// labels of vessels (an unknown sample shows its label instead of what it holds).

#include "bench/iLab.h"
#include "bench/iNotice.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cLabCode.h"
#include "platform/iStore.h"
#include "report/ActionType.h"
#include "report/iReport.h"

namespace {

/// The file's settings, each where it had it usable, into the domain.
void applyFileSettings(const cLabFile& f, cDomain& d)
{
    if (f.hasSTemp)
        d.sTemp = f.sTemp;
    if (f.hasSAtmN)
        d.setAtmosphere(f.sAtmN);
    if (f.hasCSpeed)
        d.cSpeed = f.cSpeed;
    if (f.hasSExp)
        d.sExp = f.sExp;
}

} // namespace

cLabFile iLab::iLabFile() const
{
    cLabFile f = sheet();
    f.code = iCode();
    return f;
}

cLabFile iLab::sheet() const
{
    cLabFile f;
    f.title = iSheet.title;
    f.worksheet = iSheet.worksheet;
    f.hasSTemp = f.hasSAtmN = f.hasCSpeed = f.hasSExp = true;
    f.sTemp = cDm.sTemp;
    f.sAtmN = cDm.sAtmN;
    f.cSpeed = cDm.cSpeed;
    f.sExp = cDm.sExp;
    for (const auto& e : mEntries)
        if (e && e->iLife && e->isVessel() && !e->iSample.empty())
            f.labels.push_back({ e->iName, e->iSample, e->iUnknown });
    return f;
}

int iLab::iOpenLab(const cLabFile& file, const std::string& name)
{
    // The new report's first line shows the lab's settings: the code's, then the file's.
    cLabCode::parse(file.code).applySettings(cDm);
    applyFileSettings(file, cDm);
    iClear(2);
    record(ActionType::OPENLAB, file.title.empty() ? name : file.title);
    const int left = iLoadMain(file.code);
    applyFileSettings(file, cDm);
    iSheet = cLabFile();
    iSheet.title = file.title;
    iSheet.worksheet = file.worksheet;
    applyLabels(file);
    // Written at once: a crash right after the open brings back the lab that was opened.
    mLoaded = true;
    iStore();
    if (onSheet && !iSheet.worksheet.empty())
        onSheet();
    return left;
}

void iLab::applyLabels(const cLabFile& file)
{
    for (const cLabFile::Label& l : file.labels) {
        iBase* v = iBox(l.vessel);
        if (v && v->iLife && v->isVessel())
            iMarkSample(v, l.text, l.unknown);
    }
}

bool iLab::iSetLogged(iBase* vessel, bool on)
{
    if (!vessel || !vessel->iLife || !vessel->isVessel())
        return false;
    const auto dev = std::dynamic_pointer_cast<cDevice>(vessel->cDv);
    if (!dev || cDm.cLog.logging(dev->cName) == on)
        return false;
    if (on) {
        if (!cDm.cLog.start(dev))
            return false;
    } else {
        cDm.cLog.stop(dev->cName);
    }
    record(on ? ActionType::LOGSTART : ActionType::LOGSTOP, vessel->iUID);
    return true;
}

bool iLab::iLogged(const iBase* vessel) const
{
    const auto dev = vessel ? std::dynamic_pointer_cast<cDevice>(vessel->cDv) : nullptr;
    return dev && cDm.cLog.logging(dev->cName);
}

void iLab::iMarkSample(iBase* vessel, const std::string& label, bool unknown)
{
    if (!vessel || !vessel->isVessel())
        return;
    bool cut = false;
    const std::string text = cLabFile::plain(label, cLabFile::kMaxLabel, false, &cut);
    if (vessel->iSample.empty())
        vessel->iNamed = vessel->iUID;
    if (text.empty()) {
        // Back to the name it had before it was labelled.
        if (!vessel->iSample.empty())
            vessel->iUID = vessel->iNamed;
        vessel->iSample.clear();
        vessel->iUnknown = false;
        return;
    }
    vessel->iSample = text;
    vessel->iUnknown = unknown;
    vessel->iUID = text;
}

std::string iLab::sheetText() const
{
    const cLabFile f = sheet();
    if (f.title.empty() && f.worksheet.empty() && f.labels.empty())
        return {};
    return f.json().toStdString();
}
