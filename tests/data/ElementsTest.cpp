// The element table behind the periodic table view is the linter's table of atomic weights:
// the handbook values, the places of the elements in the table, and reading formulas.

#include "chemdb/cElements.h"
#include "tools/chemlint/AtomicWeights.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

// Compares the element table with the linter's weights, with a sample of handbook rows and with
// the symbols read out of formulas. The first test walks the whole table in order of atomic
// number, and its two sets catch a symbol or a grid cell used twice. Because it requires equal
// weights in both tables, a weight confirmed in the second test holds for the linter too. Lookups
// by number or symbol return pointers, null when there is no such element.
TEST(Elements, AllElementsInOrderWithTheLintersWeights)
{
    ASSERT_EQ(cElements::all().size(), 118u);
    std::set<std::string_view> symbols;
    std::set<std::pair<int, int>> cells;
    int z = 0;
    for (const cElement& e : cElements::all()) {
        EXPECT_EQ(e.z, ++z);
        EXPECT_TRUE(symbols.insert(e.symbol).second) << e.symbol;
        EXPECT_TRUE(cells.insert({ e.row, e.column }).second) << e.symbol << " shares a cell";
        EXPECT_FALSE(e.nameEn.empty() || e.nameZh.empty()) << e.symbol;
        // Asserted, because the next line dereferences the result.
        ASSERT_TRUE(AtomicWeights::of(e.symbol)) << e.symbol << " unknown to the linter";
        // Compared exactly, with no tolerance: both tables must hold the same figure.
        EXPECT_EQ(*AtomicWeights::of(e.symbol), e.weight) << e.symbol;
        EXPECT_EQ(cElements::byZ(e.z), cElements::bySymbol(e.symbol));
    }
    EXPECT_EQ(cElements::byZ(0), nullptr);
    EXPECT_EQ(cElements::byZ(119), nullptr);
    EXPECT_FALSE(AtomicWeights::of("Xx"));
}

TEST(Elements, HandbookValuesAndPlaces)
{
    // Period and group count from 1, row and column from 0: Fe in period 4, group 8 sits at row 3,
    // column 7. Lanthanides and actinides break that pattern. They are listed under group 3 but
    // drawn in rows 8 and 9 from column 2 on, which puts U, three places after Ac, at column 5.
    // The stable flag is not nuclear stability: radioactive U has it set, with a weight of 238.03.
    struct Case {
        std::string_view symbol;
        double weight;
        bool stable;
        int period, group, row, column;
        cElement::Family family;
    };
    const Case cases[] = {
        { "H", 1.008, true, 1, 1, 0, 0, cElement::Nonmetal },
        { "He", 4.0026, true, 1, 18, 0, 17, cElement::NobleGas },
        { "B", 10.81, true, 2, 13, 1, 12, cElement::Metalloid },
        { "Na", 22.990, true, 3, 1, 2, 0, cElement::Alkali },
        { "Cl", 35.45, true, 3, 17, 2, 16, cElement::Halogen },
        { "Fe", 55.845, true, 4, 8, 3, 7, cElement::Transition },
        { "Tc", 97, false, 5, 7, 4, 6, cElement::Transition },
        { "Ba", 137.33, true, 6, 2, 5, 1, cElement::AlkalineEarth },
        { "La", 138.91, true, 6, 3, 8, 2, cElement::Lanthanide },
        { "Lu", 174.97, true, 6, 3, 8, 16, cElement::Lanthanide },
        { "Hf", 178.49, true, 6, 4, 5, 3, cElement::Transition },
        { "Pb", 207.2, true, 6, 14, 5, 13, cElement::PostTransition },
        { "Rn", 222, false, 6, 18, 5, 17, cElement::NobleGas },
        { "Ac", 227, false, 7, 3, 9, 2, cElement::Actinide },
        { "U", 238.03, true, 7, 3, 9, 5, cElement::Actinide },
        { "Lr", 262, false, 7, 3, 9, 16, cElement::Actinide },
        { "Rf", 267, false, 7, 4, 6, 3, cElement::Transition },
        { "Og", 294, false, 7, 18, 6, 17, cElement::Unknown },
    };
    for (const Case& c : cases) {
        const cElement* e = cElements::bySymbol(c.symbol);
        ASSERT_NE(e, nullptr) << c.symbol;
        EXPECT_DOUBLE_EQ(e->weight, c.weight) << c.symbol;
        EXPECT_EQ(e->stable, c.stable) << c.symbol;
        EXPECT_EQ(e->period, c.period) << c.symbol;
        EXPECT_EQ(e->group, c.group) << c.symbol;
        EXPECT_EQ(e->row, c.row) << c.symbol;
        EXPECT_EQ(e->column, c.column) << c.symbol;
        EXPECT_EQ(e->family, c.family) << c.symbol;
    }
}

TEST(Elements, ElementsOfAFormula)
{
    // Elements come in order of first appearance and without repeats, so the second O of
    // CuSO4·5H2O adds nothing. Case decides between Co and CO. Text that does not read as a whole
    // yields nothing, not even the Li that Litmus begins with.
    const std::pair<std::string_view, std::string_view> cases[] = {
        { "NaCl", "Na Cl" },
        { "Al2(SO4)3", "Al S O" },
        { "CuSO4·5H2O", "Cu S O H" },
        { "C2H5OH", "C H O" },
        { "CaOH2", "Ca O H" },
        { "Co", "Co" },
        { "CO", "C O" },
        { "Litmus", "" }, // a name, not a formula
        { "Xy2", "" },
        { "", "" },
    };
    for (const auto& [formula, expected] : cases) {
        std::string got;
        for (const cElement* e : cElements::inFormula(formula))
            got += (got.empty() ? "" : " ") + std::string(e->symbol);
        EXPECT_EQ(got, expected) << formula;
    }
}
