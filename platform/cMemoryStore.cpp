/*
 * Stores are created on first open and kept, so later opens of a name share the same data.
 */
#include "platform/cMemoryStore.h"

iKeyStore& cMemoryStore::open(const std::string& name)
{
    auto& slot = mStores[name];
    // With a null writer, flush just clears the pending changes.
    if (!slot)
        slot = std::make_unique<cMapStore>(name, std::map<std::string, cValue> {}, nullptr);
    return *slot;
}

std::vector<std::string> cMemoryStore::names() const
{
    std::vector<std::string> out;
    for (const auto& [n, s] : mStores)
        out.push_back(n);
    return out;
}

cMapStore* cMemoryStore::find(const std::string& name) const
{
    auto it = mStores.find(name);
    return it == mStores.end() ? nullptr : it->second.get();
}
