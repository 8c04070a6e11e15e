#pragma once
// Burner model: a name, kind and type for the registry and the save code; its step does nothing.
// Its flame's law is here: how hot the flame is at a height above its hottest place.

#include "core/cObject.h"

#include <cmath>

class cHeater : public cObject {
public:
    /// The flame temperature in °C a flame of peak `peak` hands to a vessel `above` units
    /// (unscaled bench units) over its hottest place: peak × e^(−above² / 30000), rounded (halves
    /// up); 0 where that is no number.
    static int flameAt(double peak, double above)
    {
        const double t = peak * std::exp(-above * above / 30000);
        return std::isfinite(t) ? static_cast<int>(std::floor(t + 0.5)) : 0;
    }
};
