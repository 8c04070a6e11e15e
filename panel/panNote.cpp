/*
 * Draws and runs the note card of one chemical: a data page, a scrolling list of its reactions,
 * and a plain page for an item without a state. open() starts the frames, the script at kRest
 * calls fill() to copy the tables' values into the fields that paint() draws, and iProg() advances
 * the frames, the fade and the coasting. A press on the list or its handle adds a pointer listener
 * that follows that one pointer until endListen(). Drawing, hit testing and dragging share mLines,
 * mScroll and page, so a change to them must be followed by placeHandle() and update().
 */
#include "panel/panNote.h"

#include "chemdb/CGN.h"
#include "chemdb/cDb.h"
#include "chemdb/ui/cRichText.h"
#include "panel/NoteTexts.h"
#include "panel/PanelArt.h"
#include "panel/iPanelPart.h"
#include "panel/iShelf.h"
#include "panel/iShelfHost.h"
#include "platform/qt/PointerRouter.h"
#include "settings/iLoc.h"

#include <QFontMetricsF>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The card in the note's own units, y downwards: x from -150 to 150, y from -84 to 72. The list,
// title, icons and buttons are all placed from its edges.
const QRectF kCard(-150, -84, 300, 156);
constexpr double kPad = 14; ///< the card's inner margin
constexpr double kRowPitch = 15.5; ///< the data rows' spacing
constexpr double kLineGap = 4; ///< between two reactions of the list
constexpr double kTapSlop = 4; ///< units a tap on the list may wander
constexpr double kWheelStep = 30; ///< units the list scrolls per wheel notch
constexpr double kButtonH = 26;
const QColor kInk(0x22, 0x31, 0x40), kSoft(0x5a, 0x6b, 0x7a), kBlue(0x0A, 0x5E, 0xAF);

QString num(double v)
{
    return QString::fromStdString(CGN::NumText(v));
}

QString text(NoteTexts::Key k)
{
    return QString::fromStdString(NoteTexts::text(k, iLoc::LG));
}

void star(QPainter& p, QPointF c, bool on)
{
    QPolygonF star;
    // Ten corners 36 degrees apart, starting at -90, which is straight up: even ones lie 11 units
    // out, odd ones 4.5, which gives five points.
    for (int i = 0; i < 10; ++i) {
        const double a = (36 * i - 90) * 3.14159265 / 180;
        const double rad = i % 2 ? 4.5 : 11;
        star << c + QPointF(rad * std::cos(a), rad * std::sin(a));
    }
    p.setPen(QPen(QColor(0xd8, 0x9a, 0x10), 1.4));
    p.setBrush(on ? QColor(0xff, 0xc8, 0x2a) : QColor(255, 255, 255, 0));
    p.drawPolygon(star);
}

void button(QPainter& p, const QRectF& r, const QString& label)
{
    p.setPen(QPen(kBlue, 1.2));
    p.setBrush(QColor(0xe8, 0xf1, 0xf8));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.height() / 2 - 1, r.height() / 2 - 1);
    p.setPen(kBlue);
    QFont f = PanelArt::font(10);
    // The label is measured at 10 pt and shrunk in proportion: in a button 108 wide, 96 units are
    // free, so a label of 120 gets 10 * 96 / 120 = 8 pt. Below 7.5 pt it stays at 7.5 and may run
    // past the room, which is why the text is drawn unclipped.
    const double room = r.width() - 12;
    const double w = QFontMetricsF(f).horizontalAdvance(label);
    if (w > room)
        f.setPointSizeF(std::max(7.5, 10 * room / w));
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter | Qt::TextDontClip, label);
}

/// Draws whole-pixel text: the painter's origin moved onto the device's pixel grid, so a note
/// standing at a fractional place (the row coasts to any place) is not drawn between pixels.
void snapToPixels(QPainter& p)
{
    // A rotated or sheared painter is left alone, since moving its origin would not line its text
    // up with the pixels.
    const QTransform wt = p.worldTransform();
    if (wt.type() > QTransform::TxScale)
        return;
    const QPointF o = wt.map(QPointF(0, 0));
    // The shift is multiplied on the right, so it applies after the scale and counts in device
    // pixels: an origin at 100.4 moves by -0.4.
    p.setWorldTransform(
        wt * QTransform::fromTranslate(std::round(o.x()) - o.x(), std::round(o.y()) - o.y()));
}

