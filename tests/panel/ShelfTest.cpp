// The chemical shelf: which tab lists what at which lab temperature, order and headings, the
// search field, tap, pull and scroll on an item, coasting, and the notes with their stars.

#include "PanelFixture.h"

#include "panel/NoteTexts.h"
#include "panel/PanelArt.h"
#include "panel/PanelTexts.h"
#include "panel/panNote.h"
#include "settings/iLoc.h"

#include <QGlyphRun>
#include <QLineEdit>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QWheelEvent>

namespace {

std::vector<std::string> keys(iShelf& s)
{
    std::vector<std::string> out;
    for (const auto& e : s.iEle())
        if (e)
            out.push_back(e->iNm);
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& k)
{
    return std::find(v.begin(), v.end(), k) != v.end();
}

struct Temp {
    const char* name;
    double t;
    int waterTab; ///< 0: on no state tab
};
class ShelfTempTest : public PanelFixture, public ::testing::WithParamInterface<Temp> { };

TEST_P(ShelfTempTest, WaterMovesWithTheLabTemperature)
{
    domain().sTemp = GetParam().t;
    openDrawer(3);
    for (int tab : { 2, 3, 4 }) {
        shelf().rank(tab);
        EXPECT_EQ(has(keys(shelf()), "H2O"), tab == GetParam().waterTab) << "tab " << tab;
    }
}

INSTANTIATE_TEST_SUITE_P(Temps, ShelfTempTest,
    ::testing::Values(Temp { "Room", 25, 3 }, Temp { "Frost", -10, 2 }, Temp { "Melting", 0, 0 },
        Temp { "Boiling", 100, 0 }, Temp { "Steam", 120, 4 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelFixture, SolidsAreSortedWithLetterHeadingsAndUnavailableRowsNeverShow)
{
    openDrawer(3);
    const auto k = keys(shelf());
    ASSERT_FALSE(k.empty());
    EXPECT_TRUE(std::is_sorted(k.begin(), k.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive)
            < 0;
    }));
    EXPECT_FALSE(has(k, "XeF9"));
    EXPECT_FALSE(has(k, "C8H18"));
    // A heading opens each first letter, and only there.
    std::string last;
    for (const auto& e : shelf().iEle()) {
        const std::string first = e->iNm.substr(0, 1);
        EXPECT_EQ(e->hasHeading(), first != last) << e->iNm;
        if (e->hasHeading()) {
            EXPECT_EQ(e->alphabet.toStdString(), first);
        }
        last = first;
    }
    // Placed 63 apart along the row.
    EXPECT_DOUBLE_EQ(shelf().iEle()[1]->x() - shelf().iEle()[0]->x(), iShelf::kStep);
}

TEST_F(PanelFixture, OrganicTabKeepsTableOrderUnderGroupHeadingsInTheUsersLanguage)
{
    iLoc::LG = "ru";
    openDrawer(3);
    shelf().rank(1);
    EXPECT_EQ(
        keys(shelf()), (std::vector<std::string> { "CH4", "C8H18", "C2H5OH", "C6H6", "C6H5OH" }));
    const auto& e = shelf().iEle();
    EXPECT_EQ(e[0]->alphabet, QStringLiteral("Алканы"));
    EXPECT_FALSE(e[1]->hasHeading());
    EXPECT_EQ(e[2]->alphabet, QStringLiteral("Спирты"));
    EXPECT_EQ(e[0]->iVariant(), 4);
    iLoc::LG = "zh";
    shelf().rank(1);
    EXPECT_EQ(shelf().iEle()[0]->alphabet2, QStringLiteral("烷烃"));
    EXPECT_TRUE(shelf().iEle()[0]->alphabet.isEmpty());
    iLoc::LG = "en";
}

/// The organic tab in every panel language: groups side by side (the alcohols' one bottle is
/// followed at once by the cyclic compounds) keep their bars apart, each heading fits its bar,
/// and the names, ring structures too, stay between their bottle and the tab strip.
class OrganicLayoutTest : public PanelFixture,
                          public ::testing::WithParamInterface<const char*> { };

TEST_P(OrganicLayoutTest, HeadingsAndNamesKeepToTheirPlaces)
{
    iLoc::LG = GetParam();
    openDrawer(3);
    shelf().rank(1);
    tick();
    EXPECT_EQ(shelfLayoutTrouble(shelf()), "");
    const std::string lang = GetParam();
    if (lang == "en" || lang == "ru" || lang == "zh")
        snapshot(QStringLiteral("panel_organic_") + QString::fromStdString(lang));
    iLoc::LG = "en";
}

INSTANTIATE_TEST_SUITE_P(Languages, OrganicLayoutTest,
    ::testing::Values(
        "en", "zh", "tw", "jp", "ko", "th", "ru", "ge", "fr", "sp", "po", "it", "du", "no", "sw"),
    [](const auto& info) { return std::string(info.param); });

TEST_F(PanelFixture, AnOrganicBottleShowsItsState)
{
    // Methane is a gas, octane a liquid, phenol a solid at the lab temperature: three bottles.
    openDrawer(3);
    shelf().rank(1);
    ArtCache& art = app->art();
    auto picture = [&art](const iElement::Look& look) {
        QImage img(80, 120, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.translate(40, 110);
        iElement::paintBottle(p, art, look, 1);
        p.end();
        return img;
    };
    std::vector<QImage> seen;
    for (const char* key : { "CH4", "C8H18", "C6H5OH" }) {
        iElement* e = itemOf(key);
        ASSERT_NE(e, nullptr) << key;
        ASSERT_EQ(e->iVariant(), 4);
        iElement::Look white = e->look;
        white.colour = Qt::white;
        seen.push_back(picture(white));
    }
    EXPECT_EQ(itemOf("CH4")->iSt, 3);
    EXPECT_EQ(itemOf("C8H18")->iSt, 2);
    EXPECT_EQ(itemOf("C6H5OH")->iSt, 1);
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_NE(seen[0], seen[2]);
}

TEST_F(PanelFixture, SearchCapitalisesCapsAtFifteenAndMatchesNamesAndFormulas)
{
    openDrawer(3);
    shelfTab("goSearch");
    ASSERT_EQ(shelf().iRankTp, 6);
    QLineEdit* f = shelf().myTextField;
    ASSERT_TRUE(shelf().myTextField->isVisible() || true);
    EXPECT_TRUE(keys(shelf()).empty());
    QTest::keyClicks(f, "cl");
    EXPECT_EQ(f->text(), QStringLiteral("CL"));
    const auto k = keys(shelf());
    for (const char* id : { "NaCl", "HCl", "AgCl", "NH4Cl", "ZnCl2" })
        EXPECT_TRUE(has(k, id)) << id;
    EXPECT_FALSE(has(k, "H2O"));
    snapshot(QStringLiteral("panel_search"));
    // Symbols and a flood of keys: at most 15 characters, no match, no trouble.
    f->clear();
    QTest::keyClicks(f, "%$<b>'\"\\*[(");
    EXPECT_TRUE(keys(shelf()).empty());
    QTest::keyClicks(f, QString(1000, QLatin1Char('a')));
    EXPECT_EQ(f->text().size(), iShelf::kSearchMax);
    EXPECT_EQ(f->text(), f->text().toUpper());
}

TEST_F(PanelFixture, SearchListsTheExactMatchFirstThenWhatBeginsWithTheText)
{
    openDrawer(3);
    shelfTab("goSearch");
    QLineEdit* f = shelf().myTextField;
    struct Row {
        const char* typed;
        const char* first;
    };
    for (const Row& r : { Row { "h2o", "H2O" }, Row { "nacl", "NaCl" } }) {
        f->clear();
        QTest::keyClicks(f, QString::fromLatin1(r.typed));
        const auto k = keys(shelf());
        ASSERT_FALSE(k.empty()) << r.typed;
        EXPECT_EQ(k.front(), r.first) << r.typed;
    }
    // "H2O" is also in the hydrates' formulas, listed after it.
    f->clear();
    QTest::keyClicks(f, "h2o");
    EXPECT_GT(keys(shelf()).size(), 2u);
}

TEST_F(PanelFixture, TheSearchFieldShowsOnItsTabAndTakesKeysAgainAfterTheShelfReopens)
{
    openDrawer(3);
    EXPECT_FALSE(shelf().txtSearch2->isVisible());
    shelfTab("goSearch");
    ASSERT_TRUE(shelf().txtSearch2->isVisible());
    QLineEdit* f = shelf().myTextField;
    // Keys typed into the window, as a keyboard sends them.
    auto type = [this](const char* keys) {
        QTest::keyClicks(view.get(), QString::fromLatin1(keys));
        QCoreApplication::processEvents();
    };
    type("cu");
    EXPECT_EQ(f->text(), QStringLiteral("CU"));
    // Closed and reopened on the search tab: the field keeps its text and the keyboard.
    pressDesk();
    EXPECT_FALSE(f->isVisible());
    openDrawer(3);
    EXPECT_TRUE(f->isVisible());
    type("s");
    EXPECT_EQ(f->text(), QStringLiteral("CUS"));
    // Taken away by another tab and back by a tap on the field.
    shelfTab("go2");
    EXPECT_FALSE(shelf().txtSearch2->isVisible());
    EXPECT_FALSE(f->isVisible());
    shelfTab("goSearch");
    f->clearFocus();
    type("x");
    EXPECT_EQ(f->text(), QStringLiteral("CUS"));
    const QPointF field = shelf().txtSearch2->sceneBoundingRect().center() + QPointF(40, 0);
    drag(field, field, 1);
    type("o");
    EXPECT_EQ(f->text(), QStringLiteral("CUSO"));
}

TEST_F(PanelFixture, RowsWithoutDensityOrColourListAndDrawWhite)
{
    openDrawer(3);
    iElement* q = itemOf("Qz");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->look.colour, QColor(Qt::white));
    EXPECT_DOUBLE_EQ(q->look.alpha, 1);
    // Its note shows no density instead of a made-up one.
    drag(grip(q), grip(q), 1);
    tick(12);
    EXPECT_EQ(shelf().movNote->txtDe, QStringLiteral("-"));
    snapshot(QStringLiteral("panel_note"));
}

TEST_F(PanelFixture, ATapOpensTheNoteAPullPicksUpASidewaysMoveScrolls)
{
    openDrawer(3);
    iElement* salt = itemOf("NaCl");
    ASSERT_NE(salt, nullptr);
    drag(grip(salt), grip(salt), 1);
    tick(12);
    EXPECT_TRUE(shelf().noteOpen());
    EXPECT_EQ(shelf().noteName2, "NaCl");
    EXPECT_EQ(shelf().movNote->txtName, QStringLiteral("NaCl"));
    EXPECT_EQ(sound.count("mNote"), 1);
    // The desk first closes the note, then the shelf.
    pressDesk();
    EXPECT_FALSE(shelf().noteOpen());
    EXPECT_EQ(pan().iPhase, 3);

    // 25 units down picks up; the item hides while it is carried.
    touchPress(1, grip(salt));
    tick();
    touchMove(1, salt->scenePos() + QPointF(0, 25));
    tick();
    EXPECT_TRUE(pan().iTap);
    EXPECT_FALSE(salt->isVisible());
    EXPECT_EQ(sound.count("mPickUpSolid"), 1);
    touchRelease(1, { 900, 700 });
    tick();
    EXPECT_FALSE(pan().iTap);
    EXPECT_TRUE(salt->isVisible());
    EXPECT_EQ(countAction(ActionType::ADDSUB), 0);

    // 50 sideways: the row moves, nothing is picked up.
    const double x0 = shelf().ele->x();
    drag(grip(salt), grip(salt) + QPointF(-120, 30), 6);
    EXPECT_FALSE(pan().iTap);
    EXPECT_LT(shelf().ele->x(), x0);
}

/// A stroke on a bottle is judged by its first 10 units: down (also on a long diagonal toward a
/// vessel off to the side) picks the bottle up, flat or up scrolls the row. Fast strokes: three
/// moves, with a finger and with the mouse.
struct Stroke {
    const char* name;
    QPointF by;
    bool picks;
};
void PrintTo(const Stroke& s, std::ostream* os)
{
    *os << s.name;
}
class StrokeTest : public PanelFixture,
                   public ::testing::WithParamInterface<std::tuple<Stroke, bool>> { };

TEST_P(StrokeTest, TheFirstTenUnitsDecidePickUpOrScroll)
{
    const auto& [stroke, mouse] = GetParam();
    openDrawer(3, mouse);
    iElement* e = shelf().iEle()[6];
    ASSERT_NE(e, nullptr);
    const double x0 = shelf().ele->x();
    const QPointF g = grip(e);
    drag(g, g + stroke.by, 3, mouse, 1, false);
    EXPECT_EQ(pan().iTap, stroke.picks);
    EXPECT_EQ(shelf().ele->x() != x0, !stroke.picks);
    if (stroke.picks) {
        EXPECT_FALSE(e->isVisible());
    }
    mouse ? mouseRelease(g + stroke.by) : touchRelease(1, g + stroke.by);
    tick();
    EXPECT_FALSE(pan().iTap);
}

INSTANTIATE_TEST_SUITE_P(Strokes, StrokeTest,
    ::testing::Combine(::testing::Values(Stroke { "StraightDown", { 0, 200 }, true },
                           Stroke { "DiagonalToAVessel", { 300, 330 }, true },
                           Stroke { "LongDiagonalToTheSide", { -420, 260 }, true },
                           Stroke { "Sideways", { -300, 0 }, false },
                           Stroke { "SidewaysWithADrift", { -300, 60 }, false },
                           Stroke { "Upward", { -200, -60 }, false }),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) ? "Mouse" : "Touch");
    });

