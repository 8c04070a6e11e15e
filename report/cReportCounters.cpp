/*
 * Counts names per type key; clearing zeroes the counts but keeps the keys.
 */
#include "report/cReportCounters.h"

double cReportCounters::iRollingAdd(const std::string& key)
{
    return iRolling[key] += 1;
}

void cReportCounters::iRollingClear()
{
    for (auto& [key, count] : iRolling)
        count = 0;
}
