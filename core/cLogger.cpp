/*
 * Samples running vessels into series that outlive the logging. Starting a vessel adds an entry
 * that holds it weakly and points to its series; each step then drops entries whose vessel is
 * gone, advances the lab time and samples those that are due. A sample is first read as a list of
 * masses, then spread over the series' columns, which are thinned when full. Series stay until
 * everything is cleared, so a stopped one can be resumed.
 */
#include "core/cLogger.h"

#include "core/cDevice.h"
#include "core/cGroup.h"
#include "core/cMatter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// Keeps the elements at even indexes and the last one.
template<class T> void halve(std::vector<T>& v)
{
    // Six elements keep indexes 0, 2, 4 and 5, five keep 0, 2 and 4. The result depends on the
    // length alone, so vectors of equal length stay aligned.
    const std::size_t n = v.size();
    if (n < 3)
        return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < n; i += 2)
        v[out++] = std::move(v[i]);
    if ((n - 1) % 2 != 0)
        v[out++] = std::move(v[n - 1]);
    v.resize(out);
}

float finiteOr(double v, float fallback)
{
    return std::isfinite(v) ? static_cast<float>(v) : fallback;
}

} // namespace

// --- series -------------------------------------------------------------------------------------

void cLogger::cSeries::append(const cSample& s, std::size_t maxSamples)
{
    // Thinning comes before the new row is counted and added, so n below is the index of that row
    // in every vector.
    if (maxSamples >= 2 && size() >= maxSamples)
        thin();
    const std::size_t n = size();
    time.push_back(s.time);
    temp.push_back(finiteOr(s.temp, kNaN));
    pH.push_back(finiteOr(s.pH, kNaN));
    gas.push_back(finiteOr(s.gas, 0));
    // Each known column gets a 0 first, so a chemical absent from this sample still has a value in
    // the row.
    for (cColumn& c : columns)
        c.mass.push_back(0);
    for (const cSample::cMass& m : s.masses) {
        auto it = std::find_if(columns.begin(), columns.end(),
            [&](const cColumn& c) { return c.state == m.state && c.name == m.name; });
        if (it == columns.end()) {
            // A chemical met for the first time gets zeros for all earlier rows plus this one,
            // which makes its column as long as the others.
            columns.push_back(cColumn { m.name, m.state, std::vector<float>(n + 1, 0.f) });
            it = columns.end() - 1;
        }
        it->mass.back() += finiteOr(m.mass, 0);
    }
}

void cLogger::cSeries::thin()
{
    halve(time);
    halve(temp);
    halve(pH);
    halve(gas);
    for (cColumn& c : columns)
        halve(c.mass);
}

cLogger::cSample cLogger::cSeries::at(std::size_t i) const
{
    cSample s;
    if (i >= size())
        return s;
    s.time = time[i];
    s.temp = temp[i];
    s.pH = pH[i];
    s.gas = gas[i];
    // Columns at 0 are left out, so padding does not come back as a portion.
    for (const cColumn& c : columns)
        if (c.mass[i] > 0)
            s.masses.push_back({ c.name, c.state, c.mass[i] });
    return s;
}

// --- logger -------------------------------------------------------------------------------------

bool cLogger::start(const std::shared_ptr<cDevice>& vessel)
{
    if (!vessel || !vessel->cLife || !vessel->cMt)
        return false;
    if (logging(vessel->cName))
        return true;
    // A stopped series is continued under the same name; one that ended because its vessel left is
    // kept, and a new one begins. The pointer stays valid while mSeries grows, since each series
    // is its own allocation.
    cSeries* s = latest(vessel->cName);
    if (!s || s->ended) {
        mSeries.push_back(std::make_unique<cSeries>());
        s = mSeries.back().get();
        s->vessel = vessel->cName;
    }
    s->logging = true;
    mLogged.push_back(cEntry { vessel, s });
    // Contents still waiting to join (a lab restored a moment ago) are read once they are in.
    if (vessel->cMt->cAddSubList.empty())
        sample(mLogged.back());
    else
        mLogged.back().waiting = true;
    return true;
}

