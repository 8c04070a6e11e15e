/*
 * Stores typed values under names and keys, as encoded text in a SQLite file or in memory. A
 * change made with set() or remove() stays in the store object until flush() carries it into the
 * file, so the tests often end one store and open another on the same path to see what was really
 * written. Other tests spoil the file, take away write permission or fill the disk; the store must
 * then keep serving values, report the trouble on stderr and leave the stored bytes in place or
 * moved aside whole.
 */
#include "platform/cMemoryStore.h"
#include "platform/cSqliteStore.h"
#include "platform/cValueCodec.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Holds every kind of value the cases use, with a list inside a map inside a list. The text
// a:b;t3: looks like encoded data itself, so a decoder that searched for separators instead of
// counting bytes would split it.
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

// googletest finds this by the argument's namespace and prints the name when a case fails; without
// it the object's raw bytes would be dumped.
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

// 0.1 + 0.2 differs from 0.3 in its last bits and needs 17 significant digits to come back equal;
// denorm_min is the smallest positive double. The text with separators gives its length, 10,
// because the zero byte after x would otherwise end it there.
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
    // The pointer from setlocale may be overwritten by the next call, so the name is copied before
    // the locale changes.
    const std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(cValueCodec::encode(cValue(2.5)), "n2.5;");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Codec, RefusesDamagedText)
{
    // Each text breaks one rule. n1.5 lacks its closing semicolon, t5:abc promises five bytes and
    // has three, and l2:b1 promises two items and has one. In m1:5:keyb1 the key's length of 5
    // swallows keyb1 whole and leaves no value, and b1b1 goes on after a complete value. The huge
    // list count must fail for want of items, not lead to memory being reserved for them.
    for (const char* bad : { "", "x", "b2", "n1.5", "nabc;", "t5:abc", "t:abc", "l2:b1",
             "l99999999999:", "m1:5:keyb1", "m1:1:k", "b1b1", "t-1:", "l1:" }) {
        // Filled beforehand, so a decoder that wrote a partial result before failing would be
        // noticed.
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
        // The process id and the test's name keep tests that run side by side apart. Removing the
        // folder first clears what an earlier run with the same id may have left.
        dir = fs::temp_directory_path()
            / ("kolbrin-store-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        // The sub folder does not exist yet, so a store opened here has to create it.
        path = (dir / "sub" / "stores.sqlite").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Counts files whose names carry the damage mark. A journal moved along with its store has the
    // mark too and counts as a file of its own. The sub folder must exist, or the directory
    // iterator throws.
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
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a store opens it.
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
        // Callers keep the reference, as welcome is kept here while another store is opened, so
        // open() must not replace the object.
        EXPECT_EQ(&s.open("KolbrinWelcome3"), &welcome) << "one object per name for the run";
    }
    cSqliteStore s(path);
    // Asked before any store is opened on this object, so the names come from the file.
    EXPECT_EQ(s.names(), (std::vector<std::string> { "KolbrinWelcome3", "Kolbrin_Lab50" }));
    iKeyStore& lab = s.open("Kolbrin_Lab50");
    // The keys come back sorted, not in the order they were set, which was code, record, exp.
    EXPECT_EQ(lab.keys(), (std::vector<std::string> { "code", "exp", "record" }));
    EXPECT_EQ(*lab.get("record"), sample());
    EXPECT_TRUE(lab.get("exp")->isBool());
    // The fallback is the opposite of the stored value, so a lost false would read as true.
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
    // A removal waits for the flush just as a new value does: if it went straight to the file, the
    // reader below would find b alone.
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
    // Asked through a plain SQLite connection, since write-ahead mode is recorded in the database
    // file and outlives the connection that set it.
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
    // googletest allows one capture of stderr at a time, so each must be fetched before the next
    // begins.
    testing::internal::CaptureStderr();
    {
        cSqliteStore s(path);
        // Damage does not push the store into memory: a fresh file takes the old one's place and
        // keeps what is flushed.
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
    // Compared inside EXPECT_TRUE, so a failure does not print kilobytes of binary data.
    EXPECT_TRUE(readFile(aside[0]) == GetParam().bytes) << "the damaged file is kept as it was";
    // The fresh file works from now on.
    cSqliteStore again(path);
    EXPECT_NE(again.open("KolbrinWelcome3").get("pass"), nullptr);
}

// Runs while the list of cases is built, before any fixture exists, so it makes and removes its
// own temporary file.
std::string damagedDatabase()
{
    // A real database whose pages after the header are overwritten.
    const fs::path p
        = fs::temp_directory_path() / ("kolbrin-damage-src-" + std::to_string(::getpid()));
    fs::remove(p);
    {
        cSqliteStore s(p.string());
        // 200 values of 300 characters are about 60,000 bytes, enough to spread over many pages
        // for the loop below to hit.
        for (int i = 0; i < 200; ++i)
            s.open("lab").set("k" + std::to_string(i), cValue(std::string(300, 'x')));
        s.open("lab").flush();
    }
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    // Moves rows still in the write-ahead journal into the main file and leaves that mode, so that
    // the one file read below holds everything.
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE", nullptr,
        nullptr, nullptr);
    sqlite3_close(db);
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string bytes = s.str();
    fs::remove(p);
    // The first 4196 bytes stay as they were, the database header among them, so the file still
    // begins like a sound one. After that every seventh byte is overwritten, and the damage shows
    // only when those pages are looked at.
    for (std::size_t i = 4096 + 100; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>(0xA5);
    return bytes;
}

// The cases go from text that is plainly no database to one with a valid start. The truncated
// header has the 16 bytes every SQLite file begins with and the two of the page size, 0x1000 or
// 4096, then ends. Its length of 18 is given because the zero bytes would cut the literal short.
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
    // The file is a sound database and kv is the store's own table name, but this kv has one
    // column where the store's rows have four. Finding the name is therefore not enough to accept
    // the file.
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
    // Overwrites the fresh database that the first store left at the path. The second file is
    // moved aside moments after the first, so the two names must differ even then.
    writeFile("second damage");
    {
        cSqliteStore s(path);
    }
    testing::internal::GetCapturedStderr();
    std::vector<std::string> contents;
    for (const auto& p : asideFiles())
        contents.push_back(readFile(p));
    // A directory is listed in no particular order, so the contents are sorted before they are
    // compared.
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
    // The columns are the store's name, the key, the kind and the encoded value. l5:b1 promises
    // five items and holds one, so it cannot be decoded; the row is skipped while its neighbour is
    // read, and the file does not count as damaged.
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
    // With no file behind it, a flush must not drop the value.
    EXPECT_NE(s.open("x").get("k"), nullptr);
    EXPECT_TRUE(fs::is_directory(path));
}

/// Bytes of a write-ahead journal that holds a committed change not yet copied into its file,
/// as a kill leaves it.
std::string liveJournal()
{
    const fs::path p
        = fs::temp_directory_path() / ("kolbrin-wal-src-" + std::to_string(::getpid()));
    fs::remove(p);
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    // Turning automatic checkpoints off keeps SQLite from copying the committed row out of the
    // journal into the main file.
    sqlite3_exec(db,
        "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE kv (a); "
        "INSERT INTO kv VALUES ('the lab')",
        nullptr, nullptr, nullptr);
    // Read while the connection is open: closing the last one copies the journal into the database
    // and deletes it.
    std::ifstream in(p.string() + "-wal", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    sqlite3_close(db);
    for (const char* suffix : { "", "-wal", "-shm" })
        fs::remove(p.string() + suffix);
    return s.str();
}

TEST_F(SqliteStoreTest, EmptyFileBesideItsJournalIsDamagedAndMovedAsideWithIt)
{
    const std::string journal = liveJournal();
    ASSERT_FALSE(journal.empty());
    // SQLite takes an empty file for a new database, so the journal beside it is the one sign that
    // something was stored here.
    writeFile("");
    std::ofstream(path + "-wal", std::ios::binary) << journal;
    testing::internal::CaptureStderr();
    std::string aside;
    {
        cSqliteStore s(path);
        EXPECT_TRUE(s.persistent());
        aside = s.movedAside();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(readFile(aside), "");
    EXPECT_TRUE(readFile(aside + "-wal") == journal) << "the journal that held the lab is kept";
}

struct ReadOnlyCase {
    const char* name;
    fs::perms folder; ///< the folder's permissions
    fs::perms file; ///< the store file's (and its journals')
    bool killed; ///< the last run was killed: the journal still holds the lab
    cStoreProblem::Kind kind;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnwritableStore : public SqliteStoreTest,
                        public testing::WithParamInterface<ReadOnlyCase> { };

TEST_P(UnwritableStore, ShowsWhatIsStoredNamesTheCauseAndLeavesTheFileAlone)
{
    const ReadOnlyCase& c = GetParam();
    const fs::path folder = fs::path(path).parent_path();
    if (c.killed) {
        // A copy taken while the writer is alive is what a kill leaves behind.
        cSqliteStore writer(path);
        writer.open("Kolbrin_Lab50").set("main", cValue("the stored lab"));
        writer.open("Kolbrin_Lab50").flush();
        // Copied before the writer goes out of scope, because its close would fold the journal
        // into the file and remove it. The copies replace the closed store's files further down.
        for (const char* suffix : { "", "-wal", "-shm" })
            fs::copy_file(path + suffix, dir / ("copy" + std::string(suffix)));
    } else {
        cSqliteStore writer(path);
        writer.open("Kolbrin_Lab50").set("main", cValue("the stored lab"));
        writer.open("Kolbrin_Lab50").flush();
    }
    if (c.killed)
        for (const char* suffix : { "", "-wal", "-shm" })
            fs::rename(dir / ("copy" + std::string(suffix)), path + suffix);
    // Makes sure of the starting point: a journal lies there after a kill and not after an orderly
    // close.
    ASSERT_EQ(fs::exists(path + "-wal"), c.killed);
    std::map<std::string, std::string> before;
    for (const auto& e : fs::directory_iterator(folder)) {
        before[e.path().filename().string()] = readFile(e.path());
        fs::permissions(e.path(), c.file);
    }
    fs::permissions(folder, c.folder);

    // The lambda hands back one string, with fields parted by bars: the value found, whether the
    // store is persistent, the problem's kind and path, and the value after the change. The
    // captured stderr comes last, so the last bar divides it from the rest.
    const std::string result = asUnprivileged([&] {
        testing::internal::CaptureStderr();
        std::string out;
        {
            cSqliteStore s(path);
            const cValue* v = s.open("Kolbrin_Lab50").get("main");
            out += v ? v->toText() : "(none)";
            s.open("Kolbrin_Lab50").set("main", cValue("changed"));
            s.open("Kolbrin_Lab50").flush();
            out += "|" + std::string(s.persistent() ? "persistent" : "not persistent");
            out += "|" + std::to_string(static_cast<int>(s.problem().kind)) + "|"
                + s.problem().path;
            // The change is visible in this store although it could not be written.
            out += "|" + s.open("Kolbrin_Lab50").get("main")->toText();
        }
        return out + "|" + testing::internal::GetCapturedStderr();
    });
    // The owner needs write permission again for the reopening below and for the clean-up.
    fs::permissions(folder, fs::perms::owner_all);

    // The path must point at what has to be changed: the folder when that is read-only, otherwise
    // the file.
    const std::string expectedPath
        = c.kind == cStoreProblem::Kind::ReadOnlyFolder ? folder.string() : path;
    EXPECT_EQ(result.substr(0, result.rfind('|')),
        "the stored lab|not persistent|" + std::to_string(static_cast<int>(c.kind)) + "|"
            + expectedPath + "|changed")
        << result;
    const std::string err = result.substr(result.rfind('|') + 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(c.kind == cStoreProblem::Kind::ReadOnlyFolder ? "folder" : "read-only"),
        std::string::npos)
        << err;
    // SQLite may make its own empty journal files to read by; what holds the lab is untouched.
    for (const auto& [name, bytes] : before) {
        // The -shm file is an index over the journal that SQLite builds again for its readers; it
        // holds no stored values.
        if (name.find("-shm") == std::string::npos) {
            EXPECT_TRUE(readFile(folder / name) == bytes) << name << " was written";
        }
    }
    // The stored value is still the old one, so the change made above lived in memory alone.
    EXPECT_EQ(cSqliteStore(path).open("Kolbrin_Lab50").get("main")->toText(), "the stored lab");
}

using Kind = cStoreProblem::Kind;
constexpr auto kOpen = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
constexpr auto kRead = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// On a folder, execute is the right to reach files by name; with read alone the names could be
// listed but the store not opened.
constexpr auto kReadList
    = kRead | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

// In the first two cases the folder is open to all, so the file alone stands in the way. In the
// third the file is writable, but SQLite cannot create its journal in the folder. In the last both
// are read-only, and the folder is the cause to be named.
INSTANTIATE_TEST_SUITE_P(Places, UnwritableStore,
    testing::Values(ReadOnlyCase { "ReadOnlyFile", kOpen, kRead, false, Kind::ReadOnlyFile },
        ReadOnlyCase { "ReadOnlyFileAfterAKill", kOpen, kRead, true, Kind::ReadOnlyFile },
        ReadOnlyCase { "ReadOnlyFolder", kReadList, kOpen, false, Kind::ReadOnlyFolder },
        ReadOnlyCase { "ReadOnlyFolderAfterAKill", kReadList, kRead, true, Kind::ReadOnlyFolder }),
    [](const testing::TestParamInfo<ReadOnlyCase>& i) { return std::string(i.param.name); });

/// A disk that fills up on demand: SQLite's own file system with every write refused as a full
/// disk refuses it, installed as the default for the test's lifetime.
class FullDisk {
public:
    // Starts from a copy of the default file system and changes its name, file size and open
    // function, so finding, deleting and the rest work as before. The final 1 makes it the
    // default, which a store that names no file system gets; it must therefore exist before the
    // store opens its file.
    FullDisk()
    {
        sBase = sqlite3_vfs_find(nullptr);
        sVfs = *sBase;
        sVfs.zName = "kolbrin-full-disk";
        // SQLite allocates this many bytes for each open file: the wrapper first, then room for
        // the real file right behind it.
        sVfs.szOsFile = static_cast<int>(sizeof(File)) + sBase->szOsFile;
        sVfs.xOpen = &open;
        sqlite3_vfs_register(&sVfs, 1);
    }
    ~FullDisk()
    {
        sqlite3_vfs_unregister(&sVfs);
        sqlite3_vfs_register(sBase, 1);
        sFull = false;
    }
    void fill(bool full) { sFull = full; }

private:
    struct File {
        // Must stay the first member, since SQLite passes a pointer to it and the code casts that
        // back to File.
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out)
    {
        auto* w = reinterpret_cast<File*>(f);
        w->real = reinterpret_cast<sqlite3_file*>(w + 1);
        const int rc = sBase->xOpen(sBase, name, w->real, flags, out);
        if (rc != SQLITE_OK || !w->real->pMethods) {
            // Without a method table SQLite makes no further calls on this file, not even to close
            // it.
            w->base.pMethods = nullptr;
            return rc;
        }
        // The copy keeps the table's version number. Every method below must pass on the real
        // file, because the real functions would misread the wrapper as one of their own.
        sMethods = *w->real->pMethods;
        sMethods.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
        sMethods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xRead(real(f), b, n, o);
        };
        sMethods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            // Writes are the one thing refused. Reads, locks and truncation still reach the disk,
            // so what was stored earlier can be read while it is full.
            return sFull ? SQLITE_FULL : real(f)->pMethods->xWrite(real(f), b, n, o);
        };
        sMethods.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
            return real(f)->pMethods->xTruncate(real(f), n);
        };
        sMethods.xSync
            = [](sqlite3_file* f, int fl) { return real(f)->pMethods->xSync(real(f), fl); };
        sMethods.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
            return real(f)->pMethods->xFileSize(real(f), n);
        };
        sMethods.xLock
            = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
        sMethods.xUnlock
            = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
        sMethods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return real(f)->pMethods->xCheckReservedLock(real(f), r);
        };
        sMethods.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return real(f)->pMethods->xFileControl(real(f), op, a);
        };
        sMethods.xSectorSize
            = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        sMethods.xDeviceCharacteristics
            = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
        // Write-ahead logging shares its index through the four Shm methods, so they must be
        // passed on for the store to keep that mode.
        sMethods.xShmMap = [](sqlite3_file* f, int pg, int sz, int ext, void volatile** p) {
            return real(f)->pMethods->xShmMap(real(f), pg, sz, ext, p);
        };
        sMethods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return real(f)->pMethods->xShmLock(real(f), o, n, fl);
        };
        sMethods.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        sMethods.xShmUnmap
            = [](sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); };
        sMethods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return real(f)->pMethods->xFetch(real(f), o, n, p);
        };
        sMethods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return real(f)->pMethods->xUnfetch(real(f), o, p);
        };
        w->base.pMethods = &sMethods;
        return rc;
    }
    // SQLite calls these functions without a pointer to the FullDisk, so the state is static and
    // one such disk can exist at a time.
    static inline sqlite3_vfs* sBase = nullptr;
    static inline sqlite3_vfs sVfs {};
    static inline sqlite3_io_methods sMethods {};
    static inline bool sFull = false;
};

