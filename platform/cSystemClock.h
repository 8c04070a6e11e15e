#pragma once
// The real clock: today's date in local time.

#include "platform/iClock.h"

class cSystemClock final : public iClock {
public:
    cDate today() const override;
};
