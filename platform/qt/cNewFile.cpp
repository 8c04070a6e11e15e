/*
 * Creates files only under names that nothing holds yet. The folder is made first if need be, then
 * numbered names are offered to writeNew one at a time, and the outcome of each attempt comes back
 * through errno. EEXIST moves the search on to the next number, while any other error ends it and
 * becomes the reported problem.
 */
#include "platform/qt/cNewFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

bool cNewFile::writeNew(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes the test for a free name and the creation one step, so another process cannot
    // take the name in between.
    const int fd
        = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    // One call may take only part of the data: if 4096 of 10000 bytes go out, the next call starts
    // at offset 4096.
    while (done < bytes.size()) {
        const ssize_t n
            = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    // Kept now because close and unlink may overwrite errno.
    const int err = errno;
    const bool whole = done == bytes.size();
    const bool closed = ::close(fd) == 0;
    if (!whole || !closed) {
        // A half-written file is not one: take it away, it was ours.
        ::unlink(name.constData());
        // Set last, after unlink, because write() reads errno to choose between trying another
        // name and giving up.
        errno = whole ? EIO : (err ? err : EIO);
        return false;
    }
    return true;
}

cNewFile cNewFile::write(
    const QString& dir, const QString& stem, const QString& ext, const QByteArray& bytes)
{
    cNewFile out;
    if (dir.isEmpty() || !QDir().mkpath(dir)) {
        out.problem = QFileInfo(dir).isDir() ? Problem::ReadOnly : Problem::NoFolder;
        if (!dir.isEmpty() && !QFileInfo(dir).isDir()) {
            // A missing folder under a read-only parent is a read-only place all the same.
            QFileInfo parent(QFileInfo(dir).absolutePath());
            // Climbs to the nearest folder that exists: for /a/b/c with only /a present, /a is the
            // one tested.
            while (!parent.exists() && !parent.isRoot())
                parent = QFileInfo(parent.absolutePath());
            if (parent.isDir() && !parent.isWritable())
                out.problem = Problem::ReadOnly;
        }
        return out;
    }
    for (int n = 1; n < 10000; ++n) {
        const QString name
            = n == 1 ? stem + '.' + ext : QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(ext);
        const QString path = QDir(dir).filePath(name);
        if (writeNew(path, bytes)) {
            out.path = path;
            return out;
        }
        if (errno == EEXIST)
            continue;
        out.problem = errno == EACCES || errno == EROFS || errno == EPERM ? Problem::ReadOnly
                                                                          : Problem::Failed;
        return out;
    }
    out.problem = Problem::Failed;
    return out;
}
