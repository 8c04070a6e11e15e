#include "platform/qt/cStoreLock.h"

#include <QDir>
#include <QFileInfo>

cStoreLock::cStoreLock(const QString& storeFile)
    : mLock(storeFile + QStringLiteral(".lock"))
{
    // The lock file is written once at start and never touched again, so its age says nothing
    // about its owner: only an owner that is gone makes it stale.
    mLock.setStaleLockTime(0);
}

cStoreLock::Result cStoreLock::take()
{
    QDir().mkpath(QFileInfo(mLock.fileName()).path());
    if (mLock.tryLock(0))
        return Result::Taken;
    return mLock.error() == QLockFile::LockFailedError ? Result::Held : Result::Unavailable;
}

qint64 cStoreLock::owner() const
{
    qint64 pid = 0;
    QString host, app;
    return mLock.getLockInfo(&pid, &host, &app) ? pid : 0;
}
