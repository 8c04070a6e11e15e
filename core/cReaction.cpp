/*
 * Flattens a record into ready-to-use fields: a non-finite rate or heat becomes 0, and the effect
 * text sets at most one flag.
 */
#include "core/cReaction.h"

#include "chemdb/cRct.h"
#include "core/cMatter.h"

#include <cmath>

// The product list is pointed to, not copied, so `record` must outlive the reaction.
cReaction::cReaction(cMatter& s1, cMatter& s2, const cRct& record, const std::string& id)
    : cId(id)
    , cS { &s1, &s2 }
    , cSP(&record.cP)
{
    cSpeed = std::isfinite(record.cSpeed) ? std::max(0.0, record.cSpeed) : 0;
    cHR = std::isfinite(record.cHR) ? record.cHR : 0;
    cN = { record.coefOf(s1.cName), record.coefOf(s2.cName) };
    cNP.reserve(record.cP.size());
    for (const std::string& p : record.cP)
        cNP.push_back(record.coefOf(p));
    const std::string& e = record.cEff;
    cExp = e == "EXPLODE2";
    cGExp = e == "EXPLODE3";
    cDet = e == "BURN1";
    cLDet = e == "BURN2";
    cIgn = e == "BURN3";
    cE1 = e == "E1";
    cEle = e == "ELE";
    cBB = e == "BUBBLE";
    if (cIgn) {
        const double c = record.cIgnCol.value_or(0);
        // Range-checked before the cast, since converting NaN or an out-of-range double to an
        // integer is undefined; such colours become 0.
        cIgnCol = std::isfinite(c) && c >= 0 && c <= 16777215.0 ? static_cast<std::uint32_t>(c) : 0;
        cIgnAlp = record.cIgnAlp;
    }
}
