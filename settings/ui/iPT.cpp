/*
 * Lays out the periodic table, finds the element under a tap and lists the chemicals that contain
 * it. A tap runs through elementAt() to choose(), which sets mChosen, writes the two text fields
 * and asks for a repaint of the table item. That item paints the cells, the detail tile and the
 * colour legend together, all from mChosen and the current language. PT() opens the view with
 * nothing chosen, and close() only hides it. cellRect() serves both painting and hit testing, so
 * the two always agree.
 */
#include "settings/ui/iPT.h"

#include "chemdb/cDb.h"
#include "chemdb/cElements.h"
#include "platform/qt/PointerRouter.h"
#include "platform/qt/iBtnCo.h"
#include "settings/iLoc.h"
#include "settings/ui/IntroTexts.h"
#include "settings/ui/SettingsArt.h"
#include "settings/ui/SettingsTexts.h"

#include <QPainter>

#include <algorithm>

namespace {

// The grid: 18 columns of 52-unit cells on a 55-unit pitch, the lanthanide and actinide rows
// set a little apart under the seven periods.
constexpr double kLeft = 17;
constexpr double kTop = 66;
constexpr double kPitch = 55;
constexpr double kCell = 52;
constexpr double kFGap = 12;

// Rows 0 to 6 are the periods, the last at 66 + 6 * 55 = 396. Row 8 lands at 66 + 7 * 55 + 12 =
// 463 and row 9 at 518, ending at 570 above the legend. The number 7 would give 408, inside row 6,
// so the separate rows have to be numbered 8 and 9.
double rowTop(int row)
{
    return row < 7 ? kTop + row * kPitch : kTop + (row - 1) * kPitch + kFGap;
}

QRectF placeholder(int row)
{
    // Column 2 is the third column from the left, counted from 0.
    return QRectF(kLeft + 2 * kPitch, rowTop(row), kCell, kCell);
}

// The gap above the transition metals, where the chosen element's data is shown.
const QRectF kDetail(kLeft + 2 * kPitch, kTop, 10 * kPitch - 3, 3 * kPitch - 3);
const QRectF kLegend(kLeft, 582, 18 * kPitch - 3, 52);

// The family number is added to the key of the first family, so the family keys in IntroTexts must
// follow one another in the same order as the family numbers.
constexpr IntroTexts::Key familyKey(int family)
{
    return static_cast<IntroTexts::Key>(IntroTexts::Alkali + family);
}

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

iPT::iPT(PointerRouter& pointer, QGraphicsItem* parent)
    : Clip(parent)
{
    setVisible(false);
    auto* ground = new iDrawn(
        QRectF(0, 0, 1024, 768),
        [](QPainter& p, const QRectF& r) { p.fillRect(r, QColor(0xf3, 0xf6, 0xf9)); }, this);
    pointer.onBegin(ground, [](const PointerEvent&) {});
    mTable = new iDrawn(
        QRectF(0, 0, 1024, 640), [this](QPainter& p, const QRectF&) { paintTable(p); }, this);
    // The table is kept as a pixmap, so changing mChosen or the language shows nothing by itself:
    // mTable->update() has to follow.
    mTable->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    pointer.onTap(mTable, [this](const PointerEvent& ev) {
        // The event carries a scene position, while the cells are laid out in the table's
        // coordinates. A tap between cells gives 0 and leaves the present choice alone.
        const int z = elementAt(mTable->mapFromScene(ev.pos));
        if (z)
            choose(z);
    });
    mTitle = new iText(QRectF(212, 10, 600, 46), this);
    mTitle->setAlignment(Qt::AlignCenter);
    mTitle->setColor(SettingsArt::kInk);
    // The symbol tile starts 16 units in and is 162 - 32 = 130 wide, so it ends at 146; the text
    // begins just after it, at 150.
    pInfo = new iText(kDetail.adjusted(150, 14, -12, -14), this);
    pInfo->setWrap(true);
    pInfo->setColor(SettingsArt::kInk);
    pShelf = new iText(QRectF(kLeft + 8, 640, 18 * kPitch - 19, 118), this);
    pShelf->setWrap(true);
    pShelf->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pShelf->setColor(SettingsArt::kInk);
    btnBack = new iBtnCo(pointer, QRectF(-24, -24, 48, 48), this);
    btnBack->setPos(44, 33);
    btnBack->setIcon([](QPainter& p, const QRectF& r, QColor ink) {
        const QPointF c = r.center();
        p.setPen(QPen(ink, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(c + QPointF(-8, 0), c + QPointF(8, 0));
        p.drawLine(c + QPointF(-8, 0), c + QPointF(-2, -6));
        p.drawLine(c + QPointF(-8, 0), c + QPointF(-2, 6));
    });
    btnBack->setOnTap([this] { close(); });
}

void iPT::PT()
{
    // Texts and fonts are set at every opening, because the language may have changed while the
    // view was hidden. choose(0) does the same for the info and shelf fields.
    mTitle->setText(qs(SettingsTexts::text(SettingsTexts::PeriodicTable)));
    mTitle->setFont(SettingsArt::font(22));
    choose(0);
    mTable->update();
    setVisible(true);
}

void iPT::close()
{
    setVisible(false);
}

void iPT::choose(int z)
{
    // A number without an element is treated like 0: the choice is cleared, the hint is shown and
    // the shelf text is emptied.
    const cElement* e = cElements::byZ(z);
    mChosen = e ? z : 0;
    pInfo->setFont(SettingsArt::font(14, false));
    pShelf->setFont(SettingsArt::font(12, false));
    if (!e) {
        pInfo->setText(qs(IntroTexts::text(IntroTexts::PTHint)));
        pShelf->setText({});
        mTable->update();
        return;
    }
    const std::string& lang = iLoc::LG;
    pInfo->setText(name(*e, lang) + QLatin1Char('\n')
        + qs(IntroTexts::text(IntroTexts::AtomicNumber)) + QStringLiteral(": ")
        + QString::number(e->z) + QLatin1Char('\n') + qs(IntroTexts::text(IntroTexts::AtomicWeight))
        + QStringLiteral(": ") + weightText(*e) + QLatin1Char('\n')
        + qs(IntroTexts::text(familyKey(e->family))));
    QString shelf = qs(IntroTexts::text(IntroTexts::ShelfWith)) + QStringLiteral(" (")
        + qs(e->symbol) + QStringLiteral("): ");
    // Without tables the list is empty, and the view shows the same text as for an element that no
    // shelf chemical contains.
    const std::vector<std::string> chems = mDb ? shelfWith(*mDb, *e) : std::vector<std::string> {};
    if (chems.empty()) {
        shelf += qs(IntroTexts::text(IntroTexts::ShelfNone));
    } else {
        QStringList names;
        for (const std::string& c : chems)
            names << QString::fromStdString(c);
        shelf += names.join(QStringLiteral(", "));
    }
    pShelf->setText(shelf);
    mTable->update();
}

QRectF iPT::cellRect(const cElement& e)
{
    return QRectF(kLeft + e.column * kPitch, rowTop(e.row), kCell, kCell);
}

int iPT::elementAt(QPointF pos)
{
    // Cells are 52 units wide on a pitch of 55, so the 3-unit gaps between them belong to no
    // element.
    for (const cElement& e : cElements::all())
        if (cellRect(e).contains(pos))
            return e.z;
    return 0;
}

QColor iPT::familyColour(int family)
{
    // The order is that of the family numbers, with the unknown family last at index 10. Numbers
    // outside the list are clamped: 14 gets the unknown colour. A new family needs an entry here,
    // a new upper limit below and a text key.
    static const QColor kColours[] = {
        QColor(0xf6, 0xc1, 0x9b), // alkali
        QColor(0xf8, 0xdf, 0x9a), // alkaline earth
        QColor(0xf2, 0xb8, 0xc0), // transition
        QColor(0xc8, 0xdb, 0xb0), // post-transition
        QColor(0xb9, 0xdd, 0xd3), // metalloid
        QColor(0xb7, 0xd3, 0xf0), // nonmetal
        QColor(0xd6, 0xe9, 0x9c), // halogen
        QColor(0xd5, 0xc6, 0xef), // noble gas
        QColor(0xa9, 0xe0, 0xe8), // lanthanide
        QColor(0xe8, 0xc3, 0xe3), // actinide
        QColor(0xdc, 0xdf, 0xe3), // unknown
    };
    return kColours[std::clamp(family, 0, 10)];
}

QString iPT::weightText(const cElement& e)
{
    // An element not marked stable shows its weight cut to a whole number in brackets, so 98.9
    // would give [98]. Others get up to six significant digits without trailing zeros: 22.98977
    // becomes 22.9898, and 22.990 becomes 22.99.
    if (!e.stable)
        return QStringLiteral("[%1]").arg(static_cast<int>(e.weight));
    return QString::number(e.weight, 'g', 6);
}

QString iPT::name(const cElement& e, std::string_view lang)
{
    return qs(lang == "zh" || lang == "tw" ? e.nameZh : e.nameEn);
}

std::vector<std::string> iPT::shelfWith(const cDb& db, const cElement& e)
{
    std::vector<std::string> out;
    for (const auto& [id, c] : db.SDb) {
        // Chemicals with an access below 1 are not offered, so they are left out.
        if (c.access < 1)
            continue;
        // The formula is read from htmlnm, or from nm when that is empty. The search compares
        // addresses, so e must be the entry of the cElements table itself; a copy would match
        // nothing.
        const auto els = cElements::inFormula(c.htmlnm.empty() ? c.nm : c.htmlnm);
        if (std::find(els.begin(), els.end(), &e) == els.end())
            continue;
        // The text "undefined" counts as a missing name, and then the formula stands alone.
        std::string shown
            = c.aname.empty() || c.aname == "undefined" ? c.htmlnm : c.aname + " " + c.htmlnm;
        // Different entries can have the same display name; only the first is kept. The sort below
        // compares plain character codes, so capitals come before small letters.
        if (std::find(out.begin(), out.end(), shown) == out.end())
            out.push_back(std::move(shown));
    }
    std::sort(out.begin(), out.end());
    return out;
}

void iPT::paintTable(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const std::string& lang = iLoc::LG;
    const QFont fz = SettingsArt::font(7, false, lang);
    const QFont fs = SettingsArt::font(15, true, lang);
    const QFont fn = SettingsArt::font(5.5, false, lang);
    const QColor ink = SettingsArt::kInk;
    for (const cElement& e : cElements::all()) {
        const QRectF r = cellRect(e);
        const bool on = e.z == mChosen;
        p.setPen(
            QPen(on ? SettingsArt::kAccent : familyColour(e.family).darker(135), on ? 2.4 : 1));
        p.setBrush(familyColour(e.family));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(ink);
        p.setFont(fz);
        p.drawText(r.adjusted(4, 1, -3, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(e.z));
        p.setFont(fs);
        p.drawText(r.adjusted(0, 7, 0, -17), Qt::AlignCenter, qs(e.symbol));
        p.setFont(fn);
        const QString nm = name(e, lang);
        // The name takes the strip from 34 to 43 of the cell's 52 units, between the symbol and
        // the weight at the bottom. A name wider than the strip's 50 units is cut with an
        // ellipsis.
        const QRectF nr = r.adjusted(1, 34, -1, -9);
        p.drawText(nr, Qt::AlignHCenter | Qt::AlignTop,
            QFontMetricsF(fn).elidedText(nm, Qt::ElideRight, nr.width()));
        p.drawText(r.adjusted(1, 0, -1, -1), Qt::AlignHCenter | Qt::AlignBottom, weightText(e));
    }
    // Where the lanthanides and actinides belong in the periods.
    const struct {
        // The rows here are periods counted from 0, so 5 and 6 are the sixth and seventh. These
        // dashed tiles are not elements, and elementAt() does not look at them.
        int row;
        int family;
        const char* span;
    } kPlaces[] = { { 5, cElement::Lanthanide, "57–71" }, { 6, cElement::Actinide, "89–103" } };
    for (const auto& pl : kPlaces) {
        const QRectF r = placeholder(pl.row);
        p.setPen(QPen(familyColour(pl.family).darker(135), 1, Qt::DashLine));
        p.setBrush(familyColour(pl.family).lighter(112));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(ink);
        p.setFont(fz);
        // The span holds an en dash, which is more than one byte in UTF-8, so it has to be decoded
        // as such.
        p.drawText(r, Qt::AlignCenter, QString::fromUtf8(pl.span));
    }
    // The chosen element, large, in the gap above the transition metals.
    SettingsArt::card(p, kDetail);
    paintDetail(p, kDetail);
    // The families' colours.
    const QFont fl = SettingsArt::font(9, false, lang);
    p.setFont(fl);
    const double w = kLegend.width() / 6;
    for (int f = 0; f <= cElement::Unknown; ++f) {
        const QRectF cell(kLegend.left() + (f % 6) * w, kLegend.top() + (f / 6) * 26, w, 24);
        p.setPen(QPen(familyColour(f).darker(135), 1));
        p.setBrush(familyColour(f));
        p.drawRoundedRect(QRectF(cell.left() + 4, cell.top() + 5, 14, 14), 3, 3);
        p.setPen(ink);
        // The text starts 24 units in, after the colour square; cutting it at w - 28 leaves 4
        // units before the next entry.
        p.drawText(cell.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(fl).elidedText(
                qs(IntroTexts::text(familyKey(f), lang)), Qt::ElideRight, w - 28));
    }
}

void iPT::paintDetail(QPainter& p, const QRectF& r) const
{
    // With mChosen 0 there is no element, and only an empty grey tile is drawn beside the hint
    // text.
    const cElement* e = cElements::byZ(mChosen);
    const QRectF tile(r.left() + 16, r.top() + 16, r.height() - 32, r.height() - 32);
    p.setPen(QPen(e ? familyColour(e->family).darker(135) : SettingsArt::kEdge, 1.4));
    p.setBrush(e ? familyColour(e->family) : QColor(0xe9, 0xee, 0xf3));
    p.drawRoundedRect(tile, 8, 8);
    if (!e)
        return;
    p.setPen(SettingsArt::kInk);
    p.setFont(SettingsArt::font(11, false));
    p.drawText(tile.adjusted(8, 4, -6, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(e->z));
    p.setFont(SettingsArt::font(40));
    p.drawText(tile, Qt::AlignCenter, qs(e->symbol));
}
