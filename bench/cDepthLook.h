#pragma once
// The depth look of a place on the bench: apparatus further back (higher up the screen) are
// smaller, darker and, at the far rows, blurred, and sound quieter; vessels right at the front
// are blurred a little as if too near. Every apparatus view takes its look from here: vessels
// from at(), stands, tripods and burners from ofApparatus().

#include <algorithm>

struct cDepthLook {
    double scale = 1; ///< 0.7 at y 274 ... 1 at y 644.5 ... 1.1 at y 768
    double brightness = 0; ///< -1 ... 0: darker where the scale is below 0.9
    double blur = 0; ///< 0 ... 1: opacity of the blurred copy
    double contentsOpacity = 1; ///< the contents fade where the scale is below 0.7
    double volume = 1; ///< sound volume, the scale
    double pan = 0; ///< sound pan -1 (left edge) ... 1 (right edge)

    /// The look at bench point (x, y) in design units.
    static constexpr cDepthLook at(double x, double y)
    {
        cDepthLook l;
        const double s = (y - 274) / (768 - 274) * 0.4 + 0.7;
        l.scale = s;
        l.brightness = s < 0.9 ? s - 0.9 : 0;
        double blur = 0;
        if (s < 0.7) {
            blur = (0.7 - s) * 4;
            l.contentsOpacity = s;
        } else if (s > 1) {
            blur = (s - 1) * 5;
        }
        l.blur = std::clamp(blur, 0.0, 1.0);
        l.volume = s;
        l.pan = (x - 512) / 512;
        return l;
    }

    /// The look of a stand, tripod or burner at bench point (x, y): the same scale, darkening and
    /// sound, but its iron and steel go out of focus wherever the scale is below 0.9 (half blurred
    /// at y 336), and not at the front; nothing of it fades.
    static constexpr cDepthLook ofApparatus(double x, double y)
    {
        cDepthLook l = at(x, y);
        l.blur = l.scale < 0.9 ? std::clamp((0.9 - l.scale) * 4, 0.0, 1.0) : 0;
        l.contentsOpacity = 1;
        return l;
    }
};
