#pragma once
// Named local key-value stores that survive restarts ("KolbrinWelcome3", "ReportSO3", ...).

#include "platform/cValue.h"

#include <memory>
#include <string>
#include <vector>

/// One named store: read when opened, written on flush.
class iKeyStore {
public:
    virtual ~iKeyStore() = default;
    /// The stored value, or nullptr when the key is absent.
    virtual const cValue* get(const std::string& key) const = 0;
    virtual void set(const std::string& key, cValue value) = 0;
    virtual void remove(const std::string& key) = 0;
    /// Every key present, in sorted order.
    virtual std::vector<std::string> keys() const = 0;
    /// Writes every change since the last flush in one transaction.
    virtual void flush() = 0;
};

/// Why changes to the stores cannot reach the disk. The bench shows it ("Your lab cannot be
/// saved: ..."), so the kinds are the causes a user can act on.
struct cStoreProblem {
    enum class Kind {
        None, ///< changes are written
        ReadOnlyFile, ///< the store file may be read but not written (`path`)
        ReadOnlyFolder, ///< the folder of the store file cannot be written (`path`)
        DiskFull, ///< the disk holding `path` has no room left
        CannotOpen, ///< the store file cannot be opened at all (`path`, `detail`)
        WriteFailed, ///< a write failed for another reason (`path`, `detail`)
    };
    Kind kind = Kind::None;
    std::string path; ///< the file or folder concerned
    std::string detail; ///< the system's own words, for CannotOpen and WriteFailed

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const cStoreProblem&) const = default;
};

/// All named stores of the app.
class iStoreService {
public:
    virtual ~iStoreService() = default;
    /// The store of that name; the same object for the same name for the whole run.
    virtual iKeyStore& open(const std::string& name) = 0;
    /// Names of the stores that hold keys or were opened, in sorted order.
    virtual std::vector<std::string> names() const { return {}; }
    /// Why changes do not reach the disk now (kind None while they do). A store that cannot be
    /// written keeps every change in memory for the run and never overwrites what is on disk.
    virtual cStoreProblem problem() const { return {}; }
    /// Where a damaged store file was moved at start, "" when none was.
    virtual std::string movedAside() const { return {}; }
};
