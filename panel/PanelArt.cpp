/*
 * Paints the pieces of the slide-down panel and builds the small pictures shown in its tray. The
 * painting functions share one signature, so a pointer to one can be handed to an iPanelPart, as
 * trayPicture does with lidImage and tubeImage. They keep no state and measure from the rectangle
 * they get; only tab and labelIcon also read the part, whose look() selects the icon. Pen, brush
 * and font are changed on the painter and not restored, so a drawing must set what it needs first.
 * Texts get their face from font(), which follows the language in iLoc::LG.
 */
#include "panel/PanelArt.h"

#include "bench/ArtFile.h"
#include "chemdb/cVesselType.h"

#include "panel/PanelTexts.h"
#include "panel/iPanelPart.h"
#include "platform/qt/ArtCache.h"
#include "platform/qt/Clip.h"
#include "settings/iLoc.h"
#include "settings/ui/SettingsTexts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The two slates are the ends of the gradients. A tab runs from kSlate down to kSlate2, while the
// round corner buttons take them the other way round, lighter at the top.
const QColor kSlate(0x22, 0x31, 0x40);
const QColor kSlate2(0x2e, 0x42, 0x55);
const QColor kEdge(0x6f, 0x93, 0xb0);
const QColor kWhite(0xf4, 0xf8, 0xfb);

// Fills with a vertical gradient from top to bottom. A radius of half the width turns a square
// into a disc, which is how the corner buttons are made. The edge pen and the gradient brush stay
// on the painter, so callers set their own before drawing the symbol on top.
void roundedPanel(QPainter& p, const QRectF& r, double radius, const QColor& top,
    const QColor& bottom, const QColor& edge)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(edge, 1.5));
    p.drawRoundedRect(r, radius, radius);
}

/// A small beaker, a bottle or a spanner: the tabs' icons.
void tabIcon(QPainter& p, QPointF c, int icon)
{
    // The icons are laid out in offsets from the centre c, within about 12 units to any side, so
    // they do not scale with the tab.
    p.setPen(QPen(kWhite, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Any value other than 1 and 2 ends in the last branch, so an unknown look still draws an
    // icon.
    if (icon == 1) {
        QPainterPath b;
        b.moveTo(c + QPointF(-10, -11));
        b.lineTo(c + QPointF(-9, 10));
        b.quadTo(c + QPointF(-9, 12), c + QPointF(-7, 12));
        b.lineTo(c + QPointF(7, 12));
        b.quadTo(c + QPointF(9, 12), c + QPointF(9, 10));
        b.lineTo(c + QPointF(10, -11));
        p.drawPath(b);
        // The liquid is painted after the outline with a translucent brush and no pen; it starts
        // at y = 1, just below the middle, so the beaker looks half full.
        p.setBrush(QColor(0x7f, 0xc8, 0xf0, 200));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(c + QPointF(-8, 1), QSizeF(16, 10)));
    } else if (icon == 2) {
        QPainterPath b;
        b.moveTo(c + QPointF(-4, -12));
        b.lineTo(c + QPointF(-4, -5));
        b.lineTo(c + QPointF(-10, 2));
        b.lineTo(c + QPointF(-10, 12));
        b.lineTo(c + QPointF(10, 12));
        b.lineTo(c + QPointF(10, 2));
        b.lineTo(c + QPointF(4, -5));
        b.lineTo(c + QPointF(4, -12));
        p.drawPath(b);
        p.drawLine(c + QPointF(-6, -12), c + QPointF(6, -12));
        p.setBrush(QColor(0xf0, 0xb8, 0x6a, 220));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(c + QPointF(-8, 3), QSizeF(16, 8)));
    } else {
        p.drawLine(c + QPointF(-9, 10), c + QPointF(6, -5));
        p.drawEllipse(c + QPointF(8, -7), 5, 5);
        p.setPen(QPen(QColor(0xff, 0x9a, 0x4a), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-4, -10), c + QPointF(-10, -4));
    }
}

} // namespace

