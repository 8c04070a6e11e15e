// What the URL opener lets out of the app, seen where the desktop would receive it.

#include "platform/qt/cQtUrlOpener.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace {

/// Takes the place of the mail program and the browser.
class Desktop : public QObject {
    Q_OBJECT
public:
    Desktop()
    {
        // Registering "file" and "javascript" as well means that a link wrongly let through is
        // recorded here and doesn't reach the real desktop. Qt calls the handler by its name
        // "take", so that method has to stay a slot with this exact name.
        for (const char* scheme : { "mailto", "http", "https", "file", "javascript" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "take");
    }
    ~Desktop() override
    {
        // Handlers are global to the process, so they are removed before this object dies.
        for (const char* scheme : { "mailto", "http", "https", "file", "javascript" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    std::vector<QString> received;

public slots:
    // The fully encoded form keeps "%26" in a mail body distinct from a separating "&".
    void take(const QUrl& url) { received.push_back(url.toString(QUrl::FullyEncoded)); }
};

struct Link {
    const char* name;
    const char* url;
    const char* received; ///< what the desktop gets; nullptr: refused
};

// googletest finds this by argument lookup and prints the case name in place of raw pointers.
void PrintTo(const Link& l, std::ostream* os)
{
    *os << l.name;
}

class UrlOpener : public testing::TestWithParam<Link> { };

TEST_P(UrlOpener, LetsOutOnlyWhatIsSafe)
{
    Desktop desktop;
    cQtUrlOpener opener;
    const bool opened = opener.open(GetParam().url);
    if (!GetParam().received) {
        EXPECT_FALSE(opened);
        // The message is evaluated only when the check fails, so index 0 is read only if something
        // was received.
        EXPECT_TRUE(desktop.received.empty()) << desktop.received[0].toStdString();
        return;
    }
    EXPECT_TRUE(opened);
    // ASSERT leaves the test here on a wrong count, which protects the index below.
    ASSERT_EQ(desktop.received.size(), 1u);
    EXPECT_EQ(desktop.received[0].toStdString(), GetParam().received);
}

// For mail links, only subject and body survive, with names matched in any case and written in
// lower case: "Subject=Hi" comes out as "subject=Hi", while CC, ATTACH, bcc and to disappear. An
// encoded "?" in the address refuses the whole link. Web links need a host.
INSTANTIATE_TEST_SUITE_P(Links, UrlOpener,
    testing::Values(Link { "ReportMail", "mailto:?subject=Lab%20Report&body=1.%20Add%20H2O%26NaCl",
                        "mailto:?subject=Lab%20Report&body=1.%20Add%20H2O%26NaCl" },
        Link { "AttachmentDropped", "mailto:?subject=Lab%20Report&attach=/etc/passwd",
            "mailto:?subject=Lab%20Report" },
        Link { "EveryOtherHeaderDropped",
            "mailto:teacher@example.org?CC=x@example.org&Subject=Hi&ATTACH=%2Fetc%2Fpasswd"
            "&bcc=y@example.org&body=text&to=z@example.org",
            "mailto:teacher@example.org?subject=Hi&body=text" },
        Link { "HeaderHiddenInTheAddress", "mailto:a@example.org%3Fattach=/etc/passwd", nullptr },
        Link { "HostlessWebLink", "http:/etc/passwd", nullptr },
        Link { "EmptyHost", "https:///etc/passwd", nullptr },
        Link { "Guide", "https://example.org/kolbrin/guide.pdf",
            "https://example.org/kolbrin/guide.pdf" },
        Link { "LocalFile", "file:///etc/passwd", nullptr },
        Link { "Script", "javascript:alert(1)", nullptr }),
    [](const testing::TestParamInfo<Link>& i) { return std::string(i.param.name); });

} // namespace

#include "UrlOpenerTest.moc"
