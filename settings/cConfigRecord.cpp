/*
 * Translates between a key-value store and typed settings. read() puts each value through a type
 * test, and numbers through a range test too, and leaves the field empty when one fails. Related
 * keys form groups with a marker: "sExp" and "iShowLabel" open theirs by being present, "sHasAtm"
 * by being true. Each write function sets one group and flushes once at its end.
 */
#include "settings/cConfigRecord.h"

#include "platform/iStore.h"

#include <algorithm>
#include <cmath>

namespace {

// The room's range of the settings screen (core's cLimits holds the same numbers).
constexpr double kRoomMin = -90;
constexpr double kRoomMax = 200;

// Only a stored boolean counts; a number or a text is not converted but reads as absent.
std::optional<bool> flag(const iKeyStore& s, const char* key)
{
    const cValue* v = s.get(key);
    if (!v || !v->isBool())
        return std::nullopt;
    return v->toBool();
}

/// A whole number within lo ... hi.
std::optional<int> whole(const iKeyStore& s, const char* key, int lo, int hi)
{
    const cValue* v = s.get(key);
    if (!v || !v->isNumber())
        return std::nullopt;
    const double d = v->toNumber();
    // The range is tested before the cast, since casting a double that int cannot hold is
    // undefined. With 1 ... 8, both 3.5 and 9 read as absent.
    if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi)
        return std::nullopt;
    return static_cast<int>(d);
}

} // namespace

bool cConfigRecord::isSpeed(double s)
{
    // Exact comparison works because all five speeds have exact binary forms; NaN equals none of
    // them.
    return std::find(std::begin(kSpeeds), std::end(kSpeeds), s) != std::end(kSpeeds);
}

cConfigRead cConfigRecord::read(const iKeyStore& s)
{
    cConfigRead r;
    r.sExp = flag(s, "sExp");
    // Presence is enough here: a damaged "sExp" reads as absent itself but still lets the other
    // switches be read.
    if (s.get("sExp")) {
        r.sFml = flag(s, "sFml");
        r.sAch = flag(s, "sAch");
        r.sSound = flag(s, "sSound");
    }

    r.hasAtm = flag(s, "sHasAtm").value_or(false);
    if (r.hasAtm) {
        const cValue* gases = s.get("sAtm");
        const cValue* shares = s.get("sAtmPct");
        if (gases && shares && gases->isList() && shares->isList()) {
            const auto& g = gases->list();
            const auto& p = shares->list();
            for (std::size_t i = 0; i < std::min(g.size(), p.size()); ++i) {
                const std::string gas = g[i].toText();
                // A share that is no number becomes -1 and fails the test below, which drops the
                // whole pair, so later gases keep their own shares.
                const double share = p[i].isNumber() ? p[i].toNumber() : -1;
                if (!gas.empty() && std::isfinite(share) && share >= 0)
                    r.atm.emplace_back(gas, share);
            }
        }
        r.sAtmN = whole(s, "sAtmN", 1, 8);
        if (const cValue* t = s.get("sTemp"); t && t->isNumber()) {
            // Rounded before the range test: 200.4 becomes 200 and is kept, 200.5 becomes 201 and
            // is refused.
            const double d = std::round(t->toNumber());
            if (std::isfinite(d) && d >= kRoomMin && d <= kRoomMax)
                r.sTemp = d;
        }
        if (const cValue* v = s.get("cSpeed"); v && v->isNumber() && isSpeed(v->toNumber()))
            r.cSpeed = v->toNumber();
    }

    if (s.get("iShowLabel")) {
        r.iShowLabel = flag(s, "iShowLabel");
        r.LabelType = whole(s, "LabelType", 0, 5);
    }
    r.iDesk = whole(s, "iDesk", 1, 1000);
    return r;
}

void cConfigRecord::writeConfig(
    iKeyStore& s, bool sExp, bool sFml, bool sAch, bool sKid, bool sSound)
{
    s.set("sExp", cValue(sExp));
    s.set("sFml", cValue(sFml));
    s.set("sAch", cValue(sAch));
    s.set("sKid", cValue(sKid));
    s.set("sSound", cValue(sSound));
    s.flush();
}

void cConfigRecord::writeAtm(iKeyStore& s, const std::vector<std::string>& atm,
    const std::vector<double>& pct, int atmN, double temp, double speed)
{
    cValue::List gases(atm.begin(), atm.end());
    cValue::List shares;
    for (double p : pct)
        shares.emplace_back(p);
    s.set("sAtmPct", cValue(std::move(shares)));
    s.set("sAtmN", cValue(atmN));
    s.set("cSpeed", cValue(speed));
    s.set("sAtm", cValue(std::move(gases)));
    s.set("sTemp", cValue(std::round(temp)));
    // Set after the values it stands for; without it read() takes none of them.
    s.set("sHasAtm", cValue(true));
    s.flush();
}

void cConfigRecord::writeLabel(iKeyStore& s, bool show, int type)
{
    s.set("iShowLabel", cValue(show));
    s.set("LabelType", cValue(type));
    s.flush();
}
