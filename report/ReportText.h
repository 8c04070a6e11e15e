#pragma once
// The report's lines in English and Simplified Chinese, the state suffixes, the atmosphere names
// and the date format.

#include "platform/iClock.h"
#include "report/iReportQuery.h"

#include <cstdint>
#include <string>
#include <string_view>

class ReportText {
public:
    /// The grey tag that opens every run's part of the report.
    static constexpr std::string_view kGrey = "<font color = '#666666'>";

    /// Appends the line of one action (without its line break). A numbered line raises `step`
    /// by 1 and begins with it and ". ". Arguments go in escaped, except markup arguments and the
    /// equation of a "Reaction Start" line; unset arguments show as nothing.
    static void line(std::string& out, const iReportQuery& q, bool zh, std::int64_t& step);

    /// "(s)", "(l)", "(g)" for states 1, 2, 3; "" for any other.
    static std::string_view stateSuffix(std::string_view state);
    /// The name of atmosphere preset "1" ... "7"; "" for any other.
    static std::string_view atmosphere(std::string_view preset, bool zh);
    /// Day/month/year without leading zeros: 5/3/2013.
    static std::string date(const cDate& d);
};
