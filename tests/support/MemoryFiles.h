#pragma once
// In-memory file reading for model tests: reads complete later, when the test drains the queue,
// as a real reader completes them later from the event loop.

#include "platform/iFileReader.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>

class MemoryFiles final : public iFileReader {
public:
    /// Files by path ("/CSV/cdb.csv"); a path not held reads as a failure.
    std::map<std::string, std::string> files;

    void read(const std::string& path, std::function<void(bool, std::string)> done) override
    {
        mPending.emplace_back(path, std::move(done));
    }

    /// Completes every pending read, including reads that completions start.
    void drain()
    {
        while (!mPending.empty()) {
            auto [path, done] = std::move(mPending.front());
            mPending.pop_front();
            auto it = files.find(path);
            if (it == files.end())
                done(false, {});
            else
                done(true, it->second);
        }
    }

private:
    std::deque<std::pair<std::string, std::function<void(bool, std::string)>>> mPending;
};
