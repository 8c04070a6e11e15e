#pragma once
// What the model needs of the application root: the one way back to the bench.

class cRoot {
public:
    virtual ~cRoot() = default;
    /// The last table is installed: the bench restores the stored lab.
    virtual void restoreLab() = 0;
};
