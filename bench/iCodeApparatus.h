#pragma once
// What the lab save code needs of apparatus beyond iBase: a vessel says whether it carries its
// lid and puts it on, a tube names the vessels it joins, a burner can be lit quietly. The views
// implement it next to iBase; the save code finds it with dynamic_cast.

#include <limits>
#include <string>

class iCodeApparatus {
public:
    virtual ~iCodeApparatus() = default;
    /// Vessel: carries a removable lid.
    virtual bool iCodeLid() const { return false; }
    /// Vessel: puts its lid on.
    virtual void iLidUp() { }
    /// Tube: the registry name of the vessel at end 1 or 2 (joined, or kept from a code until
    /// iLinkUp joins it); "" while that end is free.
    virtual std::string iCodeEnd(int end) const
    {
        static_cast<void>(end);
        return {};
    }
    /// Tube: keeps the vessel names read from a code; its iLinkUp then connects to them.
    virtual void iSetCodeEnds(const std::string& first, const std::string& second)
    {
        static_cast<void>(first);
        static_cast<void>(second);
    }
    /// Burner: lit without a report line.
    virtual void iDoIgn2() { }
    /// Stand: the height of its ring clamp on the rod (-340 ... -130, in the stand's own units);
    /// not a number for apparatus that have none.
    virtual double iCodeHeight() const { return std::numeric_limits<double>::quiet_NaN(); }
    /// Stand: puts its ring at a height read from a code (held to the rod's range).
    virtual void iSetCodeHeight(double height) { static_cast<void>(height); }
};
