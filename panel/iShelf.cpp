/*
 * Shows the chemicals of the database as a scrolling row of bottles under six tabs, and turns a
 * finger's stroke on a bottle into a tap, a pull or a scroll. A tab sets iRankTp and elex, then
 * pCD throws the old row away and builds the new one from the rows that listed() accepts. A press
 * goes from itemPress to itemPointer, which ends in showDetail, in pickUp, or in pDrag and
 * rowPointer; iProg then lets a thrown row coast. The row's place is the x of ele, with elex as
 * the copy that the next listing starts from, so code that moves ele saves elex sooner or later
 * and brings the scroll handle into line. The ids mItemId, mRowId and mHandleId are -1 when free,
 * and each listener token is 0 when nothing listens.
 */
#include "panel/iShelf.h"

#include "chemdb/CGN.h"
#include "chemdb/cDb.h"
#include "chemdb/iSubscriptor.h"
#include "core/cTransfer.h"
#include "panel/NoteTexts.h"
#include "panel/PanelArt.h"
#include "panel/PanelTexts.h"
#include "panel/iElement.h"
#include "panel/iPanelPart.h"
#include "panel/iShelfHost.h"
#include "panel/panNote.h"
#include "platform/qt/PointerRouter.h"
#include "settings/Window.h"
#include "settings/iLoc.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsSceneWheelEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

/// What a bottle holds at the lab's temperature: 1 solid, 2 liquid, 3 gas (0 at a transition
/// point). A bottle of a "Solution" holds its stock solution, a liquid whatever the pure chemical
/// is: hydrochloric acid stands among the liquids, not the gases.
int bottleState(const cDb& db, const std::string& key)
{
    return cTransfer::stock(db, key) ? 2 : static_cast<int>(db.cLoadNum(key, "cState"));
}

constexpr double kRowY = 75; ///< y of the row in the page
constexpr double kItemOffset = 34; ///< items stand with their middle at 63 i + 34
constexpr double kScrollY = 100;
constexpr double kTabsY = 108;
constexpr double kHeadingGap = 6; ///< units between one group's bar and the next
// These are the numbers that listed() switches on, not positions: the fifth button is tab 7, the
// starred chemicals, and goSearch is tab 6.
constexpr int kTabOf[] = { 1, 2, 3, 4, 7, 6 }; ///< tab numbers of go1 ... go5, goSearch

void tabIcon(QPainter& p, QPointF c, int tab)
{
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (tab) {
    case 1: { // a benzene ring
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            // The corners lie at 30, 90, 150 degrees and so on, so the ring stands on a point.
            const double a = (60 * i + 30) * 3.14159265 / 180;
            hex << c + QPointF(8 * std::cos(a), 8 * std::sin(a));
        }
        p.drawPolygon(hex);
        p.drawEllipse(c, 4, 4);
        break;
    }
    case 2: { // a heap of powder
        QPainterPath h;
        h.moveTo(c + QPointF(-10, 7));
        h.quadTo(c + QPointF(0, -14), c + QPointF(10, 7));
        h.closeSubpath();
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawPath(h);
        break;
    }
    case 3: { // a drop
        QPainterPath d;
        d.moveTo(c + QPointF(0, -10));
        d.cubicTo(c + QPointF(9, 0), c + QPointF(8, 9), c + QPointF(0, 9));
        d.cubicTo(c + QPointF(-8, 9), c + QPointF(-9, 0), c + QPointF(0, -10));
        p.setBrush(QColor(0x7f, 0xc8, 0xf0));
        p.drawPath(d);
        break;
    }
    case 4: // bubbles
        p.drawEllipse(c + QPointF(-4, 3), 5, 5);
        p.drawEllipse(c + QPointF(5, -1), 4, 4);
        p.drawEllipse(c + QPointF(0, -7), 3, 3);
        break;
    case 7: { // a star
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, start at the top; even ones lie on the outer radius
            // and odd ones on the inner. Point 0 is (0, -9.5) and point 1 lies at -54 degrees, 4
            // units out.
            const double a = (36 * i - 90) * 3.14159265 / 180;
            const double r = i % 2 ? 4 : 9.5;
            star << c + QPointF(r * std::cos(a), r * std::sin(a));
        }
        p.setBrush(QColor(0xff, 0xd0, 0x4a));
        p.setPen(Qt::NoPen);
        p.drawPolygon(star);
        break;
    }
    default: // a magnifier
        p.drawEllipse(c + QPointF(-2, -2), 6, 6);
        p.drawLine(c + QPointF(3, 3), c + QPointF(9, 9));
        break;
    }
}

