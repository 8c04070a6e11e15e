#pragma once
// Substance portion: one chemical in one state in one vessel. Changed through cFlow and the
// group's operations; state changes move mass into another portion instead of changing in place.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

class cDomain;
class cGroup;
struct cChem;

class cMatter {
public:
    /// Only the domain's cCreatMatter builds portions.
    cMatter(cDomain& domain, const std::string& name, double mass, double temp);

    // --- identity ---------------------------------------------------------------------------
    std::string cName; ///< chemical identifier, key of SDb ("H2O")
    std::string cSign; ///< serial as decimal text; the view is keyed by it
    std::string cKey; ///< registry key "<identifier>_<serial>"
    std::string cRName; ///< display formula (htmlnm)
    bool cLife = true; ///< false once the portion died; never revived
    cDomain* cFather; ///< the domain; outlives every portion
    /// The group the portion stepped in last; empty before its first step or once the group is
    /// gone.
    std::weak_ptr<cGroup> cG;
    int cNumber = 0; ///< index in the group's stack, refreshed every tick (0 = top)
    int cDepth = 0; ///< layer depth set by the group (0 = top layer)

    // --- amount and state -------------------------------------------------------------------
    double cMass = 0; ///< mass in g (typ. 0.001 ... 500)
    double cVol = 0; ///< volume in mL, always cMass / cDensity
    double cTemp = 0; ///< temperature in °C, kept within -273 ... 1e6
    int cState = 0; ///< 1 solid, 2 liquid, 3 gas, 4 dissolved
    int cStateInit
        = 0; ///< state from the temperature alone (1, 2 or 3); differs only when dissolved
    bool cIsSolu = false; ///< dissolved in the vessel's water (cState 4)
    bool cIsAir = false; ///< the room's air: a gas whatever its temperature

    // --- constants from the chemical table --------------------------------------------------
    double cMm = 0; ///< molar mass in g/mol (water 18)
    double cMp = 0; ///< melting point in °C (>= 9000: none)
    double cBp = 0; ///< boiling point in °C (>= 9000: none)
    double cDensity = 1; ///< density of the current state in g/mL (water 1, gas ~0.001)
    std::uint32_t cColor = 0; ///< colour of the current state, 0xRRGGBB
    double cSolu = 0; ///< solubility in g per 100 g water (NaCl 36; >= 10000 miscible)
    double cDisHeat = 0; ///< heat in J per g dissolved, given to the water and to the solute each
    std::uint32_t cSoluColor = 0; ///< colour when dissolved, 0xRRGGBB
    double cAlp = 0; ///< default opacity 0 ... 1
    double cAlp2 = 1; ///< opacity of the liquid 0 ... 1
    double cAlp4 = 0; ///< opacity when dissolved at saturation 0 ... 1
    double cPtn1 = 1; ///< drawing pattern number of the solid
    double cPtn2 = 1; ///< drawing pattern number of the liquid
    double cH_C = 0; ///< specific heat in J per kg and °C (water 4120)
    double cH_R = 0.001; ///< heat-exchange rate in J per °C of difference per tick
    double cMOH = 0; ///< strong base: OH- per formula unit
    double cKOH = 0; ///< weak base: Kb
    double cMH = 0; ///< strong acid: H+ per formula unit
    double cKH = 0; ///< weak acid: Ka

    // --- derived ----------------------------------------------------------------------------
    double cMolar = 0; ///< amount in mol, cMass / cMm (0 without a molar mass)
    double cMol = 0; ///< concentration in mol/L, dissolved portions only
    double cAppx = 0.0000001; ///< death threshold in g, copied from sFilter every tick
    double cPower = 0; ///< energy in J of the last energy flow; spent by a phase change
    double cEva = 0; ///< energy in J of the last exchange or heating (>0: gaining)

    // --- flags ------------------------------------------------------------------------------
    bool cIsSurf = false; ///< draws the liquid surface of its vessel
    bool cIsMix = false; ///< the vessel was stirred when the group last stepped
    // One-shot signals: the model sets them, the view clears them once it has reacted.
    bool cMix = false; ///< stirring bubbles
    bool cNew = false; ///< just added from the shelf
    bool cBubbleD = false; ///< gas rises through this portion
    bool cPrec = false; ///< a precipitate forms in this dissolved portion
    std::uint32_t cPrecColor = 0; ///< ... in this colour, 0xRRGGBB
    bool cMist = false; ///< this solid formed as a mist from two gases
    std::uint32_t cMistColor = 0; ///< ... in this colour, 0xRRGGBB
    bool cIsIgn = false; ///< the portion burns
    std::uint32_t cIgnCol = 0; ///< flame colour, 0xRRGGBB
    double cIgnAlp = 0; ///< flame opacity 0 ... 1

