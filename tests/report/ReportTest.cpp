/*
 * Checks the wording of the lab report and how it survives from one run to the next. A table of
 * single actions goes through ReportText::line in both languages, with the step counter passed in
 * and read back. The fixture tests then drive a whole iReport over a map store, a settable clock
 * and settings; start() loads whatever the store holds at that moment, so calling it again stands
 * for a restart. Writes reach the readable map only when the store is flushed. The language is the
 * global iLoc::LG, which a guard switches and puts back.
 */
#include "ReportTestSupport.h"
#include "report/ReportText.h"
#include "report/iReport.h"
#include "settings/iLoc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// Every test starts in English and leaves the language as it found it.
class LanguageGuard {
public:
    // The old language is copied in the initializer list, before the body overwrites the global.
    // Guards nest by scope: a "zh" guard inside a test whose fixture holds an "en" guard returns
    // to "en" at its closing brace.
    explicit LanguageGuard(const char* lg)
        : mOld(iLoc::LG)
    {
        iLoc::LG = lg;
    }
    ~LanguageGuard() { iLoc::LG = mOld; }

private:
    std::string mOld;
};

// One action and its exact line in both languages. There is no flag for numbered lines, since the
// test reads that from the expected text; two empty strings mean that the action writes nothing.
struct LineCase {
    // Used as the test's name by the lambda that ends the table, so it must be unique and hold
    // only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    iReportQuery q;
    std::string en;
    std::string zh;
};

// Fills a query by hand, so that a line can be rendered without an iReport. The name is stored as
// given, even when unknown, next to the id looked up from it. Arguments left out stay default
// cReportArg values, which have to render as nothing.
iReportQuery Q(std::string_view action, cReportArg a = {}, cReportArg b = {}, cReportArg c = {},
    cReportArg d = {})
{
    iReportQuery q;
    q.iAction = std::string(action);
    q.id = ActionType::idOf(action);
    q.a = std::move(a);
    q.b = std::move(b);
    q.c = std::move(c);
    q.d = std::move(d);
    return q;
}

const std::string K = "<font color= '#000000'>";
// G and G2 differ only in the spaces around the equals sign. Lines are compared byte for byte, so
// one can't stand in for the other. The expected lines hold no closing font tags: a colour lasts
// until the next font tag.
const std::string G = "<font color= '#666666'>";
const std::string G2 = "<font color = '#666666'>";

class LineTest : public testing::TestWithParam<LineCase> { };

// Step 6 before each line: numbered lines show 7.
TEST_P(LineTest, EnglishAndChinese)
{
    // The language goes in as an argument here, not through iLoc::LG, so this test needs no guard.
    // Step and text start anew for each language; otherwise the second line would be numbered 8.
    for (bool zh : { false, true }) {
        std::int64_t step = 6;
        std::string out;
        ReportText::line(out, GetParam().q, zh, step);
        const std::string& want = zh ? GetParam().zh : GetParam().en;
        EXPECT_EQ(out, want) << (zh ? "zh" : "en");
        // rfind with position 0 is a "starts with" test. A line without "7. " in front, such as
        // the one for Explode, must leave the counter at 6, or the next numbered line would skip a
        // number.
        const bool numbered = want.rfind("7. ", 0) == 0;
        EXPECT_EQ(step, numbered ? 7 : 6) << (zh ? "zh" : "en");
    }
}

