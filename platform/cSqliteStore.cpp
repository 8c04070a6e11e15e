#include "platform/cSqliteStore.h"

#include "platform/cValueCodec.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

bool isDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string utcStamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm {};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

/// A name beside `path` that nothing uses yet, so a moved file never replaces an older one.
std::string freeAsideName(const std::string& path)
{
    const std::string base = path + ".damaged-" + utcStamp();
    std::string name = base;
    std::error_code ec;
    for (int n = 1; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

std::uintmax_t sizeOf(const std::string& path)
{
    std::error_code ec;
    const std::uintmax_t n = fs::file_size(path, ec);
    return ec ? 0 : n;
}

bool writable(const std::string& path)
{
    return ::access(path.c_str(), W_OK) == 0;
}

std::string folderOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

/// `path` as an SQLite URI with the query `query`: the path's own '?', '#' and '%' must not
/// read as URI syntax.
std::string fileUri(const std::string& path, const char* query)
{
    std::error_code ec;
    const std::string abs = fs::absolute(path, ec).string();
    std::string uri = "file:";
    static const char hex[] = "0123456789ABCDEF";
    for (const unsigned char c : ec ? path : abs) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + query;
}

/// The cause in words for stderr (the bench words it for the user in their language).
std::string describe(const cStoreProblem& p)
{
    using K = cStoreProblem::Kind;
    switch (p.kind) {
    case K::None:
        return "it can be written";
    case K::ReadOnlyFile:
        return "the file " + p.path + " is read-only";
    case K::ReadOnlyFolder:
        return "the folder " + p.path + " cannot be written";
    case K::DiskFull:
        return "the disk holding " + p.path + " is full";
    case K::CannotOpen:
        return p.path + " cannot be opened: " + p.detail;
    case K::WriteFailed:
        return "writing " + p.path + " failed: " + p.detail;
    }
    return {};
}

} // namespace

cSqliteStore::cSqliteStore(std::string path)
    : mPath(std::move(path))
{
    OpenResult r = openFile(Mode::ReadWrite);
    if (r == OpenResult::Damaged) {
        closeFile();
        mLoaded.clear();
        moveAside(mProblem.detail.c_str());
        mProblem = {};
        r = openFile(Mode::ReadWrite);
    }
    if (r == OpenResult::Ok)
        return;

    // What cannot be written can often still be read: show the stored lab rather than an empty
    // bench, and never write to the file this run.
    const cStoreProblem cause = mProblem
        ? mProblem
        : cStoreProblem { cStoreProblem::Kind::CannotOpen, mPath,
              mProblem.detail.empty() ? "unknown error" : mProblem.detail };
    closeFile();
    mLoaded.clear();
    r = fs::exists(mPath) ? openFile(Mode::ReadOnly) : OpenResult::Failed;
    // In a read-only folder SQLite cannot make its shared-memory file; a file with no journal
    // beside it holds everything in itself and can be read as unchanging.
    if (r == OpenResult::Failed && fs::exists(mPath) && sizeOf(mPath + "-wal") == 0) {
        closeFile();
        mLoaded.clear();
        r = openFile(Mode::Immutable);
    }
    mReadOnly = true;
    if (r != OpenResult::Ok) {
        closeFile();
        mLoaded.clear();
    }
    mProblem = cause;
    std::fprintf(stderr,
        r == OpenResult::Ok ? "kolbrin: cannot write the store file %s (%s); the stored lab is "
                              "shown and changes are kept in memory for this run only\n"
                            : "kolbrin: cannot open the store file %s (%s); settings and lab are "
                              "kept in memory for this run only\n",
        mPath.c_str(), describe(cause).c_str());
}

cSqliteStore::~cSqliteStore()
{
    for (auto& [name, store] : mStores)
        store->flush();
    closeFile();
}

cSqliteStore::OpenResult cSqliteStore::fail(int code)
{
    if (isDamage(code)) {
        mProblem.detail = sqlite3_errstr(code);
        return OpenResult::Damaged;
    }
    mProblem = causeOf(code);
    return OpenResult::Failed;
}

cStoreProblem cSqliteStore::causeOf(int code) const
{
    using K = cStoreProblem::Kind;
    // The system's own error says more than SQLite's code for a full disk: a failed
    // shared-memory resize reads as an I/O error.
    if ((code & 0xff) == SQLITE_FULL || (mDb && sqlite3_system_errno(mDb) == ENOSPC))
        return { K::DiskFull, mPath, {} };
    if (code == SQLITE_READONLY_DIRECTORY)
        return { K::ReadOnlyFolder, folderOf(mPath), {} };
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        if (!writable(folderOf(mPath)))
            return { K::ReadOnlyFolder, folderOf(mPath), {} };
        if (fs::exists(mPath) && !writable(mPath))
            return { K::ReadOnlyFile, mPath, {} };
        if ((code & 0xff) == SQLITE_READONLY)
            return { K::ReadOnlyFile, mPath, {} };
        return { K::CannotOpen, mPath, sqlite3_errstr(code) };
    default:
        return { K::WriteFailed, mPath, sqlite3_errstr(code) };
    }
}

