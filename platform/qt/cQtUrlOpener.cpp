/*
 * Checks a URL and passes it to the desktop in the form that the check returns, never as the raw
 * string. Web links go through as parsed, while mail links are built anew from their addresses and
 * two permitted fields.
 */
#include "platform/qt/cQtUrlOpener.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {

std::optional<QUrl> safeMail(const QUrl& u)
{
    // Characters that would start a header or another part if the mail program decoded the
    // addresses before splitting them.
    const QString to = u.path(QUrl::FullyDecoded);
    for (const QChar c : to)
        if (c == u'?' || c == u'&' || c == u'=' || c == u'#' || c.isSpace()
            || c.category() == QChar::Other_Control)
            return std::nullopt;
    QUrlQuery kept;
    // Values stay percent-encoded, so an escaped "&" cannot split one into two fields:
    // "Subject=a%26b&cc=x" becomes "subject=a%26b".
    for (const auto& [key, value] : QUrlQuery(u).queryItems(QUrl::FullyEncoded)) {
        const QString k = key.toLower();
        if (k == QLatin1String("subject") || k == QLatin1String("body"))
            kept.addQueryItem(k, value);
    }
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
