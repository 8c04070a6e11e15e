#pragma once
// Vessel contents: an ordered stack of portions, index 0 the top. Once per tick it dissolves,
// reacts and exchanges heat between neighbours, takes in queued portions, merges, settles by
// density, assigns depths and steps each portion.

#include "core/cObject.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct cChem;
class cDevice;
class cDomain;
class cMatter;
class cReaction;

class cGroup : public cObject, public std::enable_shared_from_this<cGroup> {
public:
    explicit cGroup(cDomain& domain);

    /// One portion taken out by cPopSubAtPct.
    struct cTaken {
        std::shared_ptr<cMatter> portion;
        double vol = 0; ///< volume taken in mL
        double temp = 0; ///< its temperature in °C
        double mass = 0; ///< mass taken in g
    };

    cDomain* cFather; ///< the domain; outlives the group
    std::weak_ptr<cDevice> cDv; ///< the vessel holding this group; set by the vessel
    std::vector<std::shared_ptr<cMatter>> cStack; ///< contents, index 0 the top
    std::vector<std::shared_ptr<cMatter>> cStackShow; ///< the stack as published for the views
    /// Insertion queue of (position, portion), served at the next step.
    std::vector<std::pair<int, std::shared_ptr<cMatter>>> cAddSubList;

    bool cIsMix = false; ///< the vessel is being stirred
    double cMixSpeed = 1; ///< 1.5 while stirred, else 1; multiplies exchange and reactions
    bool cIsPour = false; ///< the vessel is pouring; nothing dissolves
    bool cFire = false; ///< an igniter acts in this tick; cleared at the end of the scan
    double cAppx = 0.001; ///< margin in g kept below the solubility limit
    double cTotalVol = 0; ///< mL of all portions except dissolved liquids
    double cTotalMVol = 0; ///< mL of all non-gas portions
    double cTotalLVol = 0; ///< mL of all liquid and dissolved portions
    double cMaxTemp = 0; ///< highest °C any portion reached here; never lowered
    double cTime = 0; ///< the group's tick counter

    // One-shot effect signals for the vessel view, which clears them after acting.
    bool cIsExp = false; ///< explode ("EXPLODE2")
    bool cIsGExp = false; ///< explode, second animation ("EXPLODE3")
    bool cIsDet = false; ///< effect "Det" ("BURN1"); each reaction of a tick sets it exactly
    bool cIsLDet = false; ///< effect "LDet" ("BURN2"); likewise
    bool cIsEle = false; ///< effect "Ele"
    bool cIsBB = false; ///< air-bubble effect
    bool cIsE1 = false; ///< flame effect "E1"
    double cBurnEng = 0; ///< heat in J of the last "BURN3" tick; the vessel glows by it
    /// Note book: reaction id -> group tick at which it last ran.
    std::map<std::string, double> cFmlBox;

    // --- step and queue ---------------------------------------------------------------------
    void cExist() override;
    /// Queues `portion` to join before the portion at index `position` at the next step.
    void cAddSub(const std::shared_ptr<cMatter>& portion, int position, bool isNew = false);

    // --- operations for the vessel, the views and the tools ---------------------------------
    /// Heats or cools the first portion of `depth` toward `target` °C.
    void cHeat(double target, int depth);
    /// Takes `fraction` (0 ... 1) of the volume of every portion at `depth`.
    std::vector<cTaken> cPopSubAtPct(int depth, double fraction);
    std::vector<std::shared_ptr<cMatter>> cGetSubAt(int depth) const;
    int cGetMaxDepth() const;
    double cGetTotalVol() const { return cTotalVol; }
    double cGetTotalMVol() const { return cTotalMVol; }
    double cGetTotalLVol() const { return cTotalLVol; }
    /// The vessel's water: the first liquid H2O in stack order, or null.
    cMatter* cGetWater() const;
    /// Whether any portion of that chemical, in any state, is in the stack.
    bool cHasSub(const std::string& id) const;
    /// mL of all dissolved portions plus the liquid water: the solution volume.
    double cGetSolVol() const;
    /// The published stack (walked by the views every frame).
    const std::vector<std::shared_ptr<cMatter>>& cG() const { return cStackShow; }
    /// Mass-weighted mean °C of all portions; the vessel's own temperature when there is no mass.
    double cGetTemp() const;
    /// pH from the net proton balance of the dissolved acids and bases, 7 without any.
    double cGetpH() const;
    /// Label text of one field of the portion at `index` of the published stack.
    std::string cShow(int index, const std::string& field) const;
    void cMix(bool flag);
    void cStopMix() { cIsMix = false; }
    /// Takes every portion out and kills it.
    void cClear();
    /// Removes a portion's key from the domain registry.
    void Dispose(const std::string& key);

    /// mL of the portions waiting in the queue, counted like cTotalVol.
    double queuedVol() const;
    /// The matcher's digest of the reaction table for one chemical: whether it reacts alone and
    /// with which chemicals. Kept per group, rebuilt when the table grows.
    struct cTryPartners {
        bool alone = false;
        std::vector<const cChem*> with;
    };
    mutable std::unordered_map<const cChem*, cTryPartners> cTryCache;
    mutable std::size_t cTryCacheTable
        = static_cast<std::size_t>(-1); ///< RDb size it was built for

    /// Applies a matched reaction for this tick.
    void cReact(const cReaction& r);
    /// The display name of the vessel's view, "" without one (the dropper).
    std::string viewName() const;

private:
    void scan();
    void dilute(cMatter& p, int index);
    void tryDissolve(cMatter& water, cMatter& solute);
    void exchangeHeat(cMatter& a, cMatter& b);
    /// The heat in J of a tick of a reaction without a liquid: to the layer of its condensed
    /// reactants, or for two gases to the gas of their layer and the vessel's glass.
    void shareHeat(const cReaction& r, double heat, const std::array<double, 2>& held);
    /// Heat in J set free in the solution: its water and everything dissolved, by heat capacity.
    void warmSolution(double heat);
    void serveQueue();
    void merge();
    /// Merges the portions at stack indexes i < j into one at index i.
    void combine(std::size_t i, std::size_t j);
    /// In a full vessel, adds a queued portion to one of its chemical; false when there is none.
    bool joinWhenFull(cMatter& p);
    /// In a full vessel, keeps a queued portion of a chemical it does not hold for a later tick.
    void waitForPlace(const std::shared_ptr<cMatter>& p);
    /// Whether the products of a tick of `r` that the vessel does not hold yet find places.
    bool roomForProducts(const cReaction& r) const;
    void assignDepths();
    void settle();
    /// Brings the water and its dissolved portions to their common temperature.
    void equaliseSolution();
    /// cHeat for a depth the solution lies at; false when there is no solution to heat.
    bool heatSolution(double target);
    void stepPortions();
    double queuedDissolvedMass(const std::string& id) const;
    int indexOf(const cMatter* p) const;
    /// `r` when it is a fire that burned in the last tick and so goes on without the igniter.
    std::optional<cReaction> stillBurning(std::optional<cReaction> r) const;
    double mLastBurn = -2; ///< group tick at which a reaction last burned ("BURN3")
    bool mStepping = false; ///< inside stepPortions
    double mStepSolVol = 0; ///< mL, the solution volume while stepping
    cMatter* firstOf(const std::string& id) const;
};
