#pragma once
// The 118 elements: symbol, atomic number, standard atomic weight, family, place in the
// periodic table, English and Chinese names. The one table of atomic weights: the data linter
// checks molar masses against it and the periodic table view shows it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct cElement {
    enum Family {
        Alkali,
        AlkalineEarth,
        Transition,
        PostTransition,
        Metalloid,
        Nonmetal,
        Halogen,
        NobleGas,
        Lanthanide,
        Actinide,
        Unknown, ///< properties not yet measured (meitnerium onward)
    };
    int z = 0;
    std::string_view symbol;
    /// IUPAC abridged standard atomic weight in g/mol; for an element with no stable isotope,
    /// the mass number of its longest-lived isotope (see `stable`).
    double weight = 0;
    Family family = Unknown;
    std::string_view nameEn;
    std::string_view nameZh;
    /// False when `weight` is a mass number (written in brackets: "[98]").
    bool stable = true;
    int period = 0; ///< 1 ... 7
    /// 1 ... 18; 3 for the lanthanides and actinides, which sit in their own rows.
    int group = 0;
    /// Row and column of the table's picture (0-based): rows 0..6 the periods, 8 and 9 the
    /// lanthanide and actinide rows, whose elements take columns 2 ... 16.
    int row = 0;
    int column = 0;
};

class cElements {
public:
    /// All 118, in order of atomic number.
    static std::span<const cElement> all();
    /// The element with this atomic number, or nullptr.
    static const cElement* byZ(int z);
    /// The element with this symbol ("Na"), or nullptr.
    static const cElement* bySymbol(std::string_view symbol);
    /// The elements a formula text names, each once, in order of first appearance
    /// ("CuSO4·5H2O" gives Cu, S, O, H); empty when the text is not a formula (a letter run
    /// that is no element symbol: "Litmus").
    static std::vector<const cElement*> inFormula(std::string_view formula);
};
