#pragma once
// Reads files of the application's data directory, answering from the event loop.

#include "platform/iFileReader.h"

#include <QObject>
#include <QString>

#include <memory>

class cQtFileReader final : public iFileReader {
public:
    /// `dataDir` is the folder that holds CSV/ and assets/ (see cAppPaths::dataDir()).
    explicit cQtFileReader(QString dataDir);
    void read(
        const std::string& path, std::function<void(bool ok, std::string text)> done) override;

    /// The file `path` names inside the data directory, or "" when the path would leave it
    /// ("..", a symbolic link pointing out) or names no regular file.
    QString resolve(const std::string& path) const;
    const QString& dataDir() const { return mDataDir; }
    /// Reads asked for and not yet answered.
    int pending() const { return *mPending; }

private:
    QString mDataDir;
    /// Owner of the pending deliveries: when the reader goes, they are dropped.
    QObject mContext;
    std::shared_ptr<int> mPending = std::make_shared<int>(0);
};
