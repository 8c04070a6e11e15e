/*
 * Checks how markup becomes a Qt document: font sizes as points, nested colours, line breaks,
 * escaped text and ring symbols replaced by drawings. Text goes in through cRichText::setMarkup
 * and is read back as runs of text, size and colour, or painted to an image whose inked pixels are
 * measured. The fixture calls qtApp() before each test, since Qt needs an application object
 * before it can work with fonts. The last test writes a picture for a person to look at, and only
 * when an environment variable names a folder.
 */
#include "chemdb/CGN.h"
#include "chemdb/ui/cRichText.h"
#include "chemdb/ui/cRingGlyph.h"
#include "support/QtApp.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

struct Run {
    QString text;
    double pt;
    QColor colour;
};

/// The document's text runs with their point sizes and colours.
std::vector<Run> runs(const QTextDocument& doc)
{
    std::vector<Run> out;
    // Qt starts a new fragment where the character format changes, so neighbouring text of one
    // format comes back as a single run.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            // Text without a colour of its own gets an invalid QColor, which a test can tell apart
            // from black set on purpose.
            out.push_back({ f.text(), cf.font().pointSizeF(),
                cf.hasProperty(QTextFormat::ForegroundBrush) ? cf.foreground().color()
                                                             : QColor() });
        }
    return out;
}

/// Height in px of the ink of a text drawn alone.
int inkHeight(const std::string& markup)
{
    QTextDocument doc;
    cRichText::setMarkup(doc, markup, {});
    QImage img(400, 200, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without the fill leftovers could count as ink.
    img.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter p(&img);
        doc.drawContents(&p);
    }
    int top = -1, bottom = -1;
    // Rows are scanned from the top. The first row with a dark pixel sets top, each later one
    // moves bottom, and one dark pixel settles a row. Ink in rows 10 to 22 gives 22 - 10 + 1 = 13;
    // a blank image gives 0.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

class RichText : public testing::Test {
protected:
    void SetUp() override { qtApp(); }
};

TEST_F(RichText, FontSizesAreConvertedToPoints)
{
    QTextDocument doc;
    cRichText::setMarkup(doc, CGN::Ch2("H2O"), {});
    const auto r = runs(doc);
    // The digit is set smaller than the letters, which splits the formula into H, 2 and O.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].text, "H");
    EXPECT_EQ(r[0].pt, 17);
    EXPECT_EQ(r[1].text, "2");
    EXPECT_EQ(r[1].pt, 13);
    EXPECT_EQ(r[2].pt, 17);

    // And on screen: a capital H is as tall as the font of that point size draws it. Read as an
    // HTML size, 17 would be the largest size, 13 too.
    for (int pt : { 17, 13 }) {
        QFont f;
        f.setPointSize(pt);
        const double want = QFontMetricsF(f).tightBoundingRect("H").height();
        EXPECT_NEAR(inkHeight("<font size='" + std::to_string(pt) + "'>H</font>"), want, 1.5) << pt;
    }
}

TEST_F(RichText, ColoursNestLikeTheMarkupAndLineFeedsBreak)
{
    QTextDocument doc;
    cRichText::Options o;
    o.basePt = 14;
    // None of the three colour elements is closed. The one closing tag ends the size 30 element,
    // so "y" falls back to the 14 points of basePt and stays black.
    cRichText::setMarkup(doc,
        "<font color = '#666666'>1. a <font color= '#000000'>B"
        "<font size='30'>x</font>y<font color= '#666666'>.\nz",
        o);
    const auto r = runs(doc);
    // A lower bound, because the line feed may or may not split the last colour's text into two
    // runs.
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[0].text, "1. a ");
    EXPECT_EQ(r[0].colour, QColor("#666666"));
    EXPECT_EQ(r[0].pt, 14);
    EXPECT_EQ(r[1].colour, QColor("#000000"));
    EXPECT_EQ(r[2].text, "x");
    EXPECT_EQ(r[2].pt, 30);
    EXPECT_EQ(r[2].colour, QColor("#000000"));
    // The closing tag ends only the sized element.
    EXPECT_EQ(r[3].text, "y");
    EXPECT_EQ(r[3].pt, 14);
    EXPECT_EQ(doc.toPlainText(), "1. a Bxy.\nz");
}

