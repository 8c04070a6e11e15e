#include "core/cBuild.h"

#include "chemdb/cDb.h"
#include "chemdb/cVesselType.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"

cBuild cBuild::make(cDomain& domain, const cVesselType& type, const std::string& modelName,
    const std::string& groupName, const std::vector<cLabCode::Portion>& contents, int* skipped)
{
    cBuild b;
    b.modelName = modelName;
    const bool vessel = type.model == "cDevice";
    if (vessel) {
        b.groupName = groupName;
        b.group = std::dynamic_pointer_cast<cGroup>(domain.cCreate(groupName, "cGroup"));
        if (!b.group)
            return b;
        for (const cLabCode::Portion& p : contents) {
            if (domain.cDbs && !domain.cDbs->chem(p.name)) {
                if (skipped)
                    ++*skipped;
                continue;
            }
            b.portions.push_back(domain.cCreatMatter(p.name, p.mass, p.temp));
            auto m = domain.matter(b.portions.back());
            // A solution comes back as a solution: an acid gas stays in its water, and the heat
            // of dissolving is not released a second time. Boiling water stays water, melting
            // ice stays ice, and the room's air stays a gas.
            if (p.state == 4)
                m->flowSolu(true);
            else if (p.state != 0)
                m->restoreState(p.state);
            b.group->cAddSub(m, p.depth);
        }
    }
    b.model = domain.cCreate(modelName, std::string(type.model), b.group, std::string(type.key));
    return b;
}

namespace {

/// Every portion in the group or waiting to join it leaves the domain, then the group.
void removeGroup(cDomain& domain, const std::shared_ptr<cGroup>& group)
{
    if (!group)
        return;
    for (const auto& p : group->cStack)
        domain.cRemove(p->cKey);
    for (const auto& [pos, p] : group->cAddSubList)
        domain.cRemove(p->cKey);
    domain.cRemove2(group->cName);
}

} // namespace

void cBuild::undo(cDomain& domain) const
{
    for (const std::string& k : portions)
        domain.cRemove(k);
    // The air the new vessel took in goes with it.
    removeGroup(domain, group);
    if (model)
        domain.cRemove2(modelName);
}

void cBuild::remove(cDomain& domain, const cObject& model)
{
    // Held here: the registry may hold the last references.
    const std::string name = model.cName;
    if (const auto* vessel = dynamic_cast<const cDevice*>(&model)) {
        const std::shared_ptr<cGroup> group = vessel->cMt;
        removeGroup(domain, group);
    }
    domain.cRemove2(name);
}
