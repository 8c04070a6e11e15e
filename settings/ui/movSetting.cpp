/*
 * Builds the settings card and keeps it in step with the domain. The main page and the sub-pages
 * are sibling Clips over one board, made once in the constructor and later shown, hidden and
 * faded. A changed setting goes to the domain or the host, which also saves it; refresh() goes the
 * other way, from the domain to the controls. mPage and mTurn hold which page shows and whether it
 * is moving: openSub() and back() start a turn, iProg() carries it out tick by tick, and taps
 * wrapped by guarded() are dropped meanwhile.
 */
#include "settings/ui/movSetting.h"

#include "core/cAtmosphere.h"
#include "core/cDomain.h"
#include "platform/qt/PointerRouter.h"
#include "platform/qt/iBtnCo.h"
#include "settings/cConfigRecord.h"
#include "settings/iLoc.h"
#include "settings/ui/CheckBox.h"
#include "settings/ui/SettingsArt.h"
#include "settings/ui/iNumberSlider.h"
#include "settings/ui/iSettingsHost.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#ifndef KOLBRIN_VERSION
// Must be a string literal: retext() joins it to another literal at compile time.
#define KOLBRIN_VERSION "0"
#endif

namespace {

using T = SettingsTexts;

// Positions are relative to the page's origin, the centre of kCard. Rows 46 high at a step of 52
// leave 6 between them; row 5 starts at -192 + 5 * 52 = 68.
constexpr double kRowTop = -192, kRowStep = 52, kRowH = 46, kRowL = -310, kRowW = 620;
constexpr int kEntriesPerLine = 3;
constexpr double kEntryW = 198, kEntryH = 44, kEntryLine = 50;
// The width the buttons leave over, split between the two gaps: (620 - 3 * 198) / 2 = 13. The
// outer buttons so line up with the rows' edges.
constexpr double kEntryGap = (kRowW - kEntriesPerLine * kEntryW) / (kEntriesPerLine - 1);

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

QRectF rowRect(int i)
{
    return QRectF(kRowL, kRowTop + i * kRowStep, kRowW, kRowH);
}

/// The speed as the screen writes it: "0.5x".
QString speedText(double s)
{
    return QString::number(s, 'g', 3) + QStringLiteral("x");
}

/// Gas formulas with subscript digits ("CO₂").
QString formula(std::string_view id)
{
    QString out;
    // Unicode's subscript digits follow U+2080 in order, so '2' becomes U+2082.
    for (char c : id)
        out += (c >= '0' && c <= '9') ? QChar(0x2080 + (c - '0')) : QChar(c);
    return out;
}

void closeIcon(QPainter& p, const QRectF& r, QColor ink)
{
    const QPointF c = r.center();
    p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
    p.drawLine(c + QPointF(-7, 7), c + QPointF(7, -7));
}

} // namespace

// Centred on the origin, x from -330 to 330 and y from -262 to 262. Titles and back buttons hang
// from its top.
const QRectF movSetting::kCard(-330, -262, 660, 524);

// The order matters: addEntry() ends in retext(), which uses the value texts, the version line and
// the sources without a null check, so the build functions run first. refresh() comes last, when
// the controls it fills exist.
movSetting::movSetting(iSettingsHost& host, QGraphicsItem* parent)
    : Clip(parent)
    , mHost(host)
{
    setPos(kCentreX, kCentreY);
    auto* board = new iDrawn(
        kCard, [](QPainter& p, const QRectF& r) { SettingsArt::card(p, r); }, this);
    mBoard = board;
    addPart(QStringLiteral("Board"), board);
    // Presses on the card land on it, not on the bench or the shade behind.
    host.pointer().onBegin(board, [](const PointerEvent&) {});

    pClose = new iBtnCo(host.pointer(), QRectF(-22, -22, 44, 44), this);
    pClose->setPos(kCard.right() - 38, kCard.top() + 36);
    // The pages are added later as siblings and would otherwise stack above the button.
    pClose->setZValue(5);
    pClose->setIcon(closeIcon);
    // Not wrapped in guarded(), so closing also works while a page turns; enter() tidies up a turn
    // cut short this way.
    pClose->setOnTap([this] {
        if (!mHost.closing())
            mHost.quit();
    });
    addPart(QStringLiteral("pClose"), pClose);

    buildMain();
    buildTemp();
    buildGas();
    buildSpeed();
    buildAbout();
    buildLanguage();

    addEntry({ "btnReport", [] { return q(T::text(T::Report)); }, "report",
        [this] {
            mHost.report();
            mHost.quit();
        } });
    addEntry({ "btnShare", [] { return q(T::text(T::PeriodicTable)); }, "table",
        [this] {
            mHost.periodicTable();
            mHost.quit();
        } });
    addEntry({ "btnUserguide", [] { return q(T::text(T::UserGuide)); }, "guide",
        [this] { mHost.userGuide(); } });
    addEntry(
        { "btnAbout", [] { return q(T::text(T::About)); }, "about", [this] { openSub("about"); } });
    refresh();
}

