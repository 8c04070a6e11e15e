/*
 * Works the settings screen, the label page and the long-press label selector through the whole
 * app, and checks what each choice leaves on the screen, in the lab and in the stored record.
 * Helpers from the fixture turn taps and drags into pointer events and then run ticks by hand,
 * because fades, long presses and sliding knobs advance only with ticks. Tables of cases drive the
 * controls, the switch and the number slider; single tests follow longer paths, up to a restart on
 * the same stores. The language in iLoc::LG outlives a test, so a test that changes it sets it
 * back to "en".
 */
#include "SettingsFixture.h"

#include "core/cDomain.h"
#include "platform/cMapStore.h"
#include "report/ActionType.h"
#include "report/iReport.h"
#include "report/ui/iReporter.h"
#include "settings/cConfigRecord.h"
#include "settings/iLoc.h"
#include "settings/ui/SettingsArt.h"
#include "settings/ui/SettingsTexts.h"
#include "settings/ui/iPT.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

/// The settings record as stored.
const cValue* stored(SettingsFixture& f, const char* key)
{
    // Null when the settings store does not exist yet. Most callers dereference the result at
    // once, so ask only for a key that the step before must have written.
    cMapStore* s = static_cast<AppHarness&>(f).stores.find(cConfigRecord::kStore);
    return s ? s->get(key) : nullptr;
}
// A store that does not exist counts as zero writes, so a difference of two counts holds even
// across the very first write.
int flushes(SettingsFixture& f)
{
    cMapStore* s = static_cast<AppHarness&>(f).stores.find(cConfigRecord::kStore);
    return s ? s->flushes() : 0;
}

TEST_F(SettingsFixture, TheMainPageShowsTheLabsSettings)
{
    // The lab is changed directly, before the screen opens, so the texts below can only come from
    // what the screen reads as it opens.
    domain().sTemp = -12;
    domain().setAtmosphere(5);
    domain().cSpeed = 0;
    domain().sSound = false;
    movSetting& s = openSettings();
    EXPECT_EQ(s.txtTemp->text(), QStringLiteral("-12 °C"));
    EXPECT_EQ(s.txtGas->text(), QStringLiteral("Hydrogen"));
    EXPECT_EQ(s.txtSpeed->text(), QStringLiteral("0x"));
    EXPECT_EQ(s.txtSpeed->color(), QColor(0xFF0000)) << "a lab that stands still says so in red";
    EXPECT_FALSE(s.sSound->selected());
    EXPECT_TRUE(s.sExp->selected());
    EXPECT_EQ(flushes(*this), 0) << "showing the settings writes nothing";
    closeMenu();
    domain().cSpeed = 0.5;
    // Only the number is set here, not the gases through setAtmosphere: the row's text follows
    // sAtmN. Preset 8 reads as Natural Air, just as preset 4 does in the restart scenario.
    domain().sAtmN = 8;
    openSettings();
    EXPECT_EQ(s.txtSpeed->text(), QStringLiteral("0.5x"));
    EXPECT_NE(s.txtSpeed->color(), QColor(0xFF0000));
    EXPECT_EQ(s.txtGas->text(), QStringLiteral("Natural Air"));
}

/// One control of a page, worked as a person does, and what it leaves in the lab and the record.
struct Control {
    const char* name;
    QGraphicsItem* (*sub)(movSetting&); ///< the row that opens its page; null: the main page
    // A plain function pointer, so the lambdas in the table can capture nothing and get the
    // fixture and the screen as arguments.
    void (*work)(SettingsFixture&, movSetting&);
    void (*check)(SettingsFixture&, movSetting&);
    // Compared exactly, so a write too many fails as well as a missing one.
    int flushes; ///< writes of the settings record
    bool setLab; ///< a "Set lab" line in the report
};
void PrintTo(const Control& c, std::ostream* os)
{
    *os << c.name;
}

