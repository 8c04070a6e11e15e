#pragma once
// Where the app finds its shipped data and keeps the user's stores.

#include <QSize>
#include <QString>

class cAppPaths {
public:
    /// The folder holding CSV/ and assets/: "../share/kolbrin" beside the installed binary, or
    /// the source folder when running from a build tree.
    static QString dataDir();
    /// The user's data folder of the app: $XDG_DATA_HOME/kolbrin, by default
    /// ~/.local/share/kolbrin.
    static QString userDataDir();
    /// The one SQLite file of all named stores.
    static QString storeFile();
};