/// The window the row shows through; the mouse wheel over it scrolls the row.
class RowWindow final : public iPanelPart {
public:
    RowWindow(const QRectF& r, std::function<void(double)> wheel, QGraphicsItem* parent)
        : iPanelPart(r, {}, parent)
        , mWheel(std::move(wheel))
    {
    }

protected:
    void wheelEvent(QGraphicsSceneWheelEvent* e) override
    {
        // Qt counts 120 for one ordinary wheel notch, so finer devices give fractions. Accepting
        // the event keeps it from travelling on to items below.
        mWheel(e->delta() / 120.0);
        e->accept();
    }

private:
    std::function<void(double)> mWheel;
};

} // namespace

// The order of building matters at the end: the search field takes its geometry from txtSearch2,
// which buildTabs makes.
iShelf::iShelf(iShelfHost& host, QGraphicsItem* parent)
    : Clip(parent)
    , mHost(host)
{
    setFlag(ItemHasNoContents, true);
    auto* board = new iPanelPart(
        QRectF(40, kRowY - 4, 944, 12),
        [](QPainter& p, const QRectF& r, const iPanelPart&) {
            QLinearGradient wood(r.topLeft(), r.bottomLeft());
            wood.setColorAt(0, QColor(0x8a, 0xa7, 0xbd));
            wood.setColorAt(1, QColor(0x4c, 0x64, 0x78));
            p.setPen(Qt::NoPen);
            p.setBrush(wood);
            p.drawRoundedRect(r, 4, 4);
        },
        this);
    board->setZValue(-1);

    // The row shows through a window of the visible width; what lies outside is cut off.
    auto* window = new RowWindow(
        QRectF(kRest - 4, -80, kWidth + 8, 190), [this](double n) { wheel(n); }, this);
    // Without this flag bottles scrolled past the ends would be drawn over the rest of the panel.
    window->setFlag(ItemClipsChildrenToShape, true);
    ele = new Clip(window);
    ele->setFlag(ItemHasNoContents, true);
    ele->setPos(elex, kRowY);
    addPart(QStringLiteral("ele"), ele);

    buildScroll();
    buildTabs();

    movNote = new panNote(host, *this, this);
    movNote->setZValue(5);
    addPart(QStringLiteral("movNote"), movNote);

    myTextField = new QLineEdit;
    myTextField->setMaxLength(kSearchMax);
    myTextField->setFont(PanelArt::font(15));
    myTextField->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    myTextField->setFrame(false);
    myTextField->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    myTextField->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhUppercaseOnly);
    myTextField->setStyleSheet(
        QStringLiteral("QLineEdit { color: #0A5EAF; background: transparent; border: none; }"));
    // Qt sends textEdited for typing but not for setText, so the correction below does not call
    // this handler again. It does send textChanged, which refreshes the list.
    QObject::connect(myTextField, &QLineEdit::textEdited, myTextField, [this](const QString& t) {
        // Letters are capitalised as they are typed; the cursor stays where it was.
        const QString up = t.toUpper();
        if (up != t) {
            const int at = myTextField->cursorPosition();
            // Upper case can be longer than what was typed (a German sharp s becomes two letters),
            // hence the cut. setText also puts the cursor at the end, so its place is read
            // beforehand and restored after.
            myTextField->setText(up.left(kSearchMax));
            myTextField->setCursorPosition(std::min(at, static_cast<int>(up.size())));
        }
    });
    QObject::connect(myTextField, &QLineEdit::textChanged, myTextField,
        [this](const QString&) { refreshSearch(); });
    // The list has followed each change already, so Return has nothing to search for and just
    // gives up the keyboard.
    QObject::connect(
        myTextField, &QLineEdit::returnPressed, myTextField, [this] { myTextField->clearFocus(); });
    mProxy = new QGraphicsProxyWidget(this);
    // The proxy takes ownership of the field, and the proxy is a child of the shelf; the
    // destructor therefore has no field to delete.
    mProxy->setWidget(myTextField);
    const QRectF f = txtSearch2->mapRectToItem(this, txtSearch2->rect());
    // The 30 units cut from the left keep the text clear of the magnifier, which is drawn up to x
    // = 23 in the frame.
    mProxy->setGeometry(f.adjusted(30, 0, -6, -2));
    mProxy->setZValue(3);
    mProxy->setVisible(false);
}

// The listeners capture this, so any still registered must go before the shelf does.
iShelf::~iShelf()
{
    endItemListen();
    PointerRouter& r = mHost.pointer();
    for (int* t : { &mRowListen, &mHandleListen })
        if (*t)
            r.unlisten(*t);
}

