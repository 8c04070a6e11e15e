#include "platform/qt/cQtPictureSaver.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

cQtPictureSaver::cQtPictureSaver(QString dir)
    : mDir(std::move(dir))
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
    // Never overwrite an earlier picture: take the first free number.
    for (int n = 1; n < 100000; ++n) {
        const QString path = QDir(mDir).filePath(QString("Kolbrin report %1.png").arg(n));
        if (QFileInfo::exists(path))
            continue;
        if (!picture.save(path, "PNG"))
            return false;
        mLast = path;
        return true;
    }
    return false;
}