// AddSub's third argument picks the state mark: 1 gives (s), 2 gives (l), 3 gives (g) and 0 gives
// none, and "2" as text works like a number. SetLab's second argument picks the atmosphere, 1 for
// pure oxygen and 7 for carbon dioxide; the unknown 9 leaves its place empty, hence the two spaces
// in a row. Put names the holder first, so "Stand1", "Beaker1" places the beaker on the stand.
INSTANTIATE_TEST_SUITE_P(Actions, LineTest,
    testing::Values(LineCase { "AddEquip", Q(ActionType::ADDEQUIP, "Beaker(250mL)1"),
                        "7. Place a " + K + "Beaker(250mL)1" + G2 + " on the table.",
                        "7. 放置 " + K + "Beaker(250mL)1" + G2 + " 于实验桌。" },
        LineCase { "AddSubSolid", Q(ActionType::ADDSUB, "5g", "NaCl", 1, "Beaker(250mL)1"),
            "7. Add " + K + "5g NaCl(s)" + G + " to " + K + "Beaker(250mL)1" + G + ".",
            "7. 添加 " + K + "5g NaCl(s)" + G + " 到 " + K + "Beaker(250mL)1" + G + "。" },
        LineCase { "AddSubLiquid", Q(ActionType::ADDSUB, "100mL", "H₂O", "2", "B"),
            "7. Add " + K + "100mL H₂O(l)" + G + " to " + K + "B" + G + ".",
            "7. 添加 " + K + "100mL H₂O(l)" + G + " 到 " + K + "B" + G + "。" },
        LineCase { "AddSubGas", Q(ActionType::ADDSUB, "1g", "O₂", 3, "B"),
            "7. Add " + K + "1g O₂(g)" + G + " to " + K + "B" + G + ".",
            "7. 添加 " + K + "1g O₂(g)" + G + " 到 " + K + "B" + G + "。" },
        LineCase { "AddSubAtTransition", Q(ActionType::ADDSUB, "1g", "S", 0, "B"),
            "7. Add " + K + "1g S" + G + " to " + K + "B" + G + ".",
            "7. 添加 " + K + "1g S" + G + " 到 " + K + "B" + G + "。" },
        LineCase { "AddLid", Q(ActionType::ADDLID, "A"), "7. Add lid to " + K + "A" + G2 + ".",
            "7. 添加瓶塞于 " + K + "A" + G2 + "。" },
        LineCase { "LinkTube", Q(ActionType::LINKTUBE, "A", "B"),
            "7. Connect " + K + "A" + G + " to " + K + "B" + G + " with Glass tube.",
            "7. 用玻璃导管链接 " + K + "A" + G + " 和 " + K + "B" + G + "。" },
        LineCase { "SetLab", Q(ActionType::SETLAB, "25", "1", "1"),
            "7. Set lab to 25℃ Pure Oxygen and 1x speed.",
            "7. 设置实验室为 25℃ 纯氧 和 1x 时间速度。" },
        LineCase { "SetLabCarbonDioxide", Q(ActionType::SETLAB, "-5", "7", "0.5"),
            "7. Set lab to -5℃ Carbon dioxide and 0.5x speed.",
            "7. 设置实验室为 -5℃ 二氧化碳 和 0.5x 时间速度。" },
        LineCase { "SetLabUnknownPreset", Q(ActionType::SETLAB, "25", "9", "1"),
            "7. Set lab to 25℃  and 1x speed.", "7. 设置实验室为 25℃  和 1x 时间速度。" },
        LineCase { "Put", Q(ActionType::PUT, "Stand1", "Beaker1"),
            "7. Place " + K + "Beaker1" + G + " to " + K + "Stand1" + G + ".",
            "7. 放置 " + K + "Beaker1" + G + " 于 " + K + "Stand1" + G + "。" },
        LineCase { "Pour", Q(ActionType::POUR, "A", "B"),
            "7. Pour substances from " + K + "A" + G + " to " + K + "B" + G + ".",
            "7. 从 " + K + "A" + G + " 内倾倒药剂到 " + K + "B" + G + "。" },
        LineCase { "Delete", Q(ActionType::DELETE, "A"),
            "7. Remove " + K + "A" + G + " from table.", "7. 删除 " + K + "A" + G + "。" },
        LineCase { "ClearSub", Q(ActionType::CLEARSUB, "A"),
            "7. Remove all substances in " + K + "A" + G + ".",
            "7. 清空 " + K + "A" + G + " 内的所有药剂。" },
        LineCase { "Ignite", Q(ActionType::IGNITE, "L"), "7. Light up " + K + "L" + G + ".",
            "7. 点燃 " + K + "L" + G + "。" },
        LineCase { "Disignite", Q(ActionType::DISIGNITE, "L"), "7. Put off " + K + "L" + G + ".",
            "7. 熄灭 " + K + "L" + G + "。" },
        LineCase { "Reaction", Q(ActionType::REACTION, "AgNO₃ + NaCl = AgCl + NaNO₃", "A"),
            "Reaction in " + K + "A: AgNO₃ + NaCl = AgCl + NaNO₃" + G + ".",
            " " + K + "A 内发生化学反应: AgNO₃ + NaCl = AgCl + NaNO₃" + G + "。" },
        LineCase { "Stir", Q(ActionType::STIR, "A"),
            "7. Mix the substances in " + K + "A" + G + ".",
            "7. 搅拌 " + K + "A" + G + " 内的药剂。" },
        LineCase { "TestPh", Q(ActionType::TESTPH, "A"),
            "7. Test the pH value in " + K + "A" + G + ".",
            "7. 用pH试纸检测 " + K + "A" + G + " 内的pH值。" },
        LineCase { "TestDt", Q(ActionType::TESTDT, "A"),
            "7. Test the temperature in " + K + "A" + G + ".",
            "7. 用温度计检测 " + K + "A" + G + " 内的温度。" },
        LineCase { "Burn", Q(ActionType::BURN, "A"),
            "7. Burn the substances in " + K + "A" + G + ".",
            "7. 燃烧 " + K + "A" + G + " 内的药剂。" },
        LineCase { "Freeze", Q(ActionType::FREEZE, "A"),
            "7. Freeze the substances in " + K + "A" + G + ".",
            "7. 冷冻 " + K + "A" + G + " 内的药剂。" },
        LineCase { "Explode", Q(ActionType::EXPLODE, "A"), K + "A" + G + " explodes.",
            K + "A" + G + " 爆炸了。" },
        LineCase {
            "Clean", Q(ActionType::CLEAN), "7. Clear explosion debris.", "7. 清理玻璃碎片。" },
        LineCase { "Suck", Q(ActionType::SUCK, "A"),
            "7. Draw up substances from " + K + "A" + G + " with\t Pipette.",
            "7. 用滴管吸取 " + K + "A" + G + " 内的药剂。" },
        LineCase { "Leak", Q(ActionType::LEAK, "A"),
            "7. Dispense substances to " + K + "A" + G + " from Pipette.",
            "7. 用滴管向 " + K + "A" + G + " 添加药剂。" },
        LineCase { "Trace", Q(ActionType::TRACE, "free text"), "free text", "free text" },
        // Missing arguments leave their places empty.
        LineCase { "AddSubNoArguments", Q(ActionType::ADDSUB),
            "7. Add " + K + " " + G + " to " + K + G + ".",
            "7. 添加 " + K + " " + G + " 到 " + K + G + "。" },
        LineCase { "UnknownAction", Q("Juggle", "A"), "", "" }),
    [](const testing::TestParamInfo<LineCase>& i) { return std::string(i.param.name); });