// Builds the face for the panel's texts at a point size, which must be above zero. The installed
// families are asked only at the first call, so fonts that the application brings along must be
// registered before that. The language is read on every call, so a font made before a change of
// language keeps the old order of families.
QFont PanelArt::font(double pointSize, bool medium)
{
    // The shelf was drawn for a medium-weight UI face; Noto Sans Medium is ours. The script of
    // the language follows it: a Chinese text left to the fallback would take the Japanese
    // forms of its characters.
    static const bool haveNoto = QFontDatabase::families().contains(QStringLiteral("Noto Sans"));
    QFont f(haveNoto ? QStringLiteral("Noto Sans") : QStringLiteral("Sans Serif"));
    // A CJK language leads with its own face (whose Latin letters serve the formulas): as a
    // second family it would be taken from a cache of the first CJK face the process used.
    QStringList families { f.family() };
    const std::string& lg = iLoc::LG;
    if (lg == "zh")
        families.prepend(QStringLiteral("Noto Sans CJK SC"));
    else if (lg == "tw")
        families.prepend(QStringLiteral("Noto Sans CJK TC"));
    else if (lg == "jp")
        families.prepend(QStringLiteral("Noto Sans CJK JP"));
    else if (lg == "ko")
        families.prepend(QStringLiteral("Noto Sans CJK KR"));
    else if (lg == "th")
        families << QStringLiteral("Noto Sans Thai");
    // The order decides which family supplies a glyph. The CJK faces stand before the base face,
    // the Thai one after it, so with Thai the Latin letters still come from the base face.
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setWeight(medium ? QFont::Medium : QFont::Normal);
    return f;
}

// The top corners are square and only the lower ones are rounded, by 14 units, so the tab appears
// to hang from the edge above it. The icon comes after the body, and the pale grip line near the
// bottom comes last.
void PanelArt::tab(QPainter& p, const QRectF& r, const iPanelPart& part)
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.right(), r.bottom() - 14);
    path.quadTo(r.right(), r.bottom(), r.right() - 14, r.bottom());
    path.lineTo(r.left() + 14, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 14);
    path.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kSlate);
    g.setColorAt(1, kSlate2);
    p.setBrush(g);
    p.setPen(QPen(kEdge, 1.5));
    p.drawPath(path);
    // Raised by one unit to leave room for the grip line below.
    tabIcon(p, QPointF(r.center().x(), r.center().y() - 1), part.look());
    p.setPen(QPen(QColor(255, 255, 255, 90), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(
        QPointF(r.center().x() - 16, r.bottom() - 5), QPointF(r.center().x() + 16, r.bottom() - 5));
}

void PanelArt::pull(QPainter& p, const QRectF& r, const iPanelPart&)
{
    // The strap that stretches under a tab while it is pulled.
    QRectF s(r.center().x() - 18, r.top(), 36, r.height());
    // The strap is 36 units wide whatever the width of r; only its height follows the rectangle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x6a, 0x86, 220));
    p.drawRoundedRect(s, 8, 8);
}

void PanelArt::pullBar(QPainter& p, const QRectF& r, const iPanelPart&)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9c, 0xd3, 0xf5, 200));
    p.drawRoundedRect(r, 4, 4);
}

void PanelArt::drawer(QPainter& p, const QRectF& r, const iPanelPart&)
{
    QPainterPath path;
    // Inset by 4 at the left and right, so that the thick edge stays inside the rectangle there;
    // top and bottom use the full height.
    path.addRoundedRect(r.adjusted(4, 0, -4, 0), 22, 22);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x17, 0x22, 0x2d));
    g.setColorAt(0.7, QColor(0x24, 0x35, 0x46));
    g.setColorAt(1, QColor(0x2c, 0x41, 0x55));
    p.setBrush(g);
    p.setPen(QPen(kEdge, 2));
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 70), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(
        QPointF(r.center().x() - 30, r.bottom() - 9), QPointF(r.center().x() + 30, r.bottom() - 9));
}

// Draws nothing, but has the painters' signature, so it can stand wherever a drawing function is
// expected.
void PanelArt::trayPad(QPainter&, const QRectF&, const iPanelPart&)
{
}

void PanelArt::trayCell(QPainter& p, const QRectF& r, const iPanelPart&)
{
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(QColor(255, 255, 255, 16));
    // The inset of 2 on every side leaves a gap of 4 between cells that lie edge to edge. toolTray
    // uses the same colours without the inset.
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 10, 10);
}

