#pragma once
// The bench's own panel until the real one is installed: keeps the per-type name counters where
// the report's recorder finds them, and does nothing else.

#include "bench/iPanel.h"

class iNoPanel final : public iPanel {
public:
    std::map<std::string, int>& iRolling() override { return mRolling; }

private:
    std::map<std::string, int> mRolling;
};
