#pragma once
// What the lab-wide fuzzer does with one input, shared by the libFuzzer program and the replay of
// its corpus in the test suite: a save code built into a lab with the shipped tables, as the
// bench builds it (settings first, then every vessel with its contents and its lid), and run for
// a few hundred ticks, checked after every tick. It needs the model only (no Qt).

#include "support/Lab.h"

#include "chemdb/cVesselType.h"
#include "core/cBuild.h"
#include "core/cDevice.h"
#include "core/cLabCode.h"
#include "core/cLimits.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// The bytes of a shipped table ("cdb.csv", ...), read once per process.
inline const std::string& shippedTable(const char* name)
{
    static std::map<std::string, std::string> cache;
    auto [it, fresh] = cache.try_emplace(name);
    if (fresh) {
        std::ifstream in(std::string(KOLBRIN_SOURCE_DIR) + "/CSV/" + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        it->second = s.str();
    }
    return it->second;
}

/// All mass in a vessel in g, what waits in its queue included.
inline double heldMass(const cGroup& g)
{
    double m = 0;
    for (const auto& p : g.cStack)
        if (p->cLife)
            m += p->cMass;
    for (const auto& [pos, p] : g.cAddSubList)
        if (p->cLife)
            m += p->cMass;
    return m;
}

/// The first thing wrong with a vessel after a tick, "" when it is sound.
inline std::string fault(const cDevice& d, double closedMass)
{
    const cGroup& g = *d.cMt;
    if (g.cStack.size() > cLimits::kPortionsPerVessel)
        return d.cName + " holds " + std::to_string(g.cStack.size()) + " portions";
    for (const auto& p : g.cStack) {
        if (!std::isfinite(p->cMass) || !std::isfinite(p->cTemp) || !std::isfinite(p->cVol)
            || !std::isfinite(p->cDensity))
            return d.cName + ": " + p->cKey + " has a number that is not finite";
        if (p->cMass < 0)
            return d.cName + ": " + p->cKey + " has a negative mass";
    }
    if (!std::isfinite(g.cTotalVol) || !std::isfinite(d.cGetTemp()) || !std::isfinite(d.cGetpH()))
        return d.cName + ": a total, the temperature or the pH is not finite";
    if (closedMass > 0) {
        // Nothing is made from nothing; what may go is the crumbs below the lab's smallest mass,
        // which die (a milligram in all, or 0.1 % of a larger vessel).
        const double now = heldMass(g);
        const double tolerance = 0.001 * closedMass;
        if (now > closedMass + tolerance || now < closedMass - tolerance - 0.001)
            return d.cName + ": a closed vessel of " + std::to_string(closedMass) + " g holds "
                + std::to_string(now) + " g";
    }
    return {};
}

/// The lab with the shipped tables, loaded once per process and emptied for every input. The
/// model draws no random numbers, so an emptied lab runs an input as a fresh one would.
inline Lab& shippedLab()
{
    static Lab* lab = new Lab(1, shippedTable("cdb.csv"), shippedTable("rdb.csv"),
        shippedTable("odb.csv"), shippedTable("ordb.csv"));
    cDomain& dm = lab->domain;
    for (auto& [name, o] : dm.cBox)
        o->cLife = false;
    dm.cBox.clear();
    for (auto& [key, p] : dm.cCore)
        p->cLife = false;
    dm.cCore.clear();
    dm.cCoreN = 0;
    dm.sTemp = 25;
    dm.setAtmosphere(1);
    dm.cSpeed = 1;
    dm.cFmlBoxId.clear();
    dm.cFmlBoxIdD.clear();
    return *lab;
}

/// Builds the code's lab and runs it; returns the first fault found, "" for none.
inline std::string lab(std::string_view input)
{
    const cLabCode code = cLabCode::parse(input);
    Lab& lab = shippedLab();
    cDomain& dm = lab.domain;
    if (code.hasSTemp)
        dm.sTemp = code.sTemp;
    if (code.hasSAtmN)
        dm.setAtmosphere(code.sAtmN);
    if (code.hasCSpeed)
        dm.cSpeed = code.cSpeed;

    std::vector<std::shared_ptr<cDevice>> vessels;
    std::size_t portions = 0;
    for (const cLabCode::Record& r : code.records) {
        const cVesselType* t = r.isVessel() ? apparatusType(r.kind, r.type) : nullptr;
        if (!t)
            continue;
        const cBuild b = cBuild::make(dm, *t, "D" + r.name, "G" + r.name, r.contents);
        if (auto d = std::dynamic_pointer_cast<cDevice>(b.model)) {
            d->cLid = r.flag;
            vessels.push_back(std::move(d));
            portions += r.contents.size();
        }
    }
    if (vessels.size() > cLimits::kVesselsPerLab || portions > cLimits::kPortionsPerLab)
        return "the code built " + std::to_string(vessels.size()) + " vessels and "
            + std::to_string(portions) + " portions";

    // A closed vessel's mass is what it holds once its air is in.
    lab.simulate(1);
    std::vector<double> closed;
    for (const auto& d : vessels)
        closed.push_back(d->cLid ? heldMass(*d->cMt) : 0);
    // A few hundred ticks, fewer for a crowded lab, so that one input stays a fraction of a
    // second's work under the sanitizers.
    const int ticks = static_cast<int>(std::clamp<std::size_t>(60000 / (portions + 1), 30, 300));
    for (int t = 0; t < ticks; ++t) {
        lab.simulate(1);
        for (std::size_t i = 0; i < vessels.size(); ++i)
            if (std::string f = fault(*vessels[i], closed[i]); !f.empty())
                return "tick " + std::to_string(t + 1) + ": " + f;
    }
    return {};
}

} // namespace fuzz
