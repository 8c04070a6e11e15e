/*
 * Runs the popup that points at the selected bench object and offers its actions. A selection
 * reaches iSet through the bench's onSelect; the page table picks the buttons, showPage sets them
 * up, and display leads through place to pointAt, which sets the card beside the object and makes
 * the buttons visible. iProg then steps the fade, follows a ring clamp and drops the popup once
 * its object is dead. The handlers act on the object in iDv; mNaming swaps the buttons for the
 * name dialog while mPage remembers the page to return to.
 */
#include "panel/tools/iControl.h"

#include "apparatus/iHeater.h"
#include "apparatus/iSteelRing.h"
#include "apparatus/iStructure.h"
#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "panel/tools/AnmSave.h"
#include "panel/tools/MixtureTexts.h"
#include "panel/tools/iControlTexts.h"
#include "platform/qt/iBtnCo.h"
#include "settings/Window.h"
#include "settings/iLoc.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor kInk(0x22, 0x31, 0x40);
constexpr QColor kEdge(0x9f, 0xb0, 0xbf);
/// The tail's length from the card's edge to its tip, and its half width at the card.
constexpr double kTail = 12, kTailHalf = 9;
/// The readout card of a ring clamp.
constexpr double kReadoutW = 132, kReadoutH = 56;
/// The board stays this far inside the bench's 768 units of height.
constexpr double kEdgeRoom = 10;

/// The popup's board: a card with a tail pointing at the object, to its right on page 1 (the card
/// lies left of the tip) and to its left on page 2 (the card lies right of the tip, kFarTip left
/// of the popup's origin). Its own y moves the card when the bench's edge is near; the tail stays
/// on the tip.
class cBoard : public Clip {
public:
    explicit cBoard(QGraphicsItem* parent)
        : Clip(parent)
    {
        // The two frames draw nothing themselves: the frame number is the side flag that card(),
        // tip() and outline() read.
        setFrameCount(2);
    }

    void setLayout(int page, double width, double height)
    {
        // The bounding box depends on the frame and on the size, so the scene has to be told
        // before any of the three changes; otherwise the area of the old card could stay painted.
        prepareGeometryChange();
        gotoAndStop(page);
        mW = width;
        mH = height;
        update();
    }
    /// Moves the card up or down (near the bench's edges); the tail stays on the tip.
    void setShift(double dy)
    {
        if (dy == y())
            return;
        // Moving an item normally needs no such call, but here the tip's local position is derived
        // from y, so the move also changes the bounding box.
        prepareGeometryChange();
        setY(dy);
    }
    /// The card in the board's units.
    QRectF card() const
    {
        // With a width of 200, page 1 spans x -212 to -12 and the tip is at 0. On page 2 the card
        // begins 12 units right of the tip and extends rightwards.
        const double left = currentFrame() == 1 ? -kTail - mW : -iControl::kFarTip + kTail;
        return QRectF(left, -mH / 2, mW, mH);
    }
    // Minus y cancels the board's own shift: moved down by 20, the board has its tip at local y
    // -20, which is still the popup's origin.
    QPointF tip() const { return QPointF(currentFrame() == 1 ? 0 : -iControl::kFarTip, -y()); }

    QRectF boundingRect() const override
    {
        // The margins hold half the edge pen and, below, the shadow, which is drawn 3 units lower
        // than the card.
        return card().united(QRectF(tip(), QSizeF(0, 0))).adjusted(-2, -2, 2, 6);
    }
    QPainterPath shape() const override { return outline(); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->save();
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0x10, 0x20, 0x30, 45));
        p->drawPath(outline().translated(0, 3));
        const QRectF c = card();
        QLinearGradient g(c.topLeft(), c.bottomLeft());
        g.setColorAt(0, QColor(0xfb, 0xfd, 0xfe));
        g.setColorAt(1, QColor(0xe6, 0xed, 0xf3));
        p->setBrush(g);
        p->setPen(QPen(kEdge, 1.5));
        p->drawPath(outline());
        p->restore();
    }

private:
    QPainterPath outline() const
    {
        const QRectF c = card();
        QPainterPath card;
        card.addRoundedRect(c, 12, 12);
        // The tail meets the card within its straight side, whatever the card's shift.
        const QPointF t = tip();
        // The 14 units keep the tail's base clear of the corner radius of 12. The lowest card, the
        // readout with height 56, leaves a range of -5 to 5. A card under 46 units high would put
        // the lower bound above the upper one, which std::clamp does not allow.
        const double y = std::clamp(t.y(), c.top() + 14 + kTailHalf, c.bottom() - 14 - kTailHalf);
        // The tail starts one unit inside the card, so the two shapes overlap and the union draws
        // as one outline without a line between them.
        const double edge = currentFrame() == 1 ? c.right() - 1 : c.left() + 1;
        QPainterPath tail;
        tail.moveTo(edge, y - kTailHalf);
        tail.lineTo(t);
        tail.lineTo(edge, y + kTailHalf);
        tail.closeSubpath();
        return card.united(tail);
    }

    double mW = iControl::kBoardW;
    double mH = 60;
};

