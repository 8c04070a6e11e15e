/*
 * Reads whole files below one data directory. resolve turns a requested name into a real path or
 * an empty string, and read answers through a zero-delay timer, so the callback runs after read
 * has returned, on failure too.
 */
#include "platform/qt/cQtFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

cQtFileReader::cQtFileReader(QString dataDir)
    : mDataDir(std::move(dataDir))
{
}

QString cQtFileReader::resolve(const std::string& path) const
{
    // Tables and stores may name paths; only plain names below the data directory are read.
    if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos)
        return {};
    const QString rel = QString::fromStdString(path);
    for (const QString& part : rel.split(u'/', Qt::SkipEmptyParts))
        if (part == u".." || part == u".")
            return {};
    const QString root = QFileInfo(mDataDir).canonicalFilePath();
    if (root.isEmpty())
        return {};
    const QFileInfo file(root + u'/' + rel);
    // Symbolic links are resolved before the prefix test. The slash in the test matters: with root
    // /a/data, a file in /a/data2 would otherwise pass.
    const QString real = file.canonicalFilePath();
    if (real.isEmpty() || !real.startsWith(root + u'/') || !QFileInfo(real).isFile())
        return {};
    return real;
}

void cQtFileReader::read(
    const std::string& path, std::function<void(bool ok, std::string text)> done)
{
    const QString file = resolve(path);
    ++*mPending;
    // The timer is bound to mContext, so the callback needs a running event loop and is dropped
    // with the reader. The counter is captured by shared pointer, not through the reader.
    QTimer::singleShot(0, &mContext, [file, pending = mPending, done = std::move(done)] {
        --*pending;
        if (!done)
            return;
        QFile f(file);
        // Binary mode: the tables' carriage returns are record separators and must arrive as
        // written.
        if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) {
            done(false, {});
            return;
        }
        const QByteArray bytes = f.readAll();
        done(true, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
}
