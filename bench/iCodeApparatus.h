#pragma once
// What the lab save code needs of apparatus beyond iBase: a tube names the vessels it joins, a
// burner can be lit quietly. Tube and burner views implement it next to iBase; the save code
// finds it with dynamic_cast and leaves apparatus that lack it out of the code.

#include <string>

class iCodeApparatus {
public:
    virtual ~iCodeApparatus() = default;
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
};