// Whether text is escaped depends on the argument's place and kind: a vessel name is, the first
// argument of a reaction isn't, and a traced text is unless it is wrapped in cReportArg::Markup.
TEST(ReportEscape, OutsideTextIsEscapedEquationsPassAsMarkup)
{
    // One counter serves the whole test. The equipment line takes it from 0 to 1; reaction and
    // trace lines carry no number.
    std::int64_t step = 0;
    std::string out;
    ReportText::line(out, Q(ActionType::ADDEQUIP, "<b>Tom & 'Jerry\"</b>"), false, step);
    EXPECT_EQ(out,
        "1. Place a " + K + "&lt;b&gt;Tom &amp; &#39;Jerry&quot;&lt;/b&gt;" + G2
            + " on the table.");

    // The vessel name of a reaction line is outside text; the equation is the formulas' markup.
    out.clear();
    ReportText::line(
        out, Q(ActionType::REACTION, "<font size='60'>⏣</font> = X", "<A>"), false, step);
    EXPECT_EQ(out, "Reaction in " + K + "&lt;A&gt;: <font size='60'>⏣</font> = X" + G + ".");

    // The program's own markup passes when it says so.
    out.clear();
    ReportText::line(
        out, Q(ActionType::TRACE, cReportArg::Markup("<font color='#ff0000'>!")), false, step);
    EXPECT_EQ(out, "<font color='#ff0000'>!");
    out.clear();
    // The same action with a plain string is escaped, so it is the Markup wrapper that lets tags
    // through and not the Trace action.
    ReportText::line(out, Q(ActionType::TRACE, "a<b"), false, step);
    EXPECT_EQ(out, "a&lt;b");
}

