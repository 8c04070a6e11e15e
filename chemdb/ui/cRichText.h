#pragma once
// Formula and report markup on screen. The texts are built in a small markup (`<font color>`,
// `<font size>` in points, line feeds, ring code points). Qt's rich text reads `<font size=N>` as
// an HTML size 1 ... 7, so the markup is converted: every font element becomes a closed span
// with its size in points and its colour, a line feed starts a new line, and a ring code point
// becomes an inline image of our structure drawing at the surrounding font size.

#include <QColor>
#include <QString>

#include <string_view>
#include <vector>

class QTextDocument;

class cRichText {
public:
    struct Options {
        double basePt = 12; ///< font size of text outside any sized element, in points
        double glyphScale = 1; ///< ring drawings at this share of their font size
        QColor colour = Qt::black; ///< colour of text outside any coloured element
        double dpr = 2; ///< device pixel ratio the ring images are drawn for
    };

    /// One ring drawing the converted text refers to.
    struct Glyph {
        QString name; ///< resource name used by the <img> element
        char32_t cp;
        double emPx; ///< font size in px the drawing is made for
        QColor colour;
    };

    /// The markup as Qt rich text; the ring drawings it refers to are added to `glyphs`.
    static QString toQtHtml(
        std::string_view markup, const Options& options, std::vector<Glyph>* glyphs = nullptr);
    static QString toQtHtml(std::string_view markup) { return toQtHtml(markup, Options {}); }

    /// Puts the markup into a document: the ring images as its resources, then the text.
    static void setMarkup(QTextDocument& doc, std::string_view markup, const Options& options);

    /// Pixels per point of the text layout (the screen's logical dpi / 72).
    static double pxPerPt();
};
