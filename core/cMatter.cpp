#include "core/cMatter.h"

#include "chemdb/cDb.h"
#include "core/cDomain.h"
#include "core/cGroup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

constexpr double kAbsZero = -273; // °C, floor of every temperature
constexpr double kHottest = 1e6; // °C, ceiling of every temperature
constexpr double kFallbackHeat = 1000; // J/(kg °C) for a chemical without a specific heat
constexpr double kGasGone = 1e-12; // g at or below which a gas portion dies
constexpr double kNoPoint = 9000; // °C: melting or boiling points at or above mean "none"
// g: the least mass a temperature change is worked out on. A wisp of gas or the last crumb of a
// reactant would otherwise be thrown to millions of degrees by the joules of one tick.
constexpr double kLeastHeatedMass = 0.001;

double finiteOr(double v, double fallback)
{
    return std::isfinite(v) ? v : fallback;
}

double opt(const std::optional<double>& v, double fallback)
{
    return v && std::isfinite(*v) ? *v : fallback;
}

std::uint32_t colour(const std::optional<double>& v)
{
    if (!v || !std::isfinite(*v) || *v < 0)
        return 0;
    return static_cast<std::uint32_t>(std::min(*v, 16777215.0));
}

} // namespace

cMatter::cMatter(cDomain& domain, const std::string& name, double mass, double temp)
    : cName(name)
    , cFather(&domain)
    , cMass(mass)
    , cTemp(temp)
{
    const cChem* c = domain.cDbs ? domain.cDbs->chem(name) : nullptr;
    mChem = c;
    mIsH2O = name == "H2O";
    if (c) {
        // Unreadable cells are not-a-number; they count as missing so no NaN reaches a portion.
        cBp = finiteOr(c->bp, 0);
        cMp = finiteOr(c->mp, 0);
        cMm = std::max(0.0, finiteOr(c->mm, 0));
        cRName = c->htmlnm;
        cH_C = std::max(0.0, finiteOr(c->h_c, 0));
        cSolu = std::max(0.0, finiteOr(c->solu, 0));
        cMOH = std::max(0.0, opt(c->MOH, 0));
        cKOH = std::max(0.0, opt(c->KOH, 0));
        cMH = std::max(0.0, opt(c->MH, 0));
        cKH = std::max(0.0, opt(c->KH, 0));
        cPtn1 = opt(c->ptn1, cPtn1);
        cAlp = opt(c->alp, 0);
        cAlp2 = opt(c->alp2, cAlp2);
        if (cSolu > 0) {
            cDisHeat = finiteOr(c->h_d, 0);
            cSoluColor = colour(c->col4);
            cAlp4 = opt(c->alp4, 0);
        }
    }
    if (!c) {
        // A chemical the tables lack (a damaged save code, a product missing from the table)
        // has no transition points: it stays a solid of the fallback density rather than
        // turning into litres of gas at every temperature above 0 °C.
        cMp = kNoPoint * 10;
        cBp = kNoPoint * 10;
    }
    if (!std::isfinite(cMass))
        cMass = 0;
    if (std::isnan(cTemp))
        cTemp = domain.sTemp;
    cTemp = std::clamp(cTemp, kAbsZero, kHottest);
    decideState();
    readStateLook();
}

double cMatter::heatCapacity() const
{
    return cH_C > 0 ? cH_C : kFallbackHeat;
}

double cMatter::heatedMass() const
{
    return std::max(cMass, kLeastHeatedMass);
}

void cMatter::decideState()
{
    // A temperature exactly at a transition point takes the state just above it, so a portion
    // never stays undecided (and without a density).
    const double t = cTemp;
    int s;
    if (t >= cBp)
        s = 3;
    else if (t >= cMp)
        s = 2;
    else
        s = 1;
    cState = s;
    cStateInit = s;
    if (cIsSolu)
        cState = 4;
}

