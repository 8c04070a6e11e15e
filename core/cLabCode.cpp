#include "core/cLabCode.h"

#include "chemdb/cVesselType.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

/// Up to `max` pieces of `text` between `sep`; `more` tells whether pieces were left over. Never
/// builds more than `max` views, so a text of a million separators costs one pass and no memory.
std::vector<std::string_view> split(std::string_view text, char sep, std::size_t max, bool& more)
{
    std::vector<std::string_view> out;
    more = false;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        if (out.size() == max) {
            more = true;
            return out;
        }
        if (at == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

/// Calls `fn` for every piece of `text` between `sep`, in order, without collecting them.
template<class Fn> void forEachPiece(std::string_view text, char sep, Fn&& fn)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        fn(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return;
        start = at + 1;
    }
}

/// A name, id or key of a record: present, short and free of control characters and blanks.
bool goodName(std::string_view s)
{
    if (s.empty() || s.size() > cLabCode::kMaxName)
        return false;
    for (unsigned char c : s)
        if (c <= ' ' || c == 0x7F)
            return false;
    return true;
}

/// A display name is not read back, but a record whose last field is unreadable is damaged.
bool goodDisplayName(std::string_view s)
{
    if (s.size() > 4 * cLabCode::kMaxName)
        return false;
    for (unsigned char c : s)
        if (c < ' ' || c == 0x7F)
            return false;
    return true;
}

/// A whole number in [lo, hi].
bool readWhole(std::string_view text, double lo, double hi, int& out)
{
    double v = 0;
    if (!cLabCode::readNumber(text, v) || v < lo || v > hi || std::floor(v) != v)
        return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

// --- numbers ------------------------------------------------------------------------------------

std::string cLabCode::number(double v)
{
    if (!std::isfinite(v))
        return "0";
    std::array<char, 32> buf {};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return std::string(buf.data(), r.ptr);
}

bool cLabCode::readNumber(std::string_view text, double& out)
{
    if (text.empty() || text.size() > 64)
        return false;
    // from_chars reads "inf" and "nan", which no code ever writes.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
            return false;
    if (text.front() == '+')
        text.remove_prefix(1);
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

double cLabCode::iRound(double v)
{
    if (!std::isfinite(v))
        return v;
    const double r = std::floor(v * 100 + 0.5) / 100;
    return r == 0 ? v : r;
}

// --- kinds --------------------------------------------------------------------------------------

std::string_view cLabCode::modelKindOf(std::string_view kind)
{
    const cVesselType* t = apparatusKind(kind);
    return t && t->genre != cGenre::None ? t->model : std::string_view();
}

bool cLabCode::typeFits(std::string_view kind, std::string_view type)
{
    const cVesselType* k = apparatusKind(kind);
    if (!k || k->genre == cGenre::None)
        return false;
    // A tube's type is only a name: the reader takes any sound one.
    if (k->genre == cGenre::Tube)
        return goodName(type);
    return apparatusType(kind, type) != nullptr;
}

// --- writing ------------------------------------------------------------------------------------

void cLabCode::applySettings(cDomain& domain) const
{
    if (hasSTemp)
        domain.sTemp = sTemp;
    if (hasSAtmN)
        domain.setAtmosphere(sAtmN);
    if (hasCSpeed)
        domain.cSpeed = cSpeed;
    if (hasSExp)
        domain.sExp = sExp;
}

int cLabCode::stateAt(double temp, double mp, double bp)
{
    return temp >= bp ? 3 : temp >= mp ? 2 : 1;
}

std::vector<cLabCode::Portion> cLabCode::contentsOf(const cGroup& group, bool allStates)
{
    std::vector<Portion> out;
    auto entry = [&out, allStates](const cMatter& p, int depth) {
        if (!(p.cMass >= kLeastMass) || !std::isfinite(p.cMass) || !std::isfinite(p.cTemp))
            return;
        // The reader decides the state from the temperature as written; where that is another
        // (boiling water at 100 °C comes back as steam), the state goes with it.
        const int decided = stateAt(iRound(p.cTemp), p.cMp, p.cBp);
        const int state = allStates || p.cState == 4 || decided != p.cState ? p.cState : 0;
        Portion e { p.cName, p.cMass, p.cTemp, std::max(0, depth), state };
        if (out.size() < kMaxPortions) {
            out.push_back(std::move(e));
            return;
        }
        // A full vessel adds what waits to its own chemical, in the same state if it can, as
        // its next step would; a chemical it does not hold yet finds no room there either.
        Portion* into = nullptr;
        for (Portion& q : out)
            if (q.name == e.name && (!into || q.state == e.state)) {
                into = &q;
                if (q.state == e.state)
                    break;
            }
        if (!into)
            return;
        into->temp = (into->temp * into->mass + e.temp * e.mass) / (into->mass + e.mass);
        into->mass += e.mass;
    };
    for (const auto& p : group.cStack)
        if (p && p->cLife)
            entry(*p, p->cDepth);
    for (const auto& [pos, p] : group.cAddSubList)
        if (p && p->cLife)
            entry(*p, pos);
    return out;
}

std::string cLabCode::text() const
{
    std::string out;
    for (const Record& r : records) {
        std::string tail;
        if (r.isVessel()) {
            tail = r.flag ? "true_" : "false_";
            for (const Portion& p : r.contents) {
                // A portion without mass has nothing to bring back.
                if (!(p.mass > 0) || !std::isfinite(p.mass) || !std::isfinite(p.temp))
                    continue;
                tail += p.name + '~' + number(iRound(p.mass)) + '~' + number(iRound(p.temp)) + '~'
                    + std::to_string(std::max(0, p.depth));
                if (p.state >= 1 && p.state <= 4)
                    tail += '~' + std::to_string(p.state);
                tail += '^';
            }
            tail += '_';
        } else if (r.isTube()) {
            tail = r.end1 + '_' + r.end2 + "__";
        } else if (r.isBurner()) {
            tail = r.flag ? "true__" : "false__";
        } else {
            tail = (r.isStand() && r.hasHeight && std::isfinite(r.height) ? number(r.height) : "")
                + '_';
        }
        out += r.name + '_' + number(r.x) + '_' + number(r.y) + '_' + r.kind + '_' + r.type + '_'
            + r.model + '_' + tail + r.uid + '*';
    }
    out += '$';
    for (std::size_t i = 0; i < fml.size(); ++i)
        out += (i ? "," : "") + fml[i];
    out += '$' + std::to_string(fmlN);
    out += '$' + number(sTemp);
    out += '$' + std::to_string(sAtmN);
    out += '$' + number(cSpeed);
    out += sExp ? "$1" : "$0";
    // The logged vessels follow as an eighth section, which readers of seven pass over.
    if (!logged.empty()) {
        out += '$';
        for (std::size_t i = 0; i < logged.size(); ++i)
            out += (i ? "," : "") + logged[i];
    }
    return out;
}

// --- reading ------------------------------------------------------------------------------------

cLabCode cLabCode::parse(std::string_view code)
{
    cLabCode out;
    bool more = false;
    const auto sec = split(code, '$', 8, more);
    out.sections = static_cast<int>(sec.size()) + (more ? 1 : 0);

    forEachPiece(sec[0], '*', [&](std::string_view rec) {
        if (rec.empty())
            return;
        if (out.records.size() >= kMaxRecords) {
            ++out.skipped;
            return;
        }
        out.readRecord(rec);
    });
    out.readSettings(sec);
    return out;
}

void cLabCode::readRecord(std::string_view text)
{
    bool more = false;
    const auto f = split(text, '_', 10, more);
    auto reject = [this] { ++skipped; };
    if (more || f.size() < 8)
        return reject();

    Record r;
    r.name = std::string(f[0]);
    const bool placed = readNumber(f[1], r.x) && readNumber(f[2], r.y);
    r.kind = std::string(f[3]);
    r.type = std::string(f[4]);
    r.model = std::string(f[5]);
    if (!goodName(f[0]) || !placed || std::abs(r.x) > kMaxPos || std::abs(r.y) > kMaxPos)
        return reject();
    if (modelKindOf(r.kind).empty() || modelKindOf(r.kind) != r.model || !typeFits(r.kind, r.type))
        return reject();
    // One name stands for one apparatus: a second record of that name is damaged.
    for (const Record& o : records)
        if (o.name == r.name)
            return reject();

    // Field count by genre; the last field is the display name.
    const std::size_t want = r.isVessel() || r.isBurner() ? 9 : r.isTube() ? 10 : 8;
    if (f.size() != want || !goodDisplayName(f.back()))
        return reject();
    r.uid = std::string(f.back());

    if (r.isVessel()) {
        // What one code builds stays what the lab can run: so many vessels, so many portions.
        if (vessels >= kMaxVessels)
            return reject();
        ++vessels;
        r.flag = f[6] == "true";
        std::size_t n = 0;
        forEachPiece(f[7], '^', [&](std::string_view e) {
            if (e.empty())
                return;
            bool extra = false;
            const auto p = split(e, '~', 5, extra);
            double mass = 0, temp = 0, depth = 0;
            const bool fields = (p.size() == 4 || p.size() == 5) && readNumber(p[1], mass)
                && readNumber(p[2], temp) && readNumber(p[3], depth);
            if (extra || !fields || n >= kMaxPortions || portions >= kMaxLabPortions
                || !goodName(p[0]) || !(mass > 0) || mass > kMaxMass || depth < 0
                || depth > kMaxDepth) {
                ++skipped;
                return;
            }
            // A speck below the least mass is no damage, but nothing to build either: only its
            // temperature (a million degrees, say) could do harm.
            if (mass < kLeastMass)
                return;
            ++n;
            ++portions;
            // Any other fifth field is not told apart from the state the temperature gives.
            const int state = p.size() == 5 && p[4].size() == 1 && p[4][0] >= '1' && p[4][0] <= '4'
                ? p[4][0] - '0'
                : 0;
            r.contents.push_back({ std::string(p[0]), mass, std::clamp(temp, -273.0, 1e6),
                static_cast<int>(std::floor(depth)), state });
        });
    } else if (r.isTube()) {
        // A tube joins two vessels of the same code; anything else cannot be built.
        if (!goodName(f[6]) || !goodName(f[7]) || f[6] == f[7] || !f[8].empty())
            return reject();
        r.end1 = std::string(f[6]);
        r.end2 = std::string(f[7]);
    } else if (r.isBurner()) {
        if (!f[7].empty())
            return reject();
        r.flag = f[6] == "true";
    } else if (r.isStand() && !f[6].empty()) {
        // A height that cannot be read leaves the ring where a new stand has it.
        double h = 0;
        if (readNumber(f[6], h) && std::abs(h) <= kMaxPos) {
            r.hasHeight = true;
            r.height = h;
        } else {
            ++skipped;
        }
    } else if (!f[6].empty()) {
        return reject();
    }
    records.push_back(std::move(r));
}

void cLabCode::readSettings(const std::vector<std::string_view>& sec)
{
    const auto has = [&](std::size_t i) { return i < sec.size(); };
    if (has(1)) {
        hasNotebook = true;
        std::size_t n = 0;
        forEachPiece(sec[1], ',', [&](std::string_view id) {
            if (id.empty())
                return;
            if (n >= kMaxFormulas || !goodName(id)) {
                ++skipped;
                return;
            }
            ++n;
            fml.emplace_back(id);
        });
        if (!has(2) || !readWhole(sec[2], 0, 1e9, fmlN)) {
            skipped += has(2) ? 1 : 0;
            fmlN = static_cast<int>(fml.size());
        }
    }
    if (has(3)) {
        // A room is held to the settings screen's range: colder, every vessel's air froze.
        hasSTemp = readNumber(sec[3], sTemp);
        sTemp = std::clamp(sTemp, cLimits::kRoomMin, cLimits::kRoomMax);
        skipped += hasSTemp ? 0 : 1;
    }
    if (has(4)) {
        hasSAtmN = readWhole(sec[4], 1, 7, sAtmN);
        skipped += hasSAtmN ? 0 : 1;
    }
    if (has(5)) {
        double v = 0;
        hasCSpeed = readNumber(sec[5], v) && (v == 0 || v == 0.5 || v == 1 || v == 2 || v == 4);
        cSpeed = v;
        skipped += hasCSpeed ? 0 : 1;
    }
    if (has(6)) {
        hasSExp = sec[6] == "1" || sec[6] == "0";
        sExp = sec[6] == "1";
        skipped += hasSExp ? 0 : 1;
    }
    if (has(7))
        forEachPiece(sec[7], ',', [&](std::string_view name) {
            if (name.empty())
                return;
            if (logged.size() >= kMaxRecords || !goodName(name)
                || std::find(logged.begin(), logged.end(), name) != logged.end()) {
                ++skipped;
                return;
            }
            logged.emplace_back(name);
        });
}