void PanelArt::toolTray(QPainter& p, const QRectF& r, const iPanelPart&)
{
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(QColor(255, 255, 255, 16));
    p.drawRoundedRect(r, 10, 10);
}

void PanelArt::refresh(QPainter& p, const QRectF& r, const iPanelPart&)
{
    roundedPanel(p, r, r.width() / 2, kSlate2, kSlate, kEdge);
    const QPointF c = r.center();
    p.setPen(QPen(kWhite, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // starts at 60 degrees and sweeps 290, which leaves a gap of 70 degrees at the upper right.
    p.drawArc(QRectF(c - QPointF(11, 11), QSizeF(22, 22)), 60 * 16, 290 * 16);
    QPainterPath head;
    // The arrow head sits on the start of the arc: at 60 degrees and radius 11 that is about (5.5,
    // -9.5) from the centre, inside this triangle. Changing the start angle means moving these
    // three points too.
    head.moveTo(c + QPointF(6, -14));
    head.lineTo(c + QPointF(12, -6));
    head.lineTo(c + QPointF(2, -5));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPath(head);
}

void PanelArt::menu(QPainter& p, const QRectF& r, const iPanelPart&)
{
    roundedPanel(p, r, r.width() / 2, kSlate2, kSlate, kEdge);
    p.setPen(QPen(kWhite, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i)
        p.drawLine(r.center() + QPointF(-10, i * 7), r.center() + QPointF(10, i * 7));
}

void PanelArt::label(QPainter& p, const QRectF& r, const iPanelPart&)
{
    roundedPanel(p, r, r.width() / 2, kSlate2, kSlate, kEdge);
    p.setPen(QPen(kWhite, 2.5));
    p.drawRoundedRect(QRectF(r.center() - QPointF(11, 7), QSizeF(22, 14)), 3, 3);
}

// Shows which quantity the labels carry. The letter is sized from the height of r, so a rectangle
// 30 high gives a 12.6 point letter.
void PanelArt::labelIcon(QPainter& p, const QRectF& r, const iPanelPart& part)
{
    // Page 1: no labels, a quiet dot; pages 2 ... 6: the quantity the labels show.
    static const char* kSymbols[] = { "m", "V", "n", "T", "c" };
    const int look = part.look();
    // This range guards the table below, which holds five symbols for looks 2 to 6. A new symbol
    // needs the upper limit raised with it.
    if (look < 2 || look > 6) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6f, 0x93, 0xb0, 150));
        p.drawEllipse(r.center(), 4, 4);
        return;
    }
    p.setPen(QPen(kWhite, 1.2));
    p.setBrush(QColor(0x2f, 0x9e, 0x6a));
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    QFont f = font(r.height() * 0.42);
    f.setItalic(true);
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    p.setPen(kWhite);
    // look 2 gives "m" at index 0 and look 6 gives "c" at index 4.
    p.drawText(r, Qt::AlignCenter, QString::fromLatin1(kSymbols[look - 2]));
}

void PanelArt::black(QPainter& p, const QRectF& r, const iPanelPart&)
{
    // The alpha of 110 out of 255 darkens what lies beneath by about 43 percent; menuShade uses
    // 90, about 35 percent.
    p.fillRect(r, QColor(0, 0, 0, 110));
}

// The heights are fixed offsets from the top of r: the shaft ends at 70, the head at 88, and the
// text strip runs from 92 to 126. A rectangle lower than 126 is therefore overrun at the bottom.
void PanelArt::tip(QPainter& p, const QRectF& r, const iPanelPart&)
{
    // Pull a piece downward: an arrow from the tray to the bench, and a few words.
    const QPointF top(r.center().x(), r.top());
    p.setPen(QPen(QColor(255, 255, 255, 230), 4, Qt::DashLine, Qt::RoundCap));
    p.drawLine(top, top + QPointF(0, 70));
    QPainterPath head;
    // The head begins at 66, a little above the end of the shaft, so the dashes run into it
    // without a gap. The path is left open, as filling closes it.
    head.moveTo(top + QPointF(-14, 66));
    head.lineTo(top + QPointF(0, 88));
    head.lineTo(top + QPointF(14, 66));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(head);
    const QString hint = QString::fromStdString(PanelTexts::benchHint(iLoc::LG));
    QFont f = font(15);
    // A longer translation shrinks to the width rather than running past the card.
    const qreal w = QFontMetricsF(f).horizontalAdvance(hint);
    // Scales the size by the ratio of free to needed width. A hint 300 wide in a rectangle of 208
    // gets 15 * 200 / 300 = 10 points; a hint that fits keeps 15.
    if (w > r.width() - 8)
        f.setPointSizeF(f.pointSizeF() * (r.width() - 8) / w);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 240));
    p.drawText(QRectF(r.left(), r.top() + 92, r.width(), 34), Qt::AlignCenter, hint);
}