// Both conditions are tested when the tap fires, not when the wrapper is made. A dropped tap is
// not kept for later. The wrapper holds this, so it must not be called after the page is gone.
std::function<void()> movSetting::guarded(std::function<void()> f)
{
    return [this, f = std::move(f)] {
        if (!mHost.closing() && mTurn == 0)
            f();
    };
}

// --- building ------------------------------------------------------------------------------------

void movSetting::buildMain()
{
    mMain = new Clip(this);
    mMain->setFlag(ItemHasNoContents, true);
    addPart(QStringLiteral("main"), mMain);
    mTitle = new iText(QRectF(-300, kCard.top() + 14, 600, 44), mMain);
    mTitle->setAlignment(Qt::AlignCenter);
    mTexts.push_back({ mTitle, T::Settings, 22, true });
    PointerRouter& r = mHost.pointer();

    // A row that opens a sub-page: the whole row is the button, its value on the right.
    auto buttonRow = [&](int i, T::Key label, const char* name, const std::string& sub) {
        const QRectF row = rowRect(i);
        auto* b = new iBtnCo(r, row, mMain);
        b->setOnTap(guarded([this, sub] { openSub(sub); }));
        mMain->addPart(QString::fromLatin1(name), b);
        auto* t = new iText(QRectF(row.left() + 20, row.top(), 300, row.height()), b);
        mTexts.push_back({ t, label, 15, false });
        auto* value = new iText(QRectF(row.right() - 300, row.top(), 264, row.height()), b);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setColor(SettingsArt::kAccent);
        auto* chevron = new iText(QRectF(row.right() - 30, row.top(), 20, row.height()), b);
        chevron->setText(QStringLiteral("›"));
        chevron->setColor(SettingsArt::kMuted);
        return std::pair { b, value };
    };
    // The plate is made first so that the text and the switch stack above it. Unlike in
    // buttonRow(), the row itself gets no tap handler.
    auto switchRow = [&](int i, T::Key label, const char* name) {
        const QRectF row = rowRect(i);
        new iDrawn(
            row, [](QPainter& p, const QRectF& rr) { SettingsArt::rowPlate(p, rr); }, mMain);
        auto* t = new iText(QRectF(row.left() + 20, row.top(), 380, row.height()), mMain);
        mTexts.push_back({ t, label, 15, false });
        auto* c = new CheckBox(r, mMain);
        c->setPos(row.right() - 112, row.top() + 4);
        mMain->addPart(QString::fromLatin1(name), c);
        return c;
    };
    // Rows 0 to 5. layoutEntries() starts the grid below six rows, so another row needs that
    // number changed too.
    std::tie(btnTemp, txtTemp) = buttonRow(0, T::RoomTemp, "btnTemp", "temp");
    std::tie(btnGas, txtGas) = buttonRow(1, T::Atmosphere, "btnGas", "gas");
    std::tie(btnSpeed, txtSpeed) = buttonRow(2, T::Speed, "btnSpeed", "speed");
    sSound = switchRow(3, T::Sound, "sSound");
    sExp = switchRow(4, T::Explosions, "sExp");
    std::tie(btnLanguage, txtLanguage) = buttonRow(5, T::Language, "btnLanguage", "language");

    // Without the mReading test, refresh() setting the switch could count as a change and save the
    // configuration again.
    sSound->onChange = [this](bool on) {
        if (mReading)
            return;
        mHost.domain().sSound = on;
        mHost.saveConfig();
    };
    sExp->onChange = [this](bool on) {
        if (mReading)
            return;
        mHost.domain().sExp = on;
        mHost.saveConfig();
    };
}