/// The lines of `t` wrapped at `width` in `font`.
QStringList wrap(const QString& t, const QFont& font, double width)
{
    QTextLayout layout(t, font);
    QTextOption o;
    // Chemical names can be long without a space, so a word wider than the line may be broken
    // inside.
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(o);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        // The width must be set before textLength() is read, because it decides how much text the
        // line takes.
        l.setLineWidth(width);
        lines << t.mid(l.textStart(), l.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

struct Title {
    QFont font;
    QStringList lines;
};

/// A name as large as fits: one line at 13 pt, else two lines at a size down to 9 pt, the
/// second elided when even that is not enough.
Title fitTitle(const QString& t, double width, bool oneLine)
{
    QFont f = PanelArt::font(13);
    if (QFontMetricsF(f).horizontalAdvance(t) <= width)
        return { f, { t } };
    // With one line allowed the size falls from 12 to 9 pt in half points, and the name is elided
    // at 9 pt if it is still too wide.
    if (oneLine) {
        for (double pt = 12; pt >= 9; pt -= 0.5) {
            f = PanelArt::font(pt);
            if (QFontMetricsF(f).horizontalAdvance(t) <= width)
                return { f, { t } };
        }
        return { f, { QFontMetricsF(f).elidedText(t, Qt::ElideRight, width) } };
    }
    QStringList lines;
    for (double pt = 11.5; pt >= 9; pt -= 0.5) {
        f = PanelArt::font(pt);
        lines = wrap(t, f, width);
        if (lines.size() <= 2)
            return { f, lines };
    }
    // Here `lines` holds the wrapping at 9 pt, three lines or more. All after the first are joined
    // again and elided into the second.
    const QString rest = QStringList(lines.mid(1)).join(QLatin1Char(' '));
    return { f, { lines.value(0), QFontMetricsF(f).elidedText(rest, Qt::ElideRight, width) } };
}

} // namespace

panNote::panNote(iShelfHost& host, iShelf& shelf, QGraphicsItem* parent)
    : Clip(parent)
    , mHost(host)
    , mShelf(shelf)
{
    setFrameCount(kEnd);
    // The tables are read when the opening reaches its resting frame, so the shelf's noteName and
    // noteName2 must be set by then.
    setScript(kRest, [this](Clip& c) {
        c.stop();
        fill();
    });
    // The end of the closing frames leaves the note at frame 1 and hidden, the same state that
    // close(false) sets directly.
    setScript(kEnd, [](Clip& c) {
        c.gotoAndStop(1);
        c.setVisible(false);
    });
    setVisible(false);
    setY(10);
    // The buttons are drawn with the card, in one painter on whole pixels; these are their areas.
    btnReactions = new iPanelPart(QRectF(0, 0, 108, kButtonH), {}, this);
    btnData = new iPanelPart(QRectF(0, 0, 108, kButtonH), {}, this);
    btnStar = new iPanelPart(QRectF(-13, -13, 26, 26), {}, this);
    // Drawn small, taken by a finger-sized area.
    constexpr double t = PointerRouter::kMinTarget;
    // The taller hit area is centred on the drawn button: (kButtonH - t) / 2 + t / 2 is 13, the
    // button's middle, whatever t is.
    for (iPanelPart* b : { btnReactions, btnData })
        b->setHitRect(QRectF(0, (kButtonH - t) / 2, 108, t));
    btnStar->setHitRect(QRectF(-t / 2, -t / 2, t, t));
    addPart(QStringLiteral("btnReactions"), btnReactions);
    addPart(QStringLiteral("btnData"), btnData);
    addPart(QStringLiteral("btnStar"), btnStar);
    // The list takes its presses; the handle lies over it.
    mListArea = new iPanelPart(listRect(), {}, this);
    mHandle = new iPanelPart(QRectF(), {}, this);
    addPart(QStringLiteral("txtDe"), mListArea);
    addPart(QStringLiteral("ScrollB"), mHandle);
    // Must come after all the parts exist, since it shows, hides and places each of them, the
    // handle included.
    layoutButtons();
    PointerRouter& r = mHost.pointer();
    r.onBegin(this, [](const PointerEvent&) {});
    r.onBegin(btnReactions, [this](const PointerEvent&) { showPage(Page::Reactions); });
    r.onBegin(btnData, [this](const PointerEvent&) { showPage(Page::Data); });
    r.onBegin(btnStar, [this](const PointerEvent&) { toggleStar(); });
    r.onBegin(mListArea, [this](const PointerEvent& e) { listPress(e); });
    r.onBegin(mHandle, [this](const PointerEvent& e) { handlePress(e); });
}

panNote::~panNote()
{
    // The listener's callback holds `this`, so it has to be removed before the note is gone.
    endListen();
}

// Shows the parts that belong to the current page. The two page buttons share one place because at
// most one of them is visible; the mixture page has neither, and no star.
void panNote::layoutButtons()
{
    btnReactions->setPos(kCard.left() + kPad, kCard.bottom() - kButtonH - 5);
    btnData->setPos(kCard.left() + kPad, kCard.bottom() - kButtonH - 5);
    btnStar->setPos(kCard.right() - 22, kCard.top() + 22);
    btnReactions->setVisible(page == Page::Data);
    btnStar->setVisible(page == Page::Data);
    btnData->setVisible(page == Page::Reactions);
    mListArea->setVisible(page == Page::Reactions);
    placeHandle();
}

void panNote::open()
{
    setVisible(true);
    page = Page::Data;
    layoutButtons();
    // Frame 1 means closed, so the opening starts at 2; close() would otherwise take the note for
    // one that is already shut.
    gotoAndPlay(2);
}

void panNote::close(bool animated)
{
    // The drag and the coasting end even when the test below finds nothing to close.
    endListen();
    mCoast = 0;
    // A note at rest in frame 1 or already in its closing frames is left as it is, so a second
    // call does not start the closing again.
    if (currentFrame() == 1 || currentFrame() >= kClose)
        return;
    if (animated) {
        gotoAndPlay(kClose);
    } else {
        gotoAndStop(1);
        setVisible(false);
    }
}

// Loads the note's fields for the shelf's noteName2. An unknown key or a state of 0 gives the
// mixture page, which shows the item's own name without its underscores and a short text instead
// of data.
void panNote::fill()
{
    const cDb& db = mHost.tables();
    const std::string& key = mShelf.noteName2;
    const cChem* c = db.chem(key);
    const int s = c ? static_cast<int>(db.cLoadNum(key, "cState")) : 0;
    // Emptying the lines makes showPage() build the list anew for this chemical when its reactions
    // are first asked for.
    mLines.clear();
    mScroll = 0;
    mCoast = 0;
    if (s == 0) {
        page = Page::Mixture;
        txtName = mShelf.noteName;
        txtName.remove(QLatin1Char('_'));
        layoutButtons();
        update();
        return;
    }
    page = Page::Data;
    txtName = QString::fromStdString(c->aname);
    movState = s;
    txtMo = num(c->mm);
    txtReaction = QString::number(mShelf.getFmlNumber(key));
    // A row without the density of this state shows none rather than a made-up one.
    const bool hasDensity = std::holds_alternative<double>(db.cLoad(key, "ds" + std::to_string(s)));
    txtDe = hasDensity ? num(db.cLoadNum(key, "cDensity")) : QStringLiteral("-");
    starred = c->star.value_or(false);
    // A melting or boiling point of 9000 or more leaves the text empty, and rows() turns that into
    // a dash.
    txtMe = c->mp < 9000 ? num(c->mp) + QStringLiteral("°C") : QString();
    txtBo = c->bp < 9000 ? num(c->bp) + QStringLiteral("°C") : QString();
    if (key == "H2O")
        txtSo = QStringLiteral("-");
    else if (c->solu < 10000)
        txtSo = num(c->solu);
    else
        txtSo = text(NoteTexts::Key::Miscible);
    reactions = mShelf.getFml(key);
    txtReaction2 = txtReaction;
    layoutButtons();
    update();
}

// Turns the star over from the table's value, not from `starred`, and saves it. A chemical with no
// star value yet counts as unstarred, so the first tap sets it.
void panNote::toggleStar()
{
    cDb& db = mHost.tables();
    cChem* c = db.chem(mShelf.noteName2);
    if (!c)
        return;
    const bool now = c->star ? !*c->star : true;
    db.cSaveStar(c->nm, now);
    starred = now;
    update();
}

void panNote::showPage(Page p)
{
    if (page == Page::Mixture)
        return;
    page = p;
    // The list is laid out only when wanted and then kept for later visits. This has to precede
    // layoutButtons(), which sizes the handle from the list's height.
    if (p == Page::Reactions && mLines.empty())
        buildList();
    mScroll = 0;
    mCoast = 0;
    layoutButtons();
    update();
}

void panNote::iProg()
{
    if (isVisible())
        advance();
    // Asked again because advance() can reach the last frame, whose script hides the note.
    if (isVisible()) {
        const int f = currentFrame();
        // Progress of the fade: 0 at frame 1 up to 1 at kRest, and from 1 at kClose back to 0 at
        // kEnd. The scale follows it, so halfway, at 0.5, the note stands at 0.925 of its size.
        const double t
            = f <= kRest ? (f - 1) / double(kRest - 1) : (kEnd - f) / double(kEnd - kClose);
        setOpacity(std::clamp(t, 0.0, 1.0));
        setScale(0.85 + 0.15 * std::clamp(t, 0.0, 1.0));
    }
    // Coasting after a flick, as the shelf's row does.
    if (std::abs(mCoast) > 0.3 && mId < 0) {
        const double before = mScroll;
        setScroll(mScroll + mCoast);
        // Each tick takes off a twentieth of the speed plus a constant 0.05, so 20 becomes 18.95.
        // The constant part makes the coasting end instead of fading without limit.
        mCoast -= mCoast > 0 ? (mCoast + 1) / 20 : (mCoast - 1) / 20;
        // No change in mScroll means that setScroll() met the top or the end of the list, so the
        // remaining speed is dropped.
        if (mScroll == before)
            mCoast = 0;
    } else if (mId < 0) {
        mCoast = 0;
    }
}

// --- the reactions page --------------------------------------------------------------------------

QRectF panNote::listRect() const
{
    // The list spans y from -50 to 34: the 34 units above it hold the one-line title, the 38 below
    // it the button and the reaction count.
    return QRectF(
        kCard.left() + 10, kCard.top() + 34, kCard.width() - 20, kCard.height() - 34 - 38);
}

QRectF panNote::trackRect() const
{
    const QRectF l = listRect();
    return QRectF(l.right() - 5, l.top() + 2, 4, l.height() - 4);
}

// Makes one laid-out document per reaction and stacks them. Heights of 14 and 28 give y = 0 and y
// = 18, with kLineGap between them, and a list height of 46, since no gap follows the last line.
void panNote::buildList()
{
    mLines.clear();
    // The 14 units left free must match reactionRect(): 4 before the text and 10 after it, where
    // the scroll track runs.
    const double width = listRect().width() - 14;
    double y = 0;
    for (const auto& [id, markup] : mShelf.reactionsOf(mShelf.noteName2)) {
        Line l;
        l.id = id;
        l.text = std::make_unique<QTextDocument>();
        l.text->setDocumentMargin(0);
        cRichText::Options o;
        o.basePt = 9.5;
        o.colour = kInk;
        cRichText::setMarkup(*l.text, markup, o);
        // The height read below depends on this width, as a long reaction wraps onto more lines.
        l.text->setTextWidth(width);
        l.y = y;
        l.h = l.text->size().height();
        y += l.h + kLineGap;
        mLines.push_back(std::move(l));
    }
}

double panNote::listHeight() const
{
    return mLines.empty() ? 0 : mLines.back().y + mLines.back().h;
}

double panNote::maxScroll() const
{
    // The extra 4 are the 2 units of space above the first line and 2 below the last. A list 168
    // high scrolls by 168 - 84 + 4 = 88; one of 80 or less does not scroll.
    return std::max(0.0, listHeight() - listRect().height() + 4);
}

void panNote::setScroll(double y)
{
    // Sole check of the scroll range, so drags, the wheel and coasting may pass values beyond the
    // ends. A value that is not finite counts as 0.
    const double s = std::clamp(std::isfinite(y) ? y : 0, 0.0, maxScroll());
    if (s == mScroll)
        return;
    mScroll = s;
    placeHandle();
    update();
}

void panNote::placeHandle()
{
    const double max = maxScroll();
    const bool shown = page == Page::Reactions && max > 0;
    mHandle->setVisible(shown);
    if (!shown)
        return;
    const QRectF track = trackRect();
    // The bar is to the track as the visible part is to the list: at a list height of 168 it is 80
    // * 84 / 168 = 40 long. It is at least 18, to stay visible in long lists, and at most the
    // track. The division is sound because max > 0 implies a list higher than 80.
    const double h = std::min(
        track.height(), std::max(18.0, track.height() * listRect().height() / listHeight()));
    // Scroll 0 puts the bar at the track's top and the full scroll puts it at the bottom. With the
    // bar of 40, a scroll of 44 out of 88 moves it 20 units down.
    const double top = track.top() + (track.height() - h) * mScroll / max;
    mBar = QRectF(track.left(), top, track.width(), h);
    // Drawn as a thin bar on the track; taken by a finger-sized area around it.
    constexpr double t = PointerRouter::kMinTarget;
    mHandle->setRect(QRectF(
        mBar.center().x() - t / 2, mBar.center().y() - std::max(h, t) / 2, t, std::max(h, t)));
    update();
}

// The ids in display order; empty until the reactions page has been opened for this chemical,
// because the list is built only then.
std::vector<std::string> panNote::listedIds() const
{
    std::vector<std::string> out;
    for (const Line& l : mLines)
        out.push_back(l.id);
    return out;
}

// Place of a reaction in the note's units with the scroll applied, so it can lie outside the list.
// An index past the end gives an empty rectangle.
QRectF panNote::reactionRect(std::size_t i) const
{
    if (i >= mLines.size())
        return {};
    const QRectF l = listRect();
    return QRectF(l.left() + 4, l.top() + 2 + mLines[i].y - mScroll, l.width() - 14, mLines[i].h);
}

int panNote::lineAt(QPointF p) const
{
    // Lines scrolled out of view still have rectangles, under the title or the button, so points
    // outside the list are refused first.
    if (!listRect().contains(p))
        return -1;
    for (std::size_t i = 0; i < mLines.size(); ++i) {
        // Each line also takes half the gap on either side. With the top included and the bottom
        // excluded, neighbouring bands meet without overlapping and no point between two lines is
        // lost.
        const QRectF r = reactionRect(i).adjusted(0, -kLineGap / 2, 0, kLineGap / 2);
        if (p.y() >= r.top() && p.y() < r.bottom())
            return static_cast<int>(i);
    }
    return -1;
}

// Ends the press in progress and frees the note for the next pointer. It may be called with no
// press running, as close() and the destructor do.
void panNote::endListen()
{
    if (mListen)
        mHost.pointer().unlisten(mListen);
    mListen = 0;
    mId = -1;
    mPressed = -1;
}

void panNote::listPress(const PointerEvent& e)
{
    // One pointer at a time: while mId is set, a second finger on the list or the handle is
    // ignored.
    if (page != Page::Reactions || mId >= 0)
        return;
    mCoast = 0;
    mSpeed = 0;
    mId = e.id;
    mOnHandle = false;
    mDragged = false;
    const QPointF at = mapFromScene(e.pos);
    mLastY = at.y();
    // For a drag of the list mGrab is the y of the press; handlePress() uses the same field for
    // the distance from the pointer to the bar's top.
    mGrab = at.y();
    mPressed = lineAt(at);
    mListen = mHost.pointer().listen([this](const PointerEvent& ev) { listPointer(ev); });
    update();
}

void panNote::listPointer(const PointerEvent& e)
{
    if (e.id != mId)
        return;
    const QPointF at = mapFromScene(e.pos);
    if (e.phase == PointerEvent::Move) {
        if (!mDragged && std::abs(at.y() - mGrab) > kTapSlop) {
            // Once the pointer has wandered beyond the slop the press stays a drag, even if it
            // comes back, and the highlighted reaction is let go.
            mDragged = true;
            mPressed = -1;
        }
        if (mDragged) {
            // Measured from the last move, not from the press, so the list does not jump by the
            // slop. Pressed at 10 and moved to 12 and then 15, it begins dragging at 15 and
            // scrolls by 3, not 5.
            const double dy = at.y() - mLastY;
            setScroll(mScroll - dy);
            mSpeed = -dy;
        }
        mLastY = at.y();
        return;
    }
    if (e.phase != PointerEvent::End)
        return;
    const bool tap = !mDragged;
    // Copied before endListen(), which resets mPressed to -1. The tap counts only if the release
    // is on the same line; lineAt() returns existing lines only, so the index is valid even if the
    // list changed during the press.
    const int pressed = mPressed;
    const double speed = mSpeed;
    endListen();
    update();
    if (tap) {
        // A tap on a reaction: its equation in the formula panel, to read in full.
        if (pressed >= 0 && lineAt(at) == pressed)
            mHost.showReaction(mLines[static_cast<std::size_t>(pressed)].id);
        return;
    }
    // The last move's change becomes the coasting speed. At 2 units or less the list just stops,
    // and 60 is the limit in either direction.
    if (std::abs(speed) > 2)
        mCoast = std::clamp(speed, -60.0, 60.0);
}

void panNote::handlePress(const PointerEvent& e)
{
    if (page != Page::Reactions || mId >= 0 || maxScroll() <= 0)
        return;
    mCoast = 0;
    mId = e.id;
    mOnHandle = true;
    const QPointF at = mapFromScene(e.pos);
    // Keeps the bar at the same distance from the finger, so it does not jump to it: pressed at
    // -40 with the bar's top at -48, the distance is -8.
    mGrab = mBar.top() - at.y();
    mListen = mHost.pointer().listen([this](const PointerEvent& ev) { handlePointer(ev); });
    update();
}

void panNote::handlePointer(const PointerEvent& e)
{
    if (e.id != mId)
        return;
    if (e.phase == PointerEvent::End) {
        endListen();
        update();
        return;
    }
    if (e.phase != PointerEvent::Move)
        return;
    const QRectF track = trackRect();
    const double room = track.height() - mBar.height();
    const double top = mapFromScene(e.pos).y() + mGrab;
    // The inverse of placeHandle(). With a bar of 40 the room is 40, so a top 20 below the track's
    // start gives 20 / 40 * 88 = 44. A bar as long as the track has no room, hence the test before
    // dividing.
    setScroll(room > 0 ? (top - track.top()) / room * maxScroll() : 0);
}

void panNote::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (page != Page::Reactions || !listRect().contains(event->pos())) {
        // An ignored wheel event goes on to the items underneath.
        event->ignore();
        return;
    }
    mCoast = 0;
    // Turning down gives a negative delta, so one notch of -120 scrolls the list 30 units further.
    setScroll(mScroll - event->delta() / 120.0 * kWheelStep);
    event->accept();
}

