#pragma once
// What the database needs of the domain that owns it, without knowing the domain.

class cDb;

class cDbHost {
public:
    virtual ~cDbHost() = default;
    /// Called by the database's constructor (the domain's `cDbs`).
    virtual void setDb(cDb* db) = 0;
    /// Room temperature `sTemp` in °C, at which the database decides a chemical's state.
    virtual double roomTemp() const = 0;
    /// The last table is installed: restore the stored lab.
    virtual void restoreLab() = 0;
};
