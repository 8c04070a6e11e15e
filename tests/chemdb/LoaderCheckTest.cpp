// The loader checks what it loads: meaningless rows are left out with a line naming them, and a
// table it cannot use stops the chain before any stored lab is restored over it.

#include "chemdb/cDb.h"
#include "platform/cMemoryFileReader.h"
#include "platform/iRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

// Binary mode keeps the carriage returns that end the rows exactly as they are in the file; the
// row searches below look for them. A file that cannot be opened gives an empty string here, not
// an error.
std::string shipped(const std::string& name)
{
    std::ifstream in(std::string(KOLBRIN_SOURCE_DIR) + "/CSV/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The shipped tables, with a way to change one row (found by its first cell) before loading.
struct Tables {
    // Keyed by bare file name; Load puts "/CSV/" in front. Each Tables reads the files afresh, so
    // a change made by one test does not reach another.
    std::map<std::string, std::string> text { { "cdb.csv", shipped("cdb.csv") },
        { "odb.csv", shipped("odb.csv") }, { "rdb.csv", shipped("rdb.csv") },
        { "ordb.csv", shipped("ordb.csv") } };

    /// Replaces the row whose first cell is `id` in `file`; returns its row (header = 1).
    int replaceRow(const std::string& file, const std::string& id, const std::string& row)
    {
        std::string& t = text.at(file);
        // The carriage return before and the comma after pin the match to a whole first cell, so
        // "KBr" finds neither a longer name that starts with it nor a cell further along a row.
        // The header has no carriage return before it and is therefore not found.
        const std::size_t at = t.find("\r" + id + ",");
        EXPECT_NE(at, std::string::npos) << id;
        // For a last row without a row end this is npos, and the replacement then runs to the end
        // of the text.
        const std::size_t end = t.find('\r', at + 1);
        t.replace(at + 1, end - at - 1, row);
        // Counts the row ends up to and including the one just before the row. The first row after
        // the header has one, giving 1 + 1 = 2. The new text lies behind the counted part and does
        // not affect the number.
        return static_cast<int>(std::count(t.begin(), t.begin() + static_cast<long>(at) + 1, '\r'))
            + 1;
    }
    // Returns the row without its row end, ready to be edited and handed back to replaceRow.
    std::string row(const std::string& file, const std::string& id) const
    {
        const std::string& t = text.at(file);
        const std::size_t at = t.find("\r" + id + ",");
        return t.substr(at + 1, t.find('\r', at + 1) - at - 1);
    }
};

// Runs the whole load inside the constructor, so a test only reads the results. The callbacks
// capture this, so a Load has to stay where it was built.
struct Load {
    explicit Load(const Tables& t, const std::vector<std::string>& missing = {})
    {
        // A name listed in `missing` is not given to the reader at all, which is how a test makes
        // a file unreadable.
        for (const auto& [name, body] : t.text)
            if (std::find(missing.begin(), missing.end(), name) == missing.end())
                files.add("/CSV/" + name, body);
        db = std::make_unique<cDb>(files, random, nullptr);
        // Set before load() so that no stop can go unrecorded.
        db->onStopped = [this](const cTableDamage& d) { stops.push_back(d); };
        db->load([this] { ++restores; });
        // From here on stderr goes into err, so the lines printed while the files are delivered
        // can be compared.
        testing::internal::CaptureStderr();
        files.deliverAll();
        err = testing::internal::GetCapturedStderr();
    }
    // The reader and the random source are handed to db, so they are declared before it and
    // destroyed after it.
    cMemoryFileReader files;
    cSeededRandom random { 7 };
    std::unique_ptr<cDb> db;
    std::vector<cTableDamage> stops;
    // Runs of the callback given to load(): 1 when the chain reached its end, 0 when a table
    // stopped it.
    int restores = 0;
    std::string err;
};

TEST(LoaderCheck, TheShippedTablesLoadWhole)
{
    Load l { Tables {} };
    EXPECT_EQ(l.restores, 1);
    EXPECT_TRUE(l.db->leftOut().empty());
    EXPECT_EQ(l.err, "");
}

TEST(LoaderCheck, MeaninglessRowsAreLeftOutWithALineNamingThem)
{
    Tables t;
    // A row cut to two columns once made silver nitrate a gas of no density; a molar mass that
    // is text read as not-a-number; a coefficient that is text.
    const int silver = t.replaceRow("cdb.csv", "AgNO3", "AgNO3,Solid");
    std::string kbr = t.row("cdb.csv", "KBr");
    // Each pass moves p just behind the next comma, so after ten passes it stands at the start of
    // the eleventh cell, Mm.
    const std::size_t mm = [&] {
        std::size_t p = 0;
        for (int i = 0; i < 10; ++i)
            p = kbr.find(',', p) + 1;
        return p;
    }();
    // Only the text up to the next comma changes. The row keeps its number of cells, so Mm is the
    // one thing wrong with it.
    kbr.replace(mm, kbr.find(',', mm) - mm, "abc");
    const int bromide = t.replaceRow("cdb.csv", "KBr", kbr);
    std::string burn = t.row("rdb.csv", "Mg_O2");
    // Four commas on is the fifth cell, the coefficients joined by "-". Only the middle one is
    // spoiled, and the message must name 'x', not the whole cell.
    std::size_t c = 0;
    for (int i = 0; i < 4; ++i)
        c = burn.find(',', c) + 1;
    burn.replace(c, burn.find(',', c) - c, "2-x-2");
    const int magnesium = t.replaceRow("rdb.csv", "Mg_O2", burn);

    Load l { t };
    EXPECT_EQ(l.restores, 1) << "a few bad rows do not stop the lab";
    EXPECT_TRUE(l.stops.empty());
    EXPECT_EQ(l.db->chem("AgNO3"), nullptr);
    EXPECT_EQ(l.db->chem("KBr"), nullptr);
    EXPECT_NE(l.db->chem("NaCl"), nullptr);
    EXPECT_EQ(l.db->reaction("Mg_O2"), nullptr);
    EXPECT_EQ(l.db->reaction("AgNO3_NaCl"), nullptr) << "it names a chemical left out";
    EXPECT_NE(l.db->reaction("HCl_NaOH"), nullptr);
    // The last line is looked for without a row number because that row was not edited: it drops
    // out only as a consequence of the missing AgNO3.
    for (const std::string& line : std::vector<std::string> {
             "/CSV/cdb.csv row " + std::to_string(silver) + " ('AgNO3') is left out: Mm is empty",
             "/CSV/cdb.csv row " + std::to_string(bromide)
                 + " ('KBr') is left out: Mm 'abc' is not a number",
             "/CSV/rdb.csv row " + std::to_string(magnesium)
                 + " ('Mg_O2') is left out: coefficient 'x' must be a number above 0",
             "('AgNO3_NaCl') is left out: reactant 'AgNO3' is not in the chemical tables" }) {
        EXPECT_NE(l.err.find(line), std::string::npos) << line << "\n" << l.err;
    }
}

// One way to spoil the load and the stop it must cause. A case edits the texts, withholds files,
// or could do both.
struct Damage {
    const char* name;
    std::function<void(Tables&)> apply;
    std::vector<std::string> missing; ///< files that cannot be read
    cTableDamage::Kind kind;
    // The file text as the stop reports it; lost chemicals are reported against both chemical
    // tables in one string.
    const char* file;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const Damage& d, std::ostream* os)
{
    *os << d.name;
}

class DamagedTable : public testing::TestWithParam<Damage> { };

TEST_P(DamagedTable, StopsTheChainBeforeTheLabIsRestored)
{
    Tables t;
    // Calling an empty std::function throws, and the case that only withholds a file has no edit.
    if (GetParam().apply)
        GetParam().apply(t);
    Load l { t, GetParam().missing };
    EXPECT_EQ(l.restores, 0);
    // ASSERT, because the lines below read stops[0].
    ASSERT_EQ(l.stops.size(), 1u) << l.err;
    EXPECT_EQ(l.stops[0].kind, GetParam().kind) << l.stops[0].describe();
    EXPECT_EQ(l.stops[0].file, GetParam().file);
    EXPECT_EQ(l.db->damage().kind, GetParam().kind);
    EXPECT_NE(
        l.err.find("table " + std::string(GetParam().file) + " cannot be used"), std::string::npos)
        << l.err;
    EXPECT_LE(std::count(l.err.begin(), l.err.end(), '\n'), 45) << "named, not listed whole";
}

using K = cTableDamage::Kind;
// HeaderOnlyChemicals keeps the text up to and including the first row end. CutShort keeps two
// fifths of it, so 1000 characters become 400, and the cut may fall inside a row.
INSTANTIATE_TEST_SUITE_P(Tables, DamagedTable,
    testing::Values(Damage { "LineFeedEnds",
                        [](Tables& t) {
                            std::replace(
                                t.text["cdb.csv"].begin(), t.text["cdb.csv"].end(), '\r', '\n');
                        },
                        {}, K::LineFeeds, "/CSV/cdb.csv" },
        Damage { "EmptyFile", [](Tables& t) { t.text["rdb.csv"] = "\r\n"; }, {}, K::Empty,
            "/CSV/rdb.csv" },
        Damage { "HeaderOnlyChemicals",
            [](Tables& t) { t.text["cdb.csv"].resize(t.text["cdb.csv"].find('\r') + 1); }, {},
            K::NoRows, "/CSV/cdb.csv" },
        Damage { "CutShort",
            [](Tables& t) { t.text["cdb.csv"].resize(t.text["cdb.csv"].size() * 2 / 5); }, {},
            K::ChemicalsLost, "/CSV/cdb.csv, /CSV/odb.csv" },
        Damage { "StrayQuote",
            [](Tables& t) {
                std::string& c = t.text["cdb.csv"];
                std::size_t at = 0;
                // After twelve passes `at` is the twelfth row end, so the quote opens the second
                // cell of row 13, counting the header as 1.
                for (int i = 0; i < 12; ++i)
                    at = c.find('\r', at + 1);
                c.insert(c.find(',', at) + 1, "\"");
            },
            {}, K::ChemicalsLost, "/CSV/cdb.csv, /CSV/odb.csv" },
        Damage { "SemicolonsForCommas",
            [](Tables& t) {
                std::string& c = t.text["odb.csv"];
                // The replacement starts at the first row end. The header keeps its commas, so the
                // rows are at fault and not the column names.
                std::replace(c.begin() + static_cast<long>(c.find('\r')), c.end(), ',', ';');
            },
            {}, K::RowsUnusable, "/CSV/odb.csv" },
        Damage { "Unreadable", {}, { "rdb.csv" }, K::Unreadable, "/CSV/rdb.csv" }),
    [](const testing::TestParamInfo<Damage>& i) { return std::string(i.param.name); });

} // namespace
