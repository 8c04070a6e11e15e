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
    /// Opens or creates the database at `path`. A file that is not a database, fails its
    /// integrity check, or is empty beside a journal that holds data, is renamed aside with its
    /// journal ("<path>.damaged-<UTC time>"), one warning line goes to stderr and the stores
    /// start empty. A file that can be read but not written (read-only file or folder, full
    /// disk) is opened read-only: the stores hold what it holds, changes stay in memory for this
    /// run and problem() names the cause. When the file cannot be read at all the stores start
    /// empty in memory.
    explicit cSqliteStore(std::string path);
    ~cSqliteStore() override;
    cSqliteStore(const cSqliteStore&) = delete;
    cSqliteStore& operator=(const cSqliteStore&) = delete;

    iKeyStore& open(const std::string& name) override;
    std::vector<std::string> names() const override;

    /// True when changes reach the file (false: memory only for this run).
    bool persistent() const { return mDb != nullptr && !mReadOnly; }
    /// The file is open for reading only: the stores show what it holds.
    bool readOnly() const { return mDb != nullptr && mReadOnly; }
    cStoreProblem problem() const override { return mProblem; }
    std::string movedAside() const override { return mMovedAside; }

private:
    enum class Mode { ReadWrite, ReadOnly, Immutable };
    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult openFile(Mode mode);
    OpenResult readRows();
    /// Ends an open step that failed with `code`: Damaged for a damaged file, else Failed with
    /// the cause in mProblem.
    OpenResult fail(int code);
    cStoreProblem causeOf(int code) const;
    void closeFile();
    void moveAside(const char* why);
    /// One stderr line whenever the cause changes, so a full disk does not print every flush.
    void setProblem(cStoreProblem p);
    bool write(const std::string& store, const std::map<std::string, cValue>& values,
        const std::set<std::string>& changed);

    std::string mPath;
    sqlite3* mDb = nullptr;
    bool mReadOnly = false;
    cStoreProblem mProblem;
    std::string mMovedAside;
    /// Rows read at open, by store and key, handed to each store when it is first opened.
    std::map<std::string, std::map<std::string, cValue>> mLoaded;
    std::map<std::string, std::unique_ptr<cMapStore>> mStores;
};
