#pragma once
// Small stand-ins for the report's services: a store kept in a map, a fixed clock, settings.

#include "platform/iClock.h"
#include "platform/iStore.h"
#include "report/iReportSettings.h"

#include <map>

class TestStore final : public iKeyStore {
public:
    const cValue* get(const std::string& key) const override
    {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
    void set(const std::string& key, cValue value) override { pending[key] = std::move(value); }
    void remove(const std::string& key) override { values.erase(key); }
    std::vector<std::string> keys() const override
    {
        std::vector<std::string> k;
        for (const auto& [key, v] : values)
            k.push_back(key);
        return k;
    }
    /// What is set becomes visible to get() only on flush, as a store that writes on flush.
    void flush() override
    {
        for (auto& [key, v] : pending)
            values[key] = std::move(v);
        pending.clear();
        ++flushes;
    }

    std::map<std::string, cValue> values;
    std::map<std::string, cValue> pending;
    int flushes = 0;
};

class TestClock final : public iClock {
public:
    cDate today() const override { return date; }
    cDate date { 2013, 3, 5 };
};

class TestSettings final : public iReportSettings {
public:
    double roomTemp() const override { return temp; }
    int atmosphere() const override { return atm; }
    double timeSpeed() const override { return speed; }
    double temp = 25;
    int atm = 1;
    double speed = 1;
};
