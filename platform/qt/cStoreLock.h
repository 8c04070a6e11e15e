#pragma once
// One running app per store file: a lock file beside the store ("<store>.lock"), held for the
// whole run. Two apps on one store would each autosave their own bench over the other's.

#include <QLockFile>
#include <QString>

class cStoreLock {
public:
    enum class Result {
        Taken, ///< this run holds the lock
        Held, ///< another running app holds it
        Unavailable, ///< no lock can be made there (read-only folder, full disk)
    };

    explicit cStoreLock(const QString& storeFile);

    /// Tries once, without waiting. A lock left by an app that is no longer running (killed,
    /// crashed, a power cut) is stale and taken over; a running owner's lock never goes stale,
    /// however long that app has run.
    Result take();
    /// The process holding the lock, 0 when unknown.
    qint64 owner() const;
    QString fileName() const { return mLock.fileName(); }

private:
    QLockFile mLock;
};
