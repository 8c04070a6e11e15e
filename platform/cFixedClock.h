#pragma once
// A clock that always shows the date it was given: for tests.

#include "platform/iClock.h"

class cFixedClock final : public iClock {
public:
    explicit cFixedClock(cDate date = { 2026, 1, 1 })
        : mDate(date)
    {
    }
    void set(cDate date) { mDate = date; }
    cDate today() const override { return mDate; }

private:
    cDate mDate;
};
