/*
 * Keeps the simulation's portions and model objects in two maps, builds both kinds, and drives the
 * tick. A portion enters cCore under a key with a running serial, and a group then looks it up by
 * that key and queues it into its own stack. Model objects sit in cBox by name, and a tick steps
 * them before the logger. Removal clears cLife before dropping the map entry, so a holder of the
 * shared pointer can tell that the object is dead.
 */
#include "core/cDomain.h"

#include "chemdb/cDb.h"
#include "chemdb/cVesselType.h"
#include "core/cAtmosphere.h"
#include "core/cDevice.h"
#include "core/cGroup.h"
#include "core/cHeater.h"
#include "core/cMatter.h"
#include "core/cStructure.h"
#include "core/cTube.h"

cDomain::cDomain(double labType, iRandom& random)
    : LabType(labType)
    , mRandom(random)
{
    setAtmosphere(1);
}

cDomain::~cDomain() = default;

void cDomain::setAtmosphere(int n)
{
    const cAtmPreset* p = atmPreset(n);
    if (!p)
        return;
    // Both lists are rebuilt together, because entry i of sAtmPct is the fraction of gas i in
    // sAtm.
    sAtmN = n;
    sAtm.clear();
    sAtmPct.clear();
    for (int i = 0; i < p->count; ++i) {
        sAtm.emplace_back(p->gas[i].id);
        sAtmPct.push_back(p->gas[i].pct);
    }
}

std::string cDomain::cCreatMatter(const std::string& name, double mass, double temp)
{
    // Key and cSign use the serial before it is raised: with cCoreN at 7, "H2O" becomes "H2O_7"
    // and the next portion gets 8.
    const std::string serial = std::to_string(cCoreN);
    const std::string key = name + "_" + serial;
    auto m = std::make_shared<cMatter>(*this, name, mass, temp);
    m->cSign = serial;
    m->cKey = key;
    cCore[key] = std::move(m);
    ++cCoreN;
    return key;
}

std::shared_ptr<cObject> cDomain::cCreate(const std::string& name, const std::string& kind,
    const std::shared_ptr<cObject>& link, const std::string& type)
{
    std::shared_ptr<cObject> o;
    // Every model kind is built here directly, so no registration can go missing.
    if (kind == "cGroup") {
        o = std::make_shared<cGroup>(*this);
    } else if (kind == "cDevice") {
        // The cast gives null when `link` is absent or is not a group.
        o = cDevice::make(*this, std::dynamic_pointer_cast<cGroup>(link), type);
    } else if (kind == "cHeater") {
        o = std::make_shared<cHeater>();
    } else if (kind == "cTube") {
        o = std::make_shared<cTube>();
    } else if (kind == "cStructure" || kind == "cTripod") {
        o = std::make_shared<cStructure>();
    }
    if (!o)
        return nullptr;
    o->cName = name;
    if (kind != "cGroup")
        o->cKind = kind;
    // A type set during construction wins over the argument.
    if (o->cType.empty())
        o->cType = type;
    cBox[name] = o;
    return o;
}

void cDomain::cRemove(const std::string& key)
{
    auto it = cCore.find(key);
    if (it == cCore.end())
        return;
    if (it->second)
        it->second->cLife = false;
    cCore.erase(it);
}

void cDomain::cRemove2(const std::string& name)
{
    auto it = cBox.find(name);
    if (it == cBox.end())
        return;
    if (it->second)
        it->second->cLife = false;
    cBox.erase(it);
}

void cDomain::cExist()
{
    // Steps may create or remove objects; step a snapshot so the walk never breaks.
    std::vector<std::shared_ptr<cObject>> snapshot;
    // An object created during the walk first steps in the next tick; one removed during it is
    // still called, and cGroup::cExist then returns at once on cLife.
    snapshot.reserve(cBox.size());
    for (auto& [name, o] : cBox)
        if (o)
            snapshot.push_back(o);
    for (auto& o : snapshot)
        o->cExist();
    cLog.step(cSpeed);
}

double cDomain::cData(const cObject& object, const std::string& entry) const
{
    const auto t = vesselType(object.cType);
    if (!t)
        return 0;
    if (entry == "Vol")
        return t->Vol;
    if (entry == "MaxTemp")
        return t->MaxTemp;
    if (entry == "HeatCap")
        return glassHeat(t->key);
    return 0;
}

void cDomain::cNoteFml(const std::string& id, const std::string& viewId)
{
    // A second reaction noted before the slot is read replaces the first.
    cFmlBoxId = id;
    cFmlBoxIdD = viewId;
}

void cDomain::cFocus(bool)
{
    sCircle = 20;
}

std::shared_ptr<cMatter> cDomain::matter(const std::string& key) const
{
    auto it = cCore.find(key);
    return it == cCore.end() ? nullptr : it->second;
}

std::shared_ptr<cObject> cDomain::object(const std::string& name) const
{
    auto it = cBox.find(name);
    return it == cBox.end() ? nullptr : it->second;
}