TEST(ReportDate, DayMonthYearWithoutLeadingZeros)
{
    // The date is given as year, month, day and printed the other way round: { 2013, 3, 5 }
    // becomes 5/3/2013, the fifth of March.
    EXPECT_EQ(ReportText::date({ 2013, 3, 5 }), "5/3/2013");
    EXPECT_EQ(ReportText::date({ 2026, 12, 23 }), "23/12/2026");
}

class ReportFixture : public testing::Test {
protected:
    // Builds a report on the shared store and loads it. An earlier report may still be alive, but
    // only what it has flushed is seen here.
    std::unique_ptr<iReport> start()
    {
        auto r = std::make_unique<iReport>(store, clock, settings);
        r->load();
        return r;
    }

    // Declared first, so the language is English before the other members are built and is put
    // back after they are gone.
    LanguageGuard en { "en" };
    TestStore store;
    TestClock clock;
    TestSettings settings;
};

TEST_F(ReportFixture, FreshInstallationStartsWithSetLab)
{
    auto r = start();
    EXPECT_EQ(r->DoReport(), G2 + "1. Set lab to 25℃ Pure Oxygen and 1x speed.\n");
    EXPECT_EQ(r->ddate(), "5/3/2013");
    // In spite of its name, PlainTxt keeps the font tags: it is the title, the date and a blank
    // line in front of the same text that DoReport returns.
    EXPECT_EQ(r->PlainTxt(), "Lab Report\n5/3/2013\n\n" + r->DoReport());
    // Nothing is stored until an action is recorded.
    EXPECT_EQ(store.flushes, 0);

    r->NewAction(ActionType::ADDEQUIP, "Beaker(250mL)1");
    // The first action saves the "Set lab" line along with its own, in one flush.
    EXPECT_EQ(store.flushes, 1);
    EXPECT_EQ(store.values.at("Main").toText(), r->DoReport());
    // "Step" holds the last number used, not the next one: "Set lab" is 1 and the beaker is 2.
    EXPECT_EQ(store.values.at("Step").toNumber(), 2);
}