// Makes a hidden page and files it in mSubs under the name openSub() looks up. The title and the
// back button get their words from retext(), through mTexts and mButtonTexts.
Clip* movSetting::makeSub(const std::string& name, T::Key title)
{
    auto* sub = new Clip(this);
    sub->setFlag(ItemHasNoContents, true);
    sub->setVisible(false);
    addPart(QString::fromStdString(name), sub);
    mSubs[name] = sub;
    // Clear of the back and close buttons: a long title shrinks to fit.
    auto* t = new iText(QRectF(-168, kCard.top() + 14, 336, 44), sub);
    t->setAlignment(Qt::AlignCenter);
    mTexts.push_back({ t, title, 22, true });
    auto* b = new iBtnCo(mHost.pointer(), QRectF(0, 0, 130, 44), sub);
    b->setPos(kCard.left() + 22, kCard.top() + 14);
    b->setIcon(
        [](QPainter& p, const QRectF& r, QColor ink) { SettingsArt::icon(p, r, ink, "back"); });
    b->setOnTap(guarded([this] { back(); }));
    sub->addPart(QStringLiteral("btnBack"), b);
    mButtonTexts.emplace_back(b, T::Back);
    return sub;
}

void movSetting::buildTemp()
{
    Clip* sub = makeSub("temp", T::RoomTemp);
    iNTemp = new iNumberSlider(mHost.pointer(), sub);
    iNTemp->setPos(-90, 30);
    sub->addPart(QStringLiteral("iNTemp"), iNTemp);
    iNTemp->SetScale(-90, 200, 1);
    auto* unit = new iText(QRectF(10, -40, 200, 60), sub);
    unit->setText(QStringLiteral("°C"));
    unit->setFont(SettingsArt::font(30));
    txtK = new iText(QRectF(10, 20, 260, 44), sub);
    txtK->setFont(SettingsArt::font(20, false));
    txtK->setColor(SettingsArt::kMuted);
    sub->addPart(QStringLiteral("txtK"), txtK);
    auto* range = new iText(QRectF(10, 70, 260, 30), sub);
    range->setFont(SettingsArt::font(12, false));
    range->setColor(SettingsArt::kMuted);
    range->setText(QStringLiteral("−90 … 200 °C"));
    // The kelvin line adds 273, so 25 gives "298 K"; refresh() repeats the sum and must use the
    // same offset. The main page's row is not touched here: it catches up in refresh() when the
    // sub-page has gone out.
    iNTemp->onChange([this](double v) {
        cDomain& d = mHost.domain();
        txtK->setText(QString::number(std::lround(v + 273)) + QStringLiteral(" K"));
        d.sTemp = std::round(v);
        mHost.saveAtm();
    });
}

void movSetting::buildGas()
{
    Clip* sub = makeSub("gas", T::Atmosphere);
    static constexpr const char* kNames[]
        = { "btnPure", "btnProtective", "btnBasic", "btnNatural", "btnH2", "btnCl2", "btnCO2" };
    // Presets count from 1, so names and cells use n - 1. Two columns fill row by row: n = 4 lands
    // in column 1, row 1, at (10, -118), and n = 7 stands alone in row 3, ending at y = 58 above
    // the info text.
    for (int n = 1; n <= 7; ++n) {
        const int col = (n - 1) % 2, row = (n - 1) / 2;
        auto* b = new iBtnCo(mHost.pointer(), QRectF(0, 0, 290, 52), sub);
        b->setPos(-300 + col * 310, -180 + row * 62);
        // The domain changes first, because markGas() reads the preset and its shares back from
        // it.
        b->setOnTap(guarded([this, n] {
            mHost.domain().setAtmosphere(n);
            markGas();
            mHost.saveAtm();
        }));
        sub->addPart(QString::fromLatin1(kNames[n - 1]), b);
        gasButtons[n] = b;
    }
    mGasInfo = new iText(QRectF(-300, 80, 600, 90), sub);
    mGasInfo->setWrap(true);
    mGasInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mGasInfo->setFont(SettingsArt::font(14, false));
    mGasInfo->setColor(SettingsArt::kMuted);
}

