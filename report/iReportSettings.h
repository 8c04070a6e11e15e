#pragma once
// The lab settings the report's "Set lab" line shows (the domain's sTemp, sAtmN and cSpeed).

class iReportSettings {
public:
    virtual ~iReportSettings() = default;
    /// Room temperature in °C (default 25).
    virtual double roomTemp() const = 0;
    /// Atmosphere preset number 1 ... 7 (default 1, pure oxygen).
    virtual int atmosphere() const = 0;
    /// Time speed: 0, 0.5, 1, 2 or 4 (default 1).
    virtual double timeSpeed() const = 0;
};