void cMatter::readStateLook()
{
    const cChem* c = mChem;
    static constexpr double fallback[] = { 1.1, 1.5, 1.1, 0.001, 1.1 };
    double d = fallback[std::clamp(cState, 0, 4)];
    std::uint32_t col = 0;
    if (c) {
        const std::optional<double>* ds[] = { nullptr, &c->ds1, &c->ds2, &c->ds3, &c->ds4 };
        const std::optional<double>* cols[] = { &c->col0, &c->col1, &c->col2, &c->col3, &c->col4 };
        if (cState >= 1 && cState <= 4 && *ds[cState] && std::isfinite(**ds[cState])
            && **ds[cState] > 0)
            d = **ds[cState];
        const std::optional<double>& cc
            = (cState >= 1 && cState <= 4 && *cols[cState]) ? *cols[cState] : c->col0;
        col = colour(cc);
    }
    cDensity = d;
    cColor = col;
    cVol = cMass / cDensity;
}

std::string cMatter::cAllReturn() const
{
    return cName + "_" + std::to_string(cState);
}

void cMatter::cDoPrec(bool flag, std::uint32_t c)
{
    cPrec = flag;
    cPrecColor = c;
}

void cMatter::cDoMist(bool flag, std::uint32_t c)
{
    cMist = flag;
    cMistColor = c;
}

void cMatter::holdAsGas()
{
    cIsAir = true;
    cIsSolu = false;
    cState = 3;
    cStateInit = 3;
    readStateLook();
}

void cMatter::restoreState(int state)
{
    if (!cLife || state < 1 || state > 3)
        return;
    if (state == 3 && cTemp < cBp) {
        holdAsGas();
        return;
    }
    cIsSolu = false;
    cState = state;
    cStateInit = state;
    readStateLook();
}

void cMatter::cDie()
{
    cMass = 0;
    cVol = 0;
    cLife = false;
    Dispose();
}

void cMatter::Dispose()
{
    if (!cKey.empty())
        cFather->cRemove(cKey);
}

void cMatter::cFlow(double value, const std::string& kind)
{
    if (kind == "cMass")
        flowMmol(value);
    else if (kind == "cVol")
        flowVol(value);
    else if (kind == "cVoltoMass")
        flowVolToMass(value);
    else if (kind == "cEng")
        flowEnergy(value);
    else if (kind == "cIsSolu")
        flowSolu(value != 0);
    else {
        setField(kind, value);
        readStateLook();
    }
}

namespace {

/// Every field of a portion that a label can show or cFlow can set, by the name the texts use.
/// The domain and the group are no values and are left out.
struct FieldRef {
    std::string_view name;
    std::variant<double cMatter::*, int cMatter::*, bool cMatter::*, std::uint32_t cMatter::*,
        std::string cMatter::*>
        member;
};

const std::array<FieldRef, 48>& fields()
{
    static const std::array<FieldRef, 48> table { {
        { "cName", &cMatter::cName },
        { "cSign", &cMatter::cSign },
        { "cRName", &cMatter::cRName },
        { "cLife", &cMatter::cLife },
        { "cNumber", &cMatter::cNumber },
        { "cDepth", &cMatter::cDepth },
        { "cMass", &cMatter::cMass },
        { "cVol", &cMatter::cVol },
        { "cTemp", &cMatter::cTemp },
        { "cState", &cMatter::cState },
        { "cStateInit", &cMatter::cStateInit },
        { "cIsSolu", &cMatter::cIsSolu },
        { "cMm", &cMatter::cMm },
        { "cMp", &cMatter::cMp },
        { "cBp", &cMatter::cBp },
        { "cDensity", &cMatter::cDensity },
        { "cColor", &cMatter::cColor },
        { "cSolu", &cMatter::cSolu },
        { "cDisHeat", &cMatter::cDisHeat },
        { "cSoluColor", &cMatter::cSoluColor },
        { "cAlp", &cMatter::cAlp },
        { "cAlp2", &cMatter::cAlp2 },
        { "cAlp4", &cMatter::cAlp4 },
        { "cPtn1", &cMatter::cPtn1 },
        { "cPtn2", &cMatter::cPtn2 },
        { "cH_C", &cMatter::cH_C },
        { "cH_R", &cMatter::cH_R },
        { "cMOH", &cMatter::cMOH },
        { "cKOH", &cMatter::cKOH },
        { "cMH", &cMatter::cMH },
        { "cKH", &cMatter::cKH },
        { "cMolar", &cMatter::cMolar },
        { "cMol", &cMatter::cMol },
        { "cAppx", &cMatter::cAppx },
        { "cPower", &cMatter::cPower },
        { "cEva", &cMatter::cEva },
        { "cIsSurf", &cMatter::cIsSurf },
        { "cIsMix", &cMatter::cIsMix },
        { "cMix", &cMatter::cMix },
        { "cNew", &cMatter::cNew },
        { "cBubbleD", &cMatter::cBubbleD },
        { "cPrec", &cMatter::cPrec },
        { "cPrecColor", &cMatter::cPrecColor },
        { "cMist", &cMatter::cMist },
        { "cMistColor", &cMatter::cMistColor },
        { "cIsIgn", &cMatter::cIsIgn },
        { "cIgnCol", &cMatter::cIgnCol },
        { "cIgnAlp", &cMatter::cIgnAlp },
    } };
    return table;
}

const FieldRef* fieldNamed(std::string_view name)
{
    for (const FieldRef& f : fields())
        if (f.name == name)
            return &f;
    return nullptr;
}

} // namespace

