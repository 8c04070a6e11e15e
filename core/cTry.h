#pragma once
// The reaction matcher: reads the reaction table and the portions of one group.

#include "core/cReaction.h"

#include <optional>
#include <string>

class cDb;
class cGroup;
class cMatter;

/// Whether `a` alone (b null) or the pair (a upper, b lower) reacts in `group` under the present
/// conditions. `fire`: an igniter acts on the vessel; `shock`: the vessel is stirred. The third
/// argument is always 0.
std::optional<cReaction> cTry(
    const cDb& db, cMatter& a, cMatter* b, int, const cGroup& group, bool fire, bool shock);

/// The matcher's key of a pair: the two identifiers in state order, joined by "_".
std::string cTryKey(const cMatter& a, const cMatter& b);
