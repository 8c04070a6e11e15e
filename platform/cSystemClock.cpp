/*
 * Turns the system time into a local calendar date, read afresh on each call.
 */
#include "platform/cSystemClock.h"

#include <chrono>
#include <ctime>

cDate cSystemClock::today() const
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm {};
    localtime_r(&now, &tm);
    return { tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday };
}