// --- drawing -------------------------------------------------------------------------------------

QStringList panNote::titleLines() const
{
    return fitTitle(txtName, titleRect().width(), page != Page::Data).lines;
}

QFont panNote::titleFont() const
{
    return fitTitle(txtName, titleRect().width(), page != Page::Data).font;
}

QRectF panNote::titleRect() const
{
    // On the data page the state icon and the star stand right of the title; on the others the
    // title has one line over the list.
    if (page == Page::Data)
        return QRectF(kCard.left() + kPad, kCard.top() + 6, kCard.width() - kPad - 70, 38);
    return QRectF(kCard.left() + kPad, kCard.top() + 6, kCard.width() - 2 * kPad, 24);
}

QRectF panNote::stateIconRect() const
{
    // Its centre is 22 below the card's top, level with the star's. The data page's title ends at
    // x = 80, 12 units before this icon.
    return QRectF(kCard.right() - 58, kCard.top() + 15, 14, 14);
}

QRectF panNote::boundingRect() const
{
    // Covers the outline's width and the tail, which reaches 10 below the card. Qt expects all
    // painting to stay inside this rectangle, or traces remain when the note moves.
    return kCard.adjusted(-2, -2, 2, 12);
}

void panNote::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    snapToPixels(p);
    QPainterPath card;
    card.addRoundedRect(kCard, 14, 14);
    QPainterPath tail;
    // The tail starts 1 unit inside the card, so that the union gives one outline without a line
    // across its root.
    tail.moveTo(-9, kCard.bottom() - 1);
    tail.lineTo(0, kCard.bottom() + 10);
    tail.lineTo(9, kCard.bottom() - 1);
    card = card.united(tail);
    QLinearGradient g(kCard.topLeft(), kCard.bottomLeft());
    g.setColorAt(0, QColor(0xfb, 0xfd, 0xfe));
    g.setColorAt(1, QColor(0xe6, 0xee, 0xf4));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x6f, 0x93, 0xb0), 1.5));
    p.drawPath(card);

    // A button's drawn rectangle in the note's units; the larger hit area is not used for drawing.
    auto drawn = [this](iPanelPart* b) { return mapRectFromItem(b, b->rect()); };
    if (btnReactions->isVisible())
        button(p, drawn(btnReactions),
            text(NoteTexts::Key::Reactions) + QLatin1Char(' ') + txtReaction);
    if (btnData->isVisible())
        button(p, drawn(btnData), text(NoteTexts::Key::Data));
    if (btnStar->isVisible())
        star(p, drawn(btnStar).center(), starred);

    // The title: as large as fits, on two lines where it must, never under the icons.
    const QRectF title = titleRect();
    const Title t = fitTitle(txtName, title.width(), page != Page::Data);
    p.setPen(kInk);
    p.setFont(t.font);
    const QFontMetricsF tm(t.font);
    // Centres the block of lines in the title's height, then goes down by the ascent because
    // drawText() at a point takes the baseline.
    double ty = title.top() + (title.height() - tm.height() * t.lines.size()) / 2 + tm.ascent();
    for (const QString& line : t.lines) {
        p.drawText(QPointF(title.left(), ty), line);
        ty += tm.height();
    }

    if (page == Page::Mixture) {
        p.setFont(PanelArt::font(10, false));
        p.setPen(kSoft);
        p.drawText(kCard.adjusted(kPad, 40, -kPad, -kPad),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text(NoteTexts::Key::NoState));
        return;
    }
    if (page == Page::Reactions) {
        const QRectF l = listRect();
        p.save();
        p.setClipRect(l);
        for (std::size_t i = 0; i < mLines.size(); ++i) {
            const QRectF r = reactionRect(i);
            if (r.bottom() < l.top() || r.top() > l.bottom())
                continue;
            if (static_cast<int>(i) == mPressed) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x9c, 0xd3, 0xf5, 110));
                p.drawRoundedRect(r.adjusted(-3, -2, 3, 2), 4, 4);
            }
            // The document draws from its own origin, so the painter is moved to the line and put
            // back before the separator, which is in the note's units.
            p.save();
            p.translate(r.topLeft());
            mLines[i].text->drawContents(&p);
            p.restore();
            if (i + 1 < mLines.size()) {
                p.setPen(QPen(QColor(0x6f, 0x93, 0xb0, 60), 0.8));
                p.drawLine(QPointF(r.left(), r.bottom() + kLineGap / 2),
                    QPointF(r.right(), r.bottom() + kLineGap / 2));
            }
        }
        if (mLines.empty()) {
            p.setPen(kSoft);
            p.setFont(PanelArt::font(10, false));
            p.drawText(l.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("-"));
        }
        p.restore();
        if (maxScroll() > 0) {
            const QRectF track = trackRect();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x6f, 0x93, 0xb0, 50));
            p.drawRoundedRect(track, 2, 2);
            // The bar is drawn stronger while it is held.
            p.setBrush(QColor(0x0A, 0x5E, 0xAF, mOnHandle && mId >= 0 ? 230 : 150));
            p.drawRoundedRect(mBar, 2, 2);
        }
        p.setFont(PanelArt::font(10, false));
        p.setPen(kSoft);
        // Right-aligned to the card's inner margin. It starts at x = -10, clear of the page button
        // that ends at -28.
        p.drawText(QRectF(kCard.right() - 160, kCard.bottom() - kButtonH - 5, 146, kButtonH),
            Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
            text(NoteTexts::Key::ReactionCount).arg(txtReaction2));
        return;
    }
    // The state icon: a grain, a drop or a puff.
    const QRectF icon = stateIconRect();
    p.setPen(Qt::NoPen);
    p.setBrush(movState == 1 ? QColor(0x9a, 0x8a, 0x70)
            : movState == 2  ? QColor(0x4f, 0x9f, 0xd8)
                             : QColor(0xb8, 0xc8, 0xd4));
    if (movState == 1)
        p.drawRect(icon.adjusted(1, 1, -1, -1));
    else
        p.drawEllipse(icon.center(), 7, movState == 2 ? 8 : 6);

    const auto rowTexts = rows();
    const QFont label = PanelArt::font(9.5, false), value = PanelArt::font(9.5);
    const QFontMetricsF lm(label), vm(value);
    const double x = valueLeft();
    const double valueW = kCard.right() - kPad - x;
    // Baselines a row apart, nothing clipped: descenders and accents stay whole.
    for (std::size_t i = 0; i < rowTexts.size(); ++i) {
        const double y = rowBaseline(static_cast<int>(i));
        p.setFont(label);
        p.setPen(kSoft);
        p.drawText(QPointF(kCard.left() + kPad, y),
            lm.elidedText(rowTexts[i].first, Qt::ElideRight, x - kCard.left() - kPad - 6));
        p.setFont(value);
        p.setPen(kInk);
        p.drawText(QPointF(x, y), vm.elidedText(rowTexts[i].second, Qt::ElideRight, valueW));
    }
}