void iShelf::buildTabs()
{
    iTS = new Clip(this);
    iTS->setFlag(ItemHasNoContents, true);
    iTS->setPos(0, kTabsY);
    addPart(QStringLiteral("iTS"), iTS);
    const char* names[] = { "go1", "go2", "go3", "go4", "go5", "goSearch" };
    // Six buttons 50 apart run from 250 to 550, and the search frame follows at 558.
    double x = 250;
    for (int i = 0; i < 6; ++i) {
        const int tab = kTabOf[i];
        auto* b = new iPanelPart(
            QRectF(0, 0, 46, 24),
            [this, tab](QPainter& p, const QRectF& r, const iPanelPart&) {
                // The picture depends on iRankTp, which is neither the rectangle nor the look. The
                // button must therefore stay uncached, and pCD has to ask for a repaint when the
                // tab changes.
                const bool on = iRankTp == tab;
                p.setPen(QPen(QColor(0x6f, 0x93, 0xb0), 1.2));
                p.setBrush(on ? QColor(0x3f, 0x8f, 0xd0) : QColor(0x2e, 0x42, 0x55));
                p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 11, 11);
                tabIcon(p, r.center(), tab);
            },
            iTS);
        b->setPos(x, 0);
        // Drawn 24 high in a tight strip; a finger gets 40 units (reaching below the drawer).
        b->setHitRect(QRectF(0, -6, 46, PointerRouter::kMinTarget));
        iTS->addPart(QString::fromLatin1(names[i]), b);
        mTabs.push_back(b);
        mHost.pointer().onBegin(b, [this, tab](const PointerEvent&) {
            if (tab == 6)
                rankSearch();
            else
                rank(tab);
        });
        x += 50;
    }
    txtSearch2 = new iPanelPart(
        QRectF(0, 0, 236, 24),
        [](QPainter& p, const QRectF& r, const iPanelPart&) {
            p.setPen(QPen(QColor(0x9c, 0xd3, 0xf5), 1.2));
            p.setBrush(QColor(0xf4, 0xf8, 0xfb));
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 11, 11);
            p.setPen(QPen(QColor(0x0A, 0x5E, 0xAF), 2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(15, 11), 5, 5);
            p.drawLine(QPointF(19, 15), QPointF(23, 19));
        },
        iTS);
    txtSearch2->setPos(x + 8, 0);
    txtSearch2->setHitRect(QRectF(0, -6, 236, PointerRouter::kMinTarget));
    txtSearch2->setVisible(false);
    iTS->addPart(QStringLiteral("txtSearch2"), txtSearch2);
    // The panel takes every press, so the field over the frame never sees one: a press on the
    // frame gives it the keyboard.
    mHost.pointer().onBegin(txtSearch2, [this](const PointerEvent&) { focusSearch(); });
}

void iShelf::buildScroll()
{
    Scroll = new iPanelPart(
        QRectF(0, -2, kWidth, 4),
        [](QPainter& p, const QRectF& r, const iPanelPart&) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 40));
            p.drawRoundedRect(r, 2, 2);
        },
        this);
    Scroll->setPos(kRest, kScrollY);
    addPart(QStringLiteral("Scroll"), Scroll);
    ScrollB = new iPanelPart(
        QRectF(-30, -5, 60, 10),
        [](QPainter& p, const QRectF& r, const iPanelPart&) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x9c, 0xd3, 0xf5));
            p.drawRoundedRect(r.adjusted(0, 3, 0, -3), 2, 2);
        },
        Scroll);
    // The handle is a child of the track, so its x counts from the track's left end.
    ScrollB->setOpacity(0.5);
    // The thin handle takes a finger over the names above it too.
    ScrollB->setHitRect(QRectF(-30, -28, 60, PointerRouter::kMinTarget));
    Scroll->addPart(QStringLiteral("ScrollB"), ScrollB);
    mHost.pointer().onBegin(ScrollB, [this](const PointerEvent& e) {
        // The handle takes one finger at a time and refuses one while a bottle is being carried.
        if (mHandleId >= 0 || mHost.carrying())
            return;
        closeNote(true);
        pHideAlp(true);
        ScrollB->setOpacity(1);
        mHandleId = e.id;
        // The distance from finger to handle is kept so that the handle does not jump to the
        // finger. With the handle at 200 and the press at 330 it is -130, and a move to 350 then
        // puts the handle at 220.
        mHandleGrab = ScrollB->x() - e.pos.x();
        mHandleListen
            = mHost.pointer().listen([this](const PointerEvent& ev) { handlePointer(ev); });
    });
}

iElement* iShelf::item(const std::string& key) const
{
    for (const auto& e : mItems)
        if (e && e->iNm == key)
            return e.data();
    return nullptr;
}

