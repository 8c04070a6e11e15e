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
// °C: what boils below this boils over a burner, at its latent heat; a metal or an oxide that
// boils above it does so only inside its own fire (burning magnesium, thermite).
constexpr double kBurnerReach = 1000;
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
    // Heat warms or cools; it does not carry mass off by itself. What boils away is what heat
    // beyond the boiling point pays for (phaseChange), and what evaporates below it leaves at the
    // surface of an open vessel (cDevice), each at its latent heat.
    if (cLife && std::isfinite(e) && m > 0) {
        cPower = e;
        if (!boilsAtTheLatentHeat())
            evaporateAsOfOld();
        cTemp += 1000 * e / (m * heatCapacity());
        if (cState == 2 && mGroupRaw && cTemp > cBp && boilsAtTheLatentHeat()) {
            // A liquid is never hotter than its boiling point: what heat takes it past the point
            // is kept for boiling at its next step, so a flow that cools it in between (the
            // room, through the glass) works on a liquid at the point, not on a thimbleful
            // thrown hundreds of degrees past it.
            mBeyond += (cTemp - cBp) * m * heatCapacity() / 1000;
            cTemp = cBp;
        }
        keepFinite();
    }
    // The state, and with it density and colour, does not change here.
    cVol = cMass / cDensity;
}

