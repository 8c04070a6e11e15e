/*
 * Encodes a picture as PNG in memory, then stores the bytes under the first free name in the
 * target folder. Encoding comes before any file is created, so a picture that cannot be encoded
 * leaves no file behind.
 */
#include "platform/qt/cQtPictureSaver.h"

#include "platform/qt/cNewFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

#include <cerrno>

cQtPictureSaver::cQtPictureSaver(QString dir, bool dated)
    : mDir(std::move(dir))
    , mDated(dated)
{
    // This location can be empty too; allowed() then refuses every save.
    if (mDir.isEmpty())
        mDir = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

bool cQtPictureSaver::allowed() const
{
    // Asking also creates the folder when it is missing.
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
    // Counting restarts at 1 on each save, so gaps are filled: with 1 and 3 taken, an undated
    // picture gets 2.
    for (int n = 1; n < 100000; ++n) {
        const QString name = !mDated ? QString("Kolbrin report %1.png").arg(n)
            : n == 1                 ? stem + QStringLiteral(".png")
                                     : QString("%1 %2.png").arg(stem).arg(n);
        const QString path = QDir(mDir).filePath(name);
        if (cNewFile::writeNew(path, png)) {
            mLast = path;
            return true;
        }
        // errno comes from writeNew; only a taken name is worth another number.
        if (errno != EEXIST)
            return false;
    }
    return false;
}