// Each control runs once by touch and once by mouse. The using lines make the helpers public,
// because the table's lambdas stand outside the class and reach them by casting the fixture they
// are given back to ControlTest. That cast holds only while the lambdas are run from ControlTest's
// own tests.
class ControlTest : public SettingsFixture,
                    public testing::WithParamInterface<std::tuple<Control, bool>> {
public:
    using SettingsFixture::drag;
    using SettingsFixture::tap;
    using SettingsFixture::tick;
    // Scene y grows downwards, so a positive dy moves the pointer up by a negative y, and a
    // negative dy pulls it down.
    void upBy(iDrawn* button, double dy)
    {
        drag(centre(button), centre(button) + QPointF(0, -dy), 8, useMouse);
    }
    const Control& control() const { return std::get<0>(GetParam()); }
    iReport& report() { return *lab().myReport; }
};

TEST_P(ControlTest, ChangesTheLabAndKeepsIt)
{
    useMouse = std::get<1>(GetParam());
    movSetting& s = openSettings();
    if (control().sub)
        openSub(control().sub(s));
    // Counted after the page has opened, so only the control's own work goes into the difference.
    const int before = flushes(*this);
    // Despite its name this is the length of the report text, not a number of lines. The search
    // below starts there, so a "Set lab" that was already in the report does not count.
    const std::size_t lines = lab().myReport->DoReport().size();
    control().work(*this, s);
    tick(12);
    control().check(*this, s);
    EXPECT_EQ(flushes(*this) - before, control().flushes);
    const std::string& text = lab().myReport->DoReport();
    EXPECT_EQ(
        text.size() > lines && text.find("Set lab", lines) != std::string::npos, control().setLab);
}

// The parameter table is built before any app exists, so it cannot hold pointers to the rows. It
// holds these functions instead, which look the row up in the screen of the running test.
QGraphicsItem* tempRow(movSetting& s)
{
    return s.btnTemp;
}
QGraphicsItem* gasRow(movSetting& s)
{
    return s.btnGas;
}
QGraphicsItem* speedRow(movSetting& s)
{
    return s.btnSpeed;
}
QGraphicsItem* languageRow(movSetting& s)
{
    return s.btnLanguage;
}