void PanelArt::startHint(QPainter& p, const QRectF& r, const iPanelPart&)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(r, 8, 8);
}

void PanelArt::menuShade(QPainter& p, const QRectF& r, const iPanelPart&)
{
    p.fillRect(r, QColor(0, 0, 0, 90));
}

// The title takes the strip from 22 to 58 below the top and the question the one from 64 to 124.
// Only the question wraps, and neither text is shrunk. What lies below 124 stays free for other
// parts of the card.
void PanelArt::resetCard(QPainter& p, const QRectF& r, const iPanelPart&)
{
    roundedPanel(p, r, 18, QColor(0xfb, 0xfd, 0xfe), QColor(0xe4, 0xec, 0xf2), kEdge);
    p.setPen(QColor(0x22, 0x31, 0x40));
    p.setFont(font(20));
    p.drawText(QRectF(r.left(), r.top() + 22, r.width(), 36), Qt::AlignCenter,
        QString::fromStdString(SettingsTexts::text(SettingsTexts::Reset)));
    p.setFont(font(13, false));
    p.setPen(QColor(0x44, 0x55, 0x66));
    p.drawText(QRectF(r.left() + 30, r.top() + 64, r.width() - 60, 60),
        Qt::AlignCenter | Qt::TextWordWrap,
        QString::fromStdString(SettingsTexts::text(SettingsTexts::ResetAsk)));
}

// A pill with the same text as the card's title, so both follow one translation.
void PanelArt::resetButton(QPainter& p, const QRectF& r, const iPanelPart&)
{
    roundedPanel(p, r, r.height() / 2, QColor(0xe8, 0x5a, 0x4f), QColor(0xc0, 0x3b, 0x32),
        QColor(0x9a, 0x2b, 0x24));
    p.setPen(Qt::white);
    QFont f = font(15);
    const QString text = QString::fromStdString(SettingsTexts::text(SettingsTexts::Reset));
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    // Shrinks a long text as tip() does, but to no less than 0.7 of the size, that is 10.5 points.
    // With 80 free and 100 needed the factor is 0.8 and the text gets 12 points.
    if (w > r.width() - 20)
        f.setPointSizeF(f.pointSizeF() * std::max(0.7, (r.width() - 20) / w));
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text);
}

void PanelArt::close(QPainter& p, const QRectF& r, const iPanelPart&)
{
    // The button is a finger wide; the disc drawn in it a little smaller.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x31, 0x40, 200));
    // The radius is fixed, so the disc is 34 across however large the touch area r is.
    p.drawEllipse(r.center(), 17, 17);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = r.center();
    p.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
    p.drawLine(c + QPointF(-6, 6), c + QPointF(6, -6));
}

void PanelArt::lidImage(QPainter& p, const QRectF& r, const iPanelPart&)
{
    // The gradient runs from side to side, pale in the middle, which makes the flat plate look
    // like curved glass.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(0x9f, 0xc4, 0xd0, 220));
    g.setColorAt(0.5, QColor(0xf0, 0xfa, 0xfc, 200));
    g.setColorAt(1, QColor(0x86, 0xb0, 0xbe, 230));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x48, 0x60, 0x6d), 1.3));
    p.drawRoundedRect(QRectF(r.left(), r.center().y() - 3, r.width(), 8), 3, 3);
    // The knob is drawn after the plate with the same brush and pen and overlaps it in the low
    // rectangle that trayPicture gives a lid.
    p.drawRoundedRect(QRectF(r.center().x() - 6, r.top() + 2, 12, 9), 3, 3);
}

