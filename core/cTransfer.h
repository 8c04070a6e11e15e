#pragma once
// Moving matter and heat into and between vessels: a chemical added from the shelf, a pour from a
// tilted glass or through a funnel's filter, a dropper's dose, and the gas handed over through a
// tube. Every view and tool that moves matter calls these, so energy and mass are kept by one rule
// everywhere: what meets a portion of the same chemical in the same state joins it at the two
// amounts' heat-capacity weighted mean temperature.

#include "core/cGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class cDb;
class cDevice;
class cMatter;

class cTransfer {
public:
    // --- adding ---------------------------------------------------------------------------------
    /// Queues `mass` g of `chemical` at `temp` °C into the vessel, to join above its bottom layer
    /// at its next step (marked new). `dissolved`: it arrives as a solute. Null when it cannot be
    /// made.
    static std::shared_ptr<cMatter> add(
        cDevice& to, const std::string& chemical, double mass, double temp, bool dissolved = false);

    /// What a chemical from the shelf brought into the vessel.
    struct cAdded {
        std::shared_ptr<cMatter> portion; ///< the chemical; null when nothing was added
        std::shared_ptr<cMatter> solvent; ///< the water a "Solution" brings, else null
        int state = 0; ///< what the bottle holds: 1 solid, 2 liquid (a solution too), 3 gas
        double density = 1; ///< the density of what the bottle holds in g/mL
    };
    /// The solution a shelf bottle of a chemical of type "Solution" holds: the reagent a school
    /// shelf keeps (concentrated hydrochloric, nitric and sulfuric acid, ammonia solution, ...).
    struct cStock {
        double share = 1; ///< mass fraction of the chemical in the solution, 0 ... 1
        double density = 1; ///< g/mL of the solution at room temperature
    };
    /// The stock solution of `key`; nullopt for a chemical that is not of type "Solution".
    static std::optional<cStock> stock(const cDb& db, const std::string& key);
    /// `mass` g from the shelf's bottle `key` at room temperature. The bottle of a chemical of
    /// type "Solution" holds its stock solution: `mass` g of it bring the chemical and its water
    /// in the stock's proportion, which always adds to the vessel's water (a solution poured
    /// into water never takes water away). The solution is mixed already: the chemical arrives
    /// dissolved, at room temperature, and sets free no heat of mixing in the vessel.
    static cAdded addFromShelf(cDevice& to, const cDb& db, const std::string& key, double mass);
    /// The water a "Solution" chemical's stock holds per g of the chemical.
    static double solventShare(const cDb& db, const std::string& key);

    // --- pouring --------------------------------------------------------------------------------
    /// What leaves a vessel: a tilted glass lets everything but gas out, a funnel's filter only
    /// liquids and solutions.
    enum class cPass { NonGas, Filtered };
    /// mL per tick that a glass tilted `tilt` degrees (0 upright, -119.9 the most) pours: nothing
    /// until it leans past -80 degrees, then a fiftieth of a mL for every degree beyond.
    static double pourRate(double tilt);
    /// mL per tick that a funnel drains through its filter.
    static constexpr double kDrainRate = 0.2;
    /// Moves `volume` mL of every passing portion of `from` into `to`: each non-dissolved portion
    /// gives up to `volume` mL, and a solute leaves with its water, the share of the water that
    /// flows taking the same share of it, so that what arrives has the source's strength. Returns
    /// the portion the stream shows (a solution when one passed, else the last that passed), null
    /// when nothing passed.
    static const cMatter* pour(cGroup& from, cGroup& to, double volume, cPass pass);

    // --- by the drop -----------------------------------------------------------------------------
    /// mL of each layer that one dropper dose takes or gives.
    static constexpr double kDose = 5;
    /// One dropper dose from `from` into `to`, a suck or a release: every liquid layer gives
    /// `volume` mL, or all it holds when that is less; the solution (the water with everything
    /// dissolved in it) gives `volume` mL of itself, each solute in the share it is mixed in.
    /// Solids and gases stay. What arrives joins its own chemical in the same state by the one
    /// temperature rule, else comes as a new portion above the bottom layer. Returns how many
    /// portions gave something.
    static int dose(cGroup& from, cGroup& to, double volume = kDose);

    // --- through tubes --------------------------------------------------------------------------
    /// Hands `share` (0 ... 1) of every gas in `taken` (taken out of another vessel) into `to`;
    /// the liquids of `to` bubble with it.
    static void handOver(const std::vector<cGroup::cTaken>& taken, cGroup& to, double share);

    // --- heat from the tools --------------------------------------------------------------------
    /// What the igniter found in a vessel it lit.
    enum class cFlame {
        None, ///< nothing burns: no oxygen gas, and not an open dish in air
        Hydrogen, ///< hydrogen among the gases: it bangs
        OtherGas, ///< another gas than oxygen burns
        OxygenOnly, ///< only oxygen: the bigger flame
    };
    /// The igniter held to a vessel, once per tick of contact: with oxygen gas in it (or any
    /// contents in an open dish, unless the room holds the protective gas) every layer is heated
    /// toward the igniter's temperature and the contents burn this tick.
    static cFlame ignite(cDevice& vessel);
    /// The freezer held to a vessel: every layer is cooled toward the freezer's temperature.
    static void freeze(cDevice& vessel);

    // --- the one rule ---------------------------------------------------------------------------
    /// `receiver` takes `mass` g at `temp` °C of a substance of specific heat `heatCapacity`
    /// (J/(kg °C)): its temperature becomes the heat-capacity weighted mean, its mass the sum.
    static void join(cMatter& receiver, double mass, double temp, double heatCapacity);
};
