#include "platform/cSqliteStore.h"

#include "platform/cValueCodec.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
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

} // namespace

cSqliteStore::cSqliteStore(std::string path)
    : mPath(std::move(path))
{
    OpenResult r = openFile();
    if (r == OpenResult::Damaged) {
        closeFile();
        mLoaded.clear();
        moveAside();
        r = openFile();
    }
    if (r != OpenResult::Ok) {
        closeFile();
        mLoaded.clear();
        std::fprintf(stderr,
            "kolbrin: cannot open the store file %s; settings and lab are kept "
            "in memory for this run only\n",
            mPath.c_str());
    }
}

cSqliteStore::~cSqliteStore()
{
    for (auto& [name, store] : mStores)
        store->flush();
    closeFile();
}

cSqliteStore::OpenResult cSqliteStore::openFile()
{
    std::error_code ec;
    const fs::path parent = fs::path(mPath).parent_path();
    if (!parent.empty())
        fs::create_directories(parent, ec);
    int rc
        = sqlite3_open_v2(mPath.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    sqlite3_busy_timeout(mDb, 2000);
    sqlite3_extended_result_codes(mDb, 1);

    // Nothing is written before the file has passed its checks: a damaged file is moved aside
    // exactly as it was found.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(mDb, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        return isDamage(sqlite3_errcode(mDb)) ? OpenResult::Damaged : OpenResult::Unavailable;
    rc = sqlite3_step(check);
    const bool healthy = rc == SQLITE_ROW
        && std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy)
        return (rc == SQLITE_ROW || isDamage(rc)) ? OpenResult::Damaged : OpenResult::Unavailable;

    sqlite3_stmt* has = nullptr;
    if (sqlite3_prepare_v2(mDb,
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'kv'", -1, &has,
            nullptr)
        != SQLITE_OK)
        return isDamage(sqlite3_errcode(mDb)) ? OpenResult::Damaged : OpenResult::Unavailable;
    const bool hasTable = sqlite3_step(has) == SQLITE_ROW && sqlite3_column_int(has, 0) > 0;
    sqlite3_finalize(has);
    if (hasTable) {
        const OpenResult r = readRows();
        if (r != OpenResult::Ok)
            return r;
    }

    if (!exec(mDb, "PRAGMA journal_mode=WAL"))
        return OpenResult::Unavailable;
    exec(mDb, "PRAGMA synchronous=NORMAL");
    if (!exec(mDb,
            "CREATE TABLE IF NOT EXISTS kv (store TEXT NOT NULL, key TEXT NOT NULL, "
            "type TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (store, key)) WITHOUT ROWID"))
        return OpenResult::Unavailable;
    return OpenResult::Ok;
}

cSqliteStore::OpenResult cSqliteStore::readRows()
{
    int rc = SQLITE_OK;
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(mDb, "SELECT store, key, value FROM kv", -1, &all, nullptr) != SQLITE_OK)
        // A kv table of another shape is a file some other program wrote: not ours to change.
        return OpenResult::Damaged;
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
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    return OpenResult::Ok;
}

void cSqliteStore::closeFile()
{
    if (mDb)
        sqlite3_close_v2(mDb);
    mDb = nullptr;
}

void cSqliteStore::moveAside()
{
    const std::string aside = freeAsideName(mPath);
    std::error_code ec;
    fs::rename(mPath, aside, ec);
    if (ec) {
        std::fprintf(stderr,
            "kolbrin: the store file %s is damaged and cannot be moved aside (%s)\n", mPath.c_str(),
            ec.message().c_str());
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
        "kolbrin: the store file %s was damaged; moved it to %s and started with "
        "empty stores\n",
        mPath.c_str(), aside.c_str());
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
    if (!mDb)
        return true; // memory only: nothing to write, nothing to keep pending
    if (!exec(mDb, "BEGIN IMMEDIATE"))
        return false;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    bool ok = sqlite3_prepare_v2(mDb,
                  "INSERT OR REPLACE INTO kv (store, key, type, value) VALUES (?1, ?2, ?3, ?4)", -1,
                  &put, nullptr)
            == SQLITE_OK
        && sqlite3_prepare_v2(
               mDb, "DELETE FROM kv WHERE store = ?1 AND key = ?2", -1, &del, nullptr)
            == SQLITE_OK;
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
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && exec(mDb, "COMMIT"))
        return true;
    exec(mDb, "ROLLBACK");
    std::fprintf(
        stderr, "kolbrin: writing the store %s failed: %s\n", store.c_str(), sqlite3_errmsg(mDb));
    return false;
}
