/*
 * Holds the elements as compile-time rows and answers lookups by atomic number, symbol or formula
 * text. The first lookup turns the rows into `cElement` records, working out each one's period,
 * group and picture cell from its atomic number; later lookups read the same list. Because that
 * list is built once and not changed afterwards, the pointers and the span handed out stay valid,
 * and two pointers to the same element compare equal. The formula scan relies on this to drop
 * repeats.
 */
#include "chemdb/cElements.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// One source row, filled by position, so the two name columns could be swapped without a compile
// error. Rows must run in atomic number order from 1 without a gap, because `byZ` uses the number
// as an index. The array's fixed size rejects an extra row, but a dropped one compiles and leaves
// a zero-filled row at the end.
struct Row {
    int z;
    std::string_view symbol;
    double weight;
    // Stored by hand and not consulted by `place`, which goes by `z` alone; changing a family does
    // not move the element in the picture.
    cElement::Family family;
    std::string_view en;
    std::string_view zh;
    // Describes the weight, not radioactivity: thorium (232.04) is true here, neptunium (237, a
    // mass number) is false.
    bool stable;
};

// Standard atomic weights (IUPAC, abridged to five figures); bracketed elements carry the mass
// number of their longest-lived isotope.
constexpr std::array<Row, 118> kRows { {
    { 1, "H", 1.008, cElement::Nonmetal, "Hydrogen", "氢", true },
    { 2, "He", 4.0026, cElement::NobleGas, "Helium", "氦", true },
    { 3, "Li", 6.94, cElement::Alkali, "Lithium", "锂", true },
    { 4, "Be", 9.0122, cElement::AlkalineEarth, "Beryllium", "铍", true },
    { 5, "B", 10.81, cElement::Metalloid, "Boron", "硼", true },
    { 6, "C", 12.011, cElement::Nonmetal, "Carbon", "碳", true },
    { 7, "N", 14.007, cElement::Nonmetal, "Nitrogen", "氮", true },
    { 8, "O", 15.999, cElement::Nonmetal, "Oxygen", "氧", true },
    { 9, "F", 18.998, cElement::Halogen, "Fluorine", "氟", true },
    { 10, "Ne", 20.180, cElement::NobleGas, "Neon", "氖", true },
    { 11, "Na", 22.990, cElement::Alkali, "Sodium", "钠", true },
    { 12, "Mg", 24.305, cElement::AlkalineEarth, "Magnesium", "镁", true },
    { 13, "Al", 26.982, cElement::PostTransition, "Aluminium", "铝", true },
    { 14, "Si", 28.085, cElement::Metalloid, "Silicon", "硅", true },
    { 15, "P", 30.974, cElement::Nonmetal, "Phosphorus", "磷", true },
    { 16, "S", 32.06, cElement::Nonmetal, "Sulfur", "硫", true },
    { 17, "Cl", 35.45, cElement::Halogen, "Chlorine", "氯", true },
    { 18, "Ar", 39.95, cElement::NobleGas, "Argon", "氩", true },
    { 19, "K", 39.098, cElement::Alkali, "Potassium", "钾", true },
    { 20, "Ca", 40.078, cElement::AlkalineEarth, "Calcium", "钙", true },
    { 21, "Sc", 44.956, cElement::Transition, "Scandium", "钪", true },
    { 22, "Ti", 47.867, cElement::Transition, "Titanium", "钛", true },
    { 23, "V", 50.942, cElement::Transition, "Vanadium", "钒", true },
    { 24, "Cr", 51.996, cElement::Transition, "Chromium", "铬", true },
    { 25, "Mn", 54.938, cElement::Transition, "Manganese", "锰", true },
    { 26, "Fe", 55.845, cElement::Transition, "Iron", "铁", true },
    { 27, "Co", 58.933, cElement::Transition, "Cobalt", "钴", true },
    { 28, "Ni", 58.693, cElement::Transition, "Nickel", "镍", true },
    { 29, "Cu", 63.546, cElement::Transition, "Copper", "铜", true },
    { 30, "Zn", 65.38, cElement::Transition, "Zinc", "锌", true },
    { 31, "Ga", 69.723, cElement::PostTransition, "Gallium", "镓", true },
    { 32, "Ge", 72.630, cElement::Metalloid, "Germanium", "锗", true },
    { 33, "As", 74.922, cElement::Metalloid, "Arsenic", "砷", true },
    { 34, "Se", 78.971, cElement::Nonmetal, "Selenium", "硒", true },
    { 35, "Br", 79.904, cElement::Halogen, "Bromine", "溴", true },
    { 36, "Kr", 83.798, cElement::NobleGas, "Krypton", "氪", true },
    { 37, "Rb", 85.468, cElement::Alkali, "Rubidium", "铷", true },
    { 38, "Sr", 87.62, cElement::AlkalineEarth, "Strontium", "锶", true },
    { 39, "Y", 88.906, cElement::Transition, "Yttrium", "钇", true },
    { 40, "Zr", 91.224, cElement::Transition, "Zirconium", "锆", true },
    { 41, "Nb", 92.906, cElement::Transition, "Niobium", "铌", true },
    { 42, "Mo", 95.95, cElement::Transition, "Molybdenum", "钼", true },
    { 43, "Tc", 97, cElement::Transition, "Technetium", "锝", false },
    { 44, "Ru", 101.07, cElement::Transition, "Ruthenium", "钌", true },
    { 45, "Rh", 102.91, cElement::Transition, "Rhodium", "铑", true },
    { 46, "Pd", 106.42, cElement::Transition, "Palladium", "钯", true },
    { 47, "Ag", 107.87, cElement::Transition, "Silver", "银", true },
    { 48, "Cd", 112.41, cElement::Transition, "Cadmium", "镉", true },
    { 49, "In", 114.82, cElement::PostTransition, "Indium", "铟", true },
    { 50, "Sn", 118.71, cElement::PostTransition, "Tin", "锡", true },
    { 51, "Sb", 121.76, cElement::Metalloid, "Antimony", "锑", true },
    { 52, "Te", 127.60, cElement::Metalloid, "Tellurium", "碲", true },
    { 53, "I", 126.90, cElement::Halogen, "Iodine", "碘", true },
    { 54, "Xe", 131.29, cElement::NobleGas, "Xenon", "氙", true },
    { 55, "Cs", 132.91, cElement::Alkali, "Caesium", "铯", true },
    { 56, "Ba", 137.33, cElement::AlkalineEarth, "Barium", "钡", true },
    { 57, "La", 138.91, cElement::Lanthanide, "Lanthanum", "镧", true },
    { 58, "Ce", 140.12, cElement::Lanthanide, "Cerium", "铈", true },
    { 59, "Pr", 140.91, cElement::Lanthanide, "Praseodymium", "镨", true },
    { 60, "Nd", 144.24, cElement::Lanthanide, "Neodymium", "钕", true },
    { 61, "Pm", 145, cElement::Lanthanide, "Promethium", "钷", false },
    { 62, "Sm", 150.36, cElement::Lanthanide, "Samarium", "钐", true },
    { 63, "Eu", 151.96, cElement::Lanthanide, "Europium", "铕", true },
    { 64, "Gd", 157.25, cElement::Lanthanide, "Gadolinium", "钆", true },
    { 65, "Tb", 158.93, cElement::Lanthanide, "Terbium", "铽", true },
    { 66, "Dy", 162.50, cElement::Lanthanide, "Dysprosium", "镝", true },
    { 67, "Ho", 164.93, cElement::Lanthanide, "Holmium", "钬", true },
    { 68, "Er", 167.26, cElement::Lanthanide, "Erbium", "铒", true },
    { 69, "Tm", 168.93, cElement::Lanthanide, "Thulium", "铥", true },
    { 70, "Yb", 173.05, cElement::Lanthanide, "Ytterbium", "镱", true },
    { 71, "Lu", 174.97, cElement::Lanthanide, "Lutetium", "镥", true },
    { 72, "Hf", 178.49, cElement::Transition, "Hafnium", "铪", true },
    { 73, "Ta", 180.95, cElement::Transition, "Tantalum", "钽", true },
    { 74, "W", 183.84, cElement::Transition, "Tungsten", "钨", true },
    { 75, "Re", 186.21, cElement::Transition, "Rhenium", "铼", true },
    { 76, "Os", 190.23, cElement::Transition, "Osmium", "锇", true },
    { 77, "Ir", 192.22, cElement::Transition, "Iridium", "铱", true },
    { 78, "Pt", 195.08, cElement::Transition, "Platinum", "铂", true },
    { 79, "Au", 196.97, cElement::Transition, "Gold", "金", true },
    { 80, "Hg", 200.59, cElement::Transition, "Mercury", "汞", true },
    { 81, "Tl", 204.38, cElement::PostTransition, "Thallium", "铊", true },
    { 82, "Pb", 207.2, cElement::PostTransition, "Lead", "铅", true },
    { 83, "Bi", 208.98, cElement::PostTransition, "Bismuth", "铋", true },
    { 84, "Po", 209, cElement::PostTransition, "Polonium", "钋", false },
    { 85, "At", 210, cElement::Halogen, "Astatine", "砹", false },
    { 86, "Rn", 222, cElement::NobleGas, "Radon", "氡", false },
    { 87, "Fr", 223, cElement::Alkali, "Francium", "钫", false },
    { 88, "Ra", 226, cElement::AlkalineEarth, "Radium", "镭", false },
    { 89, "Ac", 227, cElement::Actinide, "Actinium", "锕", false },
    { 90, "Th", 232.04, cElement::Actinide, "Thorium", "钍", true },
    { 91, "Pa", 231.04, cElement::Actinide, "Protactinium", "镤", true },
    { 92, "U", 238.03, cElement::Actinide, "Uranium", "铀", true },
    { 93, "Np", 237, cElement::Actinide, "Neptunium", "镎", false },
    { 94, "Pu", 244, cElement::Actinide, "Plutonium", "钚", false },
    { 95, "Am", 243, cElement::Actinide, "Americium", "镅", false },
    { 96, "Cm", 247, cElement::Actinide, "Curium", "锔", false },
    { 97, "Bk", 247, cElement::Actinide, "Berkelium", "锫", false },
    { 98, "Cf", 251, cElement::Actinide, "Californium", "锎", false },
    { 99, "Es", 252, cElement::Actinide, "Einsteinium", "锿", false },
    { 100, "Fm", 257, cElement::Actinide, "Fermium", "镄", false },
    { 101, "Md", 258, cElement::Actinide, "Mendelevium", "钔", false },
    { 102, "No", 259, cElement::Actinide, "Nobelium", "锘", false },
    { 103, "Lr", 262, cElement::Actinide, "Lawrencium", "铹", false },
    { 104, "Rf", 267, cElement::Transition, "Rutherfordium", "𬬻", false },
    { 105, "Db", 268, cElement::Transition, "Dubnium", "𬭊", false },
    { 106, "Sg", 269, cElement::Transition, "Seaborgium", "𬭳", false },
    { 107, "Bh", 270, cElement::Transition, "Bohrium", "𬭛", false },
    { 108, "Hs", 269, cElement::Transition, "Hassium", "𬭶", false },
    { 109, "Mt", 278, cElement::Unknown, "Meitnerium", "鿏", false },
    { 110, "Ds", 281, cElement::Unknown, "Darmstadtium", "𫟼", false },
    { 111, "Rg", 282, cElement::Unknown, "Roentgenium", "𬬭", false },
    { 112, "Cn", 285, cElement::Unknown, "Copernicium", "鿔", false },
    { 113, "Nh", 286, cElement::Unknown, "Nihonium", "鿭", false },
    { 114, "Fl", 289, cElement::Unknown, "Flerovium", "𫓧", false },
    { 115, "Mc", 290, cElement::Unknown, "Moscovium", "镆", false },
    { 116, "Lv", 293, cElement::Unknown, "Livermorium", "𫟷", false },
    { 117, "Ts", 294, cElement::Unknown, "Tennessine", "鿬", false },
    { 118, "Og", 294, cElement::Unknown, "Oganesson", "鿫", false },
} };