// Nine controls times touch and mouse give 18 runs. The middle lambda of a case does the work and
// the last one checks it.
INSTANTIATE_TEST_SUITE_P(Pages, ControlTest,
    testing::Combine(
        testing::Values(Control { "TemperatureStepsUp", tempRow,
                            [](SettingsFixture& f, movSetting& s) {
                                static_cast<ControlTest&>(f).tap(s.iNTemp->btnUp);
                            },
                            [](SettingsFixture& f, movSetting& s) {
                                // A new lab stands at 25, so one step gives 26, and 26 + 273 = 299
                                // K.
                                EXPECT_EQ(f.domain().sTemp, 26);
                                EXPECT_EQ(s.txtK->text(), QStringLiteral("299 K"));
                                EXPECT_EQ(stored(f, "sTemp")->toNumber(), 26);
                            },
                            1, true },
            Control { "TemperatureDraggedUp", tempRow,
                [](SettingsFixture& f, movSetting& s) {
                    static_cast<ControlTest&>(f).upBy(s.iNTemp->btnUp, 150);
                },
                [](SettingsFixture& f, movSetting& s) {
                    // 150 of 300 units over a range of 290 degrees is 145, and 25 + 145 = 170.
                    // Each of the drag's eight moves changes the temperature, hence the eight
                    // writes expected below.
                    EXPECT_EQ(f.domain().sTemp, 170) << "150 of 300 units: half the range";
                    EXPECT_EQ(s.txtK->text(), QStringLiteral("443 K"));
                    EXPECT_EQ(stored(f, "sTemp")->toNumber(), 170);
                },
                8, true },
            Control { "TemperatureToTheBottom", tempRow,
                [](SettingsFixture& f, movSetting& s) {
                    static_cast<ControlTest&>(f).upBy(s.iNTemp->btnDown, -10000);
                },
                [](SettingsFixture& f, movSetting& s) {
                    // The way down is far longer than the slider's range, so the first of the
                    // eight moves already reaches -90. The others change nothing and write
                    // nothing, which is why one write is expected.
                    EXPECT_EQ(f.domain().sTemp, -90);
                    EXPECT_EQ(s.txtK->text(), QStringLiteral("183 K"));
                    EXPECT_EQ(s.iNTemp->txtN->text(), QStringLiteral("-90"));
                },
                1, true },
            Control { "NaturalAir", gasRow,
                [](SettingsFixture& f, movSetting& s) {
                    static_cast<ControlTest&>(f).tap(s.gasButtons[4]);
                },
                [](SettingsFixture& f, movSetting& s) {
                    EXPECT_EQ(f.domain().sAtmN, 4);
                    EXPECT_EQ(f.domain().sAtm.size(), 6u);
                    // The gas marker carries the preset's own number, the same as the button's
                    // index. Button 1 must be cleared because preset 1 is the one a new lab starts
                    // with.
                    EXPECT_EQ(s.gasMarker(), 4);
                    EXPECT_TRUE(s.gasButtons[4]->checked());
                    EXPECT_FALSE(s.gasButtons[1]->checked());
                    EXPECT_EQ(stored(f, "sAtmN")->toNumber(), 4);
                    EXPECT_EQ(stored(f, "sAtm")->list().size(), 6u);
                },
                1, true },
            Control { "SpeedStopped", speedRow,
                [](SettingsFixture& f, movSetting& s) {
                    static_cast<ControlTest&>(f).tap(s.speedButtons[0]);
                },
                [](SettingsFixture& f, movSetting& s) {
                    EXPECT_EQ(f.domain().cSpeed, 0);
                    // The speed marker counts from 1, unlike the gas marker: button 0 gives 1, and
                    // button 4 in the next case gives 5.
                    EXPECT_EQ(s.speedMarker(), 1);
                    EXPECT_EQ(s.txtSpeed->color(), QColor(0xFF0000));
                    EXPECT_EQ(stored(f, "cSpeed")->toNumber(), 0);
                },
                1, true },
            Control { "SpeedFour", speedRow,
                [](SettingsFixture& f, movSetting& s) {
                    static_cast<ControlTest&>(f).tap(s.speedButtons[4]);
                },
                [](SettingsFixture& f, movSetting& s) {
                    EXPECT_EQ(f.domain().cSpeed, 4);
                    EXPECT_EQ(s.speedMarker(), 5);
                },
                1, true },
            Control { "SoundOff", nullptr,
                [](SettingsFixture& f, movSetting& s) {
                    static_cast<ControlTest&>(f).tap(s.sSound);
                },
                [](SettingsFixture& f, movSetting& s) {
                    EXPECT_FALSE(s.sSound->selected());
                    EXPECT_FALSE(f.domain().sSound);
                    EXPECT_EQ(f.sound.masterVolume(), 0) << "every sound at once";
                    EXPECT_EQ(stored(f, "sSound")->toBool(true), false);
                },
                1, false },
            Control { "ExplosionsOff", nullptr,
                [](SettingsFixture& f, movSetting& s) { static_cast<ControlTest&>(f).tap(s.sExp); },
                [](SettingsFixture& f, movSetting&) {
                    EXPECT_FALSE(f.domain().sExp);
                    EXPECT_TRUE(f.domain().sSound);
                    EXPECT_EQ(stored(f, "sExp")->toBool(true), false);
                },
                1, false },
            Control { "Japanese", languageRow,
                [](SettingsFixture& f, movSetting& s) {
                    static_cast<ControlTest&>(f).tap(s.languageButtons["jp"]);
                },
                [](SettingsFixture& f, movSetting& s) {
                    // No write is expected for this case, since the language is not kept in the
                    // settings record that flushes() counts.
                    EXPECT_EQ(iLoc::LG, "jp");
                    EXPECT_EQ(static_cast<ControlTest&>(f).app->pPan->menuPage(), "")
                        << "the language closes the menu";
                    EXPECT_EQ(s.txtLanguage->text(), QStringLiteral("日本語"));
                    // Set back here, inside the check, because the test body itself knows nothing
                    // of languages. The checks above do not stop the test when they fail, so this
                    // line is still reached.
                    iLoc::LG = "en";
                },
                0, false }),
        testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) ? "_Mouse" : "_Touch");
    });

/// The switch: a tap always toggles; a drag settles by the midpoint (x 29) wherever it started.
struct SwitchCase {
    const char* name;
    bool from;
    double dx; ///< 0: a tap
    bool to;
};
void PrintTo(const SwitchCase& c, std::ostream* os)
{
    *os << c.name;
}
class SwitchTest : public SettingsFixture, public testing::WithParamInterface<SwitchCase> { };

