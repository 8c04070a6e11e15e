// The bench's lab save code: writing the lab as one line, storing it with the running number,
// the carried report and the desk colour, and reading a stored code back onto the bench.

#include "bench/iCodeApparatus.h"
#include "bench/iDesk.h"
#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "chemdb/cDb.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cLabCode.h"
#include "core/cMatter.h"
#include "platform/iStore.h"
#include "report/iReport.h"

#include <algorithm>
#include <cmath>

namespace {

/// The genre a record is written in, by the creation kind the reader will build.
enum class Genre { None, Vessel, Tube, Burner, Structure };

Genre genreOf(const std::string& kind)
{
    if (kind == "iDevice")
        return Genre::Vessel;
    if (kind == "iTube")
        return Genre::Tube;
    if (kind == "iHeater1" || kind == "iHeater2")
        return Genre::Burner;
    if (kind == "iStructure" || kind == "iTripod")
        return Genre::Structure;
    return Genre::None;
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

std::string iLab::iCode() const
{
    std::string out;
    for (const auto& e : mEntries) {
        if (!e || !e->iLife || !e->cDv)
            continue;
        const Genre g = genreOf(e->iKind);
        const auto* parts = dynamic_cast<const iCodeApparatus*>(e.data());
        std::string tail;
        switch (g) {
        case Genre::Vessel: {
            const auto* v = qobject_cast<const iDevice*>(e.data());
            const auto dev = v ? v->device() : nullptr;
            if (!dev || !dev->cMt)
                continue;
            tail = v->iIsCap ? "true_" : "false_";
            auto entry = [&tail](const cMatter& p, int depth) {
                // A portion without mass has nothing to bring back.
                if (!(p.cMass > 0) || !std::isfinite(p.cMass) || !std::isfinite(p.cTemp))
                    return;
                tail += p.cName + '~' + cLabCode::number(iRound(p.cMass)) + '~'
                    + cLabCode::number(iRound(p.cTemp)) + '~' + std::to_string(std::max(0, depth))
                    + (p.cState == 4 ? "~4^" : "^");
            };
            for (const auto& p : dev->cMt->cStack)
                if (p && p->cLife)
                    entry(*p, p->cDepth);
            // Portions still waiting to join (a chemical dropped in since the last step, a lab
            // restored a moment ago) are contents too, at the place they are queued for.
            for (const auto& [pos, p] : dev->cMt->cAddSubList)
                if (p && p->cLife)
                    entry(*p, pos);
            tail += '_';
            break;
        }
        case Genre::Tube: {
            // A tube that does not join two vessels yet is not part of the lab.
            const std::string second = parts ? parts->iCodeEnd(2) : std::string();
            if (second.empty())
                continue;
            tail = parts->iCodeEnd(1) + '_' + second + "__";
            break;
        }
        case Genre::Burner:
            tail = e->iIsIgn ? "true__" : "false__";
            break;
        case Genre::Structure:
            tail = "_";
            break;
        case Genre::None:
            continue;
        }
        out += e->iName + '_' + cLabCode::number(e->x()) + '_' + cLabCode::number(e->y()) + '_'
            + e->iKind + '_' + e->cDv->cType + '_' + e->cDv->cKind + '_' + tail + e->iUID + '*';
    }
    out += '$';
    out += codeHooks.iGetFml ? codeHooks.iGetFml() : std::string();
    out += '$' + std::to_string(codeHooks.iGetFmlN ? codeHooks.iGetFmlN() : 0);
    out += '$' + cLabCode::number(cDm.sTemp);
    out += '$' + std::to_string(cDm.sAtmN);
    out += '$' + cLabCode::number(cDm.cSpeed);
    out += cDm.sExp ? "$1" : "$0";
    return out;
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
    iLoadMain(code->toText());
}

int iLab::iLoadMain(const std::string& text)
{
    const cLabCode code = cLabCode::parse(text);
    int skipped = code.skipped;

    // 2. the notebook, 3. the settings (each only when its section was usable)
    if (code.hasNotebook && codeHooks.iLoadFml) {
        std::string list;
        for (const std::string& id : code.fml) {
            if (cDm.cDbs && !cDm.cDbs->RDb.count(id)) {
                ++skipped;
                continue;
            }
            list += (list.empty() ? "" : ",") + id;
        }
        codeHooks.iLoadFml(list, code.fmlN);
    }
    if (code.hasSTemp)
        cDm.sTemp = code.sTemp;
    if (code.hasSAtmN)
        cDm.setAtmosphere(code.sAtmN);
    if (code.hasCSpeed)
        cDm.cSpeed = code.cSpeed;
    if (code.hasSExp)
        cDm.sExp = code.sExp;

    // 4. the records, in order
    std::vector<QPointer<iBase>> made;
    long lastId = -1;
    for (const cLabCode::Record& r : code.records) {
        if (iBase* old = iBox(r.name); (old && old->iLife) || !hasKind(r.kind)) {
            ++skipped;
            continue;
        }
        std::shared_ptr<cObject> group;
        std::vector<std::string> keys;
        if (r.isVessel()) {
            auto g = std::dynamic_pointer_cast<cGroup>(cDm.cCreate("G" + r.name, "cGroup"));
            for (const cLabCode::Portion& p : r.contents) {
                if (cDm.cDbs && !cDm.cDbs->SDb.count(p.name)) {
                    ++skipped;
                    continue;
                }
                keys.push_back(cDm.cCreatMatter(p.name, p.mass, p.temp));
                auto m = cDm.matter(keys.back());
                // A solution comes back as a solution: an acid gas stays in its water, and the
                // heat of dissolving is not released a second time.
                if (p.dissolved)
                    m->flowSolu(true);
                g->cAddSub(m, p.depth);
            }
            group = g;
        }
        auto model = cDm.cCreate("D" + r.name, r.model, group, r.type);
        const std::string rollKey = r.isTube() ? "Tube" : r.type;
        panel().iRollingAdd(rollKey);
        iBase* view = model ? iCreate(r.name, r.kind, model) : nullptr;
        if (!view) {
            // Nothing half-made stays behind, and the name counter is given back.
            for (const std::string& k : keys)
                cDm.cRemove(k);
            if (model)
                cDm.cRemove2("D" + r.name);
            if (group)
                cDm.cRemove2("G" + r.name);
            auto& counters = panel().iRolling();
            if (--counters[rollKey] <= 0)
                counters.erase(rollKey);
            ++skipped;
            continue;
        }
        auto* parts = dynamic_cast<iCodeApparatus*>(view);
        if (r.isVessel() && r.flag)
            if (auto* v = qobject_cast<iDevice*>(view))
                v->iLidUp();
        if (r.isTube() && parts)
            parts->iSetCodeEnds(r.end1, r.end2);
        if (r.isBurner() && r.flag && parts)
            parts->iDoIgn2();
        view->setPos(r.x, r.y);
        if (auto* v = qobject_cast<iDevice*>(view))
            v->changeScale(r.y);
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
                return b && b->iLife && qobject_cast<iDevice*>(b);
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
        } else {
            v->iTestHit();
            v->iSetDown();
        }
    }
    iSortDepth();

    // New apparatus never take a restored name: the running number goes past every one of them.
    if (codeHooks.getNum && codeHooks.setNum && lastId >= 0 && lastId < 1000000000
        && codeHooks.getNum() <= lastId)
        codeHooks.setNum(static_cast<int>(lastId + 1));
    return skipped;
}