// Compares pointers without looking into e, so it can be asked about an item from an earlier
// listing. Null is never owned.
bool iShelf::owns(const iElement* e) const
{
    return e && std::any_of(mItems.begin(), mItems.end(), [e](const auto& p) { return p == e; });
}

// --- listing
// ------------------------------------------------------------------------------------------

bool iShelf::listed(const std::string& key, int tab, const QString& text) const
{
    // The text must come in upper case already, because only the names are converted here; pCD
    // sees to that. Organic chemicals are kept out of tabs 2 to 4 but can still appear among the
    // starred ones and in a search.
    const cDb& db = mHost.tables();
    const cChem* c = db.chem(key);
    // The negated test also shuts out a value that compares false with everything, as NaN does.
    if (!c || !(c->access >= 1))
        return false;
    const bool organic = c->tp == "Organic";
    switch (tab) {
    case 6: {
        if (text.isEmpty())
            return false;
        const QLocale loc;
        return loc.toUpper(QString::fromStdString(c->aname)).contains(text)
            || loc.toUpper(QString::fromStdString(c->htmlnm)).contains(text);
    }
    case 1:
        return organic;
    case 2:
    case 3:
    case 4:
        // Tabs 2, 3 and 4 stand for states 1, 2 and 3. A chemical whose state is 0 falls under
        // none of them, though the search can still find it.
        return !organic && bottleState(db, key) == tab - 1;
    case 7:
        return c->star.value_or(false);
    default:
        return false;
    }
}

// The key must name a chemical in the tables, as the lookup is dereferenced untested; pCD passes
// names of rows that listed() let through.
iElement* iShelf::makeItem(const std::string& key, int index)
{
    const cDb& db = mHost.tables();
    const cChem& c = *db.chem(key);
    const bool organic = c.tp == "Organic";
    const int state = bottleState(db, key);
    std::string name;
    double raise = 0;
    if (const std::string glyph = db.iSb(key); !glyph.empty()) {
        // A chemical with its own glyph shows that instead of its formula. Size and raise grow
        // together: a factor of 1 gives size 35 and raise 10, a factor of 1.5 gives 52.5 and 15.
        name = "<font size='" + CGN::NumText(35 * db.iSbs(key)) + "'>" + glyph + "</font>";
        raise = (db.iSbs(key) - 1) * 10 + 10;
    } else
        name = CGN::Ch2(c.htmlnm.empty() ? key : c.htmlnm, organic ? -3 : 0);
    iElement::Look look;
    // The variant has to be 1 to 4, so state 0 is drawn like state 1, while look.state keeps the
    // true value. pickUp chooses its sound by this variant.
    look.variant = organic ? 4 : std::clamp(state, 1, 3);
    look.state = state;
    look.type = c.tp;
    // A row without a colour or an opacity draws white and fully tinted.
    const cField col = db.cLoad(key, "Col");
    // The finite test has to come before the cast, since turning NaN or infinity into an integer
    // is undefined. The mask keeps the 24 colour bits.
    look.colour = std::holds_alternative<double>(col) && std::isfinite(std::get<double>(col))
        ? QColor::fromRgb(static_cast<QRgb>(std::get<double>(col)) & 0xFFFFFF)
        : QColor(Qt::white);
    const cField alp = db.cLoad(key, "Alp");
    look.alpha = std::holds_alternative<double>(alp) && std::isfinite(std::get<double>(alp))
        ? std::get<double>(alp)
        : 1;
    // The pattern column is chosen by state, so a bottle in state 2 reads "ptn2"; a missing or
    // non-numeric entry gives pattern 1.
    const cField ptn = db.cLoad(key, "ptn" + std::to_string(state));
    look.pattern
        = std::holds_alternative<double>(ptn) ? static_cast<int>(std::get<double>(ptn)) : 1;
    const double mm = std::isfinite(c.mm) ? c.mm : 0;
    auto* e = new iElement(name, mm, key, true, look, ele);
    e->setNameRaise(raise);
    const double r2 = Window::getRes2();
    e->setScale(r2);
    // The step scales with the row but the offset does not. rowWidth uses the same scaled step, so
    // the two have to change together.
    e->setPos(kStep * index * r2 + kItemOffset, -5);
    mHost.pointer().onBegin(e, [this, e](const PointerEvent& ev) { itemPress(e, ev); });
    return e;
}

