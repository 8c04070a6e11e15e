#include "platform/qt/cAppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString cAppPaths::dataDir()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(bin.filePath(QStringLiteral(KOLBRIN_DATA_REL)));
    // An installed tree always has this folder (the assets go there even before any table).
    if (QFileInfo(installed).isDir())
        return installed;
    return QStringLiteral(KOLBRIN_SOURCE_DIR);
}

QString cAppPaths::userDataDir()
{
    // GenericDataLocation is $XDG_DATA_HOME when set (and absolute), else ~/.local/share; the
    // folder name does not depend on the application or organisation names being set.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/kolbrin");
}

QString cAppPaths::storeFile()
{
    return userDataDir() + QStringLiteral("/stores.sqlite");
}
