/*
 * Edits change the map at once and note their keys; flush hands both to the writer, which knows a
 * removed key by its absence from the map.
 */
#include "platform/cMapStore.h"

cMapStore::cMapStore(std::string name, std::map<std::string, cValue> values, Writer writer)
    : mName(std::move(name))
    , mValues(std::move(values))
    , mWriter(std::move(writer))
{
}

const cValue* cMapStore::get(const std::string& key) const
{
    auto it = mValues.find(key);
    return it == mValues.end() ? nullptr : &it->second;
}

void cMapStore::set(const std::string& key, cValue value)
{
    mValues[key] = std::move(value);
    mChanged.insert(key);
}

void cMapStore::remove(const std::string& key)
{
    // Removing an absent key marks nothing, so it causes no write.
    if (mValues.erase(key) > 0)
        mChanged.insert(key);
}

std::vector<std::string> cMapStore::keys() const
{
    std::vector<std::string> out;
    out.reserve(mValues.size());
    for (const auto& [k, v] : mValues)
        out.push_back(k);
    return out;
}

void cMapStore::flush()
{
    if (mChanged.empty())
        return;
    // Without a writer the flush counts as done; a failed write keeps the keys for the next one.
    if (mWriter && !mWriter(mName, mValues, mChanged))
        return;
    mChanged.clear();
    ++mFlushes;
}