TEST_F(ReportFixture, NumberingContinuesAcrossRestartAndSkipsUnnumberedLines)
{
    // Kept outside the block, because the first report is destroyed at its end and its text is
    // compared with what the restart loads.
    std::string firstRun;
    {
        auto r = start();
        r->NewAction(ActionType::ADDEQUIP, "A");
        r->NewAction(ActionType::EXPLODE, "A");
        r->NewAction(ActionType::REACTION, "X = Y", "A");
        r->NewAction(ActionType::CLEAN);
        firstRun = r->DoReport();
        // Five lines stand in the report but only three are numbered: "Set lab" 1, "Place" 2 and
        // "Clear" 3. The explosion and the reaction don't count.
        EXPECT_EQ(r->Step(), 3);
    }
    EXPECT_EQ(firstRun,
        G2 + "1. Set lab to 25℃ Pure Oxygen and 1x speed.\n2. Place a " + K + "A" + G2
            + " on the table.\n" + K + "A" + G + " explodes.\n" + "Reaction in " + K + "A: X = Y"
            + G + ".\n" + "3. Clear explosion debris.\n");

    // Both change between the runs. The date must follow the clock, while 80 degrees must show
    // nowhere, since a restored report writes no new "Set lab" line.
    clock.date = { 2014, 10, 1 };
    settings.temp = 80;
    auto r = start();
    // MainTxt is the text restored from the store; DoReport is that text followed by the lines of
    // this run.
    EXPECT_EQ(r->MainTxt(), firstRun);
    EXPECT_EQ(r->StepStart(), 3);
    // A restored report does not start with another "Set lab" line.
    EXPECT_TRUE(r->dlist().empty());
    EXPECT_EQ(r->ddate(), "1/10/2014");
    r->NewAction(ActionType::STIR, "A");
    // Each run that adds lines opens them with its own grey tag, because the restored text may end
    // in another colour.
    EXPECT_EQ(r->DoReport(), firstRun + G2 + "4. Mix the substances in " + K + "A" + G + ".\n");
    EXPECT_EQ(store.values.at("Step").toNumber(), 4);

    // And once more: the text of both earlier runs stays as it was.
    const std::string secondRun = r->DoReport();
    // The new report is built and loaded before the assignment destroys the old one, so it depends
    // on NewAction having flushed already, not on anything done at destruction.
    r = start();
    r->NewAction(ActionType::STIR, "B");
    EXPECT_EQ(r->DoReport(), secondRun + G2 + "5. Mix the substances in " + K + "B" + G + ".\n");
}

TEST_F(ReportFixture, NewReportStartsOverAndQuittingBeforeAnActionKeepsTheOldOne)
{
    auto r = start();
    r->NewAction(ActionType::ADDEQUIP, "A");
    // A copy, to be compared after NewReport and again after a simulated restart.
    const std::string old = store.values.at("Main").toText();

    // The report reads settings and clock again in NewReport: atmosphere 4 appears as Natural Air
    // and speed 2 as 2x.
    settings.atm = 4;
    settings.speed = 2;
    clock.date = { 2013, 3, 6 };
    r->NewReport();
    EXPECT_EQ(r->ddate(), "6/3/2013");
    EXPECT_EQ(r->DoReport(), G2 + "1. Set lab to 25℃ Natural Air and 2x speed.\n");
    // NewReport changes only what is in memory. The stored report is replaced by the first action
    // after it, so starting over and then quitting loses nothing.
    EXPECT_EQ(store.values.at("Main").toText(), old);

    // Quit now: the next start brings the previous report back.
    auto again = start();
    EXPECT_EQ(again->MainTxt(), old);

    // Recorded on the first report, which is still alive. It overwrites the stored text as a
    // whole, and "Step" counts the new report's two lines.
    r->NewAction(ActionType::ADDEQUIP, "B");
    EXPECT_EQ(store.values.at("Main").toText(),
        G2 + "1. Set lab to 25℃ Natural Air and 2x speed.\n2. Place a " + K + "B" + G2
            + " on the table.\n");
    EXPECT_EQ(store.values.at("Step").toNumber(), 2);
}

TEST_F(ReportFixture, DamagedStoreStartsFreshNumbering)
{
    // A "Step" that is not a number keeps the text but numbers from 1 again.
    store.values["Main"] = cValue("old\n");
    // Put straight into the readable map, past set() and flush(), to imitate content that was
    // there before the start.
    store.values["Step"] = cValue("seven");
    auto r = start();
    r->NewAction(ActionType::CLEAN);
    // Since "Main" is still text, the report counts as restored and gets no "Set lab" line; the
    // new action takes number 1.
    EXPECT_EQ(r->DoReport(), "old\n" + G2 + "1. Clear explosion debris.\n");

    // A negative number, a NaN and a number far beyond 64 bits. C++ leaves the conversion of the
    // last two to an integer undefined, so they have to be turned away before any cast.
    for (cValue bad : { cValue(-3), cValue(std::nan("")), cValue(1e300) }) {
        store.values["Step"] = bad;
        EXPECT_EQ(start()->StepStart(), 0);
    }

    // A "Main" that is not text: a new report with its "Set lab" line.
    store.values["Main"] = cValue(12);
    // A valid number, yet it is dropped together with the unusable text. If it were kept, the "Set
    // lab" line would be numbered 41.
    store.values["Step"] = cValue(40);
    r = start();
    EXPECT_EQ(r->MainTxt(), "");
    EXPECT_EQ(r->StepStart(), 0);
    EXPECT_EQ(r->DoReport(), G2 + "1. Set lab to 25℃ Pure Oxygen and 1x speed.\n");
}

