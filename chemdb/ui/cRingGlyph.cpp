/*
 * Draws ring structures as vector shapes scaled to a font size. A table gives each code point its
 * size factor, its substituents and whether it has a circle; layout turns such an entry into a
 * hexagon, bonds, label boxes and outer bounds. Both size and paint go through layout, so the
 * space reserved for a ring matches what is drawn. image makes a bitmap of that size, paints into
 * it and caches the result.
 */
#include "chemdb/ui/cRingGlyph.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cmath>
#include <vector>

namespace {

/// A substituent at one ring vertex: 0 top, then clockwise (1 upper right ... 5 upper left).
struct Sub {
    int vertex;
    const char* label; ///< UTF-8, subscript digits included
};

struct Structure {
    char32_t cp;
    double factor;
    bool aromatic; ///< draws the inner circle
    std::vector<Sub> subs;
};

const std::vector<Structure>& structures()
{
    // Vertex 0 is ring position 1, so vertices 1, 3 and 5 are positions 2, 4 and 6 of the
    // compounds with four substituents.
    static const std::vector<Structure> table = {
        { U'\u23E3', 1, true, {} }, // benzene
        { U'\u23E4', 1.8, true, { { 0, "Br" } } }, // bromobenzene
        { U'\u23E8', 1.8, true, { { 0, "Cl" } } }, // chlorobenzene
        { U'\u23E5', 2, true, { { 0, "SO₃H" } } }, // benzenesulfonic acid
        { U'\u23E6', 2, true, { { 0, "NO₂" } } }, // nitrobenzene
        { U'\u23E7', 1, false, {} }, // cyclohexane: no aromatic ring
        { U'\u23F4', 2, true, { { 0, "OH" } } }, // phenol
        { U'\u23F5', 2, true, { { 0, "ONa" } } }, // sodium phenoxide
        { U'\u23F6', 2, true, { { 0, "CH₃" } } }, // toluene
        { U'\u23F7', 2, true,
            { { 0, "OH" }, { 1, "Br" }, { 3, "Br" }, { 5, "Br" } } }, // tribromophenol
        { U'\u23F8', 2, true,
            { { 0, "OH" }, { 1, "NO₂" }, { 3, "NO₂" }, { 5, "NO₂" } } }, // picric acid
        { U'\u23F9', 2, true, { { 0, "CH₃" }, { 1, "NO₂" }, { 3, "NO₂" }, { 5, "NO₂" } } }, // TNT
    };
    return table;
}

// The result points into the static table, so it stays valid; null means the code point is not
// drawn.
const Structure* find(char32_t cp)
{
    for (const Structure& s : structures())
        if (s.cp == cp)
            return &s;
    return nullptr;
}

/// Proportions of the drawing, relative to the ring's circumradius R.
constexpr double kRingPerEm = 0.42; ///< R = 0.42 × font size / factor
constexpr double kBond = 0.62; ///< bond length
constexpr double kLabel = 0.78; ///< label pixel size
constexpr double kCircle = 0.56; ///< inner circle radius
constexpr double kPen = 0.075; ///< line width
constexpr double kPad = 0.12; ///< margin around everything

// Unit vector from the centre to a vertex. As y grows downward, -90° is the top and steps of 60°
// run clockwise: vertex 1 lies at -30°, about (0.87, -0.5).
QPointF dir(int vertex)
{
    const double a = (-90.0 + 60.0 * vertex) * M_PI / 180.0;
    return { std::cos(a), std::sin(a) };
}

// layout measures the labels with this font and paint draws them with it, so both must pass the
// same r. The size is held at 1 or more, since Qt refuses a pixel size of 0.
QFont labelFont(double r)
{
    QFont f;
    f.setFamilies({ QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans") });
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(kLabel * r))));
    return f;
}

/// Where everything goes, with the ring's centre at (0, 0).
struct Layout {
    double r = 0;
    QPolygonF hexagon;
    std::vector<QLineF> bonds;
    // In the order of Structure::subs; paint pairs the two by index.
    std::vector<QRectF> labelRects;
    QRectF bounds;
};