// Rebuilds the whole row for iRankTp and starts it at elex; callers set both first. The argument
// is not used.
void iShelf::pCD(int)
{
    // The pressed bottle is about to go, so its press ends before the list is touched.
    endItemListen();
    // The old items go off screen at once; the one being carried stays alive until the carry
    // ends (it is shown again then, so it is only hidden here).
    for (const auto& e : mItems) {
        if (!e)
            continue;
        e->setVisible(false);
        // deleteLater waits for the event loop, so an item whose own handler led here is not
        // destroyed while that handler still runs.
        if (!(mHost.carrying() && mHost.carriedItem() == e))
            e->deleteLater();
    }
    // From here on owns() answers false for a bottle still being carried from the old listing.
    mItems.clear();
    movNote->setScale(Window::getRes());
    Scroll->setScale(Window::getRes());
    ele->setX(elex);
    stopMove();
    Scroll->setVisible(true);

    const cDb& db = mHost.tables();
    std::vector<const cChem*> rows;
    rows.reserve(db.SDb.size());
    const QString text = iRankTp == 6 ? QLocale().toUpper(myTextField->text()) : QString();
    // The loop binds by reference because rows keeps the addresses of the table's own entries; a
    // copy would leave them dangling.
    for (const auto& [key, c] : db.SDb)
        if (listed(key, iRankTp, text))
            rows.push_back(&c);
    if (iRankTp == 1) {
        // Chemicals without a rank count as 0 and come first; equal ranks keep the table's order.
        std::stable_sort(rows.begin(), rows.end(), [](const cChem* a, const cChem* b) {
            return a->rank.value_or(0) < b->rank.value_or(0);
        });
    } else {
        auto lower = [](const std::string& s) {
            std::string o = s;
            // The cast to unsigned char is needed because tolower is undefined for negative char
            // values, which bytes of UTF-8 text can be.
            for (char& ch : o)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return o;
        };
        // A search lists what the text names exactly first, then what begins with it, then the
        // rest ("H2O" before the hydrates that contain it), each alphabetically.
        auto match = [&text](const cChem* c) {
            // Without a search text every row gets the same prefix, which leaves a plain
            // alphabetical order.
            if (text.isEmpty())
                return '0';
            const QLocale loc;
            char best = '2';
            for (const std::string* s : { &c->nm, &c->aname, &c->htmlnm }) {
                const QString u = loc.toUpper(QString::fromStdString(*s));
                if (u == text)
                    return '0';
                // A beginning that fits does not end the loop, since a later name of the same
                // chemical may still match exactly.
                if (u.startsWith(text))
                    best = '1';
            }
            return best;
        };
        // Each sort key is the match digit followed by the lower-case name, made once per row.
        // Searching "H2O" gives "0h2o" for H2O itself and "1h2o2" for H2O2, and names that merely
        // contain it start with 2.
        std::vector<std::pair<std::string, const cChem*>> keyed;
        keyed.reserve(rows.size());
        for (const cChem* c : rows)
            keyed.emplace_back(match(c) + lower(c->nm), c);
        std::stable_sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            rows[i] = keyed[i].second;
    }

    // Every listing starts its headings afresh, so its first item always has one.
    prealphabet.clear();
    pretag.clear();
    const bool cjk = PanelTexts::usesSecondHeading(iLoc::LG);
    int i = 0;
    for (const cChem* c : rows) {
        iElement* e = makeItem(c->nm, i++);
        // The heading is set when the tag differs from the last one shown, so this relies on the
        // ranks keeping equal tags together. An item tagged "0" or untagged gets none and leaves
        // pretag as it was.
        if (iRankTp == 1 && c->tag != "0" && !c->tag.empty() && c->tag != pretag) {
            const QString h = QString::fromStdString(PanelTexts::localTag(c->tag, iLoc::LG));
            e->setHeading(cjk ? QString() : h, cjk ? h : QString());
            pretag = c->tag;
        } else if (iRankTp == 2 && !c->nm.empty() && c->nm.substr(0, 1) != prealphabet) {
            // The letter is compared as written while the sort ignores case, so names starting
            // with "a" and "A" would get separate headings.
            prealphabet = c->nm.substr(0, 1);
            e->setHeading(QString::fromStdString(prealphabet), QString());
        }
        mItems.emplace_back(e);
    }
    // A group's bar reaches at most to the next group's heading, less a gap.
    for (std::size_t a = 0; a < mItems.size(); ++a) {
        if (!mItems[a]->hasHeading())
            continue;
        std::size_t b = a + 1;
        while (b < mItems.size() && !mItems[b]->hasHeading())
            ++b;
        // A group of three gets 3 * kStep - 6. The last group passes 0, having no next heading to
        // stop at.
        mItems[a]->setHeadingRoom(b < mItems.size() ? (b - a) * kStep - kHeadingGap : 0);
    }
    for (iPanelPart* t : mTabs)
        t->update();
    // The field belongs to the search tab.
    txtSearch2->setVisible(iRankTp == 6);
    updateScroll();
}