TEST_F(RichText, EntitiesShowAsTypedAndAttributesCannotInjectStyle)
{
    QTextDocument doc;
    cRichText::setMarkup(
        doc, CGN::Escape("<b>Tom & 'J\"") + "<font color='red;font-size:99pt'>k", {});
    EXPECT_EQ(doc.toPlainText(), "<b>Tom & 'J\"k");
    // 12 is the size under default options, so the 99pt hidden in the colour value has had no
    // effect.
    EXPECT_EQ(runs(doc).back().pt, 12);
    // A lone "<" with no end shows as itself.
    cRichText::setMarkup(doc, "a < b", {});
    // The second setMarkup replaces the first text and does not add to it.
    EXPECT_EQ(doc.toPlainText(), "a < b");
}

TEST_F(RichText, RingCodePointsBecomeOurDrawingsAtTheirFontSize)
{
    std::vector<cRichText::Glyph> glyphs;
    // Called for the glyph list alone; the returned HTML is not needed here.
    cRichText::toQtHtml(
        "<font size='60'>\u23E3</font> + <font size='120'>\u23F9</font>", {}, &glyphs);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_DOUBLE_EQ(glyphs[0].emPx, 60 * cRichText::pxPerPt());
    EXPECT_DOUBLE_EQ(glyphs[1].emPx, 120 * cRichText::pxPerPt());

    QTextDocument doc;
    cRichText::setMarkup(doc, "<font size='60'>\u23E3</font>", {});
    // The drawing is stored in the document under the glyph's name. The name comes from the
    // separate toQtHtml call above, so the same symbol at the same size has to get the same name
    // in both.
    const QImage img
        = doc.resource(QTextDocument::ImageResource, QUrl(glyphs[0].name)).value<QImage>();
    ASSERT_FALSE(img.isNull());
    // The code point itself is gone from the text: no font draws it.
    EXPECT_FALSE(doc.toPlainText().contains(QChar(0x23E3)));

    // Benzene and cyclohexane at one size are the same hexagon.
    EXPECT_EQ(cRingGlyph::size(U'\u23E3', 80), cRingGlyph::size(U'\u23E7', 80));
}

TEST_F(RichText, EveryRingOfTheTablesIsDrawn)
{
    for (const CGN::Ring& r : CGN::kRings) {
        ASSERT_TRUE(cRingGlyph::has(r.glyph)) << r.id;
        EXPECT_EQ(cRingGlyph::factor(r.glyph), r.factor) << r.id;
        const QImage img = cRingGlyph::image(r.glyph, 60 * r.factor, Qt::black, 1);
        int ink = 0;
        // Counts pixels more than half opaque, each comparison adding 0 or 1. Opacity is the
        // measure because the drawing is black, and transparent black would pass for ink by its
        // colour.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                ink += qAlpha(img.pixel(x, y)) > 128;
        EXPECT_GT(ink, 100) << r.id;
    }
    // A symbol that is not a ring gets a plain no and an empty size.
    EXPECT_FALSE(cRingGlyph::has(U'\u23E9'));
    EXPECT_TRUE(cRingGlyph::size(U'\u23E9', 60).isEmpty());
}

} // namespace

namespace {

// A contact sheet of the twelve drawings in an equation-like line, for looking at.
TEST_F(RichText, RingSheetSnapshot)
{
    const QString dir = qEnvironmentVariable("KOLBRIN_SNAPSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "KOLBRIN_SNAPSHOT_DIR not set";
    QDir().mkpath(dir);
    std::string markup;
    for (const CGN::Ring& r : CGN::kRings)
        markup += std::string(r.id) + " <font size='" + CGN::NumText(60 * r.factor) + "'>"
            + CGN::utf8(r.glyph) + "</font> ";
    QTextDocument doc;
    // The width has to be set before the height is asked for, since line wrapping decides the
    // height. It equals the width of the image below.
    doc.setTextWidth(1000);
    cRichText::Options o;
    o.basePt = 14;
    cRichText::setMarkup(doc, markup, o);
    // The cast drops the fraction of the height; the 4 extra pixels more than make up for it.
    QImage img(
        1000, static_cast<int>(doc.size().height()) + 4, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        doc.drawContents(&p);
    }
    EXPECT_TRUE(img.save(dir + "/ring_glyphs.png"));
}

} // namespace