void movSetting::buildSpeed()
{
    Clip* sub = makeSub("speed", T::Speed);
    static constexpr const char* kNames[] = { "btn0", "btn05", "btn1", "btn2", "btn4" };
    for (int i = 0; i < 5; ++i) {
        // Names and speeds pair by position, so both lists need the same order. The same double
        // becomes the map key and the domain's speed, which lets markSpeed() compare with ==.
        const double s = cConfigRecord::kSpeeds[i];
        auto* b = new iBtnCo(mHost.pointer(), QRectF(0, 0, 108, 64), sub);
        b->setPos(-290 + i * 118, -60);
        b->setText(speedText(s));
        b->setFont(SettingsArt::font(20));
        b->setOnTap(guarded([this, s] {
            mHost.domain().cSpeed = s;
            markSpeed();
            mHost.saveAtm();
        }));
        sub->addPart(QString::fromLatin1(kNames[i]), b);
        speedButtons[s] = b;
    }
}

// Texts listed in mTexts follow the language; the name and the sources are written here once. The
// version line is kept in mVersion because retext() joins a translated word to the version.
void movSetting::buildAbout()
{
    Clip* sub = makeSub("about", T::About);
    auto* name = new iText(QRectF(-300, -190, 600, 50), sub);
    name->setAlignment(Qt::AlignCenter);
    name->setFont(SettingsArt::font(28));
    name->setText(QStringLiteral("Kolbrin"));
    auto* blurb = new iText(QRectF(-290, -136, 580, 70), sub);
    blurb->setWrap(true);
    blurb->setAlignment(Qt::AlignCenter);
    mTexts.push_back({ blurb, T::AboutText, 15, false });
    auto* version = new iText(QRectF(-290, -60, 580, 28), sub);
    version->setAlignment(Qt::AlignCenter);
    version->setColor(SettingsArt::kMuted);
    mVersion = version;
    auto* licence = new iText(QRectF(-290, -30, 580, 28), sub);
    licence->setAlignment(Qt::AlignCenter);
    licence->setColor(SettingsArt::kMuted);
    mTexts.push_back({ licence, T::Licence, 13, false });
    auto* head = new iText(QRectF(-290, 14, 580, 30), sub);
    head->setAlignment(Qt::AlignCenter);
    mTexts.push_back({ head, T::DataSources, 15, true });
    // The sources are named as they are published, in every language.
    mAboutSources = new iText(QRectF(-290, 48, 580, 140), sub);
    mAboutSources->setWrap(true);
    mAboutSources->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mAboutSources->setColor(SettingsArt::kMuted);
    mAboutSources->setText(QStringLiteral(
        "CRC Handbook of Chemistry and Physics: densities, solubilities, melting and boiling "
        "points, heat capacities, heats of formation and dissolving.\n"
        "IUPAC standard atomic weights (2021).\n"
        "Colours, rates and the estimates listed in docs/data-sources.md are our own."));
}

void movSetting::buildLanguage()
{
    Clip* sub = makeSub("language", T::Language);
    int i = 0;
    for (std::string_view code : iLoc::kCodes) {
        const int col = i % 3, row = i / 3;
        auto* b = new iBtnCo(mHost.pointer(), QRectF(0, 0, 196, 50), sub);
        b->setPos(-303 + col * 206, -186 + row * 60);
        // Each language in its own words and script.
        b->setText(q(T::languageName(code)));
        b->setFont(SettingsArt::font(16, true, code));
        const std::string c(code);
        // No retext() here: the next refresh() compares iLoc::LG with mTextLang and rebuilds the
        // words if they differ.
        b->setOnTap(guarded([this, c] {
            mHost.setLanguage(c);
            mHost.quit();
        }));
        sub->addPart(QStringLiteral("btn") + QString::fromStdString(c), b);
        languageButtons[c] = b;
        ++i;
    }
}