void cMatter::evaporateAsOfOld()
{
    // A melt that boils beyond any burner's reach (inside its own fire) sheds vapour with every
    // joule it takes, as the lab always had it.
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
    // The heat that brings the portion to the target, with the latent heat of a transition point
    // on the way: steam cooled toward the room condenses by the heat taken from it, instead of
    // being set to the room's temperature and condensing by whatever that left.
    const double m = std::max(cMass, 0.0);
    double need = (target - cTemp) * heatedMass() * heatCapacity() / 1000;
    double latent = 0;
    if (cLife && cState != 4 && !(cIsAir && cState == 3)) {
        if (target > cTemp && cStateInit == 2 && cTemp <= cBp && target > cBp
            && boilsAtTheLatentHeat())
            latent += m * latentHeat(2, 3);
    }
    need += latent;
    if (e > 0 ? e2 >= need : e2 <= need) {
        if (latent == 0) {
            // The heat the step moved: a vapour cooled to the room condenses by it.
            if (boilsAtTheLatentHeat())
                cPower = need;
            cTemp = std::clamp(target, kAbsZero, kHottest);
        } else
            flowEnergy(need);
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
    if (!std::isfinite(mBeyond))
        mBeyond = 0;
}

void cMatter::phaseChange(cGroup& group)
{
    // The room's air stays the gas that fills the headspace, even in a room colder than its
    // boiling point; left to condense, it came in again and again as tonnes of solid oxygen.
    if (mBeyond > 0) {
        // The heat kept past the boiling point comes back as degrees beyond it, to boil with.
        cTemp += 1000 * mBeyond / (heatedMass() * heatCapacity());
        mBeyond = 0;
        keepFinite();
    }
    if (!boilsAtTheLatentHeat()) {
        phaseChangeAsOfOld(group);
        return;
    }
    if (!cLife || cIsSolu || cState == 4 || (cIsAir && cState == 3))
        return;
    const double t = cTemp;
    const int above = std::max(0, cNumber - 1); // top-most portion: queued at the top, not lost
    // A portion driven past a transition point holds, in the degrees beyond it, the heat that
    // moves mass into the new state at the latent heat; it is left at the point. What changes
    // state is born at the point, and only what that heat pays for changes, so boiling over a
    // flame goes as fast as the flame supplies heat and no phase change makes or loses energy.
    if (t > cBp && cStateInit != 3) {
        moveToState(group, 3, above, t - cBp, cBp);
    } else if (cMp < t && t < cBp && cStateInit == 3) {
        moveToState(group, 2, cNumber, cBp - t, cBp);
    } else if (cMp < t && t < cBp && cStateInit == 1) {
        moveToState(group, 2, above, t - cMp, cMp);
    } else if (t < cMp && cStateInit != 1) {
        moveToState(group, 1, above, cMp - t, cMp);
    }
}

bool cMatter::boilsAtTheLatentHeat() const
{
    return cBp < kBurnerReach;
}

double cMatter::latentHeat(int from, int to) const
{
    if (mFusion < 0) // most portions never change state: read on first need
        readLatentHeats();
    const int lo = std::min(from, to);
    const int hi = std::max(from, to);
    double l = 0;
    if (lo <= 1 && hi >= 2)
        l += mFusion;
    if (lo <= 2 && hi >= 3)
        l += mVaporisation;
    // Never so small that a degree past the point moves more than the portion holds at once.
    return std::max(l, 1.0);
}

void cMatter::readLatentHeats() const
{
    // J/g. Handbook values where the lab's demonstrations need them (CRC: enthalpies of fusion
    // and of vaporisation at the normal transition points); other chemicals by Trouton's rule,
    // 88 J/(mol K) at the boiling point, and for melting a mean entropy of fusion of 22 J/(mol K).
    struct Known {
        std::string_view name;
        double fusion;
        double vaporisation;
    };
    static constexpr Known known[] = {
        { "H2O", 333.6, 2257 },
        { "C2H5OH", 108, 838 },
        { "CH3OH", 99.2, 1100 },
        { "NH3", 332, 1370 },
        { "Hg", 11.4, 295 },
        { "Br2", 66.1, 187 },
        { "I2", 61.2, 164 },
        { "Fe", 247, 6090 },
        { "Al", 397, 10900 },
        { "Mg", 349, 5250 },
        { "NaCl", 482, 2900 },
    };
    double fusion = 0;
    double vaporisation = 0;
    for (const Known& k : known)
        if (k.name == cName) {
            fusion = k.fusion;
            vaporisation = k.vaporisation;
        }
    if (!(vaporisation > 0)) {
        const double mm = cMm > 0 ? cMm : 100;
        fusion = 22 * std::max(cMp - kAbsZero, 1.0) / mm;
        vaporisation = 88 * std::max(cBp - kAbsZero, 1.0) / mm;
    }
    mFusion = fusion;
    mVaporisation = vaporisation;
}

void cMatter::moveToState(cGroup& group, int state, int position, double degrees, double point)
{
    // The heat in the degrees beyond the point, on the mass the flows warmed, pays for what
    // changes state; the portion is left at the point.
    const int from = cStateInit == 0 ? cState : cStateInit;
    const double heat = degrees * heatedMass() * heatCapacity() / 1000;
    const double latent = latentHeat(from, state);
    const double held = std::max(cMass, 0.0);
    double a = std::isfinite(heat) ? std::min(heat / latent, held) : held;
    if (std::max(from, state) < 3 || !boilsAtTheLatentHeat()) {
        // Melting and freezing keep the lab's old pace, 0.02 g for every joule of the last flow,
        // and so does the boiling of what boils beyond any burner's reach, inside its own fire:
        // a burning ribbon or thermite melts and boils its metal and oxide as it always did.
        a = std::min(std::abs(cPower) * 0.02, held);
    } else if (from == 3 && state < 3) {
        // A gas condenses by the energy of its last flow at the latent heat: the headspace is
        // heated toward the flame and cooled toward the room by whole steps each tick, and a
        // condensate paid by the degrees those steps leave would not follow the time speed.
        a = std::min(std::max(-cPower, 0.0) / latent, held); // only the heat taken from it
    }
    // What changes state joins the portion of the new state (in the stack or on its way in); a
    // new one smaller than the lab's smallest amount would die at its first step and take its
    // mass along, so the heat waits in the degrees beyond the point until it pays for more.
    cMatter* into = nullptr;
    for (const auto& p : group.cStack)
        if (p->cLife && p.get() != this && p->cState == state && p->sameChemical(*this)) {
            into = p.get();
            break;
        }
    for (std::size_t i = 0; !into && i < group.cAddSubList.size(); ++i) {
        cMatter* q = group.cAddSubList[i].second.get();
        if (q->cLife && q != this && q->cState == state && q->sameChemical(*this))
            into = q;
    }
    if (!into && state != 3 && a < held && a <= cFather->sFilter)
        return;
    cPower = 0;
    cTemp = point;
    // What changes state is born at the point: heat beyond what the whole portion needed is
    // left behind rather than thrown into the last drop of it, which the reaction heat of a
    // tick, worked out on at least a milligram, would send to thousands of degrees.
    const double bornAt = point;
    if (!(a > 0))
        return;
    cMass -= a;
    if (into) {
        const double total = into->cMass + a;
        if (total > 0)
            into->cTemp = (into->cTemp * into->cMass + bornAt * a) / total;
        into->cMass = total;
        into->flowVol(0);
        return;
    }
    auto key = cFather->cCreatMatter(cName, a, bornAt);
    auto born = cFather->matter(key);
    // Born at the point itself, it would otherwise take the state above it.
    born->takeState(state);
    group.cAddSub(born, position);
}

void cMatter::takeState(int state)
{
    if (!cLife || state < 1 || state > 3 || cIsSolu)
        return;
    cState = state;
    cStateInit = state;
    readStateLook();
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

void cMatter::phaseChangeAsOfOld(cGroup& group)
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
        moveToStateAsOfOld(group, 3, above, cBp);
        cTemp = cBp;
    } else if (cMp < t && t < cBp && cStateInit == 3) {
        moveToStateAsOfOld(group, 2, cNumber, t);
        cTemp = cBp;
    } else if (cMp < t && t < cBp && cStateInit == 1) {
        moveToStateAsOfOld(group, 2, above, cMp);
        cTemp = cMp;
    } else if (t < cMp && cStateInit != 1) {
        moveToStateAsOfOld(group, 1, above, t);
        cTemp = cMp;
    }
}

void cMatter::moveToStateAsOfOld(cGroup& group, int state, int position, double bornAt)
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
