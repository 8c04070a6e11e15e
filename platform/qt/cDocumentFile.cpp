#include "platform/qt/cDocumentFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

cDocumentFile::Result failure(int err)
{
    using P = cDocumentFile::Problem;
    cDocumentFile::Result r;
    r.detail = QString::fromLocal8Bit(std::strerror(err));
    switch (err) {
    case ENOENT:
        r.problem = P::Gone;
        break;
    case EACCES:
    case EPERM:
        r.problem = P::NoAccess;
        break;
    case EISDIR:
    case ENXIO:
        r.problem = P::NotAFile;
        break;
    case EROFS:
        r.problem = P::ReadOnly;
        break;
    case ENOSPC:
    case EDQUOT:
        r.problem = P::DiskFull;
        break;
    default:
        r.problem = P::Failed;
        break;
    }
    return r;
}

} // namespace

cDocumentFile::Result cDocumentFile::read(const QString& path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a pipe put where a file was expected must not hang the app.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failure(errno);
    struct stat st { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Result r;
        r.problem = Problem::NotAFile;
        return r;
    }
    if (st.st_size > limit) {
        ::close(fd);
        Result r;
        r.problem = Problem::TooLarge;
        return r;
    }
    Result r;
    r.bytes.resize(static_cast<qsizetype>(st.st_size));
    qint64 got = 0;
    // The file may grow between the size and the read: at most one byte over the limit is read.
    for (;;) {
        if (got == r.bytes.size()) {
            if (got > limit)
                break;
            r.bytes.resize(static_cast<qsizetype>(std::min<qint64>(limit + 1, got + 65536)));
        }
        const ssize_t n
            = ::read(fd, r.bytes.data() + got, static_cast<size_t>(r.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return failure(err);
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    r.bytes.resize(static_cast<qsizetype>(got));
    if (got > limit) {
        r.bytes.clear();
        r.problem = Problem::TooLarge;
    }
    return r;
}

cDocumentFile::Result cDocumentFile::write(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    if (!QFileInfo(dir).isDir()) {
        Result r;
        r.problem = Problem::NoFolder;
        return r;
    }
    if (info.exists() && info.isDir() && !info.isSymLink()) {
        Result r;
        r.problem = Problem::NotAFile;
        return r;
    }
    // A hidden temporary file in the same folder, made exclusively (mkstemp: O_CREAT | O_EXCL),
    // so that the rename stays within one file system and never writes through a link.
    QByteArray temp = QFile::encodeName(
        dir + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Result r = failure(errno);
        if (r.problem == Problem::NoAccess)
            r.problem = Problem::ReadOnly;
        return r;
    }
    // mkstemp makes the file for its owner only; a document is as readable as any other file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    qint64 done = 0;
    int err = 0;
    while (done < bytes.size()) {
        const ssize_t n
            = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            break;
        }
        done += n;
    }
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0)
        err = errno;
    if (err) {
        ::unlink(temp.constData());
        Result r = failure(err);
        if (r.problem == Problem::NoAccess)
            r.problem = Problem::ReadOnly;
        return r;
    }
    return {};
}
