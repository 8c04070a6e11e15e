#include "platform/qt/cQtUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool cQtUrlOpener::open(const std::string& url)
{
    const QUrl u(QString::fromStdString(url));
    const QString scheme = u.scheme().toLower();
    if (!u.isValid() || (scheme != "mailto" && scheme != "http" && scheme != "https"))
        return false;
    return QDesktopServices::openUrl(u);
}