// The data page's labels and values in display order. Units are added only to numbers, so a dash
// and the word for miscible stand alone.
std::vector<std::pair<QString, QString>> panNote::rows() const
{
    const QString solubility
        = txtSo == QStringLiteral("-") || txtSo == text(NoteTexts::Key::Miscible)
        ? txtSo
        : txtSo + QLatin1Char(' ') + QString::fromUtf8(NoteTexts::kSolubilityUnit.data());
    return {
        { text(NoteTexts::Key::MolarMass), txtMo + QStringLiteral(" g/mol") },
        { text(NoteTexts::Key::Density),
            txtDe == QStringLiteral("-") ? txtDe : txtDe + QStringLiteral(" g/mL") },
        { text(NoteTexts::Key::MeltingPoint), txtMe.isEmpty() ? QStringLiteral("-") : txtMe },
        { text(NoteTexts::Key::BoilingPoint), txtBo.isEmpty() ? QStringLiteral("-") : txtBo },
        { text(NoteTexts::Key::Solubility), solubility },
    };
}

double panNote::rowBaseline(int i) const
{
    // The first row starts 46 below the card's top, under the two-line title. The ascent turns
    // that top into a baseline, and the fifth row lies 4 * 15.5 = 62 lower.
    return kCard.top() + 46 + QFontMetricsF(PanelArt::font(9.5, false)).ascent() + i * kRowPitch;
}

double panNote::valueLeft() const
{
    // The values start after the longest label of the language.
    const QFontMetricsF lm(PanelArt::font(9.5, false));
    double w = 0;
    for (const auto& row : rows())
        w = std::max(w, lm.horizontalAdvance(row.first));
    // The column is the longest label plus 10, kept between 80 and 150: a label of 100 puts the
    // values at x = -136 + 110 = -26. The upper limit leaves the values at least 122 units, and
    // paint() elides labels wider than 144.
    return kCard.left() + kPad + std::clamp(w + 10, 80.0, 150.0);
}