// Changing tabs is refused during a carry. The tab and the row's start must be set before pCD,
// which reads both.
void iShelf::rank(int tab)
{
    if (mHost.carrying())
        return;
    iRankTp = tab;
    elex = kRest;
    hideSearch();
    closeNote(false);
    pCD(2);
}

void iShelf::rankSearch()
{
    if (mHost.carrying())
        return;
    iRankTp = 6;
    elex = kRest;
    closeNote(false);
    pCD(2);
    // The keyboard goes to the field last, once the tab is current and its frame is showing.
    focusSearch();
}

void iShelf::focusSearch()
{
    if (iRankTp != 6)
        return;
    // The field is shown before it is given focus, because Qt does not focus a hidden item at
    // once. The proxy needs the scene's focus and the line edit the focus within the proxy.
    mProxy->setVisible(true);
    mProxy->setFocus();
    myTextField->setFocus();
}

void iShelf::refreshSearch()
{
    // The field's text can change while another tab is current or the shelf is hidden; the row is
    // then left alone.
    if (iRankTp == 6 && mHost.shelfShown())
        pCD(2);
}

void iShelf::hideSearch()
{
    // The text is kept, so coming back to the search tab lists the same search again.
    mProxy->setVisible(false);
}

void iShelf::showSearchIfCurrent()
{
    // Hiding the field took the keyboard from it; shown again, it takes it back.
    focusSearch();
}

void iShelf::pHideAlp(bool hide)
{
    for (const auto& e : mItems)
        if (e && e->hasHeading())
            e->showHeading(!hide);
    // Headings switch at once, while the tab strip fades through iProg. The fade starts from the
    // present opacity, so reversing it halfway makes no jump.
    mTabFade.start(iTS->opacity(), hide ? 0 : 1, 0.3);
}

// --- scrolling
// ------------------------------------------------------------------------------------------

double iShelf::rowWidth() const
{
    return static_cast<double>(mItems.size()) * kStep * Window::getRes2();
}

void iShelf::updateScroll()
{
    const double w = rowWidth();
    const double o = Window::getRes() != 1 ? -100 : 0;
    // The handle's place on the track is the scrolled share of the hidden width. With a row twice
    // as wide as the window, half a window of scrolling puts it at kWidth / 2. The test on w also
    // keeps the division away from zero; handlePointer holds the inverse, so change both together.
    const double hx = w > kWidth ? kWidth * (kRest - ele->x()) / (w - kWidth) + o : o;
    ScrollB->setX(std::clamp(hx, o, o + kWidth));
    Scroll->setVisible(w > kWidth);
}

void iShelf::hideScroll()
{
    Scroll->setVisible(false);
}

void iShelf::stopMove()
{
    gomovesp = 0;
}

// Does nothing while a finger is moving the row or the handle, or when the count is not finite.
void iShelf::wheel(double notches)
{
    // A notch moves the row by one bottle; down (toward you) brings the later bottles in.
    if (mRowId >= 0 || mHandleId >= 0 || !std::isfinite(notches))
        return;
    stopMove();
    closeNote(true);
    const double w = rowWidth();
    // Despite the names, rightx is the smallest x the row may have and leftx the largest. A row
    // 300 units wider than the window may go from kRest down to kRest - 300; one that fits has
    // both limits at kRest and cannot move.
    rightx = w > kWidth ? kRest - w + kWidth : kRest;
    leftx = kRest;
    ele->setX(std::clamp(ele->x() + notches * kStep * Window::getRes2(), rightx, leftx));
    elex = ele->x();
    updateScroll();
}

// Makes this pointer the one that moves the row, and works out the limits that rowPointer and
// iProg then clamp to. itemPointer calls it once a stroke proves to be a scroll.
void iShelf::pDrag(const PointerEvent& e)
{
    stopMove();
    const double w = rowWidth();
    rightx = w > kWidth ? kRest - w + kWidth : kRest;
    leftx = kRest;
    closeNote(true);
    movex = e.pos.x();
    movesp = 0;
    mRowId = e.id;
    mRowFirst = true;
    if (!mRowListen)
        mRowListen = mHost.pointer().listen([this](const PointerEvent& ev) { rowPointer(ev); });
}

