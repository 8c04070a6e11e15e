#include "platform/cMemoryStore.h"
#include "platform/cSqliteStore.h"
#include "platform/cValueCodec.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace fs = std::filesystem;

namespace {

cValue sample()
{
    cValue::Map record { { "nm", cValue("Salt water") }, { "ctn", cValue("Beaker1") },
        { "mix", cValue(cValue::List { cValue("H2O"), cValue(100.5), cValue(-3.25e-7) }) } };
    return cValue(cValue::List { cValue(true), cValue(false), cValue(0.1), cValue(""),
        cValue("a:b;t3:"), cValue(record), cValue(cValue::List {}), cValue() });
}

struct CodecCase {
    const char* name;
    cValue value;
};

void PrintTo(const CodecCase& c, std::ostream* os)
{
    *os << c.name;
}

class CodecRoundTrip : public testing::TestWithParam<CodecCase> { };

TEST_P(CodecRoundTrip, GivesBackTheSameValue)
{
    const std::string text = cValueCodec::encode(GetParam().value);
    cValue back;
    ASSERT_TRUE(cValueCodec::decode(text, back)) << text;
    EXPECT_EQ(back, GetParam().value) << text;
}

INSTANTIATE_TEST_SUITE_P(Values, CodecRoundTrip,
    testing::Values(CodecCase { "True", cValue(true) }, CodecCase { "Number", cValue(0.1 + 0.2) },
        CodecCase { "Tiny", cValue(std::numeric_limits<double>::denorm_min()) },
        CodecCase { "Negative", cValue(-1e300) },
        CodecCase { "TextWithSeparatorsAndBytes", cValue(std::string("x\0y\r\n\"'n1;", 10)) },
        CodecCase { "Utf8", cValue("纯氧") }, CodecCase { "Nested", sample() },
        CodecCase { "Null", cValue() }),
    [](const testing::TestParamInfo<CodecCase>& i) { return std::string(i.param.name); });

TEST(Codec, NumbersDoNotDependOnTheLocale)
{
    // A comma-decimal locale must not change what is written.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(cValueCodec::encode(cValue(2.5)), "n2.5;");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Codec, RefusesDamagedText)
{
    for (const char* bad : { "", "x", "b2", "n1.5", "nabc;", "t5:abc", "t:abc", "l2:b1",
             "l99999999999:", "m1:5:keyb1", "m1:1:k", "b1b1", "t-1:", "l1:" }) {
        cValue out("untouched");
        EXPECT_FALSE(cValueCodec::decode(bad, out)) << bad;
        EXPECT_EQ(out, cValue("untouched")) << bad;
    }
    std::string deep;
    for (int i = 0; i < 10000; ++i)
        deep += "l1:";
    deep += "z";
    cValue out;
    EXPECT_FALSE(cValueCodec::decode(deep, out)) << "deep nesting is refused, not recursed";
}

class SqliteStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path()
            / ("kolbrin-store-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        path = (dir / "sub" / "stores.sqlite").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<fs::path> asideFiles() const
    {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir / "sub"))
            if (e.path().filename().string().find(".damaged-") != std::string::npos)
                out.push_back(e.path());
        return out;
    }