/// The ring's temperature readout: a thermometer and the text.
class cReadout : public Clip {
public:
    explicit cReadout(QGraphicsItem* parent)
        : Clip(parent)
    {
    }
    void setText(const QString& text)
    {
        // followRing may set the text on every frame, so an unchanged reading asks for no repaint.
        if (text == mText)
            return;
        mText = text;
        update();
    }
    QString text() const { return mText; }
    QRectF boundingRect() const override { return QRectF(0, 0, kReadoutW, kReadoutH); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The thermometer: a glass stem with a red column and bulb.
        const QPointF bulb(24, 38);
        p->setPen(QPen(QColor(0x6a, 0x7d, 0x8e), 1.4));
        p->setBrush(QColor(0xf4, 0xf8, 0xfb));
        p->drawRoundedRect(QRectF(bulb.x() - 4, 10, 8, 28), 4, 4);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0xd8, 0x3a, 0x2e));
        p->drawEllipse(bulb, 7, 7);
        p->drawRect(QRectF(bulb.x() - 1.6, 20, 3.2, 16));
        p->setPen(kInk);
        p->setFont(iBtnCo::face(19, iLoc::LG));
        p->drawText(
            QRectF(40, 0, kReadoutW - 46, kReadoutH), Qt::AlignVCenter | Qt::AlignLeft, mText);
        p->restore();
    }

private:
    QString mText;
};

// --- icons, drawn in the ink of the button's page ------------------------------------------------

void lampIcon(QPainter& p, const QRectF& r, QColor ink, bool lit)
{
    const QPointF c = r.center();
    // The icons are laid out on a grid 24 units wide around the centre of the rectangle, and `u`
    // is one grid unit. A rectangle 36 wide gives 1.5, so the 1.6-unit pen becomes 2.4 wide. Sizes
    // given in `u` keep lines and shapes in proportion.
    const double u = r.width() / 24;
    p.save();
    p.setPen(QPen(ink, 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The squat glass body of the lamp, its collar and the wick.
    QPainterPath body;
    body.moveTo(c.x() - 3 * u, c.y() + 1 * u);
    body.cubicTo(c.x() - 10 * u, c.y() + 2 * u, c.x() - 10 * u, c.y() + 11 * u, c.x() - 6 * u,
        c.y() + 11 * u);
    body.lineTo(c.x() + 6 * u, c.y() + 11 * u);
    body.cubicTo(c.x() + 10 * u, c.y() + 11 * u, c.x() + 10 * u, c.y() + 2 * u, c.x() + 3 * u,
        c.y() + 1 * u);
    p.drawPath(body);
    p.drawRect(QRectF(c.x() - 3 * u, c.y() - 2 * u, 6 * u, 3 * u));
    p.drawLine(QPointF(c.x(), c.y() - 2 * u), QPointF(c.x(), c.y() - 4 * u));
    if (lit) {
        QPainterPath flame;
        const QPointF base(c.x(), c.y() - 4 * u);
        flame.moveTo(base);
        flame.cubicTo(base + QPointF(-5 * u, -1 * u), base + QPointF(-2 * u, -6 * u),
            base + QPointF(0, -9 * u));
        flame.cubicTo(base + QPointF(2 * u, -6 * u), base + QPointF(5 * u, -1 * u), base);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf5, 0x9a, 0x23));
        p.drawPath(flame);
        p.setBrush(QColor(0xff, 0xe0, 0x7a));
        p.drawEllipse(base + QPointF(0, -2.5 * u), 1.6 * u, 2.4 * u);
    }
    p.restore();
}

void burnerIcon(QPainter& p, const QRectF& r, QColor ink, bool lit)
{
    const QPointF c = r.center();
    const double u = r.width() / 24;
    p.save();
    p.setPen(QPen(ink, 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The heavy foot, the barrel and its air collar.
    p.drawLine(QPointF(c.x() - 7 * u, c.y() + 11 * u), QPointF(c.x() + 7 * u, c.y() + 11 * u));
    p.drawRect(QRectF(c.x() - 2 * u, c.y() - 3 * u, 4 * u, 14 * u));
    p.drawLine(QPointF(c.x() - 3.5 * u, c.y() + 6 * u), QPointF(c.x() + 3.5 * u, c.y() + 6 * u));
    if (lit) {
        QPainterPath flame;
        const QPointF base(c.x(), c.y() - 3 * u);
        flame.moveTo(base + QPointF(-2 * u, 0));
        flame.cubicTo(base + QPointF(-3 * u, -4 * u), base + QPointF(-1 * u, -7 * u),
            base + QPointF(0, -10 * u));
        flame.cubicTo(
            base + QPointF(1 * u, -7 * u), base + QPointF(3 * u, -4 * u), base + QPointF(2 * u, 0));
        // This flame starts and ends at the two sides of the barrel, so it needs closing; the
        // lamp's flame returns to its starting point by itself.
        flame.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4a, 0x8c, 0xf0));
        p.drawPath(flame);
        p.setBrush(QColor(0xb8, 0xd8, 0xff));
        p.drawEllipse(base + QPointF(0, -2.5 * u), 1.1 * u, 2.2 * u);
    }
    p.restore();
}