TEST_F(ReportFixture, NameCountersAreStoredAndRestored)
{
    {
        auto r = start();
        r->ownCounters().iRollingAdd("Beaker1");
        r->ownCounters().iRollingAdd("Beaker1");
        r->ownCounters().iRollingAdd("Heater");
        // Adding to a counter stores nothing by itself; this action saves the counters, under
        // their own names, beside "Main" and "Step".
        r->NewAction(ActionType::ADDEQUIP, "Beaker(250mL)2");
    }
    EXPECT_EQ(store.values.at("Beaker1").toNumber(), 2);
    EXPECT_EQ(store.values.at("Heater").toNumber(), 1);

    // The panel's counters, when given, are the ones restored into.
    cReportCounters panel;
    // The report works on the panel's object through the pointer, so panel is declared first and
    // outlives it.
    iReport r(store, clock, settings, &panel);
    r.load();
    // The map is compared as a whole, so "Step", which is also a stored number, must not be taken
    // for a name counter.
    EXPECT_EQ(
        panel.iRolling, (std::map<std::string, double> { { "Beaker1", 2 }, { "Heater", 1 } }));
    EXPECT_EQ(panel.iRollingAdd("Beaker1"), 3);
    panel.iRollingClear();
    r.NewAction(ActionType::STIR, "x");
    // A cleared counter has to be written as 0. If its key were merely left out of the save, the
    // store would keep the old 2 and the next start would bring it back.
    EXPECT_EQ(store.values.at("Beaker1").toNumber(), 0);
    EXPECT_EQ(store.values.at("Step").toNumber(), 3);
}

TEST_F(ReportFixture, FlushesCanBeLeftToTheOwner)
{
    auto r = start();
    r->setFlushOnSave(false);
    r->NewAction(ActionType::STIR, "A");
    r->NewAction(ActionType::STIR, "B");
    // Both actions have been set but not flushed, so they wait in the store's pending map until
    // the owner flushes.
    EXPECT_EQ(store.flushes, 0);
    store.flush();
    EXPECT_EQ(store.values.at("Main").toText(), r->DoReport());
    EXPECT_EQ(store.values.at("Step").toNumber(), 3);
}

/// The stored report's parts joined, from "Main" to the first missing one.
std::string storedText(const TestStore& store)
{
    std::string text;
    // get() sees flushed values only, so a caller has to flush first. Parts are numbered without
    // gaps; a leftover part of an older report would be joined on here and show up as a mismatch.
    for (std::size_t n = 0; store.get(iReport::partKey(n)); ++n)
        text += store.get(iReport::partKey(n))->toText();
    return text;
}

