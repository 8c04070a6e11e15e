#pragma once
// Opening a mailto link or a web document outside the app.

#include <string>

class iUrlOpener {
public:
    virtual ~iUrlOpener() = default;
    /// Hands the URL to the desktop; false when nothing could take it.
    virtual bool open(const std::string& url) = 0;
};