void cLogger::stop(const std::string& vessel)
{
    for (auto it = mLogged.begin(); it != mLogged.end(); ++it)
        if (it->series->vessel == vessel) {
            // The series is not marked as ended, which is what lets start() pick it up again.
            it->series->logging = false;
            mLogged.erase(it);
            return;
        }
}

bool cLogger::logging(const std::string& vessel) const
{
    return std::any_of(mLogged.begin(), mLogged.end(),
        [&](const cEntry& e) { return e.series->vessel == vessel; });
}

void cLogger::step(double speed)
{
    // A vessel that left the lab ends its series, even in a paused lab.
    std::erase_if(mLogged, [&](const cEntry& e) {
        const auto v = e.vessel.lock();
        if (v && v->cLife && v->cMt)
            return false;
        e.series->logging = false;
        e.series->ended = true;
        e.series->endTime = labTime();
        return true;
    });
    if (!(speed > 0) || !std::isfinite(speed))
        return;
    mTicks += speed;
    // Each vessel counts the lab time since its last sample, so its samples lie `every` ticks
    // apart from its start, at any speed (at speed 4 two thirds of the ticks take one).
    for (cEntry& e : mLogged) {
        if (e.waiting) {
            e.waiting = false;
            e.due = 0;
            sample(e);
            continue;
        }
        e.due += speed;
        // The tolerance accepts a sum that rounding left just short of the interval; the max below
        // then stops the remainder from going negative.
        if (e.due + 1e-9 < every)
            continue;
        // The remainder is carried over, so the spacing does not drift: with an interval of 6 and
        // a speed of 4, due runs 4, 8 (sample, 2 left), 6 (sample, 0 left). A step spanning
        // several intervals still takes one sample.
        e.due = every > 0 ? std::fmod(std::max(0.0, e.due - every), static_cast<double>(every)) : 0;
        sample(e);
    }
}

void cLogger::sample(cEntry& e)
{
    const auto v = e.vessel.lock();
    if (!v)
        return;
    const cSample s = read(*v);
    const std::string name = v->cMt->viewName();
    // An empty name leaves the last known display name in place.
    if (!name.empty())
        e.series->display = name;
    e.series->append(s, maxSamples);
}

cLogger::cSample cLogger::read(const cDevice& vessel) const
{
    cSample s;
    s.time = labTime();
    s.temp = vessel.cGetTemp();
    const cGroup& g = *vessel.cMt;
    if (g.cGetWater())
        s.pH = vessel.cGetpH();
    for (const auto& p : g.cStack) {
        if (!p || !p->cLife)
            continue;
        if (p->cState == 3)
            s.gas += p->cVol;
        // Layers of the same chemical and state are summed into one mass, while ice and water stay
        // apart.
        auto it = std::find_if(s.masses.begin(), s.masses.end(),
            [&](const cSample::cMass& m) { return m.state == p->cState && m.name == p->cName; });
        if (it == s.masses.end())
            s.masses.push_back({ p->cName, p->cState, p->cMass });
        else
            it->mass += p->cMass;
    }
    return s;
}

cLogger::cSeries* cLogger::latest(const std::string& vessel) const
{
    // Searched from the newest back, because a name can own several series once an earlier one has
    // ended.
    for (auto it = mSeries.rbegin(); it != mSeries.rend(); ++it)
        if ((*it)->vessel == vessel)
            return it->get();
    return nullptr;
}

const cLogger::cSeries* cLogger::find(const std::string& vessel) const
{
    return latest(vessel);
}

std::vector<std::string> cLogger::loggedNames() const
{
    std::vector<std::string> out;
    for (const cEntry& e : mLogged)
        out.push_back(e.series->vessel);
    return out;
}

void cLogger::clear()
{
    // Entries go first, as they hold plain pointers into the series; pointers handed out by find()
    // are invalid after this.
    mLogged.clear();
    mSeries.clear();
}
