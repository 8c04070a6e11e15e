#pragma once
// The one source of randomness of the lab: seedable, so the same seed gives the same lab.

#include <cstdint>
#include <random>

class iRandom {
public:
    virtual ~iRandom() = default;
    /// A uniform number in [0, 1).
    virtual double next() = 0;
};

class cSeededRandom final : public iRandom {
public:
    explicit cSeededRandom(std::uint64_t seed = 5489u)
        : mEngine(seed)
    {
    }
    void seed(std::uint64_t s) { mEngine.seed(s); }
    double next() override
    {
        // 53 random bits scaled into [0, 1); never returns 1.
        return static_cast<double>(mEngine() >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    std::mt19937_64 mEngine;
};
