// Sharing the report: its text as a mailto link, and its picture.

#include "ReportTestSupport.h"
#include "platform/qt/cPictureRecorder.h"
#include "platform/qt/cQtUrlOpener.h"
#include "platform/qt/cUrlRecorder.h"
#include "report/cMailLink.h"
#include "report/ui/iReporter.h"
#include "report/ui/iSharePane.h"
#include "settings/iLoc.h"
#include "support/QtApp.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// A body text and the exact bytes it must become after "body=".
struct EncodeCase {
    const char* text;
    const char* encoded;
};

class MailBody : public testing::TestWithParam<EncodeCase> { };

TEST_P(MailBody, IsPercentEncodedAsAMailtoHeaderValue)
{
    // The last argument is the note for a body that had to be cut. These texts are short, so "cut"
    // must not turn up in the link.
    const std::string link = cMailLink::link("Lab Report", GetParam().text, "cut");
    EXPECT_EQ(link, std::string("mailto:?subject=Lab%20Report&body=") + GetParam().encoded);
    // The desktop's opener lets it through as it is.
    const auto safe = cQtUrlOpener::safe(link);
    ASSERT_TRUE(safe);
    // FullyEncoded returns the value as it stands in the link; a decoded form would hide a
    // character that was left bare.
    EXPECT_EQ(QUrlQuery(*safe).queryItemValue("body", QUrl::FullyEncoded).toStdString(),
        GetParam().encoded);
}

// Letters, digits and -._~ stay as they are. A space becomes %20 and not a plus sign, and a plus
// sign becomes %2B. \n, \r\n and a lone \r all end as %0D%0A. Other characters are encoded byte by
// byte from UTF-8, so ℃ gives %E2%84%83.
INSTANTIATE_TEST_SUITE_P(Texts, MailBody,
    testing::Values(EncodeCase { "Add 5g NaCl.", "Add%205g%20NaCl." },
        EncodeCase { "a & b ? c # d % e = f + g",
            "a%20%26%20b%20%3F%20c%20%23%20d%20%25%20e%20%3D%20f%20%2B%20g" },
        EncodeCase {
            "1. one\n2. two\r\n3. three\r", "1.%20one%0D%0A2.%20two%0D%0A3.%20three%0D%0A" },
        EncodeCase { "烧杯 25℃", "%E7%83%A7%E6%9D%AF%2025%E2%84%83" },
        EncodeCase {
            "บีกเกอร์", "%E0%B8%9A%E0%B8%B5%E0%B8%81%E0%B9%80%E0%B8%81%E0%B8%AD%E0%B8%A3%E0%B9%8C" },
        EncodeCase { "<my> beaker/1 -._~", "%3Cmy%3E%20beaker%2F1%20-._~" }));

TEST(MailLink, ATooLongBodyIsCutAtALineEndAndSaysSo)
{
    std::string body;
    for (int i = 0; i < 3000; ++i)
        body += "Add 5g 烧杯 " + std::to_string(i) + ".\n";
    const std::string link = cMailLink::link("Lab Report", body, "(cut here)");
    // The limit holds for the finished link, subject and encoding included, and not for the raw
    // text: one Chinese character takes nine characters here.
    EXPECT_LE(link.size(), cMailLink::kMaxLink);
    const std::string note = "%0D%0A" + cMailLink::encode("(cut here)");
    ASSERT_GT(link.size(), note.size());
    EXPECT_EQ(link.substr(link.size() - note.size()), note) << "ends with the note on its own line";
    // Takes off the note alone and keeps the line break before it, so the check below sees how the
    // last kept line ends. A cut inside a line would leave no full stop there.
    const std::string kept = link.substr(0, link.size() - cMailLink::encode("(cut here)").size());
    EXPECT_TRUE(kept.ends_with(".%0D%0A")) << "cut after a whole line";
    EXPECT_NE(kept.find("Add%205g%20"), std::string::npos);
    // One line longer than the whole room: only the note goes.
    const std::string one = cMailLink::link("Lab Report", std::string(40000, 'x'), "(cut here)");
    EXPECT_EQ(one, "mailto:?subject=Lab%20Report&body=" + cMailLink::encode("(cut here)"));
}

class ShareFixture : public testing::Test {
protected:
    void SetUp() override
    {
        qtApp();
        iLoc::LG = "en";
        window.resize(1024, 768);
        window.show();
    }
    void TearDown() override { iLoc::LG = mOldLg; }

    // Shows a report of the given length and opens the share pane, ticking it to full opacity as a
    // user would find it.
    void open(int lines)
    {
        std::string markup;
        for (int i = 1; i <= lines; ++i)
            markup += std::to_string(i)
                + ". Add <font color= '#000000'>5g NaCl & H2O<font color= '#666666'> to Beaker.\n";
        viewer.showReport(markup, "5/3/2013");
        QTest::mouseClick(viewer.btnShare, Qt::LeftButton);
        for (int i = 0; i < 10; ++i)
            viewer.tick();
    }