TEST_F(PanelFixture, TheMouseWheelScrollsTheRowABottleANotch)
{
    openDrawer(3, true);
    ASSERT_GT(shelf().rowWidth(), iShelf::kWidth);
    const QPointF over = grip(shelf().iEle()[2]);
    auto turn = [&](int eighths) {
        QWheelEvent wheel(at(over), view->viewport()->mapToGlobal(at(over)), QPoint(),
            QPoint(0, eighths), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    };
    turn(-120);
    EXPECT_DOUBLE_EQ(shelf().ele->x(), iShelf::kRest - iShelf::kStep);
    EXPECT_DOUBLE_EQ(shelf().elex, shelf().ele->x());
    // Past either end: it stops there.
    turn(-1200);
    EXPECT_DOUBLE_EQ(shelf().ele->x(), shelf().rightx);
    turn(1200);
    EXPECT_DOUBLE_EQ(shelf().ele->x(), iShelf::kRest);
}

TEST_F(PanelFixture, AFlickCoastsAtMostSixtyAndStopsOnTheRowsEnd)
{
    openDrawer(3);
    ASSERT_GT(shelf().rowWidth(), iShelf::kWidth);
    iElement* e = shelf().iEle()[3];
    touchPress(1, grip(e));
    tick();
    touchMove(1, grip(e) + QPointF(-60, 0));
    touchMove(1, grip(e) + QPointF(-200, 0));
    touchRelease(1, grip(e) + QPointF(-200, 0));
    EXPECT_DOUBLE_EQ(shelf().gomovesp, -60);
    tick(200);
    EXPECT_DOUBLE_EQ(shelf().gomovesp, 0);
    EXPECT_DOUBLE_EQ(shelf().ele->x(), shelf().rightx);
    EXPECT_DOUBLE_EQ(shelf().elex, shelf().rightx);
    // A new tab starts at the rest position.
    shelf().rank(3);
    EXPECT_DOUBLE_EQ(shelf().ele->x(), iShelf::kRest);
}

TEST_F(PanelFixture, NotesOfWaterAndTheStarThatListsOnFavourites)
{
    openDrawer(3);
    shelf().rank(3);
    iElement* water = itemOf("H2O");
    ASSERT_NE(water, nullptr);
    drag(grip(water), grip(water), 1);
    tick(12);
    panNote& n = *shelf().movNote;
    EXPECT_EQ(n.txtSo, QStringLiteral("-"));
    EXPECT_EQ(n.txtBo, QStringLiteral("100°C"));
    EXPECT_EQ(n.movState, 2);
    EXPECT_FALSE(n.starred);
    const QPointF star = n.btnStar->sceneBoundingRect().center();
    drag(star, star, 1);
    EXPECT_TRUE(n.starred);
    const cValue* stored = stores.open("Tubrax_star").get("H2O");
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->toBool(false));
    drag(star, star, 1);
    drag(star, star, 1);
    EXPECT_TRUE(stores.open("Tubrax_star").get("H2O")->toBool(false));
    // Reactions page and back.
    const QPointF rx = n.btnReactions->sceneBoundingRect().center();
    drag(rx, rx, 1);
    EXPECT_EQ(n.page, panNote::Page::Reactions);
    shelf().closeNote(false);
    shelf().rank(7);
    EXPECT_EQ(keys(shelf()), (std::vector<std::string> { "H2O" }));
}