// Period, group and the picture's row and column from the atomic number.
void place(cElement& e)
{
    // The last atomic number of each period. The first end that is not below `z` gives the period,
    // and the end before it plus one gives the period's start. For iron, 26 is above 18 and within
    // 36, so the period is 4 and `start` is 19. A `z` above 118 would match no end and leave the
    // period at 0.
    static constexpr int kEnds[] = { 2, 10, 18, 36, 54, 86, 118 };
    int start = 1;
    for (int p = 0; p < 7; ++p) {
        if (e.z <= kEnds[p]) {
            e.period = p + 1;
            break;
        }
        start = kEnds[p] + 1;
    }
    // Iron: 26 - 19 = 7, the eighth place of its period.
    const int k = e.z - start; // 0-based place in its period
    // The number of elements in the period decides how places map to groups. Periods of 8 jump
    // from group 2 to 13 (aluminium: k = 2, group 13). Periods of 18 fill the groups in turn
    // (iron: k = 7, group 8). Periods of 32 hold fifteen f-block places, k = 2 to 16, that all
    // count as group 3, so hafnium at k = 17 resumes at group 4 and radon at k = 31 ends at 18.
    const int length = (e.period == 1 ? 2 : e.period <= 3 ? 8 : e.period <= 5 ? 18 : 32);
    if (e.period == 1)
        e.group = k == 0 ? 1 : 18;
    else if (length == 8)
        e.group = k < 2 ? k + 1 : k + 11;
    else if (length == 18)
        e.group = k + 1;
    else if (k < 2)
        e.group = k + 1;
    else if (k < 17)
        e.group = 3; // the f-block row
    else
        e.group = k - 13;
    e.row = e.period - 1;
    e.column = e.group - 1;
    // Must follow the general assignment above, which it overwrites for the f-block; otherwise all
    // fifteen would share the cell of group 3. Their `group` stays 3. Lanthanum (k = 2) lands in
    // row 8, column 2, and lutetium (k = 16) in column 16. Row 7 stays empty between the main
    // table and these rows.
    if (length == 32 && k >= 2 && k < 17) {
        e.row = e.period == 6 ? 8 : 9;
        e.column = k; // lanthanum and actinium under group 3
    }
}