cMatter::cValue cMatter::cField(std::string_view name) const
{
    const FieldRef* f = fieldNamed(name);
    if (!f)
        return std::monostate {};
    return std::visit(
        [this](auto member) -> cValue {
            const auto& v = this->*member;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
                return v;
            else
                return static_cast<double>(v);
        },
        f->member);
}

void cMatter::setField(std::string_view name, double value)
{
    const FieldRef* f = fieldNamed(name);
    if (!f || !cLife || std::isnan(value))
        return;
    if (name == "cLife") {
        // Setting a portion dead is its death; a dead portion is never revived.
        if (value == 0)
            cDie();
        return;
    }
    std::visit(
        [this, value](auto member) {
            auto& v = this->*member;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                v = value != 0;
            } else if constexpr (std::is_same_v<T, int>) {
                constexpr double lim = std::numeric_limits<int>::max();
                v = static_cast<int>(std::round(std::clamp(value, -lim, lim)));
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                v = static_cast<std::uint32_t>(std::round(std::clamp(value, 0.0, 16777215.0)));
            } else if constexpr (std::is_same_v<T, double>) {
                // An infinite mass or temperature would reach every neighbour of the portion.
                if (std::isfinite(value))
                    v = value;
            }
            // A text field takes no number.
        },
        f->member);
    decideState();
    keepFinite();
}

void cMatter::flowMmol(double mmol)
{
    if (cLife && std::isfinite(mmol)) {
        cMass += mmol * cMm / 1000;
        // What is left after taking exactly what a portion held is rounding, not matter.
        if (std::abs(cMass) < 1e-12)
            cMass = 0;
    }
    // The state, and with it density and colour, does not change here.
    cVol = cMass / cDensity;
}

void cMatter::flowVol(double mL)
{
    if (cLife && std::isfinite(mL))
        cMass = std::max(0.0, cMass - mL * cDensity);
    // The state, and with it density and colour, does not change here.
    cVol = cMass / cDensity;
}

void cMatter::flowVolToMass(double mL)
{
    if (cLife && std::isfinite(mL))
        cMass = std::max(0.0, mL * cDensity);
    // The state, and with it density and colour, does not change here.
    cVol = cMass / cDensity;
}

void cMatter::flowSolu(bool dissolved)
{
    if (cLife) {
        cIsSolu = dissolved;
        decideState();
    }
    readStateLook();
}

void cMatter::flowEnergy(double e)
{
    // The real mass takes the energy: a 0.2 g ribbon warms five times as fast as a gram.
    flowEnergy(e, heatedMass());
}