    void writeFile(const std::string& bytes) const
    {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string readFile(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    std::string path;
};

TEST_F(SqliteStoreTest, TypedValuesComeBackAfterReopen)
{
    {
        cSqliteStore s(path);
        EXPECT_TRUE(s.persistent());
        iKeyStore& welcome = s.open("KolbrinWelcome3");
        welcome.set("pass", cValue(1));
        iKeyStore& lab = s.open("Kolbrin_Lab50");
        lab.set("code", cValue("D1,Beaker1,120,300"));
        lab.set("record", sample());
        lab.set("exp", cValue(false));
        welcome.flush();
        lab.flush();
        EXPECT_EQ(&s.open("KolbrinWelcome3"), &welcome) << "one object per name for the run";
    }
    cSqliteStore s(path);
    EXPECT_EQ(s.names(), (std::vector<std::string> { "KolbrinWelcome3", "Kolbrin_Lab50" }));
    iKeyStore& lab = s.open("Kolbrin_Lab50");
    EXPECT_EQ(lab.keys(), (std::vector<std::string> { "code", "exp", "record" }));
    EXPECT_EQ(*lab.get("record"), sample());
    EXPECT_TRUE(lab.get("exp")->isBool());
    EXPECT_FALSE(lab.get("exp")->toBool(true));
    EXPECT_DOUBLE_EQ(s.open("KolbrinWelcome3").get("pass")->toNumber(), 1);
    EXPECT_EQ(s.open("Elsewhere").get("pass"), nullptr) << "stores are separate namespaces";
}

TEST_F(SqliteStoreTest, OnlyFlushedChangesReachTheFile)
{
    cSqliteStore writer(path);
    iKeyStore& st = writer.open("ReportSO3");
    st.set("a", cValue(1));
    st.set("b", cValue(2));
    st.flush();
    st.set("c", cValue(3));
    st.remove("a");
    {
        // A second connection sees what a kill at this moment would leave.
        cSqliteStore reader(path);
        EXPECT_EQ(reader.open("ReportSO3").keys(), (std::vector<std::string> { "a", "b" }));
    }
    st.flush();
    cSqliteStore reader(path);
    EXPECT_EQ(reader.open("ReportSO3").keys(), (std::vector<std::string> { "b", "c" }));
}

TEST_F(SqliteStoreTest, FileIsWrittenAheadLogged)
{
    {
        cSqliteStore s(path);
        s.open("x").set("k", cValue(true));
        s.open("x").flush();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedStoreFile : public SqliteStoreTest, public testing::WithParamInterface<DamageCase> { };

TEST_P(DamagedStoreFile, IsMovedAsideUntouchedAndTheStoresStartEmpty)
{
    writeFile(GetParam().bytes);
    testing::internal::CaptureStderr();
    {
        cSqliteStore s(path);
        EXPECT_TRUE(s.persistent());
        EXPECT_TRUE(s.open("KolbrinWelcome3").keys().empty());
        s.open("KolbrinWelcome3").set("pass", cValue(1));
        s.open("KolbrinWelcome3").flush();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(path), std::string::npos) << err;
    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readFile(aside[0]) == GetParam().bytes) << "the damaged file is kept as it was";
    // The fresh file works from now on.
    cSqliteStore again(path);
    EXPECT_NE(again.open("KolbrinWelcome3").get("pass"), nullptr);
}

std::string damagedDatabase()
{
    // A real database whose pages after the header are overwritten.
    const fs::path p
        = fs::temp_directory_path() / ("kolbrin-damage-src-" + std::to_string(::getpid()));
    fs::remove(p);
    {
        cSqliteStore s(p.string());
        for (int i = 0; i < 200; ++i)
            s.open("lab").set("k" + std::to_string(i), cValue(std::string(300, 'x')));
        s.open("lab").flush();
    }
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE", nullptr,
        nullptr, nullptr);
    sqlite3_close(db);
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string bytes = s.str();
    fs::remove(p);
    for (std::size_t i = 4096 + 100; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>(0xA5);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreFile,
    testing::Values(DamageCase { "PlainText", "pass=1\nthis is not a database\n" },
        DamageCase { "RandomBytes", std::string(8192, '\x5a') },
        DamageCase { "TruncatedHeader", std::string("SQLite format 3\0\x10\x00", 18) },
        DamageCase { "OverwrittenPages", damagedDatabase() }),
    [](const testing::TestParamInfo<DamageCase>& i) { return std::string(i.param.name); });

TEST_F(SqliteStoreTest, ForeignTableOfTheSameNameIsNotOurs)
{
    fs::create_directories(fs::path(path).parent_path());
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE kv (a INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    testing::internal::CaptureStderr();
    cSqliteStore s(path);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(s.persistent());
    EXPECT_EQ(asideFiles().size(), 1u);
}

TEST_F(SqliteStoreTest, AnEarlierDamagedFileIsNeverOverwritten)
{
    testing::internal::CaptureStderr();
    writeFile("first damage");
    {
        cSqliteStore s(path);
    }
    writeFile("second damage");
    {
        cSqliteStore s(path);
    }
    testing::internal::GetCapturedStderr();
    std::vector<std::string> contents;
    for (const auto& p : asideFiles())
        contents.push_back(readFile(p));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string> { "first damage", "second damage" }));
}

TEST_F(SqliteStoreTest, UndecodableRowReadsAsAbsent)
{
    {
        cSqliteStore s(path);
        s.open("x").set("good", cValue(2));
        s.open("x").flush();
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(
        db, "INSERT INTO kv VALUES ('x', 'bad', 'list', 'l5:b1')", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    cSqliteStore s(path);
    EXPECT_EQ(s.open("x").keys(), std::vector<std::string> { "good" });
    EXPECT_TRUE(asideFiles().empty());
}

TEST_F(SqliteStoreTest, UnopenablePlaceRunsInMemory)
{
    // A directory where the file should be: nothing can be opened, nothing is moved.
    fs::create_directories(path);
    testing::internal::CaptureStderr();
    cSqliteStore s(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(s.persistent());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    s.open("x").set("k", cValue(1));
    s.open("x").flush();
    EXPECT_NE(s.open("x").get("k"), nullptr);
    EXPECT_TRUE(fs::is_directory(path));
}

TEST(MemoryStore, KeepsValuesAndCountsFlushes)
{
    cMemoryStore m;
    EXPECT_EQ(m.find("a"), nullptr);
    m.open("a").set("k", cValue("v"));
    m.open("a").flush();
    m.open("a").flush(); // nothing changed: not a write
    m.open("a").remove("missing");
    m.open("a").flush();
    EXPECT_EQ(m.find("a")->flushes(), 1);
    EXPECT_EQ(m.open("a").get("k")->toText(), "v");
    EXPECT_EQ(m.names(), std::vector<std::string> { "a" });
}

} // namespace
