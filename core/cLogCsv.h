#pragma once
// A logged series as CSV text for a spreadsheet (RFC 4180): a header row, then one row per
// sample, fields joined by "," and rows ended by CRLF; a field holding a comma, a quote or a line
// break is quoted, its quotes doubled. Numbers are written with a dot whatever the locale, at a
// fixed number of decimals: time in lab seconds, the mean temperature in °C, the pH (an empty
// field while the vessel held no liquid water), the mass in g of every portion the series met, by
// chemical and state, and last the gas volume in mL. No field is ever "nan" or "inf".

#include "core/cLogger.h"

#include <string>
#include <string_view>

class cLogCsv {
public:
    static std::string text(const cLogger::cSeries& series);
    /// One field, quoted where RFC 4180 asks for it.
    static std::string field(std::string_view text);
    /// "H2O (l)": a portion's column name, the state as the chemist writes it.
    static std::string columnName(const std::string& chemical, int state);
    /// `v` at `decimals` places with a dot; "" for a value that is not finite.
    static std::string fixed(double v, int decimals);
    /// A file name for the series of that vessel, made of its display name: letters, digits,
    /// "-" and "_" kept, anything else "_"; never empty. "Beaker 1" -> "Beaker_1".
    static std::string fileStem(std::string_view display);
};
