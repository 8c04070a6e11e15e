#pragma once
// Base of every model object of the domain's registry cBox.

#include <string>

class cObject {
public:
    virtual ~cObject() = default;
    /// The object's step, once per tick.
    virtual void cExist() { }

    std::string cName; ///< registry name ("g3", "d3", "Gid7", ...)
    std::string cKind; ///< creation kind ("cDevice", "cHeater", ...); empty for a cGroup
    std::string cType; ///< type key ("Beaker1", "Heater", ...)
    bool cLife = true; ///< false once the view died or the object was removed
};