void cMatter::flowEnergy(double e, double m)
{
    if (cLife && std::isfinite(e) && m > 0) {
        cPower = e;
        std::shared_ptr<cGroup> g;
        if (cState == 2 && cPower > 0.1 && cBp < kNoPoint && cMass > 0 && (g = cG.lock())) {
            // cPower already carries the time speed; the amount is not scaled again.
            const double a = std::min(cPower / 1000, cMass);
            cMass -= a;
            cMatter* gas = nullptr;
            for (const auto& p : g->cStack)
                if (p->cLife && p->cState == 3 && p->sameChemical(*this)) {
                    gas = p.get();
                    break;
                }
            if (gas) {
                // The vapour joins the gas with the energy it carries.
                const double total = gas->cMass + a;
                if (total > 0)
                    gas->cTemp = (gas->cTemp * gas->cMass + (cBp + 1) * a) / total;
                gas->cMass = total;
            } else {
                auto key = cFather->cCreatMatter(cName, a, cBp + 1);
                g->cAddSub(cFather->matter(key), cNumber);
            }
        }
        cTemp += 1000 * e / (m * heatCapacity());
        keepFinite();
    }
    // The state, and with it density and colour, does not change here.
    cVol = cMass / cDensity;
}

void cMatter::warmWithin(double e)
{
    if (cLife && std::isfinite(e)) {
        cPower = e;
        cTemp += 1000 * e / (heatedMass() * heatCapacity());
        keepFinite();
    }
}

void cMatter::cPreFlow(double x, const cMatter& partner)
{
    // The group's offer already carries the time speed; it is not scaled again here.
    const double e = finiteOr(x, 0);
    cEva = e;
    if (e == 0 || partner.cTemp == cTemp)
        return;
    // Worked out on the heat the two really hold, so a speck passes no more than it has.
    const double c1 = std::max(cMass, 0.0) * heatCapacity() / 1000;
    const double c2 = std::max(partner.cMass, 0.0) * partner.heatCapacity() / 1000;
    double pass = e;
    if (c2 > 0) {
        // The partner moves the other way by the same energy; where the two would cross, only
        // the energy that equalises them passes.
        const double eq = (partner.cTemp - cTemp) * sharedCapacity(c1, c2);
        if (std::abs(e) > std::abs(eq) || (e > 0) != (eq > 0))
            pass = eq;
    }
    flowEnergy(pass);
}

void cMatter::cPreFlowHeat(double x, double target)
{
    const double e = finiteOr(x, 0) * cFather->cSpeed;
    const double e2 = cState == 3 ? 10 * e : e;
    cEva = e2;
    // No energy (time speed 0, or already there) changes nothing, not even by the snap below.
    if (e == 0 || !std::isfinite(target))
        return;
    const double r = 1000 * e2 / (heatedMass() * heatCapacity());
    if (e > 0 ? cTemp + r > target : cTemp + r < target) {
        cTemp = std::clamp(target, kAbsZero, kHottest);
        return;
    }
    flowEnergy(e2);
}

void cMatter::cExist(cGroup& group)
{
    if (mGroupRaw != &group) {
        cG = group.weak_from_this();
        mGroupRaw = &group;
    }
    if (cLife) {
        // A gas thinned by overflow shrinks geometrically and would never reach 0; far below
        // anything shown it is gone, before its mass sinks into subnormal numbers.
        const bool gone = cState == 3 ? !(cMass > kGasGone) : !(cMass > cAppx);
        if (gone) {
            cLife = false;
            cMass = 0;
            Dispose();
        }
    }
    phaseChange(group);
    readStateLook();
    cAppx = cFather->sFilter;
    cMix = group.cIsMix;
    if (cState == 4) {
        const double sol = group.cGetSolVol();
        cMol = (sol > 0 && cMm > 0) ? cMass / cMm / (sol / 1000) : 0;
    }
    cMolar = cMm > 0 ? cMass / cMm : 0;
    keepFinite();
}

