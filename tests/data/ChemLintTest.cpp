// The linter against small tables cut from the shipped ones: clean as cut, and each kind of
// damage reported at its file, row and column.

#include "ShippedLab.h"

#include "chemdb/CsvReader.h"
#include "tools/chemlint/ChemLint.h"
#include "tools/chemlint/FormulaParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

/// Rows of a shipped table, header first, kept as cells so a case can damage one.
using Table = std::vector<std::vector<std::string>>;

Table cut(const std::string& file, const std::vector<std::string>& ids)
{
    const std::vector<CsvRecord> all = CsvReader::readWithHeader(shippedTable(file));
    Table t { all.front() };
    for (const std::string& id : ids)
        for (const CsvRecord& r : all)
            if (!r.empty() && r[0] == id)
                t.push_back(r);
    // An id that the shipped file lacks or holds twice throws the count off: sixteen ids must give
    // seventeen rows. This is an EXPECT because gtest's ASSERT macros need a function that returns
    // void.
    EXPECT_EQ(t.size(), ids.size() + 1) << file;
    return t;
}

// Joins the cells with bare commas and adds no quoting. CommaInAName and BrokenQuote depend on
// this: a comma inside a cell turns 35 columns into 36, and a lone double quote reaches the linter
// as it stands.
std::string text(const Table& t)
{
    std::string out;
    for (const auto& row : t) {
        for (std::size_t i = 0; i < row.size(); ++i)
            out += (i ? "," : "") + row[i];
        // Rows end in a carriage return alone. The same rows with line feeds are themselves a
        // reported problem, see LineFeedsForCarriageReturns.
        out += '\r';
    }
    return out;
}

/// Line numbers: the header is line 1, then one line per row in the order cut.
struct Fixture {
    // The chemicals are chosen to cover the reactions cut beside them, since a reactant or product
    // found in no table is a problem of its own. Mg_HCl and Zn_HCl are both there to give the
    // activity series two metals in one acid. Cu and CuCl2 take part in no cut reaction; they
    // serve MetalBelowHydrogenFreesIt, which rewrites the zinc row. A new id belongs at the end of
    // its list, or the line numbers in the cases shift.
    std::map<std::string, Table> tables {
        { "cdb.csv",
            cut("cdb.csv",
                { "H2O", "NaCl", "AgNO3", "AgCl", "NaNO3", "Mg", "O2", "MgO", "CO2", "HCl", "H2",
                    "MgCl2", "Zn", "ZnCl2", "Cu", "CuCl2" }) },
        { "odb.csv", cut("odb.csv", { "CH4", "C2H6" }) },
        { "rdb.csv", cut("rdb.csv", { "AgNO3_NaCl", "Mg_O2", "Mg_HCl", "Zn_HCl" }) },
        { "ordb.csv", cut("ordb.csv", { "CH4_O2" }) },
    };
    // An entry here wins over the table of the same name in lint(). It is the way to pass on what
    // text() cannot produce, such as other line ends or an unfinished last row.
    std::map<std::string, std::string> raw; ///< files given as bytes instead
    // Content of the side file that lists intended replacements; while it is empty, no side file
    // is handed to the linter.
    std::string replacements;

    // Builds a new ChemLint on each call and leaves the fixture unchanged, so a test can lint,
    // alter the fixture and lint again without problems carried over from the first run.
    std::vector<LintProblem> lint() const
    {
        ChemLint l;
        if (!replacements.empty())
            l.addReplacements("chemlint-replacements.txt", replacements);
        // cdb.csv goes in before odb.csv, and the cases count on it: a chemical present in both is
        // expected at its odb.csv row, with a message that points back to cdb.csv.
        for (const char* f : { "cdb.csv", "odb.csv" })
            l.addChemicalTable(f, raw.count(f) ? raw.at(f) : text(tables.at(f)));
        for (const char* f : { "rdb.csv", "ordb.csv" })
            l.addReactionTable(f, raw.count(f) ? raw.at(f) : text(tables.at(f)));
        return l.check();
    }
};