    // --- operations -------------------------------------------------------------------------
    /// The portion's step, once per tick, called by the group that holds it.
    void cExist(cGroup& group);
    /// The one entry for changing a portion: "cMass" (mmol, negative takes), "cVol" (mL taken
    /// out), "cVoltoMass" (set to hold that volume), "cEng" (energy in J), "cIsSolu" (0 or 1).
    void cFlow(double value, const std::string& kind);
    /// Heat exchange: takes the group's offer x (J) from a partner, capped at the equalising
    /// energy.
    void cPreFlow(double x, const cMatter& partner);
    /// Heating or cooling toward `target` °C with the group's offer x (J).
    void cPreFlowHeat(double x, double target);
    /// "<identifier>_<state>": two portions with the same text count as the same.
    std::string cAllReturn() const;
    const std::string& cSignReturn() const { return cSign; }
    void cDoPrec(bool flag, std::uint32_t colour);
    void cDoMist(bool flag, std::uint32_t colour);
    void cDoBubble(bool flag) { cBubbleD = flag; }
    /// Makes the portion the room's air: a gas from now on, whatever its temperature.
    void holdAsGas();
    /// Takes `state` (1 solid, 2 liquid, 3 gas) whatever its temperature, as a save code brings
    /// it back; a gas below its boiling point can only have been the room's air.
    void restoreState(int state);
    /// Mass 0, dead, out of the registry.
    void cDie();
    /// Removes the portion's key from the domain registry.
    void Dispose();

    /// A field by its name, as the labels and cFlow name them: a number (colours and counts
    /// too), a flag or a text. Nothing for a name that is no field of a portion.
    using cValue = std::variant<std::monostate, double, bool, std::string>;
    cValue cField(std::string_view name) const;

    // Typed forms of cFlow for the simulation's own hot paths.
    void flowMmol(double mmol);
    void flowVol(double mL);
    void flowVolToMass(double mL);
    void flowEnergy(double joules);
    /// An energy flow whose temperature change is worked out on `heated` g.
    void flowEnergy(double joules, double heated);
    /// Heat set free inside the portion (dissolving, crystallising): it warms or cools by it, and
    /// a liquid driven past its boiling point boils by the phase change, but nothing evaporates
    /// from the surface as it does from a flame's heat.
    void warmWithin(double joules);
    void flowSolu(bool dissolved);

    /// Whether it boils by the latent heat of what boils (a liquid a burner can boil).
    bool boilsAtTheLatentHeat() const;
    /// Latent heat in J/g of going from state `from` to state `to` (1 solid, 2 liquid, 3 gas).
    double latentHeat(int from, int to) const;
    /// Moves up to `joules` of heat into `a` from `b` (negative: out of `a`), never past their
    /// common temperature; returns what passed, which `b` gave and `a` took.
    static double exchange(cMatter& a, cMatter& b, double joules);
    /// c1 c2 / (c1 + c2) of two heat capacities in J/°C: the heat per degree of difference that
    /// brings two bodies to their common temperature.
    static double sharedCapacity(double c1, double c2);

    /// Specific heat used for temperature changes: the table's, or a fallback when it has none.
    double heatCapacity() const;
    /// Mass in g that an energy flow warms: the real mass, at least a milligram.
    double heatedMass() const;
    /// Whether both portions are of the same chemical (identity of the table row, else the name).
    bool sameChemical(const cMatter& other) const
    {
        return mChem && other.mChem ? mChem == other.mChem : cName == other.cName;
    }
    /// Liquid water: the vessel's water and the solvent of everything dissolved.
    bool isWater() const { return mIsH2O && cState == 2; }
    /// The chemical's table row, or null when the tables lack it (taken once, at creation).
    const cChem* chem() const { return mChem; }

private:
    /// cFlow of a field by name: sets a number or flag field and decides the state again.
    void setField(std::string_view name, double value);
    void decideState();
    void readStateLook();
    void phaseChange(cGroup& group);
    /// Moves into `state` the mass that the heat of `degrees` beyond the transition `point`
    /// pays for at the latent heat (a gas condensing: the heat its last flow took from it); the
    /// portion is left at the point.
    void moveToState(cGroup& group, int state, int position, double degrees, double point);
    /// Takes `state` (1 solid, 2 liquid, 3 gas) as born by a phase change at its point.
    void takeState(int state);
    /// Melting, boiling and their reverse at 0.02 g a joule, for what boils beyond a burner's
    /// reach: metals and oxides inside their own fire.
    void phaseChangeAsOfOld(cGroup& group);
    void moveToStateAsOfOld(cGroup& group, int state, int position, double bornAt);
    /// Vapour shed with the joules of the last flow, for the same.
    void evaporateAsOfOld();
    void keepFinite();
    const cGroup* mGroupRaw = nullptr;
    double mBeyond = 0; ///< J that took the liquid past its boiling point, boiled at its step
    mutable double mFusion = -1; ///< latent heat of melting in J/g; -1 until first needed
    mutable double mVaporisation = 0; ///< latent heat of boiling in J/g
    /// Takes the latent heats from the handbook's table or the rules of thumb, once.
    void readLatentHeats() const;
    const cChem* mChem = nullptr; ///< rows of SDb stay where they are for the run
    bool mIsH2O
        = false; ///< identifier "H2O"  ///< identity of cG, to refresh it only when it changes
};
