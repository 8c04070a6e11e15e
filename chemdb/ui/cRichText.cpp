/*
 * Converts the formula markup to Qt rich text in a single pass. Plain characters gather in a
 * buffer under the style on top of a stack; a tag, a line feed or a ring code point first flushes
 * that buffer, so the output keeps the order of the input. A ring becomes an image element whose
 * name is built from its code point, size and colour, and it is noted in a glyph list if the
 * caller gave one. setMarkup runs the conversion, registers an image under each name and then sets
 * the HTML.
 */
#include "chemdb/ui/cRichText.h"

#include "chemdb/ui/cRingGlyph.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace {

// The complete style at one depth of nested font elements. A nested element starts as a copy of
// its parent and overrides what it names, so flush needs to look at the top entry alone: a size
// set inside a red element stays red.
struct Style {
    std::optional<double> pt;
    std::string colour; ///< "#rrggbb" or a colour name; "" for inherited
    std::string face;
};

bool ieq(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i]))
            != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Attribute values go into CSS: only characters that cannot end the declaration.
bool safeCss(std::string_view v)
{
    for (const char c : v)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '#' || c == ' ' || c == '-'
                || c == '_' || static_cast<unsigned char>(c) >= 0x80))
            return false;
    return !v.empty();
}

/// Reads the attributes of a tag body such as "font color= '#000000' size=17".
void readAttributes(std::string_view body, Style& s)
{
    std::size_t i = 0;
    auto skip = [&] {
        while (i < body.size() && space(body[i]))
            ++i;
    };
    while (i < body.size() && !space(body[i]))
        ++i; // the tag name
    while (true) {
        skip();
        const std::size_t k0 = i;
        while (i < body.size() && !space(body[i]) && body[i] != '=')
            ++i;
        const std::string_view key = body.substr(k0, i - k0);
        // An empty key means the end of the body or a '=' with no name before it. Without this
        // exit the loop would spin forever at the end.
        if (key.empty())
            break;
        skip();
        std::string_view value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skip();
            if (i < body.size() && (body[i] == '\'' || body[i] == '"')) {
                const char q = body[i++];
                const std::size_t v0 = i;
                while (i < body.size() && body[i] != q)
                    ++i;
                value = body.substr(v0, i - v0);
                // Steps over the closing quote. A value whose quote is never closed runs to the
                // end of the body.
                if (i < body.size())
                    ++i;
            } else {
                const std::size_t v0 = i;
                while (i < body.size() && !space(body[i]))
                    ++i;
                value = body.substr(v0, i - v0);
            }
        }
        if (ieq(key, "size")) {
            double v = 0;
            // from_chars ignores the locale and stops at the first character that is not part of
            // the number, so "17pt" gives 17. A size that fails the range check leaves the
            // inherited one in place.
            const auto r = std::from_chars(value.data(), value.data() + value.size(), v);
            if (r.ec == std::errc() && std::isfinite(v) && v > 0 && v < 2000)
                s.pt = v;
        } else if (ieq(key, "color") && safeCss(value)) {
            s.colour = std::string(value);
        } else if (ieq(key, "face") && safeCss(value)) {
            s.face = std::string(value);
        }
    }
}