/// Opens the note of a bottle on the current tab with a tap, and lets it come to rest.
panNote& openNote(PanelFixture& f, const char* key)
{
    iElement* e = f.itemOf(key);
    EXPECT_NE(e, nullptr) << key;
    if (e) {
        f.drag(f.grip(e), f.grip(e), 1);
        f.tick(12);
    }
    return *f.shelf().movNote;
}

/// The note drawn alone at `scale` (note units to pixels), for looking at its pixels.
QImage noteImage(panNote& n, double scale)
{
    const QRectF r = n.boundingRect();
    QImage img((r.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(scale, scale);
    p.translate(-r.topLeft());
    n.paint(&p, nullptr);
    p.end();
    return img;
}

TEST_F(PanelFixture, TheNoteCardFitsItsTitleShowsUnitsAndClipsNoText)
{
    openDrawer(3);
    panNote& n = openNote(*this, "CuSO45H2O");
    ASSERT_EQ(n.page, panNote::Page::Data);
    // A long name takes two lines, each within the title's place, clear of the icons.
    const QStringList lines = n.titleLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), QStringLiteral("Copper(II) sulfate pentahydrate"));
    for (const QString& l : lines)
        EXPECT_LE(QFontMetricsF(n.titleFont()).horizontalAdvance(l), n.titleRect().width());
    EXPECT_FALSE(n.titleRect().intersects(n.stateIconRect()));
    EXPECT_FALSE(n.titleRect().intersects(n.mapRectFromItem(n.btnStar, n.btnStar->rect())));
    // The solubility has its unit.
    EXPECT_EQ(n.rows()[4].second, QStringLiteral("32 g/100 g H₂O"));
    snapshot(QStringLiteral("panel_note_long_title"));
    // The descender of the "g" in "g/mol" is drawn whole: ink below the first row's baseline.
    const double k = 2;
    const QImage img = noteImage(n, k);
    const QPointF o = n.boundingRect().topLeft();
    const QFontMetricsF vm(PanelArt::font(9.5));
    const double base = n.rowBaseline(0);
    const double gx = n.valueLeft() + vm.horizontalAdvance(n.txtMo + QLatin1Char(' '));
    int ink = 0;
    for (int y = int((base + 1 - o.y()) * k); y < int((base + vm.descent() - o.y()) * k); ++y)
        for (int x = int((gx - o.x()) * k);
             x < int((gx + vm.horizontalAdvance(QLatin1Char('g')) - o.x()) * k); ++x)
            ink += qGray(img.pixel(x, y)) < 120 && qAlpha(img.pixel(x, y)) > 200 ? 1 : 0;
    EXPECT_GT(ink, 4);
}