// Names must be unique, since layoutEntries() and retext() find each button by its entry's name.
// Name, icon and action are read before the entry is moved into mEntries; layout and texts follow,
// because both walk that list. The higher count makes retext() run even in an unchanged language.
void movSetting::addEntry(Entry entry)
{
    auto* b = new iBtnCo(mHost.pointer(), QRectF(0, 0, kEntryW, kEntryH), mMain);
    b->setLines(2); // a long text in another language wraps before it shrinks
    const std::string icon = entry.icon;
    b->setIcon(
        [icon](QPainter& p, const QRectF& r, QColor ink) { SettingsArt::icon(p, r, ink, icon); });
    b->setOnTap(guarded(entry.act));
    mMain->addPart(QString::fromStdString(entry.name), b);
    entryButtons[entry.name] = b;
    mEntries.push_back(std::move(entry));
    layoutEntries();
    retext();
}

void movSetting::layoutEntries()
{
    const double top = kRowTop + 6 * kRowStep + 8;
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        const int col = static_cast<int>(i % kEntriesPerLine);
        const int line = static_cast<int>(i / kEntriesPerLine);
        entryButtons[mEntries[i].name]->setPos(
            kRowL + col * (kEntryW + kEntryGap), top + line * kEntryLine);
    }
    // The card reaches below the last line of entries; its top stays where it is.
    const int lines = static_cast<int>((mEntries.size() + kEntriesPerLine - 1) / kEntriesPerLine);
    // The last line drops its gap (50 - 44 = 6) and gets a margin of 18. With top at 128, the
    // constructor's four entries make two lines and reach 240, so the bottom stays at 262; seven
    // entries make three lines, reach 290, and the board becomes 552 high.
    const double bottom = std::max(kCard.bottom(), top + lines * kEntryLine - 6 + 18);
    mBoard->setRect(QRectF(kCard.left(), kCard.top(), kCard.width(), bottom - kCard.top()));
}

// --- showing -------------------------------------------------------------------------------------

void movSetting::retext()
{
    // Texts and faces depend on the language only: built again when it changed.
    if (mTextLang == iLoc::LG && mTextEntries == mEntries.size())
        return;
    mTextLang = iLoc::LG;
    mTextEntries = mEntries.size();
    for (const Fixed& f : mTexts) {
        f.text->setText(q(T::text(f.key)));
        f.text->setFont(SettingsArt::font(f.pt, f.medium));
    }
    // Only the font is set here; the words are setting values, which refresh() writes.
    for (auto* t : { txtTemp, txtGas, txtSpeed, txtLanguage })
        t->setFont(SettingsArt::font(16));
    mVersion->setText(q(T::text(T::Version)) + QStringLiteral(" " KOLBRIN_VERSION));
    mVersion->setFont(SettingsArt::font(13, false));
    mAboutSources->setFont(SettingsArt::font(12, false));
    for (auto& [b, key] : mButtonTexts) {
        b->setText(q(T::text(key)));
        b->setFont(SettingsArt::font(14));
    }
    for (const Entry& e : mEntries) {
        iBtnCo* b = entryButtons[e.name];
        // Calling an empty std::function would throw, so an entry without one gets an empty label.
        b->setText(e.text ? e.text() : QString());
        b->setFont(SettingsArt::font(14));
    }
    for (auto& [n, b] : gasButtons) {
        b->setText(q(T::atmName(n, iLoc::LG)));
        b->setFont(SettingsArt::font(15));
    }
}

// Puts the pages to rest however they were left: closing in mid-turn leaves a sub-page visible and
// shifted, and the main page half faded. The sub-pages' opacity needs no reset, as openSub()
// starts it at 0.
void movSetting::enter()
{
    for (auto& [name, sub] : mSubs) {
        sub->setVisible(false);
        sub->setX(0);
    }
    mTurn = 0;
    mPage = "main";
    mMain->setVisible(true);
    mMain->setOpacity(1);
    refresh();
}

void movSetting::refresh()
{
    const cDomain& d = mHost.domain();
    retext();
    // The switches take the settings; only later changes are the user's.
    mReading = true;
    sSound->setSelected(d.sSound);
    sExp->setSelected(d.sExp);
    mReading = false;
    txtTemp->setText(QString::number(std::lround(d.sTemp)) + QStringLiteral(" °C"));
    txtGas->setText(q(T::atmName(d.sAtmN, iLoc::LG)));
    txtSpeed->setText(speedText(d.cSpeed));
    txtSpeed->setColor(d.cSpeed == 0 ? QColor(0xFF0000) : SettingsArt::kAccent);
    txtLanguage->setText(q(T::languageName(iLoc::LG)));
    for (auto& [code, b] : languageButtons)
        b->setChecked(code == iLoc::LG);
    iNTemp->Set(d.sTemp);
    txtK->setText(QString::number(std::lround(d.sTemp + 273)) + QStringLiteral(" K"));
    markGas();
    markSpeed();
}