TEST_P(SwitchTest, SettlesByItsRules)
{
    movSetting& s = openSettings();
    CheckBox& c = *s.sExp;
    // Sets the start directly, so a case does not depend on how the switch stood when the screen
    // opened.
    c.setSelected(GetParam().from);
    const QPointF knob = c.mapToScene(QPointF(c.knobX() + 20, 20));
    if (GetParam().dx == 0) {
        // From off, the first step is 58 / 4 + 1 = 15.5, written below as 62 / 4; from on it is 58
        // - 15.5 = 42.5.
        drag(knob, knob, 1);
        // The release's tick took the first step: a quarter of the way left plus one unit each
        // tick, or right.
        EXPECT_DOUBLE_EQ(c.knobX(), GetParam().from ? 58 - 62.0 / 4 : 62.0 / 4);
    } else {
        drag(knob, knob + QPointF(GetParam().dx, 0), 4);
    }
    // The extra unit in each step makes the knob arrive at its end instead of only coming nearer,
    // so after enough ticks its place can be compared exactly.
    tick(20);
    EXPECT_EQ(c.selected(), GetParam().to);
    EXPECT_EQ(c.knobX(), GetParam().to ? CheckBox::kOn : 0);
    EXPECT_EQ(domain().sExp, GetParam().to);
}

// The knob travels from 0 to 58. From off, 20 stays below 29 and falls back while 40 passes it;
// from on, 58 - 20 = 38 stays on and 58 - 40 = 18 turns off.
INSTANTIATE_TEST_SUITE_P(Rules, SwitchTest,
    testing::Values(SwitchCase { "TapOn", false, 0, true }, SwitchCase { "TapOff", true, 0, false },
        SwitchCase { "ShortDragStaysOff", false, 20, false },
        SwitchCase { "LongDragTurnsOn", false, 40, true },
        SwitchCase { "ShortDragBackStaysOn", true, -20, true },
        SwitchCase { "LongDragBackTurnsOff", true, -40, false },
        SwitchCase { "FarDragStopsAtTheEnd", false, 10000, true }),
    [](const auto& info) { return std::string(info.param.name); });

/// The number slider on its own: drags of 300 units cover the range, taps step, both stop at
/// the ends.
struct SliderCase {
    const char* name;
    double min, max, step, start;
    bool up; ///< the button pressed
    double rise; ///< units upward; 0: a tap
    // The value expected afterwards; shown is its text, whose decimals follow the step.
    double value;
    const char* shown;
};
void PrintTo(const SliderCase& c, std::ostream* os)
{
    *os << c.name;
}
class SliderTest : public SettingsFixture, public testing::WithParamInterface<SliderCase> { };

TEST_P(SliderTest, FollowsItsRules)
{
    // Lives on the stack, so it has to leave the scene again before the test ends: a scene owns
    // the items added to it.
    iNumberSlider slider(lab().pointer());
    slider.setPos(512, 400);
    slider.setZValue(1000);
    app->scene().addItem(&slider);
    const SliderCase& c = GetParam();
    slider.SetScale(c.min, c.max, c.step);
    // Set before onChange is connected, so the starting value is not counted as a change.
    slider.Set(c.start);
    int heard = 0;
    slider.onChange([&](double) { ++heard; });
    // The button matters only for a tap. A drag follows the pointer from either one: DragFarUp
    // pulls the down button up to 200, and DragFarDown pulls the up button down to -90.
    iDrawn* b = c.up ? slider.btnUp : slider.btnDown;
    const QPointF at = centre(b);
    drag(at, at - QPointF(0, c.rise), c.rise == 0 ? 1 : 6);
    EXPECT_DOUBLE_EQ(slider.N, c.value);
    EXPECT_EQ(slider.txtN->text().toStdString(), c.shown);
    // TapDownAtTheBottom and TapUpAtTheTop end where they began, and there the listener must not
    // be called at all.
    EXPECT_EQ(heard > 0, c.value != c.start) << "only a change is announced";
    app->scene().removeItem(&slider);
}