void iShelf::rowPointer(const PointerEvent& e)
{
    if (e.id != mRowId)
        return;
    if (e.phase == PointerEvent::End) {
        pRel(e);
        return;
    }
    if (e.phase != PointerEvent::Move)
        return;
    pIsMove = true;
    mRowFirst = false;
    const double dx = e.pos.x() - movex;
    ele->setX(std::clamp(ele->x() + dx, rightx, leftx));
    // The latest single move is remembered as the speed of a throw, for pRel to use.
    movesp = dx;
    movex = e.pos.x();
    updateScroll();
}

void iShelf::pRel(const PointerEvent&)
{
    pIsMove = false;
    mRowId = -1;
    if (mRowListen)
        mHost.pointer().unlisten(mRowListen);
    mRowListen = 0;
    // A last move of 2 units or less leaves the row where it is; a faster one sets it coasting, at
    // no more than 60 units a step.
    gomovesp = std::abs(movesp) > 2 ? std::clamp(movesp, -60.0, 60.0) : 0;
    elex = ele->x();
    updateScroll();
}

// One animation step: the note, the fade of the tab strip, then the coasting row.
void iShelf::iProg()
{
    movNote->iProg();
    if (mTabFade.running())
        iTS->setOpacity(mTabFade.step());
    if (std::abs(gomovesp) <= 0.3) {
        gomovesp = 0;
        return;
    }
    double x = ele->x() + gomovesp;
    // Each step takes off a twentieth of the speed plus 0.05, so 20 becomes 18.95. The fixed part
    // brings the speed down to the cut-off sooner than the fraction alone would.
    gomovesp -= gomovesp > 0 ? (gomovesp + 1) / 20 : (gomovesp - 1) / 20;
    if (x > leftx || x < rightx) {
        // At either end the row stops dead on the limit instead of bouncing.
        x = x > leftx ? leftx : rightx;
        gomovesp = 0;
    }
    ele->setX(x);
    elex = x;
    updateScroll();
}

void iShelf::handlePointer(const PointerEvent& e)
{
    if (e.id != mHandleId)
        return;
    const double o = Window::getRes() != 1 ? -100 : 0;
    if (e.phase == PointerEvent::Move) {
        const double hx = std::clamp(e.pos.x() + mHandleGrab, o, o + kWidth);
        ScrollB->setX(hx);
        const double w = rowWidth();
        if (w > kWidth) {
            // Turns the handle's place back into a row position, the reverse of updateScroll:
            // halfway along the track scrolls half of the hidden width.
            ele->setX(kRest - (hx - o) / kWidth * (w - kWidth));
            elex = ele->x();
        }
        return;
    }
    if (e.phase == PointerEvent::End) {
        pHideAlp(false);
        ScrollB->setOpacity(0.5);
        // The thin handle takes a finger over the names above it too.
        ScrollB->setHitRect(QRectF(-30, -28, 60, PointerRouter::kMinTarget));
        mHandleId = -1;
        mHost.pointer().unlisten(mHandleListen);
        mHandleListen = 0;
        // Puts the handle back where the row's real position says, which matters if the row could
        // not follow the finger.
        updateScroll();
    }
}

// --- items
// ------------------------------------------------------------------------------------------------

void iShelf::itemPress(iElement* item, const PointerEvent& e)
{
    // One finger works the shelf at a time; a second one waits its turn.
    if (mItemId >= 0 || mRowId >= 0 || !item->isVisible())
        return;
    // Touching a bottle halts a row that is still coasting.
    stopMove();
    mPressed = item;
    mItemId = e.id;
    mItemPress = e.pos;
    mItemMoves = 0;
    mItemListen = mHost.pointer().listen([this](const PointerEvent& ev) { itemPointer(ev); });
}

// May be called when nothing is listening. It clears mItemMoves, so a caller that needs the count
// has to read it first.
void iShelf::endItemListen()
{
    if (mItemListen)
        mHost.pointer().unlisten(mItemListen);
    mItemListen = 0;
    mItemId = -1;
    mItemMoves = 0;
}