/// A question mark in a circle: what the sample holds is for the student to find out.
void sampleIcon(QPainter& p, const QRectF& r, QColor ink)
{
    const double u = r.width() / 24;
    p.save();
    p.setPen(QPen(ink, 1.6 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.center(), 8 * u, 8 * u);
    QFont f = p.font();
    f.setPixelSize(static_cast<int>(std::lround(11 * u)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    p.restore();
}

void logIcon(QPainter& p, const QRectF& r, QColor ink)
{
    const double u = r.width() / 24;
    const QPointF o = r.center();
    p.save();
    p.setPen(QPen(ink, 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Axes and a curve that falls and recovers.
    p.drawPolyline(QPolygonF(
        { o + QPointF(-8 * u, -8 * u), o + QPointF(-8 * u, 8 * u), o + QPointF(8 * u, 8 * u) }));
    QPainterPath curve;
    curve.moveTo(o + QPointF(-6 * u, -4 * u));
    curve.cubicTo(
        o + QPointF(-2 * u, -4 * u), o + QPointF(-2 * u, 5 * u), o + QPointF(1 * u, 5 * u));
    curve.cubicTo(
        o + QPointF(4 * u, 5 * u), o + QPointF(4 * u, -6 * u), o + QPointF(8 * u, -6 * u));
    p.drawPath(curve);
    p.restore();
}

/// A stoppered bottle with a label: the contents kept.
void storeIcon(QPainter& p, const QRectF& r, QColor ink)
{
    const QPointF c = r.center();
    const double u = r.width() / 24;
    p.save();
    p.setPen(QPen(ink, 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath bottle;
    bottle.moveTo(c + QPointF(-2.5 * u, -6 * u));
    bottle.lineTo(c + QPointF(-2.5 * u, -3 * u));
    bottle.quadTo(c + QPointF(-7 * u, -2 * u), c + QPointF(-7 * u, 2 * u));
    bottle.lineTo(c + QPointF(-7 * u, 9 * u));
    bottle.lineTo(c + QPointF(7 * u, 9 * u));
    bottle.lineTo(c + QPointF(7 * u, 2 * u));
    bottle.quadTo(c + QPointF(7 * u, -2 * u), c + QPointF(2.5 * u, -3 * u));
    bottle.lineTo(c + QPointF(2.5 * u, -6 * u));
    p.drawPath(bottle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb0, 0x7a, 0x4a));
    // The stopper reaches from 10 to 5.5 units above the centre, so it covers the open top of the
    // bottle's neck at 6.
    p.drawRoundedRect(QRectF(c.x() - 3.5 * u, c.y() - 10 * u, 7 * u, 4.5 * u), u, u);
    p.setBrush(QColor(0x3d, 0x8f, 0xe0));
    p.drawRect(QRectF(c.x() - 5 * u, c.y() + 2 * u, 10 * u, 4 * u));
    p.restore();
}

void emptyIcon(QPainter& p, const QRectF& r, QColor ink)
{
    const QPointF c = r.center();
    const double u = r.width() / 24;
    p.save();
    p.translate(c);
    p.rotate(-35);
    p.setPen(QPen(ink, 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath beaker;
    beaker.moveTo(-6 * u, -7 * u);
    beaker.lineTo(-5 * u, 7 * u);
    beaker.lineTo(5 * u, 7 * u);
    beaker.lineTo(6 * u, -7 * u);
    p.setBrush(Qt::NoBrush);
    p.drawPath(beaker);
    p.restore();
    // The tilt ended with the restore above; the drops are placed in the untilted rectangle and
    // would otherwise turn with the beaker.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3d, 0x8f, 0xe0));
    p.drawEllipse(c + QPointF(-7 * u, 5 * u), 1.6 * u, 2.2 * u);
    p.drawEllipse(c + QPointF(-9.5 * u, 10 * u), 1.3 * u, 1.8 * u);
    p.restore();
}

void tubeIcon(QPainter& p, const QRectF& r, QColor ink)
{
    const QPointF c = r.center();
    const double u = r.width() / 24;
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Two stoppered mouths joined by a bent tube.
    p.drawRect(QRectF(c.x() - 10 * u, c.y() + 2 * u, 6 * u, 4 * u));
    p.drawRect(QRectF(c.x() + 4 * u, c.y() + 2 * u, 6 * u, 4 * u));
    QPainterPath tube;
    tube.moveTo(c.x() - 7 * u, c.y() + 2 * u);
    tube.lineTo(c.x() - 7 * u, c.y() - 4 * u);
    tube.quadTo(c.x() - 7 * u, c.y() - 9 * u, c.x() - 2 * u, c.y() - 9 * u);
    tube.lineTo(c.x() + 2 * u, c.y() - 9 * u);
    tube.quadTo(c.x() + 7 * u, c.y() - 9 * u, c.x() + 7 * u, c.y() - 4 * u);
    tube.lineTo(c.x() + 7 * u, c.y() + 2 * u);
    p.setPen(QPen(QColor(0xc0, 0x6a, 0x3a), 2.6 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tube);
    p.restore();
}

void removeIcon(QPainter& p, const QRectF& r, QColor ink)
{
    const QPointF c = r.center();
    const double u = r.width() / 24;
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A bin with its lid.
    QPainterPath bin;
    bin.moveTo(c.x() - 6 * u, c.y() - 5 * u);
    bin.lineTo(c.x() - 5 * u, c.y() + 8 * u);
    bin.lineTo(c.x() + 5 * u, c.y() + 8 * u);
    bin.lineTo(c.x() + 6 * u, c.y() - 5 * u);
    p.drawPath(bin);
    p.drawLine(QPointF(c.x() - 8 * u, c.y() - 7 * u), QPointF(c.x() + 8 * u, c.y() - 7 * u));
    p.drawLine(QPointF(c.x() - 2 * u, c.y() - 9 * u), QPointF(c.x() + 2 * u, c.y() - 9 * u));
    p.drawLine(QPointF(c.x() - 2 * u, c.y() - 2 * u), QPointF(c.x() - 2 * u, c.y() + 5 * u));
    p.drawLine(QPointF(c.x() + 2 * u, c.y() - 2 * u), QPointF(c.x() + 2 * u, c.y() + 5 * u));
    p.restore();
}

/// The scene box of what an object shows: its visible pictures (not the hidden or faded parts).
QRectF shownBox(const QGraphicsItem* item)
{
    QRectF box;
    // A hidden or nearly transparent item ends the search for its whole branch, so its children
    // add nothing either.
    if (!item->isVisible() || item->effectiveOpacity() < 0.02)
        return box;
    // An item without contents adds no box of its own, but its children are still gathered below.
    // Uniting with the empty box leaves the other one unchanged.
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents) && !item->boundingRect().isEmpty())
        box = item->sceneBoundingRect();

    for (const QGraphicsItem* c : item->childItems())
        box = box.united(shownBox(c));
    return box;
}

/// Where the object takes a finger, in scene units: the board points at that, not at the wider
/// pictures round it (a shadow, a highlight kept inside its mask).
QRectF touchBox(iBase* object)
{
    // The choice goes from exact to rough: a vessel's touch area, then the union of the named hit
    // parts, then the object's general hit item, and the visible pictures only when none of these
    // gives an area.
    if (auto* v = qobject_cast<iDevice*>(object))
        return v->touchArea()->sceneBoundingRect();
    QRectF box;
    for (const char* name : { "iHit", "iHitRod", "iHitTop", "iHitLegL", "iHitLegR" })
        if (Clip* c = object->part(QString::fromLatin1(name)))
            box = box.united(c->sceneBoundingRect());
    if (box.isEmpty() && object->iHitObj())
        box = object->iHitObj()->sceneBoundingRect();
    return box.isEmpty() ? shownBox(object) : box;
}

// Board is held as a plain Clip, since cBoard is local to these sources. The cast is unchecked and
// holds because the constructor makes Board a cBoard.
cBoard* boardOf(Clip* board)
{
    return static_cast<cBoard*>(board);
}

} // namespace

// --- the page table ------------------------------------------------------------------------------

const std::vector<std::pair<std::string_view, iControl::Page>>& iControl::pages()
{
    // The store button joins the vessel pages with the mixture dialog that names the contents.
    static const std::vector<std::pair<std::string_view, Page>> kPages {
        { "Heater", { "Heater", { Lit, Close } } },
        { "SteelStand", { "SteelStand", { Close } } },
        { "Tripod", { "Tripod", { Close } } },
        { "SteelRing", { "SteelRing", {} } },
        { "Funnel", { "Funnel", { Clear, Store, Sample, Log, Close } } },
        { "Watch", { "Funnel", { Clear, Store, Sample, Log, Close } } },
        { "Bowl", { "Funnel", { Clear, Store, Sample, Log, Close } } },
        { "Dropper", { "Dropper", { Close } } },
        { "TT", { "TT", { Clear, Tube, Store, Sample, Log, Close } } },
    };
    return kPages;
}

// An exact type match comes first, so a funnel, watch or bowl gets its own page without the tube
// button, and other vessels fall back to "TT". That row must stay in the table, as the result of
// the search is used unchecked. Null means the object has no popup. The result points into the
// static table, so it can be kept and compared by address.
const iControl::Page* iControl::pageFor(const iBase& object)
{
    const auto& all = pages();
    for (const auto& [key, page] : all)
        if (key == object.iType)
            return &page;
    // Every other vessel takes the test tube's page; a tube has its own close button.
    if (object.isVessel())
        return &std::find_if(all.begin(), all.end(), [](const auto& p) {
            return p.first == "TT";
        })->second;
    return nullptr;
}

// Builds a name from the first two portions that are not O2, H2O or N2, but a single portion is
// returned whatever it is. {"H2O", "NaCl", "HCl"} skips the water and gives "NaCl HCl". An empty
// list gives an empty name.
std::string iControl::iGetName(const std::vector<std::string>& portions)
{
    if (portions.empty())
        return {};
    if (portions.size() == 1)
        return portions.front();
    std::string name;
    const std::string* previous = nullptr;
    int counted = 0;
    for (const std::string& p : portions) {
        if (p == "O2" || p == "H2O" || p == "N2")
            continue;
        // A repeat of the last counted portion adds no text yet still uses up one of the two
        // places. Skipped portions do not touch `previous`, so two equal ones with water between
        // them also count as a repeat.
        if (!previous || p != *previous)
            name += p;
        previous = &p;
        if (++counted == 2)
            break;
        name += ' ';
    }
    // The name is empty when every portion was skipped. At least two exist at this point, so index
    // 1 is valid: {"O2", "H2O"} gives "H2O".
    return name.empty() ? portions[1] : name;
}

// --- making it -----------------------------------------------------------------------------------

iControl::iControl(iLab& lab, Hooks hooks)
    : Clip(&lab)
    , mLab(lab)
    , mHooks(std::move(hooks))
{
    setFlag(ItemHasNoContents, true);
    // Page 1 is empty; the others follow the table's page names.
    std::vector<std::string_view> names;
    // Several types can share one page name, as the watch and the bowl do with "Funnel"; such a
    // name gets a single frame.
    for (const auto& [key, page] : pages())
        if (std::find(names.begin(), names.end(), page.name) == names.end())
            names.push_back(page.name);
    // The naming page "Save" follows the object pages.
    names.push_back("Save");
    // The table gives seven distinct names and "Save" is the eighth, which makes nine frames: the
    // first name is on frame 2 and "Save" on frame 9.
    setFrameCount(1 + static_cast<int>(names.size()));
    for (size_t i = 0; i < names.size(); ++i)
        addLabel(QString::fromUtf8(names[i].data(), static_cast<int>(names[i].size())),
            static_cast<int>(i) + 2);
    gotoAndStop(1);

    Board = new cBoard(this);
    Board->setVisible(false);
    addPart(QStringLiteral("Board"), Board);
    // The card swallows presses, so a finger that misses a button leaves the bench alone.
    lab.pointer().onBegin(Board, [](const PointerEvent&) {});
    buildButtons();
    txtNum = new cReadout(Board);
    addPart(QStringLiteral("txtNum"), txtNum);
    txtNum->setVisible(false);

    setScale(Window::getRes());
    // It starts fully transparent and hidden; iProg brings it in once something is selected.
    setOpacity(0);
    setVisible(false);

    // In the bench's place for the popup: over the apparatus, under the formula notebook.
    Clip* holder = lab.iCtrl;
    // stackBefore works only between children of the same parent, so the formula notebook has to
    // be a child of the bench as this popup is. The old holder was remembered first because the
    // next line overwrites the bench's pointer to it.
    stackBefore(lab.iFmls);
    lab.iCtrl = this;
    lab.addPart(QStringLiteral("iCtrl"), this);
    delete holder;
    // The bench keeps this callback, and it may be called after the popup is gone; the guarded
    // pointer then turns the call into nothing.
    lab.onSelect = [self = QPointer<iControl>(this)](iBase* object) {
        if (self)
            self->iSet(object);
    };
}

iControl::~iControl() = default;

void iControl::buildButtons()
{
    PointerRouter& router = mLab.pointer();
    const QRectF plate(0, 0, kBoardW - 2 * kMargin, kRowH - 8);
    auto make = [&](const char* name, iBtnCo::Icon icon, std::function<void()> tap) {
        // The buttons are children of the board, so they move with the card when it is shifted and
        // disappear when it is hidden.
        auto* b = new iBtnCo(router, plate, Board);
        b->setIcon(std::move(icon));
        b->setOnTap(std::move(tap));
        b->setVisible(false);
        addPart(QString::fromLatin1(name), b);
        return b;
    };
    // This clip has no picture; its frame stores whether the burner is lit, 1 for out and 2 for
    // burning. display() sets it, while the button's icon and label read it.
    movLit = new Clip(this);
    movLit->setFlag(ItemHasNoContents, true);
    movLit->setFrameCount(2);
    addPart(QStringLiteral("movLit"), movLit);
    btnLit = make(
        "btnLit",
        [this](QPainter& p, const QRectF& r, QColor ink) {
            // The burner is looked up at each painting, so one button serves every heater and
            // follows a change of selection.
            const auto* burner = qobject_cast<const iHeater*>(iDv.data());
            const bool lit = movLit->currentFrame() == 2;
            if (burner && burner->iHeaterType == 2)
                burnerIcon(p, r, ink, lit);
            else
                lampIcon(p, r, ink, lit);
        },
        [this] { onLit(); });
    btnClear = make("btnClear", emptyIcon, [this] { onClear(); });
    btnTube = make("btnTube", tubeIcon, [this] { onTube(); });
    btnSample = make("btnSample", sampleIcon, [this] { onSample(); });
    btnLog = make("btnLog", logIcon, [this] { onLog(); });
    btnStore = make("btnStore", storeIcon, [this] { onStore(); });
    anmSave = new AnmSave(router, kBoardW - 2 * kMargin, kRowH, Board);
    anmSave->onSave = [this](const std::string& name) { onSaveName(name); };
    anmSave->onCancel = [this] { onCancelName(); };
    btnClose = make("btnClose", removeIcon, [this] { iDelete(); });
    btnClose->setStyle(iBtnCo::Style::Danger);
}

// --- showing -------------------------------------------------------------------------------------

void iControl::iSet(iBase* object)
{
    // A null, dead or pageless object only withdraws the wish to show. iDv and the page stay, so
    // the old card remains drawn while iProg fades it out; stepping is still on from the last
    // showing.
    const Page* page = object && object->iLife ? pageFor(*object) : nullptr;
    if (!page) {
        iVisible = false;
        return;
    }
    // The object must be in place before showPage, whose call of texts() reads its sample and log
    // state.
    iDv = object;
    showPage(page);
    display();
    mStepping = true;
}

void iControl::showPage(const Page* page)
{
    // followRing comes through here on every frame, so an unchanged page returns before anything
    // is reset. While a name is being entered the page is rebuilt even if it is the same one,
    // because onStore has emptied the button list. A caller that wants a rebuild clears mPage
    // first, as onCancelName does.
    if (page == mPage && !mNaming && (page || currentFrame() == 1))
        return;
    mPage = page;
    if (mNaming) {
        mNaming = false;
        anmSave->close();
    }
    if (!page) {
        gotoAndStop(1);
    } else {
        gotoAndStop(QString::fromUtf8(page->name.data(), static_cast<int>(page->name.size())));
    }
    // A page shows its own buttons in its own order; the rest are let go and hidden.
    for (iBtnCo* b : { btnLit, btnClear, btnTube, btnStore, btnSample, btnLog, btnClose }) {
        b->cancel();
        // showPage leaves every button hidden; pointAt shows those in mShown once they have their
        // positions. A caller therefore has to go on to place().
        b->setVisible(false);
    }
    mShown.clear();
    // The `Button` value is the index, so this order must match the enum's.
    iBtnCo* byButton[] = { btnLit, btnClear, btnTube, btnStore, btnSample, btnLog, btnClose };
    if (page)
        for (Button which : page->buttons)
            if (iBtnCo* b = byButton[which])
                mShown.push_back(b);
    // A page without buttons, which in the table is the ring clamp's alone, shows the temperature
    // readout instead.
    const bool readout = page && page->buttons.empty();
    txtNum->setVisible(readout);
    Board->setVisible(page != nullptr);
    texts();
}

void iControl::texts()
{
    const std::string_view lg = iLoc::LG;
    const bool lit = movLit->currentFrame() == 2;
    // The label names what a tap will do, not the present state: a burning heater offers to put it
    // out.
    btnLit->setText(QString::fromUtf8(
        iControlTexts::text(lit ? iControlTexts::PutOut : iControlTexts::Light, lg).data()));
    btnClear->setText(QString::fromUtf8(iControlTexts::text(iControlTexts::Empty, lg).data()));
    btnTube->setText(QString::fromUtf8(iControlTexts::text(iControlTexts::Tube, lg).data()));
    btnClose->setText(QString::fromUtf8(iControlTexts::text(iControlTexts::Remove, lg).data()));
    btnStore->setText(QString::fromUtf8(MixtureTexts::text(MixtureTexts::Store, lg).data()));
    btnSample->setText(QString::fromUtf8(iControlTexts::text(iControlTexts::Unknown, lg).data()));
    btnSample->setChecked(iDv && iDv->iUnknown);
    const bool logged = mLab.iLogged(iDv.data());
    btnLog->setText(QString::fromUtf8(
        iControlTexts::text(logged ? iControlTexts::StopLog : iControlTexts::Log, lg).data()));
    btnLog->setChecked(logged);
    const QFont face = iBtnCo::face(13, lg);
    for (iBtnCo* b : { btnLit, btnClear, btnTube, btnStore, btnSample, btnLog, btnClose })
        b->setFont(face);
}

void iControl::display()
{
    iVisible = true;
    // The screen factor as it is now (the window may have changed since the popup was made).
    setScale(Window::getRes());
    // The lit state has to be set before texts() reads it, since the labels written by showPage
    // may still show the state of the previous burner. Other objects leave the frame as it was.
    if (auto* burner = qobject_cast<iHeater*>(iDv.data()))
        movLit->gotoAndStop(burner->iIsIgn ? 2 : 1);
    texts();
    // The icon depends on the burner and on movLit, neither of which the button itself tracks, so
    // the repaint is asked for here.
    btnLit->update();
    place();
}

void iControl::place()
{
    iBase* object = iDv.data();
    if (!object || !mPage)
        return;
    if (auto* ring = qobject_cast<iSteelRing*>(object)) {
        followRing(*ring);
        return;
    }
    const QRectF box = parentItem()->mapRectFromScene(touchBox(object));
    // An object whose centre is left of kNearEdge gets the card on its right, any other on its
    // left. The tip stays 6 units off the touch box: a box from x 100 to 160 gives a tip at 166 or
    // at 94.
    const bool right = box.center().x() < kNearEdge;
    pointAt(QPointF(right ? box.right() + 6 : box.left() - 6, box.center().y()), right);
}

void iControl::pointAt(QPointF tip, bool right)
{
    const double r = scale();
    // On page 2 the board draws its tip kFarTip units left of the popup's origin, so the origin is
    // moved right by the same distance, scaled, and the tip lands on the given point.
    setPos(tip + QPointF(right ? kFarTip * r : 0, 0));
    // The naming page holds its field and its two buttons.
    const std::size_t rows = mNaming ? 3 : mShown.size();
    // A row is kRowH high but its plate is 8 lower, so the gap after the last row is taken off to
    // leave equal margins at top and bottom.
    const double h = rows == 0 ? kReadoutH : 2 * kMargin + kRowH * rows - 8;
    const double w = rows == 0 ? kReadoutW : kBoardW;
    auto* board = boardOf(Board);
    board->setLayout(right ? 2 : 1, w, h);
    // The card keeps inside the bench; its tail keeps pointing at the object.
    const double top = pos().y() - h / 2 * r, bottom = pos().y() + h / 2 * r;
    // The shift is in the board's units, hence the division by the scale. With scale 2, height 200
    // and the popup at y 160, the top is at -40; the missing 50 become a shift of 25, and the card
    // then starts at 10. A card that crosses both edges is corrected at the top only.
    double shift = 0;
    if (top < kEdgeRoom)
        shift = (kEdgeRoom - top) / r;
    else if (bottom > 768 - kEdgeRoom)
        shift = (768 - kEdgeRoom - bottom) / r;
    board->setShift(shift);
    // The card is read after the layout is set, because page and size decide its place. Its
    // coordinates serve the buttons, readout and dialog directly, as all are children of the
    // board.
    const QRectF card = board->card();
    for (size_t i = 0; i < mShown.size(); ++i) {
        mShown[i]->setPos(card.left() + kMargin, card.top() + kMargin + kRowH * i);
        mShown[i]->setVisible(true);
    }
    txtNum->setPos(card.topLeft());
    anmSave->setPos(card.left() + kMargin, card.top() + kMargin);
}

void iControl::followRing(iSteelRing& ring)
{
    iStructure* stand = ring.iStr;
    if (!stand || !stand->iLife || !ring.iLife) {
        iVisible = false;
        return;
    }
    // The ring's page shows only with a burner on the stand's base; without one, page 1.
    showPage(stand->burnerIn(0) ? pageFor(ring) : nullptr);
    if (!mPage)
        return;
    const QTransform body = stand->iD->itemTransform(parentItem());
    const QPointF at = body.map(QPointF(0, 0));
    // Only the two scale factors are taken from the transform, so the positions below hold for a
    // stand that is scaled and moved but not rotated.
    const double sx = body.m11(), sy = body.m22();
    const bool right = at.x() < kNearEdge;
    const double x = right ? at.x() + (ring.x() + 400) * sx : ring.x() * sx + at.x();
    const double y = ring.y() * sy + at.y() + 45;
    // pointAt adds kFarTip back for a card on the right, so subtracting it here puts the popup's
    // origin, not the tail's tip, at `x`. The tip then lies that distance to the left, towards the
    // ring.
    pointAt(QPointF(right ? x - kFarTip * scale() : x, y), right);
    // The reading is renewed only while iMove is set; at other times the last text stays.
    if (ring.iMove)
        static_cast<cReadout*>(txtNum)->setText(
            QString::number(ring.previewHeat()) + QStringLiteral("°C"));
}

// --- the frame -----------------------------------------------------------------------------------

void iControl::iProg()
{
    if (!mStepping)
        return;
    // The object went (removed, swept, its stand deleted): the popup fades out.
    if (iVisible && (!iDv || !iDv->iLife))
        iVisible = false;
    // A ring's card is placed anew on each frame; for other objects the place computed when the
    // page was displayed is kept.
    if (iVisible && qobject_cast<iSteelRing*>(iDv.data()))
        place();
    // The fade counts in whole tenths, so showing or hiding takes ten steps. Rounding matters
    // because a stored 0.3 times 10 may come out slightly under 3, and cutting it off would repeat
    // a step.
    const int tenths = static_cast<int>(std::lround(opacity() * 10));
    if (iVisible) {
        setVisible(true);
        setOpacity(std::min(10, tenths + 1) / 10.0);
    } else {
        const int left = std::max(0, tenths - 1);
        setOpacity(left / 10.0);
        if (left == 0) {
            setVisible(false);
            for (iBtnCo* b : { btnLit, btnClear, btnTube, btnStore, btnSample, btnLog, btnClose })
                b->cancel();
            // Naming is given up only when the fade has ended. mPage is cleared because onStore
            // emptied the button list; otherwise selecting the same kind of object again would
            // take showPage's early return and leave the card without buttons.
            if (mNaming) {
                mNaming = false;
                anmSave->close();
                mPage = nullptr;
                gotoAndStop(1);
            }
            // Stepping ends only after a complete fade-out. A visible popup keeps stepping, since
            // it must notice the death of its object.
            mStepping = false;
        }
    }
    Board->advanceTree();
}

// --- the buttons ---------------------------------------------------------------------------------

bool iControl::acting() const
{
    // The buttons can still be on screen during the fade-out, when iVisible is already false; a
    // tap is then ignored, as it is when the bench has meanwhile selected something else.
    return iVisible && iDv && iDv->iLife && mLab.iSelected() == iDv;
}

void iControl::onLit()
{
    auto* burner = qobject_cast<iHeater*>(iDv.data());
    if (!acting() || !burner)
        return;
    burner->iDoIgn(!burner->iIsIgn);
    // The new state is written to the label and icon before the selection is let go, so the fading
    // card already shows it.
    display();
    mLab.cancelAll();
}

void iControl::onSample()
{
    iBase* vessel = iDv.data();
    if (!vessel || !vessel->iLife || !vessel->isVessel())
        return;
    if (vessel->iUnknown) {
        mLab.iMarkSample(vessel, "", false);
    } else {
        // The next letter no other sample on the bench has.
        const std::string stem(iControlTexts::text(iControlTexts::SampleName, iLoc::LG));
        std::string label;
        // The search starts at A each time, so a freed letter is used again: with A and C taken,
        // the vessel gets B. Dead objects do not hold their letter.
        for (char letter = 'A'; letter <= 'Z' && label.empty(); ++letter) {
            const std::string candidate = stem + letter;
            const bool taken = std::any_of(mLab.entries().begin(), mLab.entries().end(),
                [&](const auto& e) { return e && e->iLife && e->iSample == candidate; });
            if (!taken)
                label = candidate;
        }
        // With all 26 letters in use the label ends in a question mark, and several vessels may
        // then share it.
        mLab.iMarkSample(vessel, label.empty() ? stem + "?" : label, true);
    }
    texts();
}

void iControl::onLog()
{
    iBase* vessel = iDv.data();
    if (!acting() || !vessel || !vessel->isVessel())
        return;
    // The state is asked from the bench and reversed, so no copy is kept here. The popup stays
    // open and only its label and check mark change.
    mLab.iSetLogged(vessel, !mLab.iLogged(vessel));
    texts();
}

void iControl::onStore()
{
    iBase* vessel = iDv.data();
    if (!acting() || !vessel || !vessel->isVessel())
        return;
    for (iBtnCo* b : mShown) {
        b->cancel();
        b->setVisible(false);
    }
    // mPage is left alone although its buttons go: onCancelName needs it to find the way back.
    mShown.clear();
    // This must be set before place(), because pointAt then sizes the card for three rows; with
    // the button list empty it would otherwise take the size of the readout.
    mNaming = true;
    gotoAndStop(QStringLiteral("Save"));
    anmSave->open(mHooks.proposeName ? mHooks.proposeName(vessel) : std::string());
    place();
}

void iControl::onSaveName(const std::string& name)
{
    iBase* vessel = iDv.data();
    // An empty name leaves the dialog open and stores nothing. The vessel may have died while the
    // name was typed, so it is checked again.
    if (!mNaming || name.empty() || !vessel || !vessel->iLife)
        return;
    if (mHooks.storeMixture)
        mHooks.storeMixture(vessel, name);
    // The selection is let go (the vessel's page closes) and the popup goes to its empty page.
    mNaming = false;
    anmSave->close();
    // Clearing the page makes the next selection of the same kind rebuild its buttons instead of
    // taking the early return.
    mPage = nullptr;
    gotoAndStop(1);
    // The card vanishes at once; what iProg fades afterwards is an empty popup.
    Board->setVisible(false);
    mLab.cancelAll();
}

void iControl::onCancelName()
{
    if (!mNaming)
        return;
    // Back to the vessel's own page.
    const Page* page = mPage;
    mNaming = false;
    anmSave->close();
    // The remembered page was copied above because this has to be cleared: showPage would
    // otherwise see the same page, return early and bring no buttons back. display() then places
    // and shows them.
    mPage = nullptr;
    showPage(page);
    display();
}

void iControl::onClear()
{
    auto* vessel = qobject_cast<iDevice*>(iDv.data());
    if (!acting() || !vessel)
        return;
    // The emptying is done before display() and the release, so the vessel is still the selected
    // object while it happens.
    vessel->iClear();
    display();
    mLab.cancelAll();
}

void iControl::onTube()
{
    auto* vessel = qobject_cast<iDevice*>(iDv.data());
    if (!acting() || !vessel || !mHooks.newTube)
        return;
    // If the hook gives no tube, no link is started and the popup stays open with its selection
    // unchanged.
    if (!mHooks.newTube())
        return;
    // iInitLink takes no argument, so the vessel has to be entered as the first end beforehand.
    mLab.iDoLink1 = vessel;
    mLab.iInitLink();
    display();
    mLab.cancelAll();
}

void iControl::iDelete()
{
    iBase* object = iDv.data();
    if (!acting())
        return;
    // A heater is removed with its own flag value and ends here, without the vessel sound and
    // without the release of the selection below.
    if (qobject_cast<iHeater*>(object)) {
        object->iDelete(true);
        return;
    }
    // A vessel removed with its report line makes no sound of its own.
    if (object->isVessel())
        mLab.playSound("inmDelete");
    // From here on the pointer is only compared with the selection and not followed, because the
    // object may no longer exist.
    object->iDelete(false);
    // What stays (the panel's one dropper is never removed) is let go all the same.
    if (mLab.iSelected() == object)
        mLab.cancelAll();
}

// --- reading it ----------------------------------------------------------------------------------

std::string iControl::page() const
{
    // During naming this is still the vessel's page name, not "Save", since mPage is kept for the
    // way back.
    return mPage ? std::string(mPage->name) : std::string();
}

int iControl::boardPage() const
{
    return Board->currentFrame();
}

QString iControl::readout() const
{
    // An item counts as hidden when its parent is, so a hidden board or popup also gives an empty
    // string, even though the last text is still stored.
    return txtNum->isVisible() ? static_cast<cReadout*>(txtNum)->text() : QString();
}

std::vector<iBtnCo*> iControl::shownButtons() const
{
    // This is a copy in the order of the rows from top to bottom. It is empty for the ring's
    // readout and while a name is being entered.
    return mShown;
}
