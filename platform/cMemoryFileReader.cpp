/*
 * Requests wait in a queue until deliver answers them in order, and their callbacks may queue
 * more.
 */
#include "platform/cMemoryFileReader.h"

void cMemoryFileReader::read(
    const std::string& path, std::function<void(bool ok, std::string text)> done)
{
    mRequested.push_back(path);
    mQueue.emplace_back(path, std::move(done));
}

int cMemoryFileReader::deliver()
{
    // Counted beforehand: with 2 queued, a request made by the first callback waits for the next
    // call.
    std::size_t n = mQueue.size();
    int delivered = 0;
    while (n-- > 0 && !mQueue.empty()) {
        auto [path, done] = std::move(mQueue.front());
        mQueue.pop_front();
        auto it = mFiles.find(path);
        if (done) {
            if (it == mFiles.end())
                done(false, {});
            else
                done(true, it->second);
        }
        ++delivered;
    }
    return delivered;
}

int cMemoryFileReader::deliverAll()
{
    int total = 0;
    while (!mQueue.empty())
        total += deliver();
    return total;
}
