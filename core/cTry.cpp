#include "core/cTry.h"

#include "chemdb/cDb.h"
#include "chemdb/cRctKey.h"
#include "core/cGroup.h"
#include "core/cMatter.h"

#include <cmath>
#include <string_view>

namespace {

/// Whether `a` comes before `b` in the key.
bool firstOf(const cMatter& a, const cMatter& b)
{
    return cRctKey::before(a.cName, a.cState, b.cName, b.cState);
}

bool stateMeets(int required, int actual, const cRct& r)
{
    // A solid held in the flame melts as it burns and goes on burning as a melt: a magnesium
    // ribbon does not go out when its first drop runs.
    if (required == 1 && actual == 2 && r.cond == cRct::Cond::Ignite)
        return true;
    return actual == required || (required == 2 && actual == 4);
}

bool inRange(const cRct& r, double t)
{
    return r.tLow < t && t < r.tHigh;
}

bool conditionHolds(const cRct& r, bool fire, bool shock, const cMatter& p, const cMatter* q)
{
    switch (r.cond) {
    case cRct::Cond::Ignite:
        return fire;
    case cRct::Cond::Shock:
        return shock;
    case cRct::Cond::Range:
        break;
    }
    if (!q)
        return inRange(r, p.cTemp);
    const bool pg = p.cState == 3;
    const bool qg = q->cState == 3;
    const bool pWet = p.cState == 2 || p.cState == 4;
    const bool qWet = q->cState == 2 || q->cState == 4;
    // A gas takes part at whatever temperature its non-gas partner is in range; a solid lying in
    // a liquid or a solution reacts where it touches it, at the liquid's temperature (copper on
    // the bottom of a tube of boiling sulfuric acid is hotter than the acid, not out of reach).
    const bool pOk = (pg && !qg) || (p.cState == 1 && qWet) || inRange(r, p.cTemp);
    const bool qOk = (qg && !pg) || (q->cState == 1 && pWet) || inRange(r, q->cTemp);
    return pOk && qOk;
}

/// What the reaction table holds for a chemical, digested once per group and table size.
const cGroup::cTryPartners& partners(
    const cDb& db, const cGroup& g, const cChem* chem, const std::string& id)
{
    if (g.cTryCacheTable != db.RDb.size()) {
        g.cTryCache.clear();
        g.cTryCacheTable = db.RDb.size();
    }
    auto [it, fresh] = g.cTryCache.try_emplace(chem);
    cGroup::cTryPartners& p = it->second;
    if (!fresh)
        return p;
    for (const auto& [key, r] : db.RDb) {
        if (key == id) {
            p.alone = true;
            continue;
        }
        const std::size_t cut = key.find('_');
        if (cut == std::string::npos)
            continue;
        const std::string_view k(key);
        std::string_view other;
        if (k.substr(0, cut) == id)
            other = k.substr(cut + 1);
        else if (k.substr(cut + 1) == id)
            other = k.substr(0, cut);
        else
            continue;
        if (const cChem* c = db.chem(std::string(other)))
            p.with.push_back(c);
    }
    return p;
}

/// Whether the table can hold a record for this portion alone or for this pair at all. Portions
/// of chemicals the tables lack are always looked up.
bool mayReact(const cDb& db, const cGroup& g, const cMatter& a, const cMatter* b)
{
    if (!a.chem() || (b && !b->chem()))
        return true;
    const cGroup::cTryPartners& p = partners(db, g, a.chem(), a.cName);
    if (!b)
        return p.alone;
    for (const cChem* c : p.with)
        if (c == b->chem())
            return true;
    return false;
}

/// A record that cannot move matter sensibly (no usable coefficient) never matches.
bool usableCoef(double c)
{
    return std::isfinite(c) && c > 0;
}

} // namespace

std::string cTryKey(const cMatter& a, const cMatter& b)
{
    const cMatter& f = firstOf(a, b) ? a : b;
    const cMatter& s = &f == &a ? b : a;
    std::string key;
    key.reserve(f.cName.size() + s.cName.size() + 1);
    key += f.cName;
    key += '_';
    key += s.cName;
    return key;
}

std::optional<cReaction> cTry(
    const cDb& db, cMatter& a, cMatter* b, int, const cGroup& group, bool fire, bool shock)
{
    if (!mayReact(db, group, a, b))
        return std::nullopt;
    if (!b) {
        const cRct* r = db.reaction(a.cName);
        if (!r || r->cS.empty())
            return std::nullopt;
        if (!r->cata.empty() && !group.cHasSub(r->cata))
            return std::nullopt;
        if (!stateMeets(r->cS[0], a.cState, *r) || !conditionHolds(*r, fire, shock, a, nullptr))
            return std::nullopt;
        if (!usableCoef(r->coefOf(a.cName)))
            return std::nullopt;
        return cReaction(a, a, *r, a.cName);
    }
    const bool aFirst = firstOf(a, *b);
    cMatter& f = aFirst ? a : *b;
    cMatter& s = aFirst ? *b : a;
    thread_local std::string key;
    key.clear();
    key += f.cName;
    key += '_';
    key += s.cName;
    const cRct* main = db.reaction(key);
    if (!main)
        return std::nullopt;
    auto meets = [&](const cRct& r) {
        if (r.cS.size() < 2)
            return false;
        if (!stateMeets(r.cS[0], f.cState, r) || !stateMeets(r.cS[1], s.cState, r))
            return false;
        if (!r.cata.empty() && !group.cHasSub(r.cata))
            return false;
        if (!conditionHolds(r, fire, shock, f, &s))
            return false;
        return usableCoef(r.coefOf(a.cName)) && usableCoef(r.coefOf(b->cName));
    };
    if (meets(*main))
        return cReaction(a, *b, *main, key);
    for (const cRct& r : main->variants)
        if (meets(r))
            return cReaction(a, *b, r, key);
    return std::nullopt;
}
