/*
 * Composes an apparatus's display name from its catalogue row: Beaker1 gives "Beaker(250mL)", and
 * languages other than "zh" get English.
 */
#include "chemdb/cVesselType.h"

std::string displayStem(const cVesselType* type, std::string_view key, std::string_view lang)
{
    if (!type || type->en.empty())
        return std::string(key);
    std::string name(lang == "zh" ? type->zh : type->en);
    if (type->withVolume)
        name.append("(").append(std::to_string(static_cast<int>(type->Vol))).append("mL)");
    return name;
}
