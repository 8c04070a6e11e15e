/*
 * Drives cDb through an in-memory file reader that holds back each request until the test delivers
 * it, so the asynchronous loading chain can be stopped and inspected between tables. The usual
 * order is to add files, make the database, deliver, then look things up. Tests of single rows
 * skip delivery and add the rows directly. Temperature and the end of loading reach the test
 * through callbacks into the fixture, which is why changing sTemp after loading changes later
 * lookups.
 */
#include "chemdb/cDb.h"
#include "platform/cMemoryFileReader.h"
#include "platform/cMemoryStore.h"
#include "platform/iRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

std::string fixture(const std::string& name)
{
    // Binary mode keeps the line ends as they are stored. The reader ends a record at a carriage
    // return, and a text mode that turned the pair into a lone line feed would join the records.
    std::ifstream in(
        std::string(KOLBRIN_SOURCE_DIR) + "/tests/chemdb/fixtures/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Text and missing values become NaN, which equals nothing, so EXPECT_DOUBLE_EQ fails on a field
// of the wrong type instead of throwing.
double num(const cField& f)
{
    return std::holds_alternative<double>(f) ? std::get<double>(f) : NAN;
}

/// A database over the fixture tables, delivered file by file.
class DbFixture : public testing::Test {
protected:
    void addAll()
    {
        for (const char* f : { "cdb.csv", "odb.csv", "rdb.csv", "ordb.csv" })
            files.add(std::string("/CSV/") + f, fixture(f));
    }
    // Kept apart from addAll() so that a test can leave out a file or fill the star store before
    // the database exists.
    void make()
    {
        db = std::make_unique<cDb>(
            files, random, &stars.open("Tubrax_star"), [this] { return sTemp; });
        db->load([this] { ++restores; });
    }

    // Read by the callback given to the database, so a test may set it after loading.
    double sTemp = 25;
    int restores = 0;
    cMemoryFileReader files;
    cSeededRandom random { 7 };
    cMemoryStore stars;
    // Declared last and so destroyed first, while the reader, the random source and the star store
    // it was given still exist.
    std::unique_ptr<cDb> db;
};

// Each delivery hands over one file, and its arrival triggers the next request. The restore
// callback therefore counts 0, 0, 0 and then 1.
TEST_F(DbFixture, ChainFetchesInOrderAndRestoresTheLabAfterTheLast)
{
    addAll();
    make();
    // Nothing arrives from inside the constructor.
    EXPECT_EQ(db->loadedTables(), 0);
    EXPECT_TRUE(db->SDb.empty());
    const int expectTables[] = { 1, 2, 3, 4 };
    for (int step : expectTables) {
        ASSERT_EQ(files.deliver(), 1) << "one request at a time, step " << step;
        EXPECT_EQ(db->loadedTables(), step);
        EXPECT_EQ(restores, step == 4 ? 1 : 0);
    }
    EXPECT_EQ(files.pending(), 0u);
    EXPECT_EQ(files.requested(),
        (std::vector<std::string> {
            "/CSV/cdb.csv", "/CSV/odb.csv", "/CSV/rdb.csv", "/CSV/ordb.csv" }));
    // Rows are counted after merging by identifier: NaCl is replaced by the second chemical file
    // and counts once.
    EXPECT_EQ(db->SDb.size(), 7u);
    EXPECT_EQ(db->RDb.size(), 2u);
}

// ordb.csv is present here, so its absence from the requests shows that the chain stopped at
// rdb.csv and did not skip over it. Two tables stay loaded, and the lab is not restored from a
// partial database.
TEST_F(DbFixture, MissingFileEndsTheChainWithOneWarningNamingIt)
{
    files.add("/CSV/cdb.csv", fixture("cdb.csv"));
    files.add("/CSV/odb.csv", fixture("odb.csv"));
    files.add("/CSV/ordb.csv", fixture("ordb.csv"));
    make();
    // The warning is written during delivery, so the capture has to surround deliverAll().
    testing::internal::CaptureStderr();
    files.deliverAll();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(db->loadedTables(), 2);
    EXPECT_EQ(files.requested().size(), 3u) << "ordb.csv is never asked for";
    EXPECT_TRUE(db->RDb.empty());
    EXPECT_EQ(restores, 0);
    EXPECT_NE(err.find("/CSV/rdb.csv"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// The first request is still pending when the database is destroyed. Its delivery counts as 1, but
// the completion must neither touch the dead object nor ask for a second file.
TEST_F(DbFixture, FileArrivingAfterTheDatabaseIsGoneDoesNothing)
{
    addAll();
    make();
    db.reset();
    EXPECT_EQ(files.deliverAll(), 1);
    EXPECT_EQ(restores, 0);
}

TEST_F(DbFixture, ChemicalRowsFillTheirFields)
{
    addAll();
    make();
    files.deliverAll();
    const cChem* w = db->chem("H2O");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->aname, "Water");
    EXPECT_DOUBLE_EQ(w->h_c, 4120);
    EXPECT_DOUBLE_EQ(*w->col2, 0xCCEEFF);
    EXPECT_EQ(w->col0, w->col1);
    EXPECT_FALSE(w->col4.has_value()) << "an empty colour cell is not stored";
    EXPECT_FALSE(w->MH.has_value());
    const cChem* acid = db->chem("HCl");
    EXPECT_DOUBLE_EQ(*acid->MH, 1);
    EXPECT_FALSE(acid->ds1.has_value());
    EXPECT_FALSE(acid->ds4.has_value()) << "no dissolved density without a solid density";
    // The second chemical file replaces the first file's row of the same identifier.
    EXPECT_EQ(db->chem("NaCl")->aname, "Table salt");
    EXPECT_DOUBLE_EQ(db->chem("NaCl")->h_d, -3.9);
}

// The range excludes 0.9 and includes 1.0. Chemicals without a solid density have no drawn value
// and are passed over.
TEST_F(DbFixture, DissolvedDensityIsDrawnOncePerChemicalInRange)
{
    addAll();
    make();
    files.deliverAll();
    for (const auto& [id, c] : db->SDb) {
        if (!c.ds1)
            continue;
        ASSERT_TRUE(c.ds4.has_value()) << id;
        EXPECT_GT(*c.ds4, 0.9) << id;
        EXPECT_LE(*c.ds4, 1.0) << id;
    }
    // The same seed gives the same lab.
    cMemoryFileReader f2;
    for (const char* f : { "cdb.csv", "odb.csv", "rdb.csv", "ordb.csv" })
        f2.add(std::string("/CSV/") + f, fixture(f));
    // Draws depend on the seed and on the order of the rows, so this seed must match the fixture's
    // and the files must be the same.
    cSeededRandom r2 { 7 };
    cDb again(f2, r2, nullptr);
    again.load();
    f2.deliverAll();
    EXPECT_EQ(again.chem("NaOH")->ds4, db->chem("NaOH")->ds4);
}

// Ranks start at 0, so a chemical without one holds an empty optional; a plain 0 would look like
// the first place.
TEST_F(DbFixture, OrganicRowsRankByPositionInTheirFile)
{
    addAll();
    make();
    files.deliverAll();
    EXPECT_DOUBLE_EQ(*db->chem("CH4")->rank, 0);
    EXPECT_DOUBLE_EQ(*db->chem("C2H5OH")->rank, 1);
    EXPECT_FALSE(db->chem("NaCl")->rank.has_value());
}

TEST_F(DbFixture, ReactionRowsFillTheirFields)
{
    addAll();
    make();
    files.deliverAll();
    const cRct* n = db->reaction("HCl_NaOH");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->cA, (std::vector<std::string> { "HCl", "NaOH" }));
    EXPECT_EQ(n->cP, (std::vector<std::string> { "NaCl", "H2O" }));
    EXPECT_EQ(n->cond, cRct::Cond::Range);
    EXPECT_DOUBLE_EQ(n->tLow, 0);
    EXPECT_DOUBLE_EQ(n->tHigh, 100);
    EXPECT_EQ(n->cS, (std::vector<int> { 4, 4 }));
    EXPECT_FALSE(n->cIgnCol.has_value());
    const cRct* burn = db->reaction("C2H5OH");
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->cond, cRct::Cond::Ignite);
    EXPECT_DOUBLE_EQ(burn->coefOf("CO2"), 2);
    EXPECT_DOUBLE_EQ(burn->coefOf("H2O"), 3);
    EXPECT_DOUBLE_EQ(*burn->cIgnCol, 0x3366FF);
    EXPECT_DOUBLE_EQ(burn->cIgnAlp, 0.9);
}

// The range takes the first two items of the split list, and an empty item counts as 0. "-10-50"
// therefore gives 0 to 10, and the 50 is not used.
TEST_F(DbFixture, ReactionCellsByTheRules)
{
    make();
    // A minus sign in front of the range: the list splits into "", "10", "50".
    db->cAddReaction({ "A", "1", "A", "B", "1-1", "-10-50", "2" });
    EXPECT_DOUBLE_EQ(db->reaction("A")->tLow, 0);
    EXPECT_DOUBLE_EQ(db->reaction("A")->tHigh, 10);
    // The catalyst's coefficient is read only with a catalyst; a colour only with an effect.
    db->cAddReaction(
        { "B_C", "1", "B-C", "D", "1-2-3-4", "Shock", "1-1", "", "0", "0xFF0000", "Pt" });
    // Coefficients follow the order reactants, products, catalyst: in 1-2-3-4, B takes 1, C takes
    // 2, D takes 3 and Pt takes 4. The effect cell is empty, so the colour 0xFF0000 is dropped.
    const cRct* r = db->reaction("B_C");
    EXPECT_EQ(r->cond, cRct::Cond::Shock);
    EXPECT_DOUBLE_EQ(r->cataN, 4);
    EXPECT_EQ(r->cata, "Pt");
    EXPECT_FALSE(r->cIgnCol.has_value());
    // Short rows leave the missing cells at their defaults instead of reading past the end.
    db->cAddReaction({ "E" });
    EXPECT_TRUE(db->reaction("E")->cA.empty());
    // A second row with the same id replaces the first.
    db->cAddReaction({ "A", "3", "A", "C", "1-1", "20-30", "2" });
    EXPECT_DOUBLE_EQ(db->reaction("A")->cSpeed, 3);
    EXPECT_DOUBLE_EQ(db->reaction("A")->tLow, 20);
}

// A record of commas is not an empty record for the reader, so it reaches Install() as five empty
// cells and is stored under the empty identifier.
TEST_F(DbFixture, TrailingRecordOfCommasMakesAnEmptyIdentifier)
{
    make();
    db->Install(CsvReader::read("h\rX,Solid\r,,,,"));
    EXPECT_EQ(db->SDb.count(""), 1u);
    EXPECT_EQ(db->SDb.count("X"), 1u);
}

// State is 1 for solid, 2 for liquid, 3 for gas, and 0 exactly at a transition temperature.
struct StateCase {
    const char* name;
    double sTemp;
    double state;
    double density;
};

void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

// DbFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WaterAtRoomTemp : public DbFixture, public testing::WithParamInterface<StateCase> { };

TEST_P(WaterAtRoomTemp, StateAndDensity)
{
    addAll();
    make();
    files.deliverAll();
    sTemp = GetParam().sTemp;
    EXPECT_DOUBLE_EQ(num(db->cLoad("H2O", "cState")), GetParam().state);
    EXPECT_DOUBLE_EQ(num(db->cLoad("H2O", "cDensity")), GetParam().density);
}

// Both transition points belong to neither neighbouring state: water at exactly 0 or 100 gives
// state 0 and density 0.001, not the density of ice, liquid or steam.
INSTANTIATE_TEST_SUITE_P(Transitions, WaterAtRoomTemp,
    testing::Values(StateCase { "Frozen", -5, 1, 0.917 },
        StateCase { "AtMeltingPoint", 0, 0, 0.001 }, StateCase { "Liquid", 25, 2, 1 },
        StateCase { "AtBoilingPoint", 100, 0, 0.001 }, StateCase { "Steam", 120, 3, 0.0006 }),
    [](const testing::TestParamInfo<StateCase>& i) { return std::string(i.param.name); });

TEST_F(DbFixture, LookupsFallBackAndUnknownChemicalsGiveZero)
{
    addAll();
    make();
    files.deliverAll();
    // NaOH has no liquid density or colour: a liquid falls back to 1.1 and the default colour.
    sTemp = 500;
    EXPECT_DOUBLE_EQ(num(db->cLoad("NaOH", "cState")), 2);
    EXPECT_DOUBLE_EQ(num(db->cLoad("NaOH", "cDensity")), 1.1);
    EXPECT_DOUBLE_EQ(num(db->cLoad("NaOH", "Col")), 0xFFFFFF);
    EXPECT_DOUBLE_EQ(num(db->cLoad("NaOH", "Alp")), 1);
    // HCl has no solid density: a solid falls back to 1.5.
    sTemp = -150;
    EXPECT_DOUBLE_EQ(num(db->cLoad("HCl", "cDensity")), 1.5);
    EXPECT_EQ(db->cLoadText("HCl", "htmlnm"), "HCl");
    // For a known chemical, an empty cell and an unknown field name both give the empty
    // alternative. An unknown chemical gives the number 0 instead, even for a text field such as
    // htmlnm.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(db->cLoad("HCl", "ds1")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(db->cLoad("HCl", "noSuchField")));
    for (const char* what : { "cState", "cDensity", "Col", "mm", "htmlnm" })
        EXPECT_DOUBLE_EQ(num(db->cLoad("Unobtainium", what)), 0) << what;
}

// The stars must be in the store before the second chemical file arrives, because they are read at
// that point.
TEST_F(DbFixture, StarsComeBackAndSurviveAReplacedRow)
{
    addAll();
    stars.open("Tubrax_star").set("NaCl", cValue(true));
    stars.open("Tubrax_star").set("H2O", cValue(false));
    stars.open("Tubrax_star").set("Gone", cValue(true));
    make();
    files.deliver();
    files.deliver(); // odb.csv arrives: the stars are loaded
    EXPECT_EQ(db->chem("NaCl")->star, true);
    EXPECT_FALSE(db->chem("H2O")->star.value_or(false));
    db->cSaveStar("HCl", true);
    EXPECT_TRUE(stars.find("Tubrax_star")->get("HCl")->toBool());
    EXPECT_EQ(stars.find("Tubrax_star")->flushes(), 1) << "a star is written at once";
    // The new row carries no star of its own, so the one set just before has to be carried over
    // from the row it replaces.
    db->cAddChem({ "HCl", "Solution" }, 0);
    EXPECT_EQ(db->chem("HCl")->star, true);
}

} // namespace
