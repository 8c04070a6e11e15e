#pragma once
// Subscript digits for formulas shown as plain text: labels, report entries, equations.

#include <string>
#include <string_view>

class iSubscriptor {
public:
    /// Every digit 0 ... 9 replaced by its subscript form (U+2080 ... U+2089, UTF-8); all other
    /// characters unchanged. "Al2(SO4)3" gives "Al₂(SO₄)₃".
    static std::string iSub(std::string_view text);
};
