#pragma once
// Indicators: the colour a dissolved indicator shows at a solution's pH, and how strongly a
// little of it colours the water.

#include <cstdint>
#include <optional>
#include <string>

class cIndicator {
public:
    /// What a dissolved indicator looks like.
    struct cLook {
        std::uint32_t colour = 0xFFFFFF; ///< 0xRRGGBB at the solution's pH
        double alpha = 0; ///< opacity 0 ... 1 of its colour in the water
    };
    /// The look of the chemical `id` dissolved at `massShare` g per g of water in a solution
    /// of pH `pH`; nullopt when `id` is no indicator (nor one of its acid or salt forms).
    static std::optional<cLook> look(const std::string& id, double pH, double massShare);
    /// The g of indicator per g of water at which its colour is at full strength: a few drops
    /// of indicator solution colour a beaker of water.
    static constexpr double kFullShare = 0.002;
};
