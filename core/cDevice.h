#pragma once
// Vessel model: capacity and temperature limit, the room's air in the free space, gas over the rim
// or through tubes, cooling toward the room, a burner's heat and the mark for explosion.

#include "core/cGroup.h"
#include "core/cObject.h"

#include <memory>
#include <string>
#include <vector>

class cDomain;
class iDeviceView;

class cDevice : public cObject, public std::enable_shared_from_this<cDevice> {
public:
    /// Builds a vessel of type key `type` around `group`, fills it with air and links the group
    /// back to it. Only the domain's cCreate calls it.
    static std::shared_ptr<cDevice> make(
        cDomain& domain, const std::shared_ptr<cGroup>& group, const std::string& type);
    cDevice(cDomain& domain, std::shared_ptr<cGroup> group, const std::string& type);

    cDomain* cFather; ///< the domain; outlives the vessel
    std::shared_ptr<cGroup> cMt; ///< the contents
    /// The vessel's view, set by the view when built and cleared when it goes; null for the
    /// dropper.
    iDeviceView* iDv = nullptr;
    double cTemp = 25; ///< °C the vessel was created at (sTemp then); contents cool toward it
    double cVol = 0; ///< capacity in mL (beaker 250)
    double cMaxTemp = 0; ///< °C above which the contents explode
    double cHeatCap = 0; ///< J/°C of the vessel's glass (beaker 75); shares heat set free in gas
    double cAppx = 10; ///< tolerance in mL around the capacity
    bool cLid = false; ///< closed (mirrored by the view every frame)
    bool cIsLeak = false; ///< pouring (mirrored by the view every frame)
    std::vector<std::string> cAtm; ///< gases of the room (copy of sAtm)
    std::vector<double> cAtmPct; ///< their volume fractions (copy of sAtmPct)
    /// Vessels joined by tubes; weak so that two linked vessels never keep each other alive.
    std::vector<std::weak_ptr<cDevice>> cLinkTo;

    void cExist() override;
    /// A lit burner with flame temperature `t` °C under the vessel, once per frame: the deepest
    /// layer is driven toward the balance of flame and room (kFlameReach), the three above it
    /// toward 0.8, 0.4 and 0.2 of that.
    void cHeat(double t);
    /// How far from the room's temperature toward the flame's the contents of a heated vessel
    /// settle: the rest goes to the room through the glass.
    static constexpr double kFlameReach = 0.7;
    void cMix(bool flag);
    void cClear();
    /// Appends a tube link and returns its index in cLinkTo.
    int cLink(const std::shared_ptr<cDevice>& other);
    /// Removes the link at `index`; later links move down by one.
    void cDisLink(int index);
    /// Removes the link to `other`, wherever it is in cLinkTo.
    void cDisLink(const cDevice& other);
    bool cHasLink(const cDevice& other) const;
    double cGetTemp() const;
    double cGetpH() const;

    /// Room for air beyond the capacity in mL: 20 for the open dishes, else 0.
    double extraSpace() const;
    /// cm² of the contents' surface open to the air.
    double surfaceArea() const;
    /// cm² of surface per mL^(2/3) of capacity: a 250 mL beaker's mouth of 34 cm².
    static constexpr double kMouth = 0.85;
    /// g per cm² and second that a liquid at its boiling point's vapour pressure loses into still
    /// air below boiling; scaled by its vapour pressure in atm at its temperature.
    static constexpr double kFlux = 3.3e-4;

private:
    bool mOpenDish = false; ///< a watch glass or a dish: air above the brim
    void copyAtmosphere();
    /// Air in, gas out or over to linked vessels; `evaporated` mL left the liquid this tick.
    void exchange(double evaporated);
    /// The surface liquid of an open vessel loses vapour into the room; returns the mL it lost.
    double evaporate();
    /// Whether every portion at `depth` is a gas (and there is one).
    bool onlyGasAt(int depth) const;
    /// Cools the gas at `depth` toward the room together with the glass.
    void coolGasWithGlass(int depth);
    void pushAir(double freeSpace);
    void overflow(double totalVol);
    void transfer(double totalVol);
    /// Whether `link` sent gas into this vessel in this tick or the one before.
    bool fedBy(const cDevice& link) const;

    /// Vessels that sent gas into this one through a tube, with the tick (this group's cTime)
    /// they last did. Compared by address only, never followed.
    std::vector<std::pair<const cDevice*, double>> mFedBy;
};
