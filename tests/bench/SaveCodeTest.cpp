// The lab save code on the bench: round trips through restarts, the settings sections, the running
// number and display names after a restart, restoring mid-reaction, the autosave, and damaged
// codes.

#include "SaveCodeSupport.h"

#include "bench/iDesk.h"
#include "report/iReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == sep)
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

cMapStore& labStore(cMemoryStore& stores)
{
    return *stores.find("Kolbrin_Lab50");
}

/// Stores a code the way the autosave does, for the next run to find.
void storeCode(cMemoryStore& stores, const std::string& code, double num = 0)
{
    auto& s = stores.open("Kolbrin_Lab50");
    s.set("main", cValue(code));
    s.set("Num", cValue(num));
    s.flush();
}

} // namespace

// --- round trips --------------------------------------------------------------------------------

struct TripRow {
    const char* name;
    const char* code; ///< stored before the start
    const char* expected; ///< what the first save must contain (the whole code when exact)
    bool exact;
};

class SaveCodeTrip : public ::testing::TestWithParam<TripRow> { };

TEST_P(SaveCodeTrip, ComesBackAfterTwoRestarts)
{
    const TripRow& r = GetParam();
    cMemoryStore stores;
    storeCode(stores, r.code);
    std::string first;
    {
        LabRun run(stores);
        first = run.lab().iCode();
        run.lab().iStore();
    }
    if (r.exact)
        EXPECT_EQ(first, r.expected);
    else
        EXPECT_NE(first.find(r.expected), std::string::npos) << first;

    std::string second;
    {
        LabRun run(stores);
        second = run.lab().iCode();
    }
    // The second run restores what the first wrote: the same apparatus at the same places with
    // the same contents (the air that tops up a vessel's free space differs by its rounding).
    const cLabCode a = cLabCode::parse(first), b = cLabCode::parse(second);
    EXPECT_EQ(a.skipped, 0);
    EXPECT_EQ(b.skipped, 0);
    ASSERT_EQ(a.records.size(), b.records.size());
    for (std::size_t i = 0; i < a.records.size(); ++i) {
        const auto &x = a.records[i], &y = b.records[i];
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.x, y.x);
        EXPECT_EQ(x.y, y.y);
        EXPECT_EQ(x.kind + x.type + x.model, y.kind + y.type + y.model);
        EXPECT_EQ(x.flag, y.flag);
        const auto mx = massByChemical(x), my = massByChemical(y);
        ASSERT_EQ(mx.size(), my.size()) << x.name;
        for (const auto& [id, m] : mx)
            EXPECT_NEAR(my.at(id), m, 0.02) << x.name << " " << id;
    }
    EXPECT_EQ(split(first, '$').size(), 7u);
    EXPECT_EQ(
        split(first, '$')[3] + split(first, '$')[4] + split(first, '$')[5] + split(first, '$')[6],
        split(second, '$')[3] + split(second, '$')[4] + split(second, '$')[5]
            + split(second, '$')[6]);
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveCodeTrip,
    ::testing::Values(TripRow { "EmptyBench", "$$0$25$1$1$1", "$$0$25$1$1$1", true },
        TripRow { "Settings", "$$0$30.5$3$2$0", "$$0$30.5$3$2$0", true },
        TripRow { "ExampleBeaker",
            "id3_400_520_iDevice_Beaker1_cDevice_false_H2O~100~25~1^_Beaker(250mL)1*$$0$25$1$1$1",
            "id3_400_520_iDevice_Beaker1_cDevice_false_H2O~100~25~1^", false },
        TripRow { "Trace",
            "id3_400_520_iDevice_Beaker1_cDevice_false_NaCl~0.004~25~1^_x*$$0$25$1$1$1",
            "NaCl~0.004~25~1^", false },
        TripRow { "Rounding",
            "id3_400_520_iDevice_Beaker1_cDevice_false_NaCl~12.345~-12.345~1^_x*$$0$25$1$1$1",
            "NaCl~12.35~-12.34~1^", false },
        TripRow { "Solution",
            "id4_400_520_iDevice_Beaker1_cDevice_false_H2O~50~25~1^HCl~2~25~1~4^_x*$$0$25$1$1$1",
            "H2O~50~25~1^HCl~2~25~1~4^", false },
        TripRow { "Lid", "id8_300_600_iDevice_Awl_cDevice_true__Erlenmeyer*$$0$25$1$1$1",
            "id8_300_600_iDevice_Awl_cDevice_true_", false },
        TripRow { "SeveralLayered",
            "id1_200_500_iDevice_Beaker1_cDevice_false_O2~0.1~25~0^C8H18~20~25~1^H2O~80~25~2^"
            "Zn~5~25~3^_a*"
            "id2_500_520_iDevice_Beaker2_cDevice_true_NaCl~3~40~1^H2O~50~40~1^_b*"
            "id5_700_540_iDevice_TT_cDevice_false_CaCO3~2~25~1^_c*$$0$25$1$1$1",
            "id1_200_500_iDevice_Beaker1_cDevice_false_", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveCode, ExampleBeakerIsRecordedAsTheFormatSays)
{
    cMemoryStore stores;
    LabRun run(stores);
    iDevice* v = run.place("Beaker1", QPointF(400, 520));
    run.add(v, "H2O", 100);
    run.tick(2);
    const std::string code = run.lab().iCode();
    // Name, place, kinds, the lid flag, the water below the room's air, the display name.
    EXPECT_EQ(code.rfind(v->iName + "_400_520_iDevice_Beaker1_cDevice_false_O2~", 0), 0u) << code;
    EXPECT_NE(code.find("^H2O~100~25~1^_Beaker(250mL)1*$$0$25$1$1$1"), std::string::npos) << code;
}

TEST(SaveCode, TubesAndBurnersAreWrittenAndReadBack)
{
    cMemoryStore stores;
    storeCode(stores,
        "id1_200_500_iDevice_Beaker1_cDevice_false__a*"
        "id3_400_500_iTube_Tube_cTube_id1_id2__Tube1*" // before its second vessel: still joins
        "id2_600_500_iDevice_GasBottle_cDevice_false__b*"
        "id4_300_650_iHeater1_Heater_cHeater_true__Lamp*"
        "id6_320_650_iTube_Tube_cTube_id1_id9__Tube2*" // names a vessel that is not there
        "$$0$25$1$1$1");
    std::string code;
    {
        LabRun run(stores, true, 12345, true);
        EXPECT_EQ(run.lab().liveCount(), 4);
        ASSERT_TRUE(run.lab().iBox("id4"));
        EXPECT_TRUE(run.lab().iBox("id4")->iIsIgn);
        auto* tube = dynamic_cast<iCodeApparatus*>(run.lab().iBox("id3"));
        ASSERT_TRUE(tube);
        EXPECT_EQ(tube->iCodeEnd(1), "id1");
        EXPECT_EQ(tube->iCodeEnd(2), "id2");
        if (auto* stub = dynamic_cast<StubTube*>(tube)) {
            EXPECT_EQ(stub->linkUps, 1);
        }
        code = run.lab().iCode();
        // A tube whose second end is free is no part of the lab.
        tube->iSetCodeEnds("id1", "");
        EXPECT_EQ(run.lab().iCode().find("_iTube_"), std::string::npos);
    }
    EXPECT_NE(code.find("id3_400_500_iTube_Tube_cTube_id1_id2__Tube1*"), std::string::npos) << code;
    EXPECT_NE(
        code.find("id4_300_650_iHeater1_Heater_cHeater_true__Alcohol lamp1*"), std::string::npos)
        << code;
    EXPECT_EQ(code.find("id6"), std::string::npos);
}

// --- settings sections --------------------------------------------------------------------------

struct SettingsRow {
    const char* name;
    const char* code;
    double sTemp;
    int sAtmN;
    double cSpeed;
    bool sExp;
};

class SaveCodeSettings : public ::testing::TestWithParam<SettingsRow> { };

TEST_P(SaveCodeSettings, TakesWhatIsUsableAndKeepsTheRest)
{
    const SettingsRow& r = GetParam();
    cMemoryStore stores;
    LabRun run(stores);
    // The current settings before reading: not the defaults, so that keeping them shows.
    run.domain().sTemp = 18;
    run.domain().setAtmosphere(2);
    run.domain().cSpeed = 0.5;
    run.domain().sExp = false;
    run.lab().iLoadMain(r.code);
    EXPECT_EQ(run.domain().sTemp, r.sTemp);
    EXPECT_EQ(run.domain().sAtmN, r.sAtmN);
    EXPECT_EQ(run.domain().cSpeed, r.cSpeed);
    EXPECT_EQ(run.domain().sExp, r.sExp);
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveCodeSettings,
    ::testing::Values(SettingsRow { "AllSet", "$$0$30$3$2$1", 30, 3, 2, true },
        SettingsRow { "Defaults", "$$0$25$1$1$1", 25, 1, 1, true },
        SettingsRow { "NoSections", "", 18, 2, 0.5, false },
        SettingsRow { "OnlyRecords", "id1_1_1_iDevice_TT_cDevice_false__x*", 18, 2, 0.5, false },
        SettingsRow { "Truncated", "$$0$40", 40, 2, 0.5, false },
        SettingsRow { "NotNumbers", "$$0$warm$air$fast$yes", 18, 2, 0.5, false },
        // A room is held to the settings screen's -90 ... 200 °C.
        SettingsRow { "OutOfRange", "$$0$-500$9$3$2", -90, 2, 0.5, false },
        SettingsRow { "Huge", "$$0$1e308$1e308$1e308$1", 200, 2, 0.5, true },
        SettingsRow { "ExtraSections", "$$0$20$4$4$1$more$and$more", 20, 4, 4, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveCode, NotebookSectionsGoToTheNotebook)
{
    cMemoryStore stores;
    LabRun run(stores);
    // Ids the reaction table does not know are left out.
    run.lab().iLoadMain("$Zn_HCl,Nope_Nope,HCl_NaOH$3$25$1$1$1");
    EXPECT_EQ(run.lab().iCode(), "$Zn_HCl,HCl_NaOH$3$25$1$1$1");
    // Without section 1 the notebook is left alone.
    run.lab().iLoadMain("");
    EXPECT_EQ(run.lab().iCode(), "$Zn_HCl,HCl_NaOH$3$25$1$1$1");
    run.lab().iLoadMain("$$0$25$1$1$1");
    EXPECT_EQ(run.lab().iCode(), "$$0$25$1$1$1");
}

// --- restarts -------------------------------------------------------------------------------

TEST(SaveCodeRestart, RunningNumberContinuesAfterALoad)
{
    cMemoryStore stores;
    storeCode(stores, "id3_400_520_iDevice_Beaker1_cDevice_false__x*$$0$25$1$1$1", 7);
    {
        LabRun run(stores);
        EXPECT_EQ(run.pan().num, 7);
        iDevice* v = run.place("TT", QPointF(600, 520));
        EXPECT_EQ(v->iName, "id7");
        run.lab().iStore();
        EXPECT_EQ(labStore(stores).get("Num")->toNumber(), 8);
    }
    // A running number behind a restored name is moved past it.
    storeCode(stores, "id12_400_520_iDevice_Beaker1_cDevice_false__x*$$0$25$1$1$1", 4);
    LabRun run(stores);
    EXPECT_EQ(run.pan().num, 13);
}

TEST(SaveCodeRestart, DisplayNamesAreMadeAnewFromTheRestoredCounters)
{
    cMemoryStore stores;
    std::string first, second;
    {
        LabRun run(stores);
        iDevice* a = run.place("Beaker1", QPointF(300, 520));
        first = a->iName;
        second = run.place("Beaker1", QPointF(500, 520))->iName;
        EXPECT_EQ(a->iUID(), "Beaker(250mL)1");
        // Any report line stores the per-type counters with the report.
        run.lab().record(ActionType::ADDEQUIP, a->iUID());
        run.lab().iStore();
    }
    LabRun run(stores);
    ASSERT_EQ(run.lab().liveCount(), 2);
    EXPECT_EQ(run.lab().iBox(first)->iUID, "Beaker(250mL)3");
    EXPECT_EQ(run.lab().iBox(second)->iUID, "Beaker(250mL)4");
    EXPECT_EQ(run.pan().iRolling()["Beaker1"], 4);
}

TEST(SaveCodeRestart, LoggedVesselsLogAgainWithNewSeries)
{
    cMemoryStore stores;
    std::string logged, quiet;
    {
        LabRun run(stores);
        iDevice* a = run.place("Beaker1", QPointF(300, 520));
        iDevice* b = run.place("Beaker1", QPointF(500, 520));
        logged = a->iName;
        quiet = b->iName;
        run.add(a, "H2O", 50);
        ASSERT_TRUE(run.domain().cLog.start(a->device()));
        run.tick(60);
        EXPECT_EQ(run.lab().iCode().substr(run.lab().iCode().rfind('$')), "$" + logged);
        run.lab().iStore();
    }
    LabRun run(stores);
    ASSERT_EQ(run.lab().liveCount(), 2);
    const auto* a = qobject_cast<iDevice*>(run.lab().iBox(logged));
    ASSERT_NE(a, nullptr);
    const cLogger& log = run.domain().cLog;
    EXPECT_EQ(log.loggedNames(), std::vector<std::string> { a->device()->cName });
    ASSERT_NE(log.find(a->device()->cName), nullptr);
    EXPECT_EQ(log.find(a->device()->cName)->size(), 0u) << "the curves are not kept";
    run.tick(1);
    EXPECT_EQ(log.find(a->device()->cName)->size(), 1u) << "a sample once the contents are in";
    EXPECT_GT(log.find(a->device()->cName)->columns.size(), 0u);
    EXPECT_FALSE(log.logging(qobject_cast<iDevice*>(run.lab().iBox(quiet))->device()->cName));

    // A code naming no vessel of its own logs nothing and says so.
    EXPECT_EQ(run.lab().iLoadMain("$$0$25$1$1$1$id99"), 1);
}

TEST(SaveCodeRestart, RestoredMidReactionRunsOnLikeAnUninterruptedRun)
{
    constexpr int kBefore = 40, kAfter = 200;
    cMemoryStore storesA;
    LabRun a(storesA);
    iDevice* va = a.place("Beaker1", QPointF(400, 520));
    a.add(va, "H2O", 100);
    a.add(va, "AgNO3", 6);
    a.add(va, "NaCl", 4);
    a.tick(kBefore);
    ASSERT_GT(a.domain().cCore.size(), 0u);
    const std::string mid = a.lab().iCode();
    ASSERT_NE(mid.find("AgCl~"), std::string::npos) << "the reaction is under way: " << mid;
    a.tick(kAfter);

    cMemoryStore storesB;
    storeCode(storesB, mid);
    LabRun b(storesB);
    b.tick(kAfter);

    const cLabCode ca = cLabCode::parse(a.lab().iCode()), cb = cLabCode::parse(b.lab().iCode());
    ASSERT_EQ(ca.records.size(), 1u);
    ASSERT_EQ(cb.records.size(), 1u);
    const auto ma = massByChemical(ca.records[0]), mb = massByChemical(cb.records[0]);
    for (const char* id : { "H2O", "AgNO3", "NaCl", "AgCl", "NaNO3" }) {
        const double x = ma.count(id) ? ma.at(id) : 0, y = mb.count(id) ? mb.at(id) : 0;
        EXPECT_NEAR(x, y, 0.05 + 0.01 * x) << id;
    }
    EXPECT_NEAR(va->device()->cGetTemp(),
        qobject_cast<iDevice*>(b.lab().iBox(va->iName))->device()->cGetTemp(), 0.1);
}

TEST(SaveCodeRestart, ARunningReactionIsListedOnceHoweverOftenTheLabRestarts)
{
    // Each restart used to note the reactions still running as new, so that the formula list
    // grew by them every time: 27 ids for 4 reactions after 60 restarts.
    cMemoryStore stores;
    {
        LabRun run(stores);
        iDevice* v = run.place("Beaker1", QPointF(400, 520));
        run.add(v, "H2O", 100);
        cTransfer::add(*v->device(), "HCl", 7.3, 25, true);
        run.add(v, "Zn", 5);
        run.tick(20);
        run.lab().iStore();
    }
    for (int restart = 0; restart < 5; ++restart) {
        LabRun run(stores);
        run.tick(20);
        run.lab().iStore();
    }
    const cLabCode code = cLabCode::parse(labStore(stores).get("main")->toText());
    EXPECT_EQ(code.fml, std::vector<std::string> { "Zn_HCl" });
    EXPECT_EQ(code.fmlN, 1);
    ASSERT_EQ(code.records.size(), 1u);
    EXPECT_GT(massByChemical(code.records[0])["Zn"], 0.5) << "the reaction is still running";
    // A list written twice over comes back with each reaction once.
    LabRun run(stores);
    run.lab().iLoadMain("$Zn_HCl,HCl_NaOH,Zn_HCl,Zn_HCl$4$25$1$1$1");
    const cLabCode again = cLabCode::parse(run.lab().iCode());
    EXPECT_EQ(again.fml, (std::vector<std::string> { "Zn_HCl", "HCl_NaOH" }));
    EXPECT_EQ(again.fmlN, 2);
}

TEST(SaveCodeRestart, ASolutionComesBackAsASolution)
{
    // Written as a plain entry, dissolved hydrogen chloride would come back as a gas at room
    // temperature and leave the open beaker; carried as dissolved, the acid stays.
    cMemoryStore stores;
    storeCode(stores,
        "id1_400_520_iDevice_Beaker1_cDevice_false_H2O~50~25~1^HCl~2~25~1~4^_x*$$0$25$1$1$1");
    LabRun run(stores);
    run.tick(120);
    auto* v = qobject_cast<iDevice*>(run.lab().iBox("id1"));
    ASSERT_TRUE(v);
    double hcl = 0;
    for (const auto& p : v->device()->cMt->cStack)
        if (p->cName == "HCl") {
            EXPECT_EQ(p->cState, 4);
            hcl += p->cMass;
        }
    EXPECT_NEAR(hcl, 2, 0.01);
    EXPECT_LT(v->device()->cGetpH(), 1.5);
}

struct StateRow {
    const char* name;
    const char* chemical;
    double made; ///< °C it is added at
    double held; ///< °C it is held at, a transition point, as a phase change holds it
    int state; ///< the state it has there
    double kept; ///< share of its mass still in the open beaker two seconds after the restart
};

void PrintTo(const StateRow& r, std::ostream* os)
{
    *os << r.name;
}

class SaveCodeState : public ::testing::TestWithParam<StateRow> { };

TEST_P(SaveCodeState, APortionAtATransitionPointComesBackInItsState)
{
    // The reader decides a state from the temperature; at the very point it would decide the
    // state above, and boiling water once came back as 136 L of steam that left the beaker.
    const StateRow& r = GetParam();
    cMemoryStore stores;
    std::string name;
    {
        LabRun run(stores);
        iDevice* v = run.place("Beaker1", QPointF(400, 520));
        name = v->iName;
        run.add(v, r.chemical, 20, r.made);
        run.tick(2);
        std::shared_ptr<cMatter> p;
        for (const auto& q : v->device()->cMt->cStack)
            if (q->cName == r.chemical)
                p = q;
        ASSERT_TRUE(p);
        ASSERT_EQ(p->cState, r.state);
        p->cTemp = r.held;
        run.lab().iStore();
    }
    LabRun run(stores);
    auto* v = qobject_cast<iDevice*>(run.lab().iBox(name));
    ASSERT_TRUE(v);
    run.tick(1);
    int state = 0;
    for (const auto& q : v->device()->cMt->cStack)
        if (q->cName == r.chemical)
            state = q->cState;
    EXPECT_EQ(state, r.state);
    run.tick(120);
    double mass = 0;
    for (const auto& q : v->device()->cMt->cStack)
        if (q->cName == r.chemical)
            mass += q->cMass;
    EXPECT_GE(mass, r.kept * 20);
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveCodeState,
    ::testing::Values(StateRow { "Boiling", "H2O", 99, 100, 2, 0.99 },
        StateRow { "Melting", "H2O", -1, 0, 1, 0.99 },
        StateRow { "Subliming", "CO2", -80, -78.5, 1, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveCodeState, ReadersOfTheOldFormStillReadTheNewAndTheNewTheOld)
{
    // Old readers took a fifth field other than "4" for nothing; four fields are the old form.
    const cLabCode code
        = cLabCode::parse("id1_400_520_iDevice_Beaker1_cDevice_false_"
                          "H2O~20~100~1~2^H2O~20~50~1^HCl~2~25~1~4^NaCl~1~25~1~7^_x*"
                          "$$0$25$1$1$1");
    ASSERT_EQ(code.records.size(), 1u);
    const auto& c = code.records[0].contents;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].state, 2);
    EXPECT_EQ(c[1].state, 0);
    EXPECT_EQ(c[2].state, 4);
    EXPECT_EQ(c[3].state, 0);
    EXPECT_EQ(code.skipped, 0);
}

// --- the autosave -----------------------------------------------------------------------------

TEST(SaveCodeAutosave, EveryThirtyFirstTickTheFourKeysInOneFlush)
{
    cMemoryStore stores;
    LabRun run(stores);
    run.place("Beaker2", QPointF(400, 520));
    run.pan().num = 5;
    int flushes = 0;
    run.lab().codeHooks.onStore = [&](iKeyStore&) { ++flushes; };
    run.tick(31 * 3);
    EXPECT_EQ(flushes, 3);
    auto& s = labStore(stores);
    EXPECT_EQ(s.get("main")->toText(), run.lab().iCode());
    EXPECT_EQ(s.get("Num")->toNumber(), 5);
    EXPECT_EQ(s.get("report")->toText(), run.lab().myReport->MainTxt());
    ASSERT_TRUE(s.get("back"));
    EXPECT_TRUE(s.get("back")->isNumber());
}

TEST(SaveCodeAutosave, NothingIsWrittenBeforeTheStoredLabIsBack)
{
    cMemoryStore stores;
    const std::string stored
        = "id3_400_520_iDevice_Beaker1_cDevice_false_H2O~100~25~1^_x*$$0$25$1$1$1";
    storeCode(stores, stored);
    LabRun run(stores, false); // the tables are still on their way
    run.tick(100);
    EXPECT_EQ(labStore(stores).get("main")->toText(), stored);
    run.files.deliverAll();
    EXPECT_EQ(run.lab().liveCount(), 1);
    run.tick(31);
    EXPECT_NE(labStore(stores).get("main")->toText(), stored);
    EXPECT_NE(labStore(stores).get("main")->toText().find("H2O~100~25~1^"), std::string::npos);
}

TEST(SaveCodeAutosave, DeskColourComesBackUnlessZero)
{
    cMemoryStore stores;
    storeCode(stores, "$$0$25$1$1$1");
    stores.open("Kolbrin_Lab50").set("back", cValue(-120.0));
    {
        LabRun run(stores);
        EXPECT_EQ(run.lab().iDsk->deskColor()->x(), -120);
    }
    stores.open("Kolbrin_Lab50").set("back", cValue(0.0));
    LabRun run(stores);
    EXPECT_NE(run.lab().iDsk->deskColor()->x(), -120);
}

// --- damaged codes ------------------------------------------------------------------------------

struct DamageRow {
    const char* name;
    const char* code;
    int apparatus; ///< live apparatus after reading
    int portions; ///< contents entries restored in id1 (-1: id1 absent)
};

class SaveCodeDamage : public ::testing::TestWithParam<DamageRow> { };

TEST_P(SaveCodeDamage, LoadsWhatIsSoundAndSkipsTheRest)
{
    const DamageRow& r = GetParam();
    cMemoryStore stores;
    LabRun run(stores, true, 12345, true);
    const int skipped = run.lab().iLoadMain(r.code);
    EXPECT_GT(skipped, 0);
    EXPECT_EQ(run.lab().liveCount(), r.apparatus);
    auto* v = qobject_cast<iDevice*>(run.lab().iBox("id1"));
    if (r.portions < 0) {
        EXPECT_FALSE(v);
    } else {
        ASSERT_TRUE(v);
        // The restored entries wait in the queue; the vessel's air joins them.
        int restored = 0;
        for (const auto& [pos, p] : v->device()->cMt->cAddSubList)
            restored += p->cName != "O2";
        EXPECT_EQ(restored, r.portions);
    }
    run.tick(40); // and the lab runs on
    for (const auto& [key, p] : run.domain().cCore) {
        EXPECT_TRUE(std::isfinite(p->cMass)) << key;
        EXPECT_TRUE(std::isfinite(p->cTemp)) << key;
    }
}

#define GOOD "id1_400_520_iDevice_Beaker1_cDevice_false_H2O~50~25~1^NaCl~2~25~1^_x*"
INSTANTIATE_TEST_SUITE_P(Rows, SaveCodeDamage,
    ::testing::Values(DamageRow { "UnknownKind", GOOD "id2_1_1_iRocket_Beaker1_cRocket__x*", 1, 2 },
        DamageRow {
            "KindAndModelDisagree", GOOD "id2_1_1_iDevice_Beaker1_cHeater_false__x*", 1, 2 },
        DamageRow { "UnknownVesselType", GOOD "id2_1_1_iDevice_Cauldron_cDevice_false__x*", 1, 2 },
        DamageRow { "UnknownSubstance",
            "id1_400_520_iDevice_Beaker1_cDevice_false_H2O~50~25~1^Unobtainium~2~25~1^_x*", 1, 1 },
        DamageRow { "BadEntries",
            "id1_400_520_iDevice_Beaker1_cDevice_false_H2O~50~25~1^NaCl~x~25~1^NaCl~2~25^"
            "NaCl~-3~25~1^NaCl~1e300~25~1^NaCl~2~nan~1^NaCl~2~25~-1^~2~25~1^_x*",
            1, 1 },
        DamageRow { "StateField",
            "id1_400_520_iDevice_Beaker1_cDevice_false_H2O~50~25~1^NaCl~2~25~1~x^NaCl~2~25~1~4~4^"
            "_x*",
            1, 2 },
        DamageRow { "DuplicateName", GOOD "id1_600_520_iDevice_TT_cDevice_false__y*", 1, 2 },
        DamageRow { "NotANumberPosition", GOOD "id2_left_520_iDevice_TT_cDevice_false__y*", 1, 2 },
        DamageRow { "HugePosition", GOOD "id2_1e308_520_iDevice_TT_cDevice_false__y*", 1, 2 },
        DamageRow { "TooFewFields", GOOD "id2_1_1_iDevice_TT*", 1, 2 },
        DamageRow { "TooManyFields", GOOD "id2_1_1_iDevice_TT_cDevice_false___y_z*", 1, 2 },
        DamageRow { "TubeToAbsentVessels", GOOD "id2_300_500_iTube_Tube_cTube_id1_id7__T*", 1, 2 },
        DamageRow { "TubeToItself", GOOD "id2_300_500_iTube_Tube_cTube_id1_id1__T*", 1, 2 },
        DamageRow { "MissingSettings", GOOD "id2_300_500_iDevice_TT", 1, 2 },
        DamageRow { "OnlyGarbage", "*_*^~$$$$$$$$$$$*_~~^^", 0, -1 },
        DamageRow { "ControlCharacters", "id\x01_1_1_iDevice_TT_cDevice_false__x*" GOOD, 1, 2 }),
    [](const auto& info) { return std::string(info.param.name); });
#undef GOOD

TEST(SaveCodeDamageLarge, TenMegabytesOfTextEndQuickly)
{
    cMemoryStore stores;
    LabRun run(stores);
    std::mt19937 gen(7);
    const std::string alphabet = "$*_^~,.-0123456789eid ABCxyz";
    std::string text(10 * 1024 * 1024, ' ');
    for (char& c : text)
        c = alphabet[gen() % alphabet.size()];
    EXPECT_GT(run.lab().iLoadMain(text), 0);
    // A code that asks for more apparatus than a bench holds gets the first ones only.
    std::string many;
    for (int i = 0; i < 1000; ++i)
        many += "id" + std::to_string(i) + "_" + std::to_string(100 + i % 800)
            + "_500_iDevice_TT_cDevice_false_H2O~1~25~1^_x*";
    run.lab().iLoadMain(many + "$$0$25$1$1$1");
    EXPECT_EQ(run.lab().liveCount(), static_cast<int>(cLabCode::kMaxVessels));
    run.tick(2);
}

TEST(SaveCodeDamageLarge, ACodeBuildsNoMoreThanTheLabCanRun)
{
    // 256 lidded beakers of 256 entries each, every one within the per-vessel limits, once took
    // minutes for two seconds of lab and gigabytes of memory.
    const char* chemicals[] = { "H2O", "NaCl", "Zn", "CaCO3", "MgO", "AgCl", "C8H18", "MnO2" };
    std::string code;
    for (int v = 0; v < 256; ++v) {
        code += "id" + std::to_string(v + 1) + "_" + std::to_string(100 + v % 800)
            + "_500_iDevice_Beaker1_cDevice_true_";
        for (int e = 0; e < 256; ++e)
            code += std::string(chemicals[e % 8]) + "~0.5~" + std::to_string(e % 90) + "~"
                + std::to_string(e) + "^";
        code += "_x*";
    }
    cMemoryStore stores;
    LabRun run(stores);
    const int skipped = run.lab().iLoadMain(code + "$$0$25$1$1$1");
    std::size_t vessels = 0, portions = 0;
    for (const auto& [name, o] : run.domain().cBox)
        if (auto g = std::dynamic_pointer_cast<cGroup>(o)) {
            // The panel's dropper is no part of the lab.
            if (auto d = g->cDv.lock(); d && d->cType == "Dropper")
                continue;
            ++vessels;
            for (const auto& [pos, p] : g->cAddSubList)
                portions += p->cName != "O2";
        }
    EXPECT_EQ(vessels, cLabCode::kMaxVessels);
    EXPECT_EQ(portions, cLabCode::kMaxLabPortions);
    EXPECT_EQ(skipped, static_cast<int>(256 - vessels + 256 * vessels - portions));
    run.tick(2);
}

TEST(SaveCodeDamageLarge, ANameAlreadyOnTheBenchIsNotTakenAgain)
{
    cMemoryStore stores;
    LabRun run(stores);
    iDevice* v = run.place("Beaker1", QPointF(400, 520));
    EXPECT_GT(
        run.lab().iLoadMain(v->iName + "_600_500_iDevice_TT_cDevice_false__x*$$0$25$1$1$1"), 0);
    EXPECT_EQ(run.lab().liveCount(), 1);
    EXPECT_EQ(run.lab().iBox(v->iName), v);
}
