/*
 * Decides which links and local documents may be handed to the desktop, and hands over only those.
 * Each opening method first runs its static check, which gives a URL or nothing, and passes on
 * that checked URL rather than the caller's string. False therefore means either a refusal here or
 * a desktop that did not take the URL.
 */
#include "platform/qt/cQtUrlOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrlQuery>

namespace {

std::optional<QUrl> safeMail(const QUrl& u)
{
    // Characters that would start a header or another part if the mail program decoded the
    // addresses before splitting them.
    const QString to = u.path(QUrl::FullyDecoded);
    // The decoded text is tested, so an escaped delimiter counts too: "a%3Fcc" becomes "a?cc" and
    // is refused.
    for (const QChar c : to)
        if (c == u'?' || c == u'&' || c == u'=' || c == u'#' || c.isSpace()
            || c.category() == QChar::Other_Control)
            return std::nullopt;
    QUrlQuery kept;
    // Values stay encoded, so an escaped "%26" in a body remains part of that body when added
    // back. "Subject=Hi&cc=x" leaves "subject=Hi".
    for (const auto& [key, value] : QUrlQuery(u).queryItems(QUrl::FullyEncoded)) {
        const QString k = key.toLower();
        if (k == QLatin1String("subject") || k == QLatin1String("body"))
            kept.addQueryItem(k, value);
    }
    // Built from nothing, so parts not copied here, such as a fragment, are dropped.
    QUrl out;
    out.setScheme(QStringLiteral("mailto"));
    out.setPath(u.path(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!kept.isEmpty())
        out.setQuery(kept);
    return out.isValid() ? std::optional<QUrl>(out) : std::nullopt;
}

} // namespace

std::optional<QUrl> cQtUrlOpener::safe(const std::string& url)
{
    // Strict parsing rejects a malformed link instead of repairing it into something else.
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid())
        return std::nullopt;
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return safeMail(u);
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !u.host().isEmpty())
        return u;
    return std::nullopt;
}

bool cQtUrlOpener::open(const std::string& url)
{
    const std::optional<QUrl> u = safe(url);
    return u && QDesktopServices::openUrl(*u);
}

std::optional<QUrl> cQtUrlOpener::safeDocument(const std::string& path)
{
    const QFileInfo f(QString::fromStdString(path));
    if (!f.isAbsolute() || !f.isFile() || !f.isReadable())
        return std::nullopt;
    // The suffix is judged on the file that links lead to: page.html pointing at run.sh is
    // refused.
    const QFileInfo real(f.canonicalFilePath());
    const QString suffix = real.suffix().toLower();
    if (suffix != QLatin1String("html") && suffix != QLatin1String("htm"))
        return std::nullopt;
    return QUrl::fromLocalFile(real.filePath());
}

bool cQtUrlOpener::openDocument(const std::string& path)
{
    const std::optional<QUrl> u = safeDocument(path);
    return u && QDesktopServices::openUrl(*u);
}
