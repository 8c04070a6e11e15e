#pragma once
// Subscript digits for formulas shown as plain text: labels, report entries, equations.

#include <cstddef>
#include <string>
#include <string_view>

class iSubscriptor {
public:
    /// Every digit 0 ... 9 replaced by its subscript form (U+2080 ... U+2089, UTF-8); all other
    /// characters unchanged. "Al2(SO4)3" gives "Al₂(SO₄)₃". The count of water molecules after a
    /// hydrate dot stays full size: "CuSO4·5H2O" gives "CuSO₄·5H₂O".
    static std::string iSub(std::string_view text);

    /// The length in bytes of the hydrate dot ("·", "•", "⋅" or "*") that starts at `at`, 0 when
    /// there is none. The digits right after one count molecules and are never subscripts.
    static std::size_t hydrateDot(std::string_view text, std::size_t at);
};
