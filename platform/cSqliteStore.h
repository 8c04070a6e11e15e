#pragma once
// All named stores in one SQLite file: read whole when the file is opened, each store's flush
// written as one transaction (WAL), so a kill at any moment loses at most the unflushed writes.

#include "platform/cMapStore.h"

#include <map>
#include <memory>
#include <string>

struct sqlite3;

class cSqliteStore final : public iStoreService {
public:
    /// Opens or creates the database at `path`. A file that is not a database, or fails its
    /// integrity check, is renamed aside ("<path>.damaged-<UTC time>"), one warning line goes to
    /// stderr and the stores start empty. When the file cannot be opened at all the stores live
    /// in memory for this run.
    explicit cSqliteStore(std::string path);
    ~cSqliteStore() override;
    cSqliteStore(const cSqliteStore&) = delete;
    cSqliteStore& operator=(const cSqliteStore&) = delete;

    iKeyStore& open(const std::string& name) override;
    std::vector<std::string> names() const override;

    /// True when changes reach the file (false: memory only for this run).
    bool persistent() const { return mDb != nullptr; }
    /// Where a damaged file was moved this run, "" when none was.
    const std::string& movedAside() const { return mMovedAside; }

private:
    enum class OpenResult { Ok, Damaged, Unavailable };
    OpenResult openFile();
    OpenResult readRows();
    void closeFile();
    void moveAside();
    bool write(const std::string& store, const std::map<std::string, cValue>& values,
        const std::set<std::string>& changed);

    std::string mPath;
    sqlite3* mDb = nullptr;
    std::string mMovedAside;
    /// Rows read at open, by store and key, handed to each store when it is first opened.
    std::map<std::string, std::map<std::string, cValue>> mLoaded;
    std::map<std::string, std::unique_ptr<cMapStore>> mStores;
};
