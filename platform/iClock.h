/*
 * Lets code ask for the date through an interface, as plain numbers.
 */
#pragma once
// The clock's date.

struct cDate {
    int year = 1970; ///< e.g. 2026
    int month = 1; ///< 1 ... 12
    int day = 1; ///< 1 ... 31
};

class iClock {
public:
    virtual ~iClock() = default;
    virtual cDate today() const = 0;
};