INSTANTIATE_TEST_SUITE_P(Rules, SliderTest,
    testing::Values(SliderCase { "DragHalfTheSpan", -90, 200, 1, 25, true, 150, 170, "170" },
        SliderCase { "DragFarUp", -90, 200, 1, 25, false, 10000, 200, "200" },
        SliderCase { "DragFarDown", -90, 200, 1, 25, true, -10000, -90, "-90" },
        SliderCase { "TapUp", -90, 200, 1, 25, true, 0, 26, "26" },
        SliderCase { "TapDownAtTheBottom", -90, 200, 1, -90, false, 0, -90, "-90" },
        SliderCase { "TapUpAtTheTop", -90, 200, 1, 200, true, 0, 200, "200" },
        SliderCase { "TenthsShowOneDecimal", 0, 3, 0.1, 1, true, 0, 1.1, "1.1" },
        SliderCase { "HundredthsShowTwo", 0, 3, 0.01, 1, false, 0, 0.99, "0.99" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFixture, TheLabelPageChoosesForEveryVessel)
{
    tick(6);
    tap(pan().pLabel);
    ASSERT_EQ(pan().menuPage(), "Label");
    iLabelPage& page = *app->labelPage;
    // Marker and icon count from 1, where 1 means no labels. Button 4 therefore gives LabelType 4
    // but marker and look 5, and button 0 leads back to 1.
    EXPECT_EQ(page.marker(), 1);
    tap(page.buttons[4]);
    tick(12);
    EXPECT_TRUE(pan().labelChoice().iShowLabel);
    EXPECT_EQ(pan().labelChoice().LabelType, 4);
    EXPECT_EQ(pan().iconLabel->look(), 5);
    EXPECT_EQ(stored(*this, "LabelType")->toNumber(), 4);
    EXPECT_EQ(pan().menuPage(), "") << "the choice closes the page";
    // Opened again to see that the marker follows the choice just made and does not stay at 1.
    tap(pan().pLabel);
    EXPECT_EQ(page.marker(), 5);
    tap(page.buttons[0]);
    tick(12);
    EXPECT_FALSE(pan().labelChoice().iShowLabel);
    EXPECT_EQ(pan().iconLabel->look(), 1);
}

TEST_F(SettingsFixture, ALongPressLeavesTheKindUnderTheFingerChosen)
{
    tick(6);
    iLabelQuick& quick = *app->labelQuick;
    const QPointF button = centre(pan().pLabel);
    touchPress(1, button);
    // The press has to last: after 20 ticks nothing may open yet, and after 12 more, 32 in all,
    // the selector must be there.
    tick(20);
    EXPECT_EQ(pan().menuPage(), "") << "not yet a long press";
    tick(12);
    ASSERT_EQ(pan().menuPage(), "Label2");
    // Over the mass entry the labels show mass while the finger is held.
    touchMove(1, centre(quick.entries[1]));
    tick(2);
    // The choice changes while the finger is still down, so the vessels show a kind before it is
    // settled. The release decides whether it stays.
    EXPECT_EQ(pan().labelChoice().LabelType, 1);
    EXPECT_TRUE(pan().labelChoice().iShowLabel);
    EXPECT_EQ(quick.lit(), 1);
    touchMove(1, centre(quick.entries[4]));
    tick(2);
    EXPECT_EQ(pan().iconLabel->look(), 5);
    touchRelease(1, centre(quick.entries[4]));
    tick(12);
    EXPECT_EQ(pan().menuPage(), "");
    EXPECT_TRUE(pan().labelChoice().iShowLabel) << "the labels stay on";
    EXPECT_EQ(pan().labelChoice().LabelType, 4);
    EXPECT_EQ(stored(*this, "LabelType")->toNumber(), 4) << "kept like a tap on the label page";
    EXPECT_EQ(stored(*this, "iShowLabel")->toBool(), true);

    // Let go beside the selector: the choice from before the press stands.
    touchPress(1, button);
    tick(32);
    // Entry 2 is shown for a moment, so the release outside has something to take back: LabelType
    // must return to 4, not stay at 2.
    touchMove(1, centre(quick.entries[2]));
    tick(2);
    touchRelease(1, QPointF(300, 600));
    tick(12);
    EXPECT_EQ(pan().labelChoice().LabelType, 4);
    EXPECT_EQ(pan().iconLabel->look(), 5);
}

TEST_F(SettingsFixture, TheEntriesLeadOutOfTheLab)
{
    movSetting& s = openSettings();
    tap(s.entryButtons["btnReport"]);
    // Stops the test here if there is no report window, since the next lines use the pointer.
    ASSERT_NE(app->myReporter, nullptr);
    EXPECT_TRUE(app->myReporter->isVisible()) << "the report the user is recording";
    EXPECT_EQ(pan().menuPage(), "");
    app->myReporter->hide();
    // An entry closes the menu, so the screen is opened anew for each one. It is the same object
    // every time, and s stays valid.
    openSettings();
    tap(s.entryButtons["btnShare"]);
    EXPECT_TRUE(app->myPT->isVisible());
    tap(app->myPT->btnBack);
    EXPECT_FALSE(app->myPT->isVisible());
    openSettings();
    tap(s.entryButtons["btnUserguide"]);
    const QString guide = AppMain::userGuideFile();
    // An empty path would make the comparison below meaningless, so the test ends here instead.
    ASSERT_FALSE(guide.isEmpty()) << "the guide is built with the app";
    EXPECT_EQ(urls.documents, std::vector<std::string> { guide.toStdString() });
    EXPECT_TRUE(urls.opened.empty()) << "nothing goes to the web";
}

TEST_F(SettingsFixture, AChangeOfLanguageRetextsTheScreenAndTheReport)
{
    movSetting& s = openSettings();
    openSub(s.btnLanguage);
    tap(s.languageButtons["zh"]);
    tick(12);
    EXPECT_EQ(iLoc::LG, "zh");
    app->Report();
    EXPECT_NE(lab().myReport->DoReport().find("设置实验室"), std::string::npos);
    openSettings();
    EXPECT_EQ(s.txtLanguage->text(), QStringLiteral("简体中文"));
    // The gas was never touched, so this is preset 1, the starting one, with its name in the new
    // language.
    EXPECT_EQ(s.txtGas->text(), QStringLiteral("纯氧"));
    iLoc::LG = "en";
}

TEST_F(SettingsFixture, ATapWhileTheMenuFadesChangesNothing)
{
    movSetting& s = openSettings();
    openSub(s.btnGas);
    pan().d_quit();
    // Two ticks into a fade that closeMenu gives twelve: the buttons are still in place to be hit,
    // but must no longer answer. The tap runs a single tick, so it ends before the fade does.
    tick(2);
    tap(s.gasButtons[6], 1);
    EXPECT_EQ(domain().sAtmN, 1);
    tick(12);
    EXPECT_EQ(pan().menuPage(), "");
    // The next opening starts on the main page.
    openSettings();
    EXPECT_EQ(s.page(), "main");
}

/// Every text of the settings pages, in every language, in the pages' font: no glyph is
/// missing, and each language button draws in its own script's face.
TEST(SettingsFonts, EveryLanguageHasEveryGlyph)
{
    // This test has no fixture, so it calls testApp itself before it touches any font.
    testApp();
    auto missing = [](const QString& text, const QFont& font) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        // Glyph runs are taken from laid-out lines. Without this line there would be none, and
        // every text would pass with a count of 0.
        layout.createLine();
        layout.endLayout();
        int n = 0;
        // Glyph index 0 is the one a font draws for a character it lacks, so n counts the missing
        // characters.
        for (const QGlyphRun& run : layout.glyphRuns())
            for (quint32 g : run.glyphIndexes())
                n += g == 0;
        return n;
    };
    for (std::string_view code : iLoc::kCodes) {
        const std::string lang(code);
        // The cast relies on the keys being numbered from 0 without gaps, with KeyCount last.
        for (int k = 0; k < SettingsTexts::KeyCount; ++k) {
            const std::string t = SettingsTexts::text(static_cast<SettingsTexts::Key>(k), lang);
            EXPECT_FALSE(t.empty()) << lang << " " << k;
            EXPECT_EQ(missing(QString::fromStdString(t), SettingsArt::font(12, true, lang)), 0)
                << lang << ": " << t;
        }
        EXPECT_EQ(missing(QString::fromStdString(SettingsTexts::languageName(code)),
                      SettingsArt::font(12, true, code)),
            0)
            << lang;
    }
}

/// As a person would: Natural Air, 80 °C, speed 2 and temperature labels, a restart, and all of
/// it still set; a snapshot of every page on the way.
TEST_F(SettingsFixture, ScenarioChoicesSurviveARestart)
{
    movSetting& s = openSettings();
    snapshot(QStringLiteral("settings-main"));
    openSub(s.btnGas);
    tap(s.gasButtons[4]);
    snapshot(QStringLiteral("settings-gas"));
    goBack();
    openSub(s.btnTemp);
    const QPointF up = centre(s.iNTemp->btnUp);
    // 57 / 300 * 290 is 55.1, so 25 becomes 80.1, and the step of 1 settles it at 80.
    drag(up, up - QPointF(0, 57), 6); // 55 degrees of 290 over 300 units
    EXPECT_EQ(domain().sTemp, 80);
    snapshot(QStringLiteral("settings-temp"));
    goBack();
    openSub(s.btnSpeed);
    tap(s.speedButtons[2]);
    snapshot(QStringLiteral("settings-speed"));
    goBack();
    openSub(s.entryButtons["btnAbout"]);
    snapshot(QStringLiteral("settings-about"));
    goBack();
    openSub(s.btnLanguage);
    snapshot(QStringLiteral("settings-language"));
    goBack();
    EXPECT_EQ(s.txtGas->text(), QStringLiteral("Natural Air"));
    EXPECT_EQ(s.txtTemp->text(), QStringLiteral("80 °C"));
    EXPECT_EQ(s.txtSpeed->text(), QStringLiteral("2x"));
    snapshot(QStringLiteral("settings-main-changed"));
    closeMenu();
    tap(pan().pLabel);
    snapshot(QStringLiteral("settings-label"));
    tap(app->labelPage->buttons[4]);
    tick(12);
    touchPress(1, centre(pan().pLabel));
    // Just past the 32 ticks that open the selector. The release then lands on entry 4, the kind
    // already chosen, so the stored choice stays the same.
    tick(34);
    snapshot(QStringLiteral("settings-label-quick"));
    touchRelease(1, centre(app->labelQuick->entries[4]));
    tick(12);
    placeVessel("Beaker1", { 400, 600 });
    tick(2);
    tap(pan().pRefresh);
    snapshot(QStringLiteral("settings-reset"));
    closeMenu();

    // The restart: the same stores, a new app.
    lab().pointer().attach(nullptr);
    // The pointer lets go first, then the view goes, then the app whose scene it shows. After the
    // reset s refers to a screen that no longer exists and must not be used again.
    view.reset();
    app.reset();
    app = std::make_unique<AppMain>(platform, "en_US");
    // The new app needs the same preparation as the fixture's first one. The timer is stopped
    // because the tests run the ticks themselves.
    app->art().setRoot(QStringLiteral(KOLBRIN_SOURCE_DIR "/assets"));
    app->Sounder = &sound;
    app->start();
    app->stopTimer();
    // A new lab would start with preset 1 and 25 degrees, so 4 and 80 can only have come from the
    // stores.
    EXPECT_EQ(domain().sAtmN, 4);
    EXPECT_EQ(domain().sTemp, 80);
    EXPECT_EQ(domain().cSpeed, 2);
    EXPECT_TRUE(app->pPan->labelChoice().iShowLabel);
    EXPECT_EQ(app->pPan->labelChoice().LabelType, 4);
    EXPECT_EQ(app->pPan->iconLabel->look(), 5);
}

/// The main page in the languages of six scripts, for a look at their glyphs.
TEST_F(SettingsFixture, SnapshotsOfTheMainPageInSixScripts)
{
    for (const char* lang : { "en", "zh", "jp", "ko", "ru", "th" }) {
        app->setLanguage(lang);
        movSetting& s = openSettings();
        EXPECT_EQ(s.txtLanguage->text().toStdString(), SettingsTexts::languageName(lang));
        snapshot(QStringLiteral("settings-main-") + QString::fromLatin1(lang));
        // Closed before the next round, because openSettings starts from the corner bar's button.
        closeMenu();
    }
    iLoc::LG = "en";
}

} // namespace