// No problems give an empty string. Comparing that with "" therefore tests for a clean result and,
// on failure, prints the problems that were found.
std::string listed(const std::vector<LintProblem>& ps)
{
    std::string s;
    for (const LintProblem& p : ps)
        s += p.text() + "\n";
    return s;
}

// The baseline for the damage cases: as the undamaged fixture reports nothing, a problem found in
// one of them comes from its damage and not from the cut.
TEST(ChemLint, FindsNothingInTablesCutFromTheShippedOnes)
{
    EXPECT_EQ(listed(Fixture().lint()), "");
}

// One way to spoil the fixture and the place where the linter must notice it. Rows and columns
// count from 1. Column 0 stands for a problem with the row as a whole, as in MissingColumns, and
// row 0 with column 0 for one with the whole file, as in LineFeedsForCarriageReturns.
struct Damage {
    const char* name;
    std::function<void(Fixture&)> apply;
    const char* file;
    int row;
    int column;
    const char* says; ///< part of the message
};

class DamagedTable : public ::testing::TestWithParam<Damage> { };

// Damages a fresh fixture, so that cases cannot affect one another, and looks for the expected
// problem among those reported. Further problems do not fail the case, because one wrong cell can
// upset several checks.
TEST_P(DamagedTable, IsReportedWhereItIs)
{
    const Damage& d = GetParam();
    Fixture f;
    d.apply(f);
    const std::vector<LintProblem> problems = f.lint();
    // File, row, column and wording must all match within a single problem; a right place in one
    // and a right message in another do not count.
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const LintProblem& p) {
        return p.file == d.file && p.row == d.row && p.column == d.column
            && p.message.find(d.says) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected " << d.file << ":" << d.row << ":" << d.column << ": ..."
                       << d.says << "...\ngot:\n"
                       << listed(problems);
}

/// Sets cell `column` (1-based) of line `row` of a table.
std::function<void(Fixture&)> set(const char* file, int row, int column, std::string value)
{
    // The lambda runs long after set() has returned, so it captures by copy. Taking 1 off both
    // numbers turns file positions into indices: row 3, column 11 of cdb.csv is [2][10], a cell of
    // the NaCl row. A position outside the table makes at() throw instead of damaging nothing
    // unnoticed.
    return [=](Fixture& f) { f.tables.at(file).at(row - 1).at(column - 1) = value; };
}

// Applies a and then b to the same fixture, for damage that needs several cells changed together.
// Calls nest for three changes, as in MetalBelowHydrogenFreesIt.
std::function<void(Fixture&)> both(std::function<void(Fixture&)> a, std::function<void(Fixture&)> b)
{
    return [=](Fixture& f) {
        a(f);
        b(f);
    };
}

