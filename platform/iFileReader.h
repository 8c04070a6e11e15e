#pragma once
// Asynchronous reading of a text file of the application's own data directory.

#include <functional>
#include <string>

class iFileReader {
public:
    virtual ~iFileReader() = default;
    /// Reads `path` (e.g. "/CSV/cdb.csv", relative to the data directory) and later calls
    /// `done(ok, text)` from the event loop, never from inside read(). A path that leaves the
    /// data directory ("..", absolute elsewhere) is refused with ok = false.
    virtual void read(const std::string& path, std::function<void(bool ok, std::string text)> done)
        = 0;
};
