#include "core/cIndicator.h"

#include <algorithm>
#include <cmath>

namespace {

/// An indicator family: its forms' identifiers start with `prefix` (or are one of `forms`),
/// and its colour turns from `acid` below `low` to `base` above `high` (pH transition ranges
/// from the handbooks: litmus 4.5 to 8.3, phenolphthalein 8.2 to 10, methyl orange 3.1 to 4.4).
struct Family {
    const char* forms[4];
    double low, high;
    std::uint32_t acid, middle, base;
    double acidAlpha, baseAlpha;
};

constexpr Family kFamilies[] = {
    { { "Litmus", nullptr, nullptr, nullptr }, 4.5, 8.3, 0xD0202C, 0x7A3E9D, 0x1F3FBF, 0.75, 0.75 },
    { { "C20H14O4", "Na2C20H12O4", "K2C20H12O4", "CaC20H12O4" }, 8.2, 10, 0xFFFFFF, 0xFF7FC0,
        0xFF1493, 0, 0.8 },
    { { "C14H14N3NaO3S", "C14H15N3O3S", nullptr, nullptr }, 3.1, 4.4, 0xE0201C, 0xF06A10, 0xFFB000,
        0.8, 0.8 },
};

bool isOf(const Family& f, const std::string& id)
{
    // Litmus names every form by its prefix (LitmusR, LitmusB, ...); the others list theirs.
    if (!f.forms[1])
        return id.rfind(f.forms[0], 0) == 0;
    for (const char* form : f.forms)
        if (form && id == form)
            return true;
    return false;
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t)
{
    auto channel = [&](int shift) {
        const double x = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        return static_cast<std::uint32_t>(std::lround(std::clamp(x, 0.0, 255.0))) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

} // namespace

std::optional<cIndicator::cLook> cIndicator::look(
    const std::string& id, double pH, double massShare)
{
    for (const Family& f : kFamilies) {
        if (!isOf(f, id))
            continue;
        // No pH to read (no water): the colour of the indicator itself, the middle one.
        if (!std::isfinite(pH))
            pH = (f.low + f.high) / 2;
        // Across the range the colour goes from the acid's through the middle one to the base's.
        const double t = std::clamp((pH - f.low) / (f.high - f.low), 0.0, 1.0);
        cLook out;
        out.colour = t < 0.5 ? mix(f.acid, f.middle, 2 * t) : mix(f.middle, f.base, 2 * t - 1);
        const double strength
            = std::isfinite(massShare) && massShare > 0 ? std::min(1.0, massShare / kFullShare) : 0;
        out.alpha = (f.acidAlpha + (f.baseAlpha - f.acidAlpha) * t) * strength;
        return out;
    }
    return std::nullopt;
}
