#pragma once
// Stores that live only as long as the object: for tests and for running without a writable disk.

#include "platform/cMapStore.h"

#include <map>
#include <memory>

class cMemoryStore final : public iStoreService {
public:
    iKeyStore& open(const std::string& name) override;
    std::vector<std::string> names() const override;
    /// The store if it was opened, else nullptr (tests look without creating).
    cMapStore* find(const std::string& name) const;

    cStoreProblem problem() const override { return mProblem; }
    std::string movedAside() const override { return mMovedAside; }
    /// Lets a test run the app as if its store file could not be written or had been damaged.
    void setProblem(cStoreProblem p) { mProblem = std::move(p); }
    void setMovedAside(std::string path) { mMovedAside = std::move(path); }

private:
    cStoreProblem mProblem;
    std::string mMovedAside;
    std::map<std::string, std::unique_ptr<cMapStore>> mStores;
};