TEST_F(SqliteStoreTest, AFullDiskIsNamedOnceAndTheChangesWaitForRoom)
{
    // Declared before the stores so that it is destroyed after them; their files still need its
    // methods when they close.
    FullDisk disk;
    cSqliteStore s(path);
    iKeyStore& lab = s.open("Kolbrin_Lab50");
    lab.set("main", cValue("first"));
    // Written while there is room, so the file and its table exist and the later failure is about
    // the new value alone.
    lab.flush();
    disk.fill(true);
    lab.set("main", cValue("second"));
    testing::internal::CaptureStderr();
    lab.flush();
    lab.flush();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.problem().kind, cStoreProblem::Kind::DiskFull);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line, not one a flush: " << err;
    EXPECT_NE(err.find("full"), std::string::npos) << err;
    // SQLite may roll back by itself when the disk is full, and a second rollback then fails with
    // a message of its own. That message must not hide the real cause.
    EXPECT_EQ(err.find("rollback"), std::string::npos) << err;

    disk.fill(false);
    testing::internal::CaptureStderr();
    // Nothing is set again before this flush, so the failed ones must have kept the change
    // waiting.
    lab.flush();
    err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(s.problem()) << "room again: the waiting change is written";
    EXPECT_NE(err.find("written again"), std::string::npos) << err;
    cSqliteStore again(path);
    EXPECT_EQ(again.open("Kolbrin_Lab50").get("main")->toText(), "second");
}

TEST(MemoryStore, KeepsValuesAndCountsFlushes)
{
    cMemoryStore m;
    // find() answers null for a store that has not been opened, where open() would create it.
    EXPECT_EQ(m.find("a"), nullptr);
    m.open("a").set("k", cValue("v"));
    m.open("a").flush();
    m.open("a").flush(); // nothing changed: not a write
    // Removing a key that is not there changes nothing, so the next flush does not count and the
    // total stays at 1.
    m.open("a").remove("missing");
    m.open("a").flush();
    EXPECT_EQ(m.find("a")->flushes(), 1);
    EXPECT_EQ(m.open("a").get("k")->toText(), "v");
    EXPECT_EQ(m.names(), std::vector<std::string> { "a" });
}

} // namespace