// Copies the rows in order, which keeps element `z` at index `z - 1`. The text fields are views of
// string literals, so they need no owner.
std::vector<cElement> build()
{
    std::vector<cElement> out;
    out.reserve(kRows.size());
    for (const Row& r : kRows) {
        cElement e;
        e.z = r.z;
        e.symbol = r.symbol;
        e.weight = r.weight;
        e.family = r.family;
        e.nameEn = r.en;
        e.nameZh = r.zh;
        e.stable = r.stable;
        // Needs `z` already set, since everything it fills in derives from it.
        place(e);
        out.push_back(e);
    }
    return out;
}

const std::vector<cElement>& table()
{
    // Built on the first call, which C++ guarantees happens once even with several threads. It is
    // const because a change in size could move the records and leave callers with dangling
    // pointers.
    static const std::vector<cElement> t = build();
    return t;
}

} // namespace

std::span<const cElement> cElements::all()
{
    return table();
}

const cElement* cElements::byZ(int z)
{
    // The range check comes before the subtraction: 0 would otherwise become -1 and, as an
    // unsigned index, a huge one.
    if (z < 1 || z > static_cast<int>(table().size()))
        return nullptr;
    return &table()[static_cast<std::size_t>(z - 1)];
}

// A linear search with an exact, case-sensitive match: "na" or an empty text finds nothing.
const cElement* cElements::bySymbol(std::string_view symbol)
{
    for (const cElement& e : table())
        if (e.symbol == symbol)
            return &e;
    return nullptr;
}

