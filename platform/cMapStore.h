#pragma once
// One named store held as a map, remembering what changed since the last flush; the SQLite and
// the in-memory services both hand these out.

#include "platform/iStore.h"

#include <functional>
#include <map>
#include <set>
#include <string>

class cMapStore final : public iKeyStore {
public:
    /// Writes the changed keys (absent from `values` when removed); returns false when the write
    /// failed, so the changes stay pending for the next flush.
    using Writer = std::function<bool(const std::string& store,
        const std::map<std::string, cValue>& values, const std::set<std::string>& changed)>;

    cMapStore(std::string name, std::map<std::string, cValue> values, Writer writer);

    const cValue* get(const std::string& key) const override;
    void set(const std::string& key, cValue value) override;
    void remove(const std::string& key) override;
    std::vector<std::string> keys() const override;
    void flush() override;

    const std::string& name() const { return mName; }
    /// Number of flushes that wrote something.
    int flushes() const { return mFlushes; }

private:
    std::string mName;
    std::map<std::string, cValue> mValues;
    std::set<std::string> mChanged;
    Writer mWriter;
    int mFlushes = 0;
};