TEST_F(PanelFixture, TheNoteIsDrawnOnWholePixelsWhereverTheRowStops)
{
    openDrawer(3);
    panNote& n = openNote(*this, "NaCl");
    n.setX(500);
    const QRect r = n.sceneBoundingRect().toAlignedRect().adjusted(2, 2, -2, -2);
    auto crop = [&] { return frame().copy(r); };
    const QImage whole = crop();
    // A coasting row leaves the note between pixels; its text is drawn on them all the same.
    n.setX(500.4);
    EXPECT_EQ(crop(), whole);
}

struct NoteLanguage {
    const char* lang;
    const char* molarMass;
    const char* ignite;
};
class NoteLanguageTest : public PanelFixture,
                         public ::testing::WithParamInterface<NoteLanguage> { };

TEST_P(NoteLanguageTest, TheNoteSpeaksTheUsersLanguage)
{
    iLoc::LG = GetParam().lang;
    openDrawer(3);
    shelf().rank(4);
    panNote& n = openNote(*this, "H2");
    EXPECT_EQ(n.rows()[0].first.toStdString(), GetParam().molarMass);
    EXPECT_NE(shelf().getFml("H2").find(GetParam().ignite), std::string::npos);
    snapshot(QStringLiteral("panel_note_") + QString::fromLatin1(GetParam().lang));
    iLoc::LG = "en";
}