// Draws a bent tube as one open path: up the left leg, over the top and down the right leg, which
// ends 20 units higher than the left one.
void PanelArt::tubeImage(QPainter& p, const QRectF& r, const iPanelPart&)
{
    QPainterPath path;
    path.moveTo(r.left() + 8, r.bottom());
    path.lineTo(r.left() + 8, r.top() + 14);
    path.quadTo(r.left() + 8, r.top() + 4, r.left() + 18, r.top() + 4);
    path.lineTo(r.right() - 18, r.top() + 4);
    path.quadTo(r.right() - 8, r.top() + 4, r.right() - 8, r.top() + 14);
    path.lineTo(r.right() - 8, r.bottom() - 20);
    p.setBrush(Qt::NoBrush);
    // The path is stroked twice. The dark line is 7 wide and the light one over it 4, which leaves
    // a dark wall of 1.5 on either side.
    p.setPen(QPen(QColor(0x48, 0x60, 0x6d), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(0xe4, 0xf1, 0xf4), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6b, 0x4a, 0x36));
    // The stopper is centred on the left leg at x = left + 8 and is painted last, so it covers the
    // end of the tube. It reaches 2 units below r.
    p.drawRoundedRect(QRectF(r.left() + 2, r.bottom() - 8, 12, 10), 2, 2);
}

// Tries three sources in order: the art's own "iIcon", the "Device" layers of the vessel, then a
// drawing by lidImage or tubeImage. Whichever is found becomes a child of one empty clip, so the
// caller can place the result by a single origin.
Clip* PanelArt::trayPicture(const cVesselType& type, Clip* parent)
{
    const QString file = catalogueArt(&type);
    // Made before the source is known, because the art cache is reached through the clip. An empty
    // file name is checked first below, so the cache is not asked about it.
    auto* pic = new Clip(parent);
    ArtCache& art = pic->art();
    // The outer clip only holds children and paints nothing itself; they are still drawn.
    pic->setFlag(QGraphicsItem::ItemHasNoContents, true);
    // A type with kTrayImage gets a drawing instead of its glass: a lid, or a bent tube if its
    // genre is Tube.
    const bool lid = type.has(kTrayImage) && type.genre != cGenre::Tube;
    // Apparatus that are no glass carry a picture of their own for the tray (a stand with a
    // short rod), standing on its foot like the vessels.
    if (!file.isEmpty() && art.has(file, QStringLiteral("iIcon"))) {
        const QRectF box = art.bounds(file, QStringLiteral("iIcon"));
        auto* icon = new Clip(pic);
        icon->setArt(file, QStringLiteral("iIcon"));
        // Fits the icon into 54 by 80 and never enlarges it. One of 60 by 160 gets min(1, 0.5,
        // 0.9) = 0.5. The inner max keeps an empty box from dividing by zero.
        icon->setScale(
            std::min({ 1.0, 80 / std::max(1.0, box.height()), 54 / std::max(1.0, box.width()) }));
        // Centres the icon on the origin. The offset is multiplied by the scale because the
        // position is in the parent's units, while the box is in the art's own. The height is not
        // shifted, so the art's own zero remains the foot.
        icon->setX(-box.center().x() * icon->scale());
        return pic;
    }
    // Device_2 must exist for this branch, as the size is taken from it; the other two layers are
    // optional.
    if (!file.isEmpty() && !type.has(kTrayImage) && art.has(file, QStringLiteral("Device_2"))) {
        QRectF box = art.bounds(file, QStringLiteral("Device_2"));
        const double s
            = std::min({ 1.0, 76 / std::max(1.0, box.height()), 50 / std::max(1.0, box.width()) });
        // The layers share the one scale, so they stay in register. Siblings paint in the order
        // they are added, which puts Device_1 at the back and Device_3 in front.
        for (const char* id : { "Device_1", "Device_2", "Device_3" }) {
            if (!art.has(file, QString::fromLatin1(id)))
                continue;
            auto* layer = new Clip(pic);
            layer->setArt(file, QString::fromLatin1(id));
            layer->setScale(s);
        }
        return pic;
    }
    auto* drawn = new iPanelPart(
        QRectF(-26, -50, 52, 50), lid ? PanelArt::lidImage : PanelArt::tubeImage, pic);
    // A lid gets a lower rectangle that ends 10 above the foot, since lidImage places its plate
    // around the middle of the height.
    if (lid)
        drawn->setRect(QRectF(-24, -30, 48, 20));
    return pic;
}
