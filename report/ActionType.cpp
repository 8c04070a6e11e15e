/*
 * Translates between an action's text and its Id through one table indexed by the Id's number;
 * which kinds take a step number is decided from the Id alone.
 */
#include "report/ActionType.h"

#include <array>

namespace {

// Must keep the order of Id: both lookups treat the position as the kind, so a swapped pair would
// be misnamed both ways.
constexpr std::array<std::string_view, ActionType::kCount> kTexts = {
    ActionType::ADDEQUIP,
    ActionType::ADDSUB,
    ActionType::ADDLID,
    ActionType::LINKTUBE,
    ActionType::SETLAB,
    ActionType::PUT,
    ActionType::POUR,
    ActionType::DELETE,
    ActionType::CLEARSUB,
    ActionType::IGNITE,
    ActionType::DISIGNITE,
    ActionType::REACTION,
    ActionType::STIR,
    ActionType::TESTPH,
    ActionType::TESTDT,
    ActionType::BURN,
    ActionType::FREEZE,
    ActionType::EXPLODE,
    ActionType::CLEAN,
    ActionType::SUCK,
    ActionType::LEAK,
    ActionType::TRACE,
    ActionType::OPENLAB,
    ActionType::LOGSTART,
    ActionType::LOGSTOP,
};

} // namespace

ActionType::Id ActionType::idOf(std::string_view text)
{
    for (int i = 0; i < kCount; ++i)
        if (kTexts[i] == text)
            return static_cast<Id>(i);
    return Id::Unknown;
}

std::string_view ActionType::textOf(Id id)
{
    // Unknown equals kCount, so the range check turns it into the empty text.
    const int i = static_cast<int>(id);
    return i >= 0 && i < kCount ? kTexts[i] : std::string_view();
}

bool ActionType::numbered(Id id)
{
    return id != Id::EXPLODE && id != Id::REACTION && id != Id::TRACE && id != Id::Unknown;
}