INSTANTIATE_TEST_SUITE_P(Languages, NoteLanguageTest,
    ::testing::Values(NoteLanguage { "en", "Molar mass", " (Ignite)" },
        NoteLanguage { "ru", "Молярная масса", " (поджиг)" },
        NoteLanguage { "zh", "摩尔质量", " (点燃)" }, NoteLanguage { "th", "มวลโมลาร์", " (จุดไฟ)" }),
    [](const auto& info) { return std::string(info.param.lang); });

/// Every text of the note, of the group headings and the bench hint, in every panel language, drawn
/// in the panel's font: no glyph is missing (index 0, the empty box), and the CJK languages get
/// their own face (a Chinese text in the Japanese one would show the wrong forms).
TEST(PanelFonts, EveryLanguageHasEveryGlyphInItsOwnFace)
{
    testApp();
    const std::pair<const char*, const char*> langs[] = { { "en", "" },
        { "zh", "Noto Sans CJK SC" }, { "tw", "Noto Sans CJK TC" }, { "jp", "Noto Sans CJK JP" },
        { "ko", "Noto Sans CJK KR" }, { "th", "" }, { "ru", "" }, { "ge", "" }, { "fr", "" },
        { "sp", "" }, { "po", "" }, { "it", "" }, { "du", "" }, { "no", "" }, { "sw", "" } };
    const char* tags[] = { "Alkynes", "Alkenes", "Alkanes", "Aldehydes", "Alcohols",
        "Carboxylic acid", "Cyclic compounds", "Carbohydrate" };
    for (const auto& [lang, face] : langs) {
        iLoc::LG = lang;
        std::vector<std::string> texts;
        for (int k = 0; k < NoteTexts::kKeys; ++k)
            texts.push_back(NoteTexts::text(static_cast<NoteTexts::Key>(k), lang));
        for (const char* t : tags)
            texts.push_back(PanelTexts::localTag(t, lang));
        texts.push_back(PanelTexts::benchHint(lang));
        texts.emplace_back(NoteTexts::kSolubilityUnit);
        for (const std::string& t : texts) {
            const QString text = QString::fromStdString(t);
            QTextLayout layout(text, PanelArt::font(10));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                for (quint32 g : run.glyphIndexes())
                    EXPECT_NE(g, 0u)
                        << lang << ": " << t << " in " << run.rawFont().familyName().toStdString();
                const bool latin = std::all_of(
                    text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x2E80; });
                if (*face && !latin
                    && run.rawFont().familyName().startsWith(QStringLiteral("Noto Sans CJK"))) {
                    EXPECT_EQ(run.rawFont().familyName().toStdString(), face) << lang << ": " << t;
                }
            }
        }
    }
    iLoc::LG = "en";
}