    std::string mOldLg = iLoc::LG;
    // Members are built in order and before SetUp runs, which would be too late for the window
    // below. The comma expression makes the call and stores true.
    bool mApp = (qtApp(), true); // before the first widget
    QWidget window;
    // A child of window and a member too. It is declared later and so destroyed first, which takes
    // it off its parent before the parent deletes its children.
    iReporter viewer { &window };
    cPictureRecorder pictures;
    cUrlRecorder urls;
    iSharePane* pane = new iSharePane(viewer, &pictures, &urls);
};

/// Dark text pixels in a band of rows of the picture.
int darkPixels(const QImage& img, int top, int bottom)
{
    // Rows outside the picture are clipped, and bottom is not included. The limit of 128 counts
    // black and the grey 0x66, which is 102, but not the white ground.
    int n = 0;
    for (int y = std::max(0, top); y < std::min(img.height(), bottom); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ++n;
    return n;
}

TEST_F(ShareFixture, SavePictureDrawsTheReportFromItsFirstLineOnWhiteAndClosesTheViewer)
{
    // Long enough that the viewer opens on the newest lines only, so the picture can't be a plain
    // copy of the view.
    open(1000);
    EXPECT_EQ(viewer.shareOpacity(), 1);
    QTest::mouseClick(pane->btnsa, Qt::LeftButton);
    ASSERT_EQ(pictures.saved.size(), 1U);
    const QImage img = pictures.saved[0];
    if (const QString dir = qEnvironmentVariable("KOLBRIN_SNAPSHOT_DIR"); !dir.isEmpty())
        img.save(dir + "/report_picture.png");
    // Twice the viewer's 1024 by 768 in each direction, which is why the rows below are doubled.
    EXPECT_EQ(img.size(), QSize(2048, 1536));
    EXPECT_FALSE(img.hasAlphaChannel());
    for (QPoint corner : { QPoint(0, 0), QPoint(2047, 0), QPoint(0, 1535), QPoint(2047, 1535) })
        EXPECT_EQ(img.pixel(corner), qRgb(255, 255, 255)) << "white, not the dimmed lab";
    // The report's first line is at the top of its text (where the viewer shows it, doubled),
    // not the newest lines it opened on.
    viewer.MainTxt->verticalScrollBar()->setValue(0);
    // cursorRect answers in viewport coordinates; the shift turns them into the viewer's own,
    // which the picture uses at double size.
    const QRect firstLine = viewer.MainTxt->cursorRect(QTextCursor(viewer.MainTxt->document()))
                                .translated(viewer.MainTxt->viewport()->mapTo(&viewer, QPoint()));
    EXPECT_EQ(viewer.MainTxt->document()->begin().text().left(8), "1. Add 5");
    EXPECT_GT(darkPixels(img, 2 * firstLine.top(), 2 * firstLine.bottom()), 200);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_FALSE(pane->isVisible());
    // isVisible would be false for any child of the hidden viewer; isVisibleTo asks whether the
    // button would show along with it.
    EXPECT_TRUE(viewer.btnShare->isVisibleTo(&viewer)) << "the buttons come back for next time";
}

TEST_F(ShareFixture, APictureThatCannotBeSavedSaysSoAndKeepsTheReport)
{
    // Both rounds use the same viewer and pane, so the second also shows that they open properly
    // after a failed save.
    for (const char* lg : { "en", "ge" }) {
        iLoc::LG = lg;
        open(20);
        pictures.allow = false;
        QTest::mouseClick(pane->btnsa, Qt::LeftButton);
        EXPECT_TRUE(pictures.saved.empty());
        EXPECT_TRUE(viewer.isVisible()) << "the report is still there";
        EXPECT_TRUE(pane->message->isVisible());
        // lg is a C string; the std::string on the right makes this compare the text and not two
        // pointers.
        EXPECT_EQ(pane->message->text().left(10),
            QString(lg == std::string("en") ? "The pictur" : "Das Bild k"));
        QTest::mouseClick(pane->btnback, Qt::LeftButton);
        EXPECT_FALSE(pane->isVisible());
        EXPECT_EQ(viewer.shareOpacity(), 0);
        EXPECT_TRUE(viewer.isVisible()) << "back to the report";
    }
}

TEST_F(ShareFixture, SendByEmailOpensTheReportAsAMailtoLink)
{
    open(3);
    QTest::mouseClick(pane->btnse, Qt::LeftButton);
    ASSERT_EQ(urls.opened.size(), 1U);
    // The tags are gone and the title and date stand in front. The expected link is built by the
    // same function, so this checks the text passed to it; the note is empty because three lines
    // are never cut.
    EXPECT_EQ(urls.opened[0],
        cMailLink::link("Lab Report",
            "Lab Report\n5/3/2013\n\n1. Add 5g NaCl & H2O to Beaker.\n2. Add 5g NaCl & H2O to "
            "Beaker.\n3. Add 5g NaCl & H2O to Beaker.\n",
            ""));
}

} // namespace
