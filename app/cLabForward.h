#pragma once
// A lab file opened while Kolbrin already runs on the same store (a double click on a second
// file): the second start hands the file's path to the running app, which opens it as it opens
// any file (read whole, confirmed before it replaces the bench), and ends. The channel is a local
// socket only this user may reach, named after the store file; what comes through it is one
// path and nothing else.

#include <QLocalServer>
#include <QString>

#include <functional>
#include <memory>

class cLabForward {
public:
    /// Longest message taken: one path.
    static constexpr qint64 kMaxBytes = 8192;

    /// The channel's name for a store file.
    static QString channelFor(const QString& storeFile);
    /// Hands `path` (made absolute) to the app listening on `channel`; false when none answers.
    static bool send(const QString& channel, const QString& path, int waitMs = 2000);

    /// Listens on `channel` and calls `open` with every path that comes through it.
    bool listen(const QString& channel, std::function<void(const QString&)> open);

private:
    std::unique_ptr<QLocalServer> mServer;
    std::function<void(const QString&)> mOpen;
};