// cdb.csv lines: 2 H2O, 3 NaCl, 4 AgNO3, 5 AgCl, 6 NaNO3, 7 Mg, 8 O2, 9 MgO, 10 CO2, 11 HCl,
// 12 H2, 13 MgCl2, 14 Zn, 15 ZnCl2, 16 Cu, 17 CuCl2.
// rdb.csv lines: 2 AgNO3_NaCl, 3 Mg_O2, 4 Mg_HCl, 5 Zn_HCl. ordb.csv line 2: CH4_O2.
INSTANTIATE_TEST_SUITE_P(
    Data, DamagedTable,
    ::testing::Values(
        Damage{"MolarMassOffByMoreThanHalfAPercent", set("cdb.csv", 3, 11, "59.5"), "cdb.csv", 3,
               11, "differs from"},
        Damage{"FormulaWithAnUnclosedBracket", set("cdb.csv", 3, 7, "Na(Cl"), "cdb.csv", 3, 7,
               "does not read"},
        Damage{"FormulaWithAnUnknownElement", set("cdb.csv", 3, 7, "NaXx"), "cdb.csv", 3, 7,
               "unknown element"},
        Damage{"ReactionThatDoesNotBalance", set("rdb.csv", 2, 5, "1-1-2-1"), "rdb.csv", 2, 5,
               "does not balance: Ag 1 left, 2 right"},
        Damage{"IdTheMatcherNeverBuilds", set("rdb.csv", 2, 1, "NaCl_AgNO3"), "rdb.csv", 2, 1,
               "not the matcher's key"},
        Damage{"ReactantsListedAgainstTheId",
               both(set("rdb.csv", 2, 3, "NaCl-AgNO3"), set("rdb.csv", 2, 5, "1-1-1-1")),
               "rdb.csv", 2, 3, "order of the id"},
        Damage{"ProductMissingFromTheTables", set("rdb.csv", 2, 4, "AgCl-NaNO2"), "rdb.csv", 2,
               4, "not in the chemical tables"},
        Damage{"CatalystMissingFromTheTables", set("rdb.csv", 2, 11, "Pt"), "rdb.csv", 2, 11,
               "catalyst 'Pt'"},
        Damage{"TooFewCoefficients", set("rdb.csv", 2, 5, "1-1-1"), "rdb.csv", 2, 5,
               "3 coefficients"},
        // Zinc in the same acid as fast as magnesium: the series would not show.
        Damage{"ActivitySeriesOutOfOrder", set("rdb.csv", 5, 2, "0.06"), "rdb.csv", 5, 2,
               "higher in the activity series"},
        Damage{"MetalBelowHydrogenFreesIt",
               both(both(set("rdb.csv", 5, 1, "Cu_HCl"), set("rdb.csv", 5, 3, "Cu-HCl")),
                    set("rdb.csv", 5, 4, "CuCl2-H2")),
               "rdb.csv", 5, 4, "below hydrogen"},
        // A reactant that cannot be taken by its coefficient would never let the row match.
        Damage{"ReactantCoefficientOfZero", set("rdb.csv", 2, 5, "0-1-1-1"), "rdb.csv", 2, 5,
               "coefficient '0' must be a number above 0"},
        Damage{"ReactantCoefficientThatIsText", set("rdb.csv", 2, 5, "1-one-1-1"), "rdb.csv", 2,
               5, "coefficient 'one' must be a number above 0"},
        Damage{"ReactantCoefficientLeftEmpty", set("rdb.csv", 3, 5, "--1"), "rdb.csv", 3, 5,
               "coefficient '' must be a number above 0"},
        Damage{"ColourWithFiveDigits", set("cdb.csv", 3, 16, "0xFFFFF"), "cdb.csv", 3, 16,
               "six hex digits"},
        Damage{"OpacityAboveOne", set("cdb.csv", 3, 17, "1.5"), "cdb.csv", 3, 17,
               "outside 0 to 1"},
        Damage{"SolutionColourMissing", set("cdb.csv", 3, 22, ""), "cdb.csv", 3, 22,
               "no color4"},
        Damage{"DensityOfZero", set("cdb.csv", 3, 8, "0"), "cdb.csv", 3, 8, "above 0"},
        Damage{"LiquidDensityMissing", set("cdb.csv", 3, 9, ""), "cdb.csv", 3, 9,
               "no Density2"},
        Damage{"GasDensityFarFromIdeal", set("cdb.csv", 10, 10, "0.0025"), "cdb.csv", 10, 10,
               "ideal-gas"},
        Damage{"MeltingAboveBoiling", set("cdb.csv", 3, 13, "1500"), "cdb.csv", 3, 13,
               "not below boiling point"},
        Damage{"BoilingWithoutMelting", set("cdb.csv", 3, 13, "99999"), "cdb.csv", 3, 14,
               "without a melting point"},
        Damage{"SpecificHeatOfZero", set("cdb.csv", 3, 15, "0"), "cdb.csv", 3, 15,
               "specific heat must be above 0"},
        Damage{"NumberThatIsText", set("cdb.csv", 3, 11, "abc"), "cdb.csv", 3, 11,
               "not a number"},
        Damage{"TypeThatDisagreesWithTheRoomState", set("cdb.csv", 3, 2, "Liquid"), "cdb.csv", 3,
               2, "solid at 25"},
        Damage{"ShelfNameOfNoChemical", set("cdb.csv", 3, 6, "NaCI"), "cdb.csv", 3, 6,
               "names no chemical"},
        Damage{"IdentifierWithAnUnderscore", set("cdb.csv", 9, 1, "Mg_O"), "cdb.csv", 9, 1,
               "contains '_'"},
        Damage{"RangeStartingWithAMinus", set("rdb.csv", 2, 6, "-10-50"), "rdb.csv", 2, 6,
               "starts with a minus"},
        Damage{"ConditionThatIsNoRange", set("rdb.csv", 2, 6, "warm"), "rdb.csv", 2, 6,
               "neither Ignite"},
        Damage{"StateOutOfRange", set("rdb.csv", 2, 7, "4-5"), "rdb.csv", 2, 7, "state '5'"},
        Damage{"SolidNeverLiquidInItsRange",
               both(set("rdb.csv", 3, 6, "0-100"), set("rdb.csv", 3, 7, "2-3")), "rdb.csv", 3,
               7, "never liquid between 0 and 100"},
        Damage{"LiquidThatKeysDifferentlyDissolved",
               both(both(set("rdb.csv", 2, 1, "NaCl_AgNO3"), set("rdb.csv", 2, 3, "NaCl-AgNO3")),
                    set("rdb.csv", 2, 7, "2-4")),
               "rdb.csv", 2, 7, "dissolved it keys as 'AgNO3_NaCl'"},
        Damage{"BurningWithoutAFlameColour", set("rdb.csv", 3, 10, ""), "rdb.csv", 3, 10,
               "BURN3"},
        Damage{"UnknownEffect", set("rdb.csv", 3, 8, "BOOM"), "rdb.csv", 3, 8,
               "unknown effect"},
        Damage{"RateThatIsNotANumber", set("rdb.csv", 2, 2, "fast"), "rdb.csv", 2, 2,
               "not a number"},
        Damage{"ChemicalDefinedInBothFiles",
               [](Fixture& f) { f.tables.at("odb.csv").push_back(f.tables.at("cdb.csv").at(1)); },
               "odb.csv", 4, 1, "already defined at cdb.csv:2"},
        // The same id in other states is a second reaction under the key; in the same states,
        // a repeat.
        Damage{"ReactionDefinedTwiceInTheSameStates",
               [](Fixture& f) { f.tables.at("rdb.csv").push_back(f.tables.at("rdb.csv").at(1)); },
               "rdb.csv", 6, 1, "already defined at rdb.csv:2"},
        Damage{"FirstOrganicRowOpensNoGroup", set("odb.csv", 2, 3, "0"), "odb.csv", 2, 3,
               "opens no group"},
        Damage{"GroupOpenedTwice", set("odb.csv", 3, 3, "Alkanes"), "odb.csv", 3, 3,
               "opened a second time"},
        Damage{"MissingColumns",
               [](Fixture& f) { f.tables.at("cdb.csv").at(2).resize(20); }, "cdb.csv", 3, 0,
               "20 of the 35 columns"},
        Damage{"CommaInAName", set("cdb.csv", 3, 5, "Sodium chloride, rock salt"), "cdb.csv", 3,
               0, "36 columns"},
        Damage{"BrokenQuote", set("cdb.csv", 3, 5, "\"Sodium chloride"), "cdb.csv", 3, 5,
               "double quote"},
        Damage{"LineFeedsForCarriageReturns",
               [](Fixture& f) {
                   // The text is made first and its line ends swapped afterwards, then stored in
                   // raw, because a changed table would be written with carriage returns again.
                   std::string t = text(f.tables.at("ordb.csv"));
                   std::replace(t.begin(), t.end(), '\r', '\n');
                   f.raw["ordb.csv"] = t;
               },
               "ordb.csv", 0, 0, "line feed"},
        Damage{"DataRowWhereTheHeaderBelongs",
               [](Fixture& f) { f.tables.at("cdb.csv").erase(f.tables.at("cdb.csv").begin()); },
               "cdb.csv", 1, 1, "dropped as the header"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChemLint, AcceptsAReplacementThatTheSideFileExplains)
{
    Fixture f;
    // Index 1 is the H2O row, so odb.csv now defines a chemical that cdb.csv already has. Without
    // the side file this is the damage of ChemicalDefinedInBothFiles.
    f.tables.at("odb.csv").push_back(f.tables.at("cdb.csv").at(1));
    // Cell 2 is the type. The copy has to pass the remaining checks as a row of odb.csv, since the
    // list is expected to be empty.
    f.tables.at("odb.csv").back().at(1) = "Organic";
    // The first line is a comment as a whole; the second names the id and gives its reason after
    // the '#'.
    f.replacements = "# rows a later table replaces on purpose\rH2O  # organic-tab copy\r";
    EXPECT_EQ(listed(f.lint()), "");
    f.replacements = "H2O\r";
    const std::string problems = listed(f.lint());
    EXPECT_NE(problems.find("chemlint-replacements.txt:1:1: replacement of 'H2O' has no comment"),
        std::string::npos)
        << problems;
}

TEST(ChemLint, ReportsAndGoesOnThroughAHugeLineAndAnOpenQuote)
{
    Fixture f;
    std::string cdb = text(f.tables.at("cdb.csv"));
    f.raw["cdb.csv"] = cdb + "X" + std::string(10'000'000, 'Z') + "\rY,\"" + [] {
        std::string s;
        for (int i = 0; i < 500'000; ++i)
            s += ",2";
        return s;
    }();
    f.raw["rdb.csv"] = text(f.tables.at("rdb.csv")) + "nan,nan,nan\r,,,,,,,,,,\r";
    const std::vector<LintProblem> problems = f.lint();
    const std::string all = listed(problems);
    EXPECT_NE(all.find("cdb.csv:18:0: has 1 of the 35 columns"), std::string::npos) << all;
    EXPECT_NE(all.find("cdb.csv:19:2: double quote"), std::string::npos) << all.substr(0, 2000);
    EXPECT_NE(all.find("rdb.csv:6:2: rate 'nan' is not a number"), std::string::npos) << all;
    EXPECT_NE(all.find("rdb.csv:7:1: empty reaction id"), std::string::npos) << all;
    for (const LintProblem& p : problems)
        EXPECT_LT(p.message.size(), 400u); // a huge cell is quoted, not copied
}

struct FormulaCase {
    const char* name;
    const char* formula;
    double mass;
};

class DisplayFormula : public ::testing::TestWithParam<FormulaCase> { };

TEST_P(DisplayFormula, ReadsToItsMolarMass)
{
    const Formula f = FormulaParser::parse(GetParam().formula);
    ASSERT_TRUE(f.ok) << f.error;
    EXPECT_NEAR(f.molarMass(), GetParam().mass, 0.01);
}

// A number after a hydrate dot or asterisk multiplies the group behind it: CuSO4·5H2O is 159.60 +
// 5 × 18.015 = 249.68. Bond signs and charges add no mass, so the 2 in SO4^2- must not be read as
// a count, and the n of a repeating unit counts as one.
INSTANTIATE_TEST_SUITE_P(Data, DisplayFormula,
    ::testing::Values(FormulaCase { "Brackets", "Al2(SO4)3", 342.14 },
        FormulaCase { "NestedBrackets", "Na[Al(OH)4]", 118.00 },
        FormulaCase { "ComplexWithSquareBrackets", "K4[Fe(CN)6]", 368.35 },
        FormulaCase { "HydrateDot", "CuSO4·5H2O", 249.68 },
        FormulaCase { "HydrateAsterisk", "CoCl2*6H2O", 237.93 },
        FormulaCase { "DoubleBond", "CH2=CH2", 28.05 },
        FormulaCase { "TripleBond", "CH≡CH", 26.04 },
        FormulaCase { "RepeatingUnit", "(C6H10O5)n", 162.14 },
        FormulaCase { "ChargeWithCaret", "SO4^2-", 96.06 },
        FormulaCase { "SuperscriptCharge", "Fe³⁺", 55.845 },
        FormulaCase { "TwoLetterSymbolAfterOneLetter", "NaHCO3", 84.01 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
