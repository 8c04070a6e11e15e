#pragma once
// Files held in memory, delivered only when the test asks: lets a test walk an asynchronous
// loading chain one arrival at a time.

#include "platform/iFileReader.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

class cMemoryFileReader final : public iFileReader {
public:
    /// A file that read() will find; paths not added are unreadable.
    void add(const std::string& path, std::string text) { mFiles[path] = std::move(text); }
    void read(
        const std::string& path, std::function<void(bool ok, std::string text)> done) override;

    /// Delivers the requests made so far (not those their callbacks make); returns how many.
    int deliver();
    /// Delivers until nothing is pending.
    int deliverAll();
    /// Every path requested, in order.
    const std::vector<std::string>& requested() const { return mRequested; }
    std::size_t pending() const { return mQueue.size(); }

private:
    std::map<std::string, std::string> mFiles;
    std::deque<std::pair<std::string, std::function<void(bool, std::string)>>> mQueue;
    std::vector<std::string> mRequested;
};
