#pragma once
// The model side of making one apparatus, as the equipment factory, the save-code reader and the
// dropper make it: for a vessel a contents group (holding what it is restored with) and the
// vessel around it, for anything else the one model object of its kind. A build that goes no
// further (its view could not be made) is taken back whole, and an apparatus taken off the bench
// leaves the domain the same way: nothing of it stays registered.

#include "core/cLabCode.h"

#include <memory>
#include <string>
#include <vector>

struct cVesselType;
class cDomain;
class cGroup;
class cObject;

class cBuild {
public:
    std::shared_ptr<cObject> model; ///< the model object; null when nothing could be made
    std::shared_ptr<cGroup> group; ///< a vessel's contents, else null
    std::vector<std::string> portions; ///< keys of the portions it was filled with
    std::string modelName, groupName;

    /// Makes the model of `type` under `modelName` (and a vessel's group under `groupName`),
    /// queueing `contents` into the group before the vessel is made around it, so that the new
    /// vessel takes in only the air that fits beside them. Chemicals the tables lack are left
    /// out and counted in `skipped`.
    static cBuild make(cDomain& domain, const cVesselType& type, const std::string& modelName,
        const std::string& groupName, const std::vector<cLabCode::Portion>& contents = {},
        int* skipped = nullptr);
    /// Takes everything made back out of the domain.
    void undo(cDomain& domain) const;
    /// Takes an apparatus's model out of the domain: the object and, for a vessel, its contents
    /// group with every portion in it or waiting to join it.
    static void remove(cDomain& domain, const cObject& model);
};
