#pragma once
// Opening a mailto link or a web document outside the app.

#include <string>

class iUrlOpener {
public:
    virtual ~iUrlOpener() = default;
    /// Hands the URL to the desktop; false when nothing could take it.
    virtual bool open(const std::string& url) = 0;
    /// Shows one of the app's own documents (a local HTML file named by the app, never by
    /// outside input) in the desktop's browser; false when it could not.
    virtual bool openDocument(const std::string& path) = 0;
};
