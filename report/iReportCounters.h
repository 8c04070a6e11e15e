#pragma once
// The per-type name counters of the panel (`iRolling`), which the report keeps in its store so
// that apparatus names go on counting after a restart.

#include <map>
#include <string>

class iReportCounters {
public:
    virtual ~iReportCounters() = default;
    /// Every counter, by apparatus type key ("Beaker1", "Heater", ...).
    virtual std::map<std::string, double> rollingCounts() const = 0;
    /// Restores one counter from the store.
    virtual void setRollingCount(const std::string& key, double count) = 0;
};