void iShelf::itemPointer(const PointerEvent& e)
{
    if (e.id != mItemId)
        return;
    iElement* it = mPressed;
    if (!it) {
        endItemListen();
        return;
    }
    if (e.phase == PointerEvent::Move) {
        // A finger resting on the glass reports moves of a unit or two: those are still a tap.
        const QPointF d = e.pos - mItemPress;
        const double dist = std::hypot(d.x(), d.y());
        // Once the finger has left the slop the count is above zero, so coming back to the start
        // no longer makes the stroke a tap.
        if (mItemMoves == 0 && dist <= kTapSlop)
            return;
        ++mItemMoves;
        // The first units of the stroke say what it is: mostly downward, toward the bench (even
        // on a long diagonal to a vessel far to the side), picks the bottle up; anything
        // flatter, or upward, scrolls the row.
        if (dist < kDecide)
            return;
        // y grows downward, so a stroke of (20, 30) is a pull if 30 exceeds 20 * kPullSlope. A
        // pull on a disabled bottle, or during a carry, is dropped and does not scroll.
        if (d.y() > kPullSlope * std::abs(d.x())) {
            if (!pIsMove && it->iEnable && !mHost.carrying())
                pickUp(it, e.id);
            else
                endItemListen();
        } else {
            // The item's listener is released before the row takes over the same finger, so later
            // moves are handled once.
            endItemListen();
            // The row catches up with the units the finger went before the stroke was known.
            PointerEvent from = e;
            // The drag starts from the original press and is then given the present event. Pressed
            // at 300 and decided at 288, the row moves 12 units left at once.
            from.pos = mItemPress;
            pDrag(from);
            rowPointer(e);
        }
        return;
    }
    if (e.phase == PointerEvent::End) {
        // Read before endItemListen clears the count. A stroke that left the slop but was lifted
        // before it was decided does nothing.
        const bool tap = mItemMoves == 0;
        endItemListen();
        if (tap)
            showDetail(it);
    }
}

// Ends the shelf's interest in the pointer before the host begins carrying with the same id.
// Variants 3 and 4 get the common pick-up sound alone.
void iShelf::pickUp(iElement* item, int id)
{
    movesp = 0;
    pIsMove = false;
    gomovesp = 0;
    endItemListen();
    closeNote(false);
    mHost.carry(item, id);
    mHost.playSound("mPickUp");
    if (item->iVariant() == 1)
        mHost.playSound("mPickUpSolid");
    else if (item->iVariant() == 2)
        mHost.playSound("mPickUpLiquid");
}

// --- the note
// ----------------------------------------------------------------------------------------------

void iShelf::showDetail(iElement* item)
{
    if (!item)
        return;
    noteName = QString::fromStdString(mHost.tables().cLoadText(item->iNm, "htmlnm"));
    noteName2 = item->iNm;
    // The item's x counts within the row, so the row's own x is added to get a place on the shelf.
    // An item at 34 in a row at 40 gives 109, which is raised to 150 to keep the note inside the
    // panel.
    movNote->setX(std::clamp(item->x() + 35 + ele->x(), 150.0, 874.0));
    movNote->open();
    mHost.playSound("mNote");
}

bool iShelf::noteOpen() const
{
    return movNote->isOpen();
}

void iShelf::closeNote(bool animated)
{
    movNote->close(animated);
}

// Collects id and display line for each equation that has the chemical in cA or cP. getFml and
// getFmlNumber both build on it, so text and count agree.
std::vector<std::pair<std::string, std::string>> iShelf::reactionsOf(const std::string& key) const
{
    const cDb& db = mHost.tables();
    auto cond = [](NoteTexts::Key k) { return " (" + NoteTexts::text(k, iLoc::LG) + ")"; };
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [id, r] : db.RDb) {
        const bool has = std::find(r.cA.begin(), r.cA.end(), key) != r.cA.end()
            || std::find(r.cP.begin(), r.cP.end(), key) != r.cP.end();
        // One line per equation: a second row of it (another state of a reactant) is listed
        // under the first.
        if (!has || db.twin(id) != id)
            continue;
        // At most one condition is added: ignition or shock if the reaction names it, otherwise
        // heat when tLow lies above room temperature.
        std::string line = db.iGetFml(id, true);
        if (r.cond == cRct::Cond::Ignite)
            line += cond(NoteTexts::Key::Ignite);
        else if (r.cond == cRct::Cond::Shock)
            line += cond(NoteTexts::Key::Shock);
        else if (r.tLow > mHost.roomTemp())
            line += cond(NoteTexts::Key::Heat);
        if (!r.cata.empty()) {
            const cChem* cata = db.chem(r.cata);
            // A catalyst missing from the table, or without a display name, is shown by its key.
            const std::string& shown = cata && !cata->htmlnm.empty() ? cata->htmlnm : r.cata;
            line += " (" + iSubscriptor::iSub(shown) + ")";
        }
        out.emplace_back(id, std::move(line));
    }
    return out;
}

std::string iShelf::getFml(const std::string& key) const
{
    // Each equation ends with a newline, the last one too; a chemical without reactions gives an
    // empty string.
    std::string out;
    for (const auto& [id, line] : reactionsOf(key))
        out += line + "\n";
    return out;
}

int iShelf::getFmlNumber(const std::string& key) const
{
    // Builds the full list just to count it, so a caller that needs both might take reactionsOf
    // once.
    return static_cast<int>(reactionsOf(key).size());
}
