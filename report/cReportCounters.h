#pragma once
// Per-type name counters held by the report itself, for as long as no panel keeps them.

#include "report/iReportCounters.h"

class cReportCounters final : public iReportCounters {
public:
    std::map<std::string, double> rollingCounts() const override { return iRolling; }
    void setRollingCount(const std::string& key, double count) override { iRolling[key] = count; }

    /// Raises the counter of a type key by 1 (a key not yet counted starts at 1); the new count.
    double iRollingAdd(const std::string& key);
    /// Sets every counter present to 0.
    void iRollingClear();

    std::map<std::string, double> iRolling; ///< count by type key
};
