/*
 * Keeps the saved mixtures as one map value in a key store. Reading turns the raw records into
 * cMixture values and drops what does not parse, while adding and removing copy the whole raw map,
 * change one entry, set the map back and flush. No parsed copy is held between calls, so each call
 * works from what the store holds at that moment. Since changes are made on the raw map, records
 * that the reading skips are carried along unchanged.
 */
#include "core/cMixtureStore.h"

#include "platform/iStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

/// The number of an id "m<n>", 0 for any other text.
long idNumber(const std::string& id)
{
    if (id.size() < 2 || id[0] != 'm' || id.size() > 12)
        return 0;
    long n = 0;
    for (std::size_t i = 1; i < id.size(); ++i) {
        if (id[i] < '0' || id[i] > '9')
            return 0;
        // Builds the number digit by digit: "m12" gives 1, then 1 * 10 + 2 = 12, while "m1x" has
        // already returned 0.
        n = n * 10 + (id[i] - '0');
    }
    return n;
}

// Needs at least three entries; the state may be absent. `out` can be partly filled when this
// returns false, so the caller passes a fresh portion for each entry.
bool readPortion(const cValue& v, cMixture::Portion& out)
{
    const cValue::List* l = std::get_if<cValue::List>(&v.v);
    if (!l || l->size() < 3 || !(*l)[0].isText() || !(*l)[1].isNumber())
        return false;
    out.name = (*l)[0].toText();
    out.mass = (*l)[1].toNumber();
    out.temp = (*l)[2].toNumber(25);
    out.state = l->size() > 3 ? static_cast<int>((*l)[3].toNumber(0)) : 0;
    // An unknown state does not cost the portion: it falls back to 0 and the rest is kept.
    if (out.state < 0 || out.state > 4)
        out.state = 0;
    return !out.name.empty() && std::isfinite(out.mass) && out.mass > 0 && std::isfinite(out.temp)
        && out.temp > -273.15;
}

} // namespace

double cMixture::totalMass() const
{
    double m = 0;
    for (const Portion& p : mix)
        m += p.mass;
    return m;
}

cMixtureStore::cMixtureStore(iKeyStore& store)
    : mStore(store)
{
}

cMixtureStore::cMixtureStore(iStoreService& stores)
    : mStore(stores.open(kStore))
{
}

std::vector<cMixture> cMixtureStore::list() const
{
    std::vector<cMixture> out;
    const cValue* all = mStore.get(kKey);
    const cValue::Map* map = all ? std::get_if<cValue::Map>(&all->v) : nullptr;
    if (!map)
        return out;
    for (const auto& [key, record] : *map) {
        const cValue::Map* r = std::get_if<cValue::Map>(&record.v);
        if (!r)
            continue;
        auto field = [&](const char* name) -> const cValue* {
            const auto it = r->find(name);
            return it == r->end() ? nullptr : &it->second;
        };
        const cValue* nm = field("nm");
        const cValue* id = field("id");
        const cValue* mix = field("mix");
        // The inner id has to match the map key, because remove() erases by key and is given the
        // id listed here.
        if (!nm || !nm->isText() || nm->toText().empty() || !id || !id->isText()
            || id->toText() != key || !mix || !mix->isList())
            continue;
        cMixture m;
        m.id = key;
        m.nm = nm->toText();
        if (const cValue* nm2 = field("nm2"))
            m.nm2 = nm2->toText();
        if (const cValue* ctn = field("ctn"))
            m.ctn = ctn->toText();
        for (const cValue& p : std::get<cValue::List>(mix->v)) {
            cMixture::Portion portion;
            if (readPortion(p, portion))
                m.mix.push_back(std::move(portion));
        }
        // Unreadable portions are left out one by one; the mixture goes only when none remains.
        if (!m.mix.empty())
            out.push_back(std::move(m));
    }
    // Compares numbers, so "m2" comes before "m10", which text order would reverse. Ids without a
    // number count as 0 and come first, in map order.
    std::stable_sort(out.begin(), out.end(),
        [](const cMixture& a, const cMixture& b) { return idNumber(a.id) < idNumber(b.id); });
    return out;
}

std::string cMixtureStore::add(cMixture mixture)
{
    // Filtered before the emptiness check, so a mixture of nothing but massless portions is
    // refused too.
    std::erase_if(mixture.mix, [](const cMixture::Portion& p) {
        return p.name.empty() || !std::isfinite(p.mass) || p.mass <= 0;
    });
    if (mixture.mix.empty() || mixture.nm.empty())
        return {};
    const cValue* all = mStore.get(kKey);
    cValue::Map map;
    if (all && all->isMap())
        map = std::get<cValue::Map>(all->v);
    // One past the highest id ever in the store, damaged records included, so that an id once
    // given never names another mixture while its record is there.
    long next = 1;
    // Keys "m1", "m3" and "x" take `next` to 2, 4 and 4, so the new id is "m4".
    for (const auto& [key, record] : map)
        next = std::max(next, idNumber(key) + 1);
    mixture.id = "m" + std::to_string(next);
    cValue::List mix;
    // The order of the four values is the one readPortion() expects by position.
    for (const cMixture::Portion& p : mixture.mix)
        mix.emplace_back(cValue::List {
            cValue(p.name), cValue(p.mass), cValue(p.temp), cValue(static_cast<double>(p.state)) });
    map[mixture.id] = cValue(cValue::Map { { "nm", cValue(mixture.nm) },
        { "nm2", cValue(mixture.nm2) }, { "id", cValue(mixture.id) },
        { "mix", cValue(std::move(mix)) }, { "ctn", cValue(mixture.ctn) } });
    mStore.set(kKey, cValue(std::move(map)));
    mStore.flush();
    return mixture.id;
}

bool cMixtureStore::remove(const std::string& id)
{
    const cValue* all = mStore.get(kKey);
    if (!all || !all->isMap())
        return false;
    cValue::Map map = std::get<cValue::Map>(all->v);
    if (map.erase(id) == 0)
        return false;
    mStore.set(kKey, cValue(std::move(map)));
    mStore.flush();
    return true;
}