cSqliteStore::OpenResult cSqliteStore::openFile(Mode mode)
{
    // SQLite takes an empty file for a new database and throws its journal away, and with it
    // every change not yet copied into the file: the lab.
    if (fs::exists(mPath) && sizeOf(mPath) == 0 && sizeOf(mPath + "-wal") > 0) {
        mProblem.detail = "the file is empty but its journal holds data";
        return OpenResult::Damaged;
    }
    int rc = SQLITE_OK;
    if (mode == Mode::ReadWrite) {
        std::error_code ec;
        const fs::path parent = fs::path(mPath).parent_path();
        if (!parent.empty())
            fs::create_directories(parent, ec);
        rc = sqlite3_open_v2(
            mPath.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (mode == Mode::ReadOnly) {
        rc = sqlite3_open_v2(mPath.c_str(), &mDb, SQLITE_OPEN_READONLY, nullptr);
    } else {
        rc = sqlite3_open_v2(fileUri(mPath, "immutable=1").c_str(), &mDb,
            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    if (rc != SQLITE_OK)
        return fail(mDb ? sqlite3_extended_errcode(mDb) : rc);
    sqlite3_busy_timeout(mDb, 2000);
    sqlite3_extended_result_codes(mDb, 1);
    // SQLite opens a file it may not write read-only without a word; writing would fail later.
    if (mode == Mode::ReadWrite && sqlite3_db_readonly(mDb, "main") == 1) {
        mProblem = causeOf(SQLITE_READONLY);
        return OpenResult::Failed;
    }

    // Nothing is written before the file has passed its checks: a damaged file is moved aside
    // exactly as it was found.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(mDb, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        return fail(sqlite3_extended_errcode(mDb));
    rc = sqlite3_step(check);
    const bool healthy = rc == SQLITE_ROW
        && std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy)
        return fail(rc == SQLITE_ROW ? SQLITE_CORRUPT : rc);

    sqlite3_stmt* has = nullptr;
    if (sqlite3_prepare_v2(mDb,
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'kv'", -1, &has,
            nullptr)
        != SQLITE_OK)
        return fail(sqlite3_extended_errcode(mDb));
    const bool hasTable = sqlite3_step(has) == SQLITE_ROW && sqlite3_column_int(has, 0) > 0;
    sqlite3_finalize(has);
    if (hasTable) {
        const OpenResult r = readRows();
        if (r != OpenResult::Ok)
            return r;
    }
    if (mode != Mode::ReadWrite)
        return OpenResult::Ok;

    if (exec(mDb, "PRAGMA journal_mode=WAL") != SQLITE_OK)
        return fail(sqlite3_extended_errcode(mDb));
    exec(mDb, "PRAGMA synchronous=NORMAL");
    if (exec(mDb,
            "CREATE TABLE IF NOT EXISTS kv (store TEXT NOT NULL, key TEXT NOT NULL, "
            "type TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (store, key)) WITHOUT ROWID")
        != SQLITE_OK)
        return fail(sqlite3_extended_errcode(mDb));
    return OpenResult::Ok;
}

cSqliteStore::OpenResult cSqliteStore::readRows()
{
    int rc = SQLITE_OK;
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(mDb, "SELECT store, key, value FROM kv", -1, &all, nullptr) != SQLITE_OK)
        // A kv table of another shape is a file some other program wrote: not ours to change.
        return fail(SQLITE_NOTADB);
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        const auto* store = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
        const auto* value = static_cast<const char*>(sqlite3_column_blob(all, 2));
        const int size = sqlite3_column_bytes(all, 2);
        if (!store || !key)
            continue;
        // A row whose value does not decode is left out: the key reads as absent.
        cValue v;
        if (cValueCodec::decode(
                std::string_view(value ? value : "", static_cast<std::size_t>(size)), v))
            mLoaded[store][key] = std::move(v);
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE)
        return fail(rc);
    return OpenResult::Ok;
}

void cSqliteStore::closeFile()
{
    if (mDb)
        sqlite3_close_v2(mDb);
    mDb = nullptr;
}

void cSqliteStore::moveAside(const char* why)
{
    const std::string aside = freeAsideName(mPath);
    std::error_code ec;
    fs::rename(mPath, aside, ec);
    if (ec) {
        std::fprintf(stderr,
            "kolbrin: the store file %s is damaged (%s) and cannot be moved aside (%s)\n",
            mPath.c_str(), why, ec.message().c_str());
        return;
    }
    // The journal files belong to the damaged file; a fresh database must not replay them.
    for (const char* suffix : { "-wal", "-shm" }) {
        std::error_code sec;
        if (fs::exists(mPath + suffix, sec))
            fs::rename(mPath + suffix, aside + suffix, sec);
    }
    mMovedAside = aside;
    std::fprintf(stderr,
        "kolbrin: the store file %s was damaged (%s); moved it to %s and started with "
        "empty stores\n",
        mPath.c_str(), why, aside.c_str());
}

void cSqliteStore::setProblem(cStoreProblem p)
{
    if (p == mProblem)
        return;
    if (p)
        std::fprintf(stderr, "kolbrin: cannot write the store file %s: %s\n", mPath.c_str(),
            describe(p).c_str());
    else
        std::fprintf(stderr, "kolbrin: the store file %s is written again\n", mPath.c_str());
    mProblem = std::move(p);
}

iKeyStore& cSqliteStore::open(const std::string& name)
{
    auto& slot = mStores[name];
    if (!slot) {
        std::map<std::string, cValue> values;
        if (auto it = mLoaded.find(name); it != mLoaded.end()) {
            values = std::move(it->second);
            mLoaded.erase(it);
        }
        slot = std::make_unique<cMapStore>(name, std::move(values),
            [this](const std::string& store, const std::map<std::string, cValue>& vals,
                const std::set<std::string>& changed) { return write(store, vals, changed); });
    }
    return *slot;
}

std::vector<std::string> cSqliteStore::names() const
{
    std::set<std::string> all;
    for (const auto& [n, s] : mLoaded)
        all.insert(n);
    for (const auto& [n, s] : mStores)
        all.insert(n);
    return { all.begin(), all.end() };
}

bool cSqliteStore::write(const std::string& store, const std::map<std::string, cValue>& values,
    const std::set<std::string>& changed)
{
    if (!mDb || mReadOnly)
        return true; // memory only: nothing to write, nothing to keep pending
    // The first failing call's code is the cause: what SQLite reports after the clean-up
    // ("not an error", "cannot rollback - no transaction is active") is not.
    int failed = SQLITE_OK;
    auto check = [&](int rc, int expected) {
        if (rc != expected && failed == SQLITE_OK)
            failed
                = sqlite3_extended_errcode(mDb) != SQLITE_OK ? sqlite3_extended_errcode(mDb) : rc;
        return failed == SQLITE_OK;
    };
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    bool ok = check(exec(mDb, "BEGIN IMMEDIATE"), SQLITE_OK)
        && check(sqlite3_prepare_v2(mDb,
                     "INSERT OR REPLACE INTO kv (store, key, type, value) VALUES (?1, ?2, ?3, ?4)",
                     -1, &put, nullptr),
            SQLITE_OK)
        && check(sqlite3_prepare_v2(
                     mDb, "DELETE FROM kv WHERE store = ?1 AND key = ?2", -1, &del, nullptr),
            SQLITE_OK);
    for (auto it = changed.begin(); ok && it != changed.end(); ++it) {
        const std::string& key = *it;
        auto v = values.find(key);
        sqlite3_stmt* st = v == values.end() ? del : put;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, store.data(), static_cast<int>(store.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (v != values.end()) {
            const std::string encoded = cValueCodec::encode(v->second);
            sqlite3_bind_text(st, 3, cValueCodec::typeName(v->second), -1, SQLITE_STATIC);
            // As a blob: texts may hold any byte, and a blob is returned exactly as given.
            sqlite3_bind_blob(
                st, 4, encoded.data(), static_cast<int>(encoded.size()), SQLITE_TRANSIENT);
        }
        ok = check(sqlite3_step(st), SQLITE_DONE);
    }
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && check(exec(mDb, "COMMIT"), SQLITE_OK)) {
        setProblem({});
        return true;
    }
    // A failed COMMIT may already have rolled the transaction back.
    if (!sqlite3_get_autocommit(mDb))
        exec(mDb, "ROLLBACK");
    setProblem(causeOf(failed));
    return false;
}
