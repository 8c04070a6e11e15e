#pragma once
// URLs through QDesktopServices (the mail program, the browser).

#include "platform/qt/iUrlOpener.h"

#include <QUrl>

#include <optional>

class cQtUrlOpener final : public iUrlOpener {
public:
    /// Only mailto, http and https leave the app, in the form safe() gives; anything else is
    /// refused.
    bool open(const std::string& url) override;
    /// Only an existing regular HTML file leaves the app, by its canonical path.
    bool openDocument(const std::string& path) override;
    /// The document's URL as it may leave the app, or nothing.
    static std::optional<QUrl> safeDocument(const std::string& path);

    /// The link as it may leave the app, or nothing when it may not. A mail link keeps its
    /// addresses and only its `subject` and `body`: other headers (`attach`, `cc`, ...) would
    /// let a link attach the user's files or write to others. A web link needs a host, so that
    /// "http:/etc/passwd" is not handed to a program that reads it as a local file.
    static std::optional<QUrl> safe(const std::string& url);
};