TEST_F(ReportFixture, RecordingAppendsToTheLastStoredPartAndTheWholeReadsBack)
{
    auto r = start();
    // With flushing on, the pending map would be empty again by the time record looks at it.
    r->setFlushOnSave(false);
    // r is captured by reference, so the same lambda goes on recording into whichever report r
    // holds after a restart.
    auto record = [&](int i) {
        r->NewAction(ActionType::REACTION, "AgNO₃ + NaCl = AgCl + NaNO₃",
            "Beaker(250mL)" + std::to_string(i));
        // Only the last part is written, and it stays small however long the report grows.
        for (const auto& [key, v] : store.pending) {
            // Numbers such as "Step" are written with each save and don't count towards the size
            // of a part.
            if (v.isText()) {
                EXPECT_LE(v.toText().size(), 2 * iReport::kPartBytes) << key;
            }
        }
        store.flush();
    };
    for (int i = 0; i < 400; ++i)
        record(i);
    // The parts are "Main", "Main.1" and "Main.2". The checks below would prove little on a report
    // that fits in one, so the test stops here if the third is missing.
    ASSERT_TRUE(store.values.count("Main.2")) << "the report is long enough for three parts";
    EXPECT_EQ(storedText(store), r->DoReport());
    const std::string first = store.values.at("Main").toText();

    // Read back after a restart, and recorded on from there without rewriting what was stored.
    const std::string before = r->DoReport();
    r = start();
    // The setting belongs to the report object and not to the store, so the new one needs it
    // again.
    r->setFlushOnSave(false);
    EXPECT_EQ(r->MainTxt(), before);
    for (int i = 0; i < 100; ++i)
        record(i);
    EXPECT_EQ(storedText(store), r->DoReport());
    // The hundred new records went into later parts; the first is byte for byte what the earlier
    // run stored.
    EXPECT_EQ(store.values.at("Main").toText(), first);
    EXPECT_EQ(start()->MainTxt(), r->DoReport());

    // A language change renders this run's lines again: what is stored follows.
    {
        LanguageGuard zh("zh");
        record(0);
        // Parts already stored in English have to be written again, but just for this run's lines:
        // restored text stays in the language it was recorded in.
        EXPECT_EQ(storedText(store), r->DoReport());
    }
    record(1);
    EXPECT_EQ(storedText(store), r->DoReport());

    // A new report replaces every part with its own.
    r->NewReport();
    record(2);
    // The short new report fits in "Main". The old later parts must be removed, or the next load
    // would append them to it.
    EXPECT_FALSE(store.values.count("Main.1"));
    EXPECT_EQ(storedText(store), r->DoReport());
    EXPECT_EQ(start()->MainTxt(), r->DoReport());
}

TEST_F(ReportFixture, AReportStoredWholeInMainReadsAndGrowsInParts)
{
    // As earlier versions stored it: the whole text in "Main", however long.
    std::string old;
    for (int i = 1; i <= 2000; ++i)
        old += std::to_string(i) + ". Mix the substances in Beaker(250mL)1.\n";
    store.values["Main"] = cValue(old);
    store.values["Step"] = cValue(2000);
    auto r = start();
    EXPECT_EQ(r->MainTxt(), old);
    store.flushes = 0;
    r->setFlushOnSave(false);
    r->NewAction(ActionType::STIR, "A");
    // The single oversized part is left alone and the new line goes into a part after it, so
    // recording stays cheap on a long old report.
    EXPECT_FALSE(store.pending.count("Main")) << "the old text is not written again";
    store.flush();
    EXPECT_EQ(store.values.at("Main").toText(), old);
    EXPECT_EQ(storedText(store), r->DoReport());
    EXPECT_EQ(start()->MainTxt(), r->DoReport());
}

TEST_F(ReportFixture, LanguageChangeRendersEveryLineAgain)
{
    auto r = start();
    r->NewAction(ActionType::STIR, "A");
    {
        LanguageGuard zh("zh");
        // Nothing is recorded between the two calls. DoReport renders the kept actions in the
        // language of the moment and numbers them from the same start, so the lines are 1 and 2
        // both times.
        EXPECT_EQ(r->DoReport(),
            G2 + "1. 设置实验室为 25℃ 纯氧 和 1x 时间速度。\n2. 搅拌 " + K + "A" + G
                + " 内的药剂。\n");
    }
    EXPECT_EQ(r->DoReport(),
        G2
            + "1. Set lab to 25℃ Pure Oxygen and 1x speed.\n2. Mix the "
              "substances in "
            + K + "A" + G + ".\n");
}

} // namespace
