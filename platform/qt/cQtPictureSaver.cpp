#include "platform/qt/cQtPictureSaver.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

/// Writes `bytes` into a file made new at `path`; false with errno EEXIST when anything, a link
/// included, is already there. A link is never followed: whatever it points to stays as it is.
bool writeNew(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd
        = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n
            = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    const bool ok = done == bytes.size() && ::close(fd) == 0;
    if (!ok) {
        if (done != bytes.size())
            ::close(fd);
        // A half-written picture is not one: take it away, it was ours.
        ::unlink(name.constData());
        errno = EIO;
    }
    return ok;
}

} // namespace

cQtPictureSaver::cQtPictureSaver(QString dir, bool dated)
    : mDir(std::move(dir))
    , mDated(dated)
{
    if (mDir.isEmpty())
        mDir = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

bool cQtPictureSaver::allowed() const
{
    return !mDir.isEmpty() && QDir().mkpath(mDir);
}

bool cQtPictureSaver::save(const QImage& picture)
{
    if (picture.isNull() || !allowed())
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return false;
    // Never overwrite an earlier picture, nor write through a link someone left under the name:
    // take the first number that is free.
    const QString stem = mDated ? QStringLiteral("Kolbrin report ")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"))
                                : QString();
    for (int n = 1; n < 100000; ++n) {
        const QString name = !mDated ? QString("Kolbrin report %1.png").arg(n)
            : n == 1                 ? stem + QStringLiteral(".png")
                                     : QString("%1 %2.png").arg(stem).arg(n);
        const QString path = QDir(mDir).filePath(name);
        if (writeNew(path, png)) {
            mLast = path;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}