void movSetting::markGas()
{
    const cDomain& d = mHost.domain();
    // A preset outside 1 to 7 puts the marker on 1, while the loop below compares the raw number
    // and leaves no button checked.
    mGasSel = d.sAtmN >= 1 && d.sAtmN <= 7 ? d.sAtmN : 1;
    for (auto& [n, b] : gasButtons)
        b->setChecked(n == d.sAtmN);
    // What the chosen air holds, share by share.
    QStringList parts;
    // Stops at the end of the shorter list. Shares are fractions, so 0.5 of CO2 reads "CO₂ 50 %".
    for (std::size_t i = 0; i < d.sAtm.size() && i < d.sAtmPct.size(); ++i)
        parts << formula(d.sAtm[i]) + QStringLiteral(" ")
                + QString::number(d.sAtmPct[i] * 100, 'g', 3) + QStringLiteral(" %");
    mGasInfo->setText(parts.join(QStringLiteral("   ·   ")));
    txtGas->setText(q(T::atmName(d.sAtmN, iLoc::LG)));
}

void movSetting::markSpeed()
{
    const double s = mHost.domain().cSpeed;
    // The position in kSpeeds counted from 1. A speed that is not in the list leaves the marker at
    // 1 and no button checked.
    mSpeedSel = 1;
    for (int i = 0; i < 5; ++i)
        if (cConfigRecord::kSpeeds[i] == s)
            mSpeedSel = i + 1;
    for (auto& [v, b] : speedButtons)
        b->setChecked(v == s);
    txtSpeed->setText(speedText(s));
    txtSpeed->setColor(s == 0 ? QColor(0xFF0000) : SettingsArt::kAccent);
}

// --- turning pages -------------------------------------------------------------------------------

void movSetting::openSub(const std::string& name)
{
    // Testing mPage also rules out a turn under way: it names the sub-page from the start of its
    // coming in to the end of its going out. An unknown name changes nothing.
    const auto it = mSubs.find(name);
    if (it == mSubs.end() || mPage != "main")
        return;
    mPage = name;
    refresh();
    it->second->setVisible(true);
    it->second->setOpacity(0);
    mTurn = kTurn;
}

void movSetting::back()
{
    if (mPage == "main" || mTurn != 0)
        return;
    // mPage keeps the sub-page's name until the turn ends, because iProg() finds the moving page
    // by it. The main page becomes visible now, still at the opacity 0 its fade-out left.
    mTurn = -kTurn;
    mMain->setVisible(true);
}

void movSetting::iProg()
{
    // The switches tick before the early return, so they animate while no page turns.
    sSound->iProg();
    sExp->iProg();
    if (mTurn == 0)
        return;
    // A turn runs only while mPage names a sub-page, so the lookup finds an entry and does not
    // insert a null one.
    Clip* sub = mSubs[mPage];
    if (mTurn > 0) {
        --mTurn;
        // t is how far the sub-page has come in. The first of six ticks leaves mTurn at 5, giving
        // t = 1/6 and x = 33.3; the last gives t = 1 and x = 0.
        const double t = 1 - double(mTurn) / kTurn;
        sub->setOpacity(t);
        sub->setX(40 * (1 - t));
        mMain->setOpacity(1 - t);
        if (mTurn == 0)
            mMain->setVisible(false);
    } else {
        ++mTurn;
        // mTurn climbs towards 0, so t falls: -5 gives t = 5/6 and x = 6.7, and the last tick ends
        // at t = 0 and x = 40.
        const double t = double(-mTurn) / kTurn;
        sub->setOpacity(t);
        sub->setX(40 * (1 - t));
        mMain->setOpacity(1 - t);
        if (mTurn == 0) {
            sub->setVisible(false);
            sub->setX(0);
            mMain->setOpacity(1);
            mPage = "main";
            // Runs once the main page is current again, so its rows show what was changed on the
            // sub-page.
            refresh();
        }
    }
}