// Reads the text from left to right, taking a capital with a lower-case letter after it as one
// symbol. Digits, brackets, dots and signs are skipped, so amounts are ignored. Any failure
// discards what was found so far: "Litmus" yields Li, then stops at "t" and returns empty. Text
// without letters also gives an empty list.
std::vector<const cElement*> cElements::inFormula(std::string_view formula)
{
    std::vector<const cElement*> out;
    for (std::size_t i = 0; i < formula.size();) {
        // The character functions are undefined for negative values, which a plain `char` can hold
        // for the bytes of a non-ASCII sign such as "·".
        const auto c = static_cast<unsigned char>(formula[i]);
        // Reached only by a lower-case letter that no capital has taken, so a state suffix as in
        // "NaCl(aq)" makes the whole result empty.
        if (std::islower(c))
            return {}; // a letter run no symbol starts
        if (!std::isupper(c)) {
            ++i;
            continue;
        }
        std::size_t n = 1;
        // The longer symbol is taken without falling back to one letter: "Co" is cobalt, "CO" is
        // carbon and oxygen, and "Cx" fails rather than giving carbon.
        if (i + 1 < formula.size() && std::islower(static_cast<unsigned char>(formula[i + 1])))
            n = 2;
        const cElement* e = bySymbol(formula.substr(i, n));
        if (!e)
            return {};
        // Comparing pointers is enough, as each element has one record. In "CuSO4·5H2O" the second
        // O is found again and not added.
        if (std::find(out.begin(), out.end(), e) == out.end())
            out.push_back(e);
        // Steps past the symbol even when it was a repeat; a two-letter symbol must move two
        // places, or its second letter would be rejected as a stray.
        i += n;
    }
    return out;
}
