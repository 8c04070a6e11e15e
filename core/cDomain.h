#pragma once
// The simulation domain: registries of portions and model objects, the factory for both, the lab
// settings record and the one-slot reaction mailbox.

#include "core/cLogger.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cDb;
class cMatter;
class cObject;
class iRandom;

class cDomain {
public:
    /// `random` is the lab's one random source.
    cDomain(double labType, iRandom& random);
    ~cDomain();
    cDomain(const cDomain&) = delete;
    cDomain& operator=(const cDomain&) = delete;

    // --- registries -------------------------------------------------------------------------
    /// Every live portion by key "<identifier>_<serial>". A portion that dies leaves the map;
    /// whoever still holds its shared pointer keeps a valid (dead) object.
    std::map<std::string, std::shared_ptr<cMatter>> cCore;
    /// Next portion serial; never reused within a run.
    std::int32_t cCoreN = 0;
    /// Every live model object by name. Removed objects leave the map.
    std::map<std::string, std::shared_ptr<cObject>> cBox;
    /// The database; set by whoever makes both (the app, a test's lab).
    cDb* cDbs = nullptr;
    /// The lab type; always 0, the normal lab.
    double LabType = 0;
    /// Id of the reaction noted last; "" when nothing is waiting.
    std::string cFmlBoxId;
    /// Display name (iUID) of the vessel view in which that reaction happened.
    std::string cFmlBoxIdD;

    // --- lab settings -----------------------------------------------------------------------
    double cSpeed = 1; ///< time speed: 0, 0.5, 1, 2 or 4; multiplies every rate
    double sTemp = 25; ///< room temperature in °C
    int sAtmN = 1; ///< atmosphere preset number 1 ... 7
    std::vector<std::string> sAtm { "O2" }; ///< gases that fill an open vessel's free space
    std::vector<double> sAtmPct { 1 }; ///< volume fraction of each gas of sAtm
    double sCircle = 20; ///< ticks between a vessel view's full rescan of its layers
    bool sExp = true; ///< explosions happen
    bool sKid = true; ///< kept in the stored configuration only
    bool sIgn = true; ///< burning portions are drawn with flames
    bool sFml = true; ///< the formula panel shows each new reaction
    bool sAch = true; ///< kept in the stored configuration only
    bool sSound = true; ///< global volume 1, else 0
    std::vector<std::string> sLbAry { "", "cMass", "cVol", "cMolar", "cTemp", "cMol" };
    std::uint32_t sCol1 = 0xFFFFFF; ///< label name colour of solid portions
    std::uint32_t sCol2 = 0x5AAEFF; ///< ... of liquid portions
    std::uint32_t sCol3 = 0x999999; ///< ... of gas portions
    std::uint32_t sCol4 = 0xEE79FF; ///< ... of dissolved portions
    double sFilter = 0.00001; ///< mass in g at or below which a non-gas portion dies
    double sIgnTemp = 900; ///< target °C of the igniter
    double sFrzTemp = -100; ///< target °C of the freezing tool

    /// Sets sAtmN, sAtm and sAtmPct from preset n (1 ... 7); other numbers change nothing.
    void setAtmosphere(int n);

    // --- factory ------------------------------------------------------------------------------
    /// Builds a portion of that chemical, registers it and returns its key.
    std::string cCreatMatter(const std::string& name, double mass, double temp);
    /// Builds the model object of `kind` ("cGroup", "cDevice", "cHeater", "cTube", "cStructure",
    /// "cTripod") and registers it under `name`, replacing whatever was there. Returns it, or
    /// nullptr for an unknown kind (nothing registered).
    std::shared_ptr<cObject> cCreate(const std::string& name, const std::string& kind,
        const std::shared_ptr<cObject>& link = nullptr, const std::string& type = {});
    /// A portion dies: cLife false, out of cCore.
    void cRemove(const std::string& key);
    /// A model object is removed: cLife false, out of cBox.
    void cRemove2(const std::string& name);

    /// The data logger: the vessels being recorded over lab time and their series.
    cLogger cLog;

    /// The domain's step, once per tick: every registered object's cExist, then the logger.
    void cExist();
    /// "Vol" or "MaxTemp" of the vessel table, or "HeatCap" of the glass beside it, for the
    /// object's type; 0 when unknown.
    double cData(const cObject& object, const std::string& entry) const;
    /// Puts a reaction id and the vessel view's display name into the mailbox.
    void cNoteFml(const std::string& id, const std::string& viewId);
    /// Sets sCircle to 20 whatever the flag.
    void cFocus(bool flag);

    /// Lookups that tolerate absent entries.
    std::shared_ptr<cMatter> matter(const std::string& key) const;
    std::shared_ptr<cObject> object(const std::string& name) const;

    iRandom& random() const { return mRandom; }

private:
    iRandom& mRandom;
};