Layout layout(const Structure& s, qreal emPx)
{
    Layout l;
    // At 24 px a ring of factor 1 gets R = 0.42 × 24 = 10.08. A phenol at 48 px has factor 2 and
    // so the same R.
    l.r = kRingPerEm * emPx / s.factor;
    for (int i = 0; i < 6; ++i)
        l.hexagon << dir(i) * l.r;
    QRectF bounds = l.hexagon.boundingRect();
    const QFont font = labelFont(l.r);
    const QFontMetricsF fm(font);
    for (const Sub& sub : s.subs) {
        const QPointF u = dir(sub.vertex);
        const QPointF from = u * l.r;
        const QPointF to = u * (l.r + kBond * l.r);
        l.bonds.emplace_back(from, to);
        const QString text = QString::fromUtf8(sub.label);
        const QSizeF box(fm.horizontalAdvance(text), fm.ascent() + fm.descent() * 0.4);
        // Distance from the label's centre to its edge along the bond, so the bond ends at it.
        const double ux = std::fabs(u.x()), uy = std::fabs(u.y());
        // The nearer of the box's side and its top or bottom, measured along the bond. For the top
        // vertex u.x is not exactly 0 but about 6e-17, hence the threshold; reach is then half the
        // box height.
        double reach = 1e9;
        if (ux > 1e-6)
            reach = std::min(reach, box.width() / 2 / ux);
        if (uy > 1e-6)
            reach = std::min(reach, box.height() / 2 / uy);
        const QPointF centre = to + u * (reach + 0.08 * l.r);
        const QRectF rect(
            centre.x() - box.width() / 2, centre.y() - box.height() / 2, box.width(), box.height());
        l.labelRects.push_back(rect);
        // Bonds need no share of their own in the bounds, as each lies between the hexagon and its
        // label box.
        bounds |= rect;
    }
    // Half the stroke falls outside the hexagon, so the line width is added to the margin: 0.195 R
    // on each side.
    const double pad = kPad * l.r + kPen * l.r;
    l.bounds = bounds.adjusted(-pad, -pad, pad, pad);
    return l;
}

} // namespace

bool cRingGlyph::has(char32_t cp)
{
    return find(cp) != nullptr;
}

double cRingGlyph::factor(char32_t cp)
{
    const Structure* s = find(cp);
    return s ? s->factor : 1.0;
}

QSizeF cRingGlyph::size(char32_t cp, qreal emPx)
{
    const Structure* s = find(cp);
    // Written as a negated test so that NaN is refused too.
    if (!s || !(emPx > 0))
        return {};
    return layout(*s, emPx).bounds.size();
}

void cRingGlyph::paint(QPainter& p, QPointF topLeft, char32_t cp, qreal emPx, const QColor& colour)
{
    const Structure* s = find(cp);
    if (!s || !(emPx > 0))
        return;
    const Layout l = layout(*s, emPx);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The layout has the ring's centre at the origin and its top left corner at negative
    // coordinates; this shift puts that corner on topLeft.
    p.translate(topLeft - l.bounds.topLeft());
    // At R = 10.08 the line would be 0.76 px wide; it is kept at 1.
    QPen pen(colour, std::max(1.0, kPen * l.r));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(l.hexagon);
    if (s->aromatic)
        p.drawEllipse(QPointF(0, 0), kCircle * l.r, kCircle * l.r);
    for (const QLineF& b : l.bonds)
        p.drawLine(b);
    p.setFont(labelFont(l.r));
    for (std::size_t i = 0; i < s->subs.size(); ++i)
        p.drawText(l.labelRects[i], Qt::AlignCenter, QString::fromUtf8(s->subs[i].label));
    p.restore();
}

QImage cRingGlyph::image(char32_t cp, qreal emPx, const QColor& colour, qreal dpr)
{
    // Shared by all callers without a lock, so calls have to come from one thread.
    static QHash<QString, QImage> cache;
    const QString key = QStringLiteral("%1/%2/%3/%4")
                            .arg(static_cast<uint>(cp), 0, 16)
                            .arg(emPx)
                            .arg(colour.rgba(), 0, 16)
                            .arg(dpr);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    const QSizeF sz = size(cp, emPx);
    if (sz.isEmpty())
        return {};
    QImage img(std::max(1, static_cast<int>(std::ceil(sz.width() * dpr))),
        std::max(1, static_cast<int>(std::ceil(sz.height() * dpr))),
        QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that paint works in layout pixels: a ring of 50 × 60 at dpr
    // 2 fills 100 × 120 pixels.
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        paint(p, QPointF(0, 0), cp, emPx, colour);
    }
    // A text that keeps asking for new sizes must not grow the cache without bound.
    if (cache.size() > 512)
        cache.clear();
    cache.insert(key, img);
    return img;
}
