#pragma once
// The reaction key the matcher builds from two portions: the one rule the matcher and the
// table linter share.

#include <string>
#include <string_view>

class cRctKey {
public:
    /// Whether a portion of `a` in state `sa` comes before one of `b` in state `sb`: solid,
    /// then liquid, then dissolved, then gas; the same state, or an undecided one (0), by
    /// identifier in character-code order.
    static bool before(std::string_view a, int sa, std::string_view b, int sb);
    /// The key of a pair: the two identifiers in matcher order joined by "_".
    static std::string pair(std::string_view a, int sa, std::string_view b, int sb);
};