void cMatter::keepFinite()
{
    if (std::isnan(cTemp))
        cTemp = cFather->sTemp;
    cTemp = std::clamp(cTemp, kAbsZero, kHottest);
    if (!std::isfinite(cMass))
        cMass = 0;
    if (!std::isfinite(cPower))
        cPower = 0;
    if (!std::isfinite(cEva))
        cEva = 0;
}

void cMatter::phaseChange(cGroup& group)
{
    // The room's air stays the gas that fills the headspace, even in a room colder than its
    // boiling point; left to condense, it came in again and again as tonnes of solid oxygen.
    if (!cLife || cIsSolu || cState == 4 || (cIsAir && cState == 3))
        return;
    const double t = cTemp;
    const int above = std::max(0, cNumber - 1); // top-most portion: queued at the top, not lost
    // What melts or boils leaves at the melting or boiling point: the vapour of a trace that a
    // tick drove far past its boiling point is not born at that overshoot.
    if (t > cBp && cStateInit != 3) {
        moveToState(group, 3, above, cBp);
        cTemp = cBp;
    } else if (cMp < t && t < cBp && cStateInit == 3) {
        moveToState(group, 2, cNumber, t);
        cTemp = cBp;
    } else if (cMp < t && t < cBp && cStateInit == 1) {
        moveToState(group, 2, above, cMp);
        cTemp = cMp;
    } else if (t < cMp && cStateInit != 1) {
        moveToState(group, 1, above, t);
        cTemp = cMp;
    }
}

void cMatter::moveToState(cGroup& group, int state, int position, double bornAt)
{
    // The energy of the last flow already carries the time speed; each joule moves 0.02 g once.
    const double a = std::min(std::abs(cPower) * 0.02, std::max(cMass, 0.0));
    cPower = 0;
    if (!(a > 0))
        return;
    cMass -= a;
    for (const auto& p : group.cStack)
        if (p->cLife && p.get() != this && p->cState == state && p->sameChemical(*this)) {
            const double total = p->cMass + a;
            if (total > 0)
                p->cTemp = (p->cTemp * p->cMass + bornAt * a) / total;
            p->cMass = total;
            return;
        }
    auto key = cFather->cCreatMatter(cName, a, bornAt);
    group.cAddSub(cFather->matter(key), position);
}

double cMatter::sharedCapacity(double c1, double c2)
{
    // c1 c2 / (c1 + c2) without the product: a speck's capacity underflows when multiplied.
    if (!(c1 > 0) || !(c2 > 0))
        return 0;
    return c1 < c2 ? c1 / (1 + c1 / c2) : c2 / (1 + c2 / c1);
}

double cMatter::exchange(cMatter& a, cMatter& b, double joules)
{
    // Heat flows between two bodies toward their common temperature, never past it, and what
    // one gives the other takes: the two move by fractions of the way to the heat-capacity
    // weighted mean, so even a speck against a litre stays finite and exact.
    if (!(a.cLife && b.cLife) || !std::isfinite(joules) || joules == 0 || a.cTemp == b.cTemp)
        return 0;
    const double ca = std::max(a.cMass, 0.0) * a.heatCapacity() / 1000; // J/°C
    const double cb = std::max(b.cMass, 0.0) * b.heatCapacity() / 1000;
    if (!(ca > 0) || !(cb > 0))
        return 0;
    const double full = (b.cTemp - a.cTemp) * sharedCapacity(ca, cb); // J into a
    if (!std::isfinite(full) || full == 0)
        return 0;
    const double f = std::clamp(joules / full, 0.0, 1.0);
    const double wa = 1 / (1 + cb / ca); // a's share of the joint heat capacity
    const double mean = a.cTemp + (b.cTemp - a.cTemp) * (1 - wa);
    const double passed = f * full;
    a.cTemp += f * (mean - a.cTemp);
    b.cTemp += f * (mean - b.cTemp);
    a.cPower = a.cEva = passed;
    b.cPower = b.cEva = -passed;
    a.keepFinite();
    b.keepFinite();
    return passed;
}
