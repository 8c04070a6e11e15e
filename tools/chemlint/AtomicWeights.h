#pragma once
// IUPAC standard atomic weights, for checking the molar masses of the tables: the element
// table of chemdb/cElements.h, which the periodic table view shows too.

#include <optional>
#include <string_view>

class AtomicWeights {
public:
    /// Atomic weight in g/mol of the element with this symbol ("Na", "Cl"), or nothing for a
    /// symbol that names no element. Abridged standard values; mass numbers of the longest
    /// lived isotope for elements without a stable one.
    static std::optional<double> of(std::string_view symbol);
};