/// Decodes the code point of a 3-byte UTF-8 sequence at i, or 0.
char32_t threeByte(std::string_view t, std::size_t i)
{
    if (i + 2 >= t.size())
        return 0;
    const auto b0 = static_cast<unsigned char>(t[i]);
    const auto b1 = static_cast<unsigned char>(t[i + 1]);
    const auto b2 = static_cast<unsigned char>(t[i + 2]);
    if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80)
        return 0;
    // U+23E3 is E2 8F A3: 0x2000 + 0x3C0 + 0x23 = 0x23E3.
    return ((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
}

// Rounds to two decimals, then strips trailing zeros and a bare point: 12.50 gives "12.5" and
// 100.00 gives "100", as the point stops the stripping. to_chars writes '.' in every locale, which
// CSS requires.
std::string num(double v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

// A line break starts a new paragraph without margins rather than a <br>: Qt lays out a block
// with thousands of inline images in time that grows with the square of their number.
constexpr std::string_view kParagraph = "<p style=\"margin-top:0; margin-bottom:0;\">";
const std::string kLineBreak = std::string("</p>") + std::string(kParagraph);

// Serves one text: run appends to mOut, nothing resets it, and result is read afterwards. The
// options and the glyph list are borrowed and must outlive the object.
class Converter {
public:
    Converter(const cRichText::Options& o, std::vector<cRichText::Glyph>* glyphs)
        : mOpt(o)
        , mGlyphs(glyphs)
    {
        // The style of text outside any font element. It is never popped, so mStack.back() stays
        // valid even after surplus closing tags.
        mStack.push_back(Style {});
    }

    void run(std::string_view t)
    {
        mOut.reserve(t.size() + t.size() / 2);
        mOut += kParagraph;
        std::size_t i = 0;
        while (i < t.size()) {
            const char c = t[i];
            if (c == '<') {
                const std::size_t end = t.find('>', i);
                // With no '>' in the rest of the text, the '<' is a plain character and is
                // escaped.
                if (end == std::string_view::npos) {
                    mText += "&lt;";
                    ++i;
                    continue;
                }
                tag(t.substr(i + 1, end - i - 1), t.substr(i, end - i + 1));
                i = end + 1;
            } else if (c == '\n') {
                flush();
                mOut += kLineBreak;
                ++i;
            } else if (c == '\r') {
                // Dropped, so that "\r\n" gives one line break and not two.
                ++i;
            } else if (const char32_t cp = threeByte(t, i); cp && cRingGlyph::has(cp)) {
                glyph(cp);
                i += 3;
            } else {
                // Other multi-byte characters pass through here byte by byte and come out whole,
                // since none of their bytes can match a case above. An '&' is copied as it is, so
                // entities in the markup reach Qt as entities.
                mText += c;
                ++i;
            }
        }
        flush();
        mOut += "</p>";
    }

    QString result() const { return QString::fromUtf8(mOut.data(), static_cast<int>(mOut.size())); }

private:
    void tag(std::string_view body, std::string_view whole)
    {
        std::size_t n = 0;
        const bool closing = !body.empty() && body[0] == '/';
        const std::size_t n0 = closing ? 1 : 0;
        n = n0;
        // The name also ends at a slash, so "br/" is read as br.
        while (n < body.size() && !space(body[n]) && body[n] != '/')
            ++n;
        const std::string_view name = body.substr(n0, n - n0);
        if (ieq(name, "font")) {
            // The buffered text belongs to the old style and has to go out before the stack
            // changes.
            flush();
            if (closing) {
                if (mStack.size() > 1)
                    mStack.pop_back();
            } else {
                Style s = mStack.back();
                readAttributes(body, s);
                mStack.push_back(std::move(s));
            }
            return;
        }
        if (ieq(name, "br")) {
            flush();
            mOut += kLineBreak;
            return;
        }
        // Other elements the texts may carry (<b>, <i>, <u>) pass unchanged.
        flush();
        mOut += whole;
    }

    double currentPt() const
    {
        const Style& s = mStack.back();
        return s.pt ? *s.pt : mOpt.basePt;
    }

    QColor currentColour() const
    {
        const Style& s = mStack.back();
        if (!s.colour.empty()) {
            const QColor c(QString::fromStdString(s.colour));
            // A value can pass safeCss and still be no colour to Qt; the ring is then drawn in the
            // base colour.
            if (c.isValid())
                return c;
        }
        // This reaches the rings alone. flush writes no colour for unstyled text, so the caller
        // has to give its text item the same colour.
        return mOpt.colour;
    }

    void flush()
    {
        if (mText.empty())
            return;
        const Style& s = mStack.back();
        std::string css;
        if (s.pt)
            css += "font-size:" + num(*s.pt) + "pt;";
        if (!s.colour.empty())
            css += "color:" + s.colour + ";";
        if (!s.face.empty())
            css += "font-family:'" + s.face + "';";
        if (css.empty()) {
            mOut += mText;
        } else {
            // The span opens and closes within one flush, so it cannot overlap a passed-through
            // element or a paragraph end.
            mOut += "<span style=\"" + css + "\">";
            mOut += mText;
            mOut += "</span>";
        }
        mText.clear();
    }

    void glyph(char32_t cp)
    {
        flush();
        // At 96 dpi, 60 pt are 80 px, and a glyphScale of 0.3 makes that 24 px.
        const double emPx = currentPt() * cRichText::pxPerPt() * mOpt.glyphScale;
        const QColor colour = currentColour();
        const QSizeF size = cRingGlyph::size(cp, emPx);
        // Equal rings get equal names and so share one image. A white U+23E3 at 24 px ends in
        // "23e3-24-ffffffff".
        const QString name = QStringLiteral("kolbrin-ring:%1-%2-%3")
                                 .arg(static_cast<uint>(cp), 0, 16)
                                 .arg(QString::fromStdString(num(emPx)))
                                 .arg(colour.rgba(), 8, 16, QLatin1Char('0'));
        // The size is written in layout pixels, because the image itself holds dpr times as many
        // in each direction.
        mOut += "<img src=\"" + name.toStdString() + "\" width=\"" + num(size.width())
            + "\" height=\"" + num(size.height()) + "\" align=\"middle\">";
        if (mGlyphs)
            mGlyphs->push_back({ name, cp, emPx, colour });
    }

    const cRichText::Options& mOpt;
    std::vector<cRichText::Glyph>* mGlyphs;
    std::vector<Style> mStack;
    std::string mOut;
    std::string mText;
};

} // namespace

// Without a GUI application or a screen, 96 dpi is assumed: 96 / 72 = 1.33 px per point.
double cRichText::pxPerPt()
{
    double dpi = 96;
    if (qGuiApp)
        if (const QScreen* s = QGuiApplication::primaryScreen())
            dpi = std::round(s->logicalDotsPerInchY());
    return dpi / 72.0;
}

QString cRichText::toQtHtml(
    std::string_view markup, const Options& options, std::vector<Glyph>* glyphs)
{
    Converter c(options, glyphs);
    c.run(markup);
    return c.result();
}

void cRichText::setMarkup(QTextDocument& doc, std::string_view markup, const Options& options)
{
    std::vector<Glyph> glyphs;
    const QString html = toQtHtml(markup, options, &glyphs);
    std::set<QString> added;
    for (const Glyph& g : glyphs) {
        // The list has an entry for each occurrence of a ring, while one resource per name is
        // enough.
        if (!added.insert(g.name).second)
            continue;
        doc.addResource(QTextDocument::ImageResource, QUrl(g.name),
            cRingGlyph::image(g.cp, g.emPx, g.colour, options.dpr));
    }
    // Text without a size carries none in its HTML, so the document's default font must supply
    // basePt. Changing a copy of that font keeps its family.
    QFont base = doc.defaultFont();
    base.setPointSizeF(options.basePt);
    doc.setDefaultFont(base);
    doc.setHtml(html);
}
