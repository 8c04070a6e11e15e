#pragma once
// One matched reaction for one tick: the reactants, the products and the effects of a record.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class cMatter;
struct cRct;

class cReaction {
public:
    /// `s1` and `s2` in scan order; for a one-substance reaction both are the same portion.
    cReaction(cMatter& s1, cMatter& s2, const cRct& record, const std::string& id);

    std::string cId; ///< reaction id, the key it was found under
    std::array<cMatter*, 2> cS; ///< reactant portions (held by the group for the tick)
    std::array<double, 2> cN {}; ///< their coefficients, by each portion's identifier
    const std::vector<std::string>* cSP; ///< product identifiers, record order
    std::vector<double> cNP; ///< product coefficients, same order
    double cSpeed = 0; ///< rate in mmol per tick per unit of coefficient
    double cHR = 0; ///< heat in J per tick to each reactant and present product
    bool cExp = false; ///< "EXPLODE2"
    bool cGExp = false; ///< "EXPLODE3"
    bool cDet = false; ///< "BURN1"
    bool cLDet = false; ///< "BURN2"
    bool cIgn = false; ///< "BURN3"
    bool cE1 = false; ///< "E1"
    bool cEle = false; ///< "ELE"
    bool cBB = false; ///< "BUBBLE"
    std::uint32_t cIgnCol = 0; ///< flame colour 0xRRGGBB ("BURN3")
    double cIgnAlp = 0; ///< flame opacity 0 ... 1 ("BURN3")

    bool oneSubstance() const { return cS[0] == cS[1]; }
};
