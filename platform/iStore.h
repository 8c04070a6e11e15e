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

/// All named stores of the app.
class iStoreService {
public:
    virtual ~iStoreService() = default;
    /// The store of that name; the same object for the same name for the whole run.
    virtual iKeyStore& open(const std::string& name) = 0;
    /// Names of the stores that hold keys or were opened, in sorted order.
    virtual std::vector<std::string> names() const { return {}; }
};
