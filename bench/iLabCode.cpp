// The bench's lab save code: writing the lab as one line, storing it with the running number,
// the carried report and the desk colour, and reading a stored code back onto the bench.

#include "bench/iCodeApparatus.h"
#include "bench/iDesk.h"
#include "bench/iFactory.h"
#include "bench/iLab.h"
#include "bench/iNotice.h"
#include "chemdb/cDb.h"
#include "chemdb/cVesselType.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cLabCode.h"
#include "core/cMatter.h"
#include "platform/iClock.h"
#include "platform/iStore.h"
#include "report/iReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

/// The genre a view is written in, by its creation kind.
cGenre genreOf(const std::string& kind)
{
    const cVesselType* k = apparatusKind(kind);
    return k ? k->genre : cGenre::None;
}

/// The ids of a joined list ("a,b"); none for "".
std::vector<std::string> splitIds(const std::string& list)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t at = list.find(',', start);
        if (at == std::string::npos)
            at = list.size();
        if (at > start)
            out.push_back(list.substr(start, at - start));
        start = at + 1;
    }
    return out;
}

/// The number of an "id" + n name, or -1.
long idNumber(const std::string& name)
{
    if (name.size() < 3 || name.size() > 12 || name.compare(0, 2, "id") != 0)
        return -1;
    long n = 0;
    for (std::size_t i = 2; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

/// Sets a key only when its value differs: the carried report can be long, and an unchanged key
/// need not be written again every 31 frames.
void setChanged(iKeyStore& store, const std::string& key, cValue value)
{
    const cValue* old = store.get(key);
    if (!old || !(*old == value))
        store.set(key, std::move(value));
}

} // namespace

double iLab::iRound(double v)
{
    return cLabCode::iRound(v);
}

std::string iLab::iCode(bool allStates) const
{
    cLabCode code;
    std::map<std::string, std::string> recordOf; // a vessel's model name -> its record's name
    for (const auto& e : mEntries) {
        if (!e || !e->iLife || !e->cDv)
            continue;
        const auto* parts = dynamic_cast<const iCodeApparatus*>(e.data());
        cLabCode::Record r;
        switch (genreOf(e->iKind)) {
        case cGenre::Vessel: {
            const auto dev = std::dynamic_pointer_cast<cDevice>(e->cDv);
            if (!dev || !dev->cMt)
                continue;
            r.flag = parts && parts->iCodeLid();
            r.contents = cLabCode::contentsOf(*dev->cMt, allStates);
            recordOf[dev->cName] = e->iName;
            break;
        }
        case cGenre::Tube:
            // A tube that does not join two vessels yet is not part of the lab.
            r.end2 = parts ? parts->iCodeEnd(2) : std::string();
            if (r.end2.empty())
                continue;
            r.end1 = parts->iCodeEnd(1);
            break;
        case cGenre::Burner:
            r.flag = e->iIsIgn;
            break;
        case cGenre::Structure:
            if (parts && std::isfinite(parts->iCodeHeight())) {
                r.hasHeight = true;
                r.height = parts->iCodeHeight();
            }
            break;
        case cGenre::None:
            continue;
        }
        r.name = e->iName;
        r.x = e->x();
        r.y = e->y();
        r.kind = e->iKind;
        r.type = e->cDv->cType;
        r.model = e->cDv->cKind;
        r.uid = e->iUID;
        code.records.push_back(std::move(r));
    }
    code.fml = splitIds(codeHooks.iGetFml ? codeHooks.iGetFml() : std::string());
    code.fmlN = codeHooks.iGetFmlN ? codeHooks.iGetFmlN() : 0;
    code.sTemp = cDm.sTemp;
    code.sAtmN = cDm.sAtmN;
    code.cSpeed = cDm.cSpeed;
    code.sExp = cDm.sExp;
    for (const std::string& model : cDm.cLog.loggedNames())
        if (const auto it = recordOf.find(model); it != recordOf.end())
            code.logged.push_back(it->second);
    return code.text();
}

void iLab::iStore()
{
    // The report is written on this beat too: recording an action then costs no disk write, and
    // a crash loses at most the same 31 ticks as the lab.
    if (myReport)
        myReport->flush();
    if (!mLoaded || !LabSo)
        return;
    setChanged(*LabSo, "main", cValue(iCode()));
    setChanged(*LabSo, "Num", cValue(codeHooks.getNum ? codeHooks.getNum() : 0));
    setChanged(*LabSo, "report", cValue(myReport->MainTxt()));
    setChanged(*LabSo, "back", cValue(iDsk->deskColor() ? iDsk->deskColor()->x() : 0.0));
    setChanged(*LabSo, "sheet", cValue(sheetText()));
    if (codeHooks.onStore)
        codeHooks.onStore(*LabSo);
    LabSo->flush();
}

void iLab::iLoad()
{
    if (mLoaded)
        return;
    mLoaded = true;
    if (!LabSo)
        return;
    const cValue* code = LabSo->get("main");
    if (!code || !code->isText())
        return;
    if (const cValue* num = LabSo->get("Num"); num && codeHooks.setNum) {
        const double n = num->toNumber(-1);
        if (std::isfinite(n) && n >= 0 && n <= 1e9 && std::floor(n) == n)
            codeHooks.setNum(static_cast<int>(n));
    }
    if (const cValue* back = LabSo->get("back"); back && iDsk->deskColor()) {
        const double x = back->toNumber(0);
        if (std::isfinite(x) && x != 0 && std::abs(x) <= cLabCode::kMaxPos)
            iDsk->deskColor()->setX(x);
    }
    // The code is copied before it is read: the autosave that follows writes only what the
    // bench could rebuild.
    const std::string text = code->toText();
    const int left = iLoadMain(text);
    if (left > 0)
        keepLeftOut(text, left);
    // The worksheet and the labels of a lab opened from a file (an unknown sample stays one).
    if (const cValue* sheet = LabSo->get("sheet"); sheet && sheet->isText()) {
        const cLabFile::Reading r = cLabFile::read(QByteArray::fromStdString(sheet->toText()));
        if (r.ok()) {
            iSheet.title = r.file.title;
            iSheet.worksheet = r.file.worksheet;
            applyLabels(r.file);
        }
    }
}

void iLab::keepLeftOut(const std::string& text, int left)
{
    const cDate d = mClock.today();
    char date[32];
    std::snprintf(date, sizeof date, "main-%04d-%02d-%02d", d.year, d.month, d.day);
    // An earlier copy of the same day is never replaced.
    mKeptKey = date;
    for (int n = 2; LabSo->get(mKeptKey); ++n)
        mKeptKey = std::string(date) + "-" + std::to_string(n);
    LabSo->set(mKeptKey, cValue(text));
    LabSo->flush();
    std::string names;
    for (const std::string& n : mLeftChemicals)
        names += (names.empty() ? "" : ", ") + n;
    std::fprintf(stderr,
        "kolbrin: %d part(s) of the stored lab could not be restored%s%s%s; the stored code is "
        "kept as \"%s\" in the lab store\n",
        left, names.empty() ? "" : " (chemicals the tables do not hold: ", names.c_str(),
        names.empty() ? "" : ")", mKeptKey.c_str());
    iNote->show(
        "restore",
        [left, chemicals = mLeftChemicals, key = mKeptKey] {
            return iNotice::leftOutText(left, chemicals, key);
        },
        true);
}

int iLab::iLoadMain(const std::string& text)
{
    const cLabCode code = cLabCode::parse(text);
    int skipped = code.skipped;
    mLeftChemicals.clear();
    for (const cLabCode::Record& r : code.records)
        for (const auto& p : r.contents)
            if (!mDb.chem(p.name)
                && std::find(mLeftChemicals.begin(), mLeftChemicals.end(), p.name)
                    == mLeftChemicals.end())
                mLeftChemicals.push_back(p.name);

    // 2. the notebook, 3. the settings (each only when its section was usable)
    // Each reaction once: a list that grew by the same ids comes back as the reactions it names.
    std::vector<std::string> listed;
    if (code.hasNotebook && codeHooks.iLoadFml) {
        std::string list;
        int twice = 0;
        for (const std::string& id : code.fml) {
            if (!mDb.reaction(id)) {
                ++skipped;
                continue;
            }
            if (std::find(listed.begin(), listed.end(), id) != listed.end()) {
                ++twice;
                continue;
            }
            listed.push_back(id);
            list += (list.empty() ? "" : ",") + id;
        }
        codeHooks.iLoadFml(list, std::max(0, code.fmlN - twice));
    }
    code.applySettings(cDm);

    // 4. the records, in order
    std::vector<QPointer<iBase>> made;
    long lastId = -1;
    for (const cLabCode::Record& r : code.records) {
        if (iBase* old = iBox(r.name); (old && old->iLife) || !hasKind(r.kind)) {
            ++skipped;
            continue;
        }
        iFactory::Order order;
        // A tube's type is only a name; it is made as the catalogue's tube.
        order.type = r.isTube() ? apparatusKind(r.kind) : apparatusType(r.kind, r.type);
        order.name = r.name;
        order.modelName = "D" + r.name;
        order.groupName = "G" + r.name;
        order.contents = r.contents;
        iBase* view = mFactory->make(order, &skipped);
        if (!view) {
            ++skipped;
            continue;
        }
        // A reaction still running from before the restart is the one already listed, not a new
        // one: each restored vessel knows the listed reactions as just noted.
        if (const auto dev = std::dynamic_pointer_cast<cDevice>(view->cDv); dev && dev->cMt)
            for (const std::string& id : listed)
                dev->cMt->cFmlBox[id] = dev->cMt->cTime;
        auto* parts = dynamic_cast<iCodeApparatus*>(view);
        if (r.isVessel() && r.flag && parts)
            parts->iLidUp();
        if (r.isTube() && parts)
            parts->iSetCodeEnds(r.end1, r.end2);
        if (r.isBurner() && r.flag && parts)
            parts->iDoIgn2();
        // The ring goes to its height before anything settles, so that the vessel it held
        // finds it there again.
        if (r.isStand() && r.hasHeight && parts)
            parts->iSetCodeHeight(r.height);
        view->setPos(r.x, r.y);
        view->changeScale(r.y);
        made.emplace_back(view);
        lastId = std::max(lastId, idNumber(r.name));
    }

    // 5. links and settling, after every record is on the bench
    for (const auto& v : made) {
        if (!v || !v->iLife)
            continue;
        if (v->iKind == "iTube") {
            const auto* parts = dynamic_cast<const iCodeApparatus*>(v.data());
            auto joins = [this](const std::string& name) {
                iBase* b = iBox(name);
                return b && b->iLife && b->isVessel();
            };
            if (!parts || !joins(parts->iCodeEnd(1)) || !joins(parts->iCodeEnd(2))) {
                // A tube naming a vessel that is not on the bench cannot stand alone.
                v->iDelete(true);
                if (v && v->iLife)
                    iRemove(v);
                ++skipped;
                continue;
            }
            v->iLinkUp();
            // One that could not join them (a pair another tube already joins) took itself off.
            if (!v || !v->iLife)
                ++skipped;
        } else {
            v->iTestHit();
            v->iSetDown();
        }
    }
    iSortDepth();

    // 6. the logged vessels log again, each with a new series
    for (const std::string& name : code.logged) {
        iBase* b = iBox(name);
        const auto dev
            = b && b->iLife && b->isVessel() ? std::dynamic_pointer_cast<cDevice>(b->cDv) : nullptr;
        if (!dev || !cDm.cLog.start(dev))
            ++skipped;
    }

    // New apparatus never take a restored name: the running number goes past every one of them.
    if (codeHooks.getNum && codeHooks.setNum && lastId >= 0 && lastId < 1000000000
        && codeHooks.getNum() <= lastId)
        codeHooks.setNum(static_cast<int>(lastId + 1));
    return skipped;
}