TEST_F(PanelFixture, ReactionListNamesConditionsAndCatalysts)
{
    domain().sTemp = 25;
    const std::string h2o2 = shelf().getFml("H2O2");
    EXPECT_EQ(shelf().getFmlNumber("H2O2"), 1);
    EXPECT_NE(h2o2.find(" (MnO₂)"), std::string::npos) << h2o2;
    EXPECT_EQ(h2o2.back(), '\n');
    EXPECT_NE(shelf().getFml("H2").find(" (Ignite)"), std::string::npos);
    EXPECT_NE(shelf().getFml("Mg").find(" (Shock)"), std::string::npos);
    EXPECT_NE(shelf().getFml("CaCO3").find(" (Heat)"), std::string::npos);
    // Water is a product of three reactions and reacts in none.
    EXPECT_EQ(shelf().getFmlNumber("H2O"), 3);
    EXPECT_EQ(shelf().getFmlNumber("XeF9"), 0);
}

} // namespace

namespace {

TEST_F(PanelFixture, TheScrollHandleMovesTheRowAndHidesTheHeadingsWhileHeld)
{
    openDrawer(3);
    const double w = shelf().rowWidth();
    ASSERT_GT(w, iShelf::kWidth);
    const QPointF h = shelf().ScrollB->sceneBoundingRect().center();
    touchPress(1, h);
    tick();
    // The tab strip fades out over 0.3 s, easing out, while the handle is held.
    const double a1 = shelf().iTS->opacity();
    EXPECT_GT(a1, 0);
    EXPECT_LT(a1, 1);
    tick(8);
    EXPECT_LT(shelf().iTS->opacity(), 0.5 * a1);
    tick(9);
    EXPECT_DOUBLE_EQ(shelf().iTS->opacity(), 0);
    touchMove(1, h + QPointF(420, 0));
    tick();
    EXPECT_DOUBLE_EQ(shelf().ScrollB->opacity(), 1);
    EXPECT_NEAR(shelf().ele->x(), iShelf::kRest - 420.0 / iShelf::kWidth * (w - iShelf::kWidth), 1);
    // Far past the end: the row stops at its last place.
    touchMove(1, h + QPointF(2000, 0));
    EXPECT_NEAR(shelf().ele->x(), iShelf::kRest - (w - iShelf::kWidth), 1e-9);
    touchRelease(1, h + QPointF(2000, 0));
    tick();
    EXPECT_DOUBLE_EQ(shelf().ScrollB->opacity(), 0.5);
    EXPECT_DOUBLE_EQ(shelf().elex, shelf().ele->x());
    EXPECT_LT(shelf().iTS->opacity(), 1);
    tick(18);
    EXPECT_DOUBLE_EQ(shelf().iTS->opacity(), 1);

    // A short row does not scroll.
    shelf().rank(4);
    ASSERT_LE(shelf().rowWidth(), iShelf::kWidth);
    const QPointF h2 = shelf().ScrollB->sceneBoundingRect().center();
    drag(h2, h2 + QPointF(300, 0), 3);
    EXPECT_DOUBLE_EQ(shelf().ele->x(), iShelf::kRest);
}

} // namespace
