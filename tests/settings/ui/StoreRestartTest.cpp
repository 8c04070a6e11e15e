// The settings record through the real SQLite store: what one run chose, the next run starts
// with; a damaged or missing value starts with the lab's default.

#include "app/AppMain.h"
#include "bench/iLab.h"
#include "core/cDomain.h"
#include "panel/iPan.h"
#include "panel/iPanelPart.h"
#include "platform/cFixedClock.h"
#include "platform/cMemoryFileReader.h"
#include "platform/cSqliteStore.h"
#include "platform/iRandom.h"
#include "platform/qt/cSoundRecorder.h"
#include "settings/cConfigRecord.h"
#include "support/AppFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// One run of the app on the store file: made, started, and gone with its store at the end.
struct LabRun {
    // Members are built in declaration order, so the platform passed to the app refers to a store,
    // files, random source and clock that already exist.
    explicit LabRun(const std::string& file)
        : qt(testApp())
        , store(file)
        , random(7)
        , app(cPlatform { store, files, random, clock }, "en_US")
    {
        app.art().setRoot(QStringLiteral(KOLBRIN_SOURCE_DIR "/assets"));
        // The art root and the recorder are set before start(), so whatever starting does already
        // finds them. The timer is stopped after it, so no tick comes from the display timer while
        // a test reads the state.
        app.Sounder = &sound;
        app.start();
        app.stopTimer();
    }
    cDomain& domain() { return *app.myDomain; }
    iPan& pan() { return *app.pPan; }

    // A reference to the one application of the whole test program, which outlives each run.
    QApplication& qt;
    cSqliteStore store;
    cMemoryFileReader files;
    cSeededRandom random;
    cFixedClock clock;
    cSoundRecorder sound;
    // Kept last so that it is destroyed first, while the store and the sound recorder it uses
    // still exist.
    AppMain app;
};

class StoreRestart : public testing::Test {
protected:
    QTemporaryDir dir;
    // The same path on each call within a test, which is how two runs come to share one store.
    std::string file() const { return dir.filePath(QStringLiteral("stores.sqlite")).toStdString(); }
};

TEST_F(StoreRestart, TheFirstRunHasTheLabsDefaults)
{
    LabRun run(file());
    EXPECT_EQ(run.domain().sAtmN, 1);
    EXPECT_EQ(run.domain().sAtm, std::vector<std::string> { "O2" });
    EXPECT_EQ(run.domain().sTemp, 25);
    EXPECT_EQ(run.domain().cSpeed, 1);
    EXPECT_TRUE(run.domain().sSound);
    EXPECT_TRUE(run.domain().sExp);
    EXPECT_EQ(run.sound.masterVolume(), 1);
    EXPECT_FALSE(run.pan().labelChoice().iShowLabel);
    EXPECT_EQ(run.pan().iconLabel->look(), 1);
}

TEST_F(StoreRestart, ARestartKeepsEveryChoice)
{
    {
        // The inner scope destroys this run, and its store with it, before the second run opens
        // the same file.
        LabRun run(file());
        cDomain& d = run.domain();
        d.setAtmosphere(4);
        d.sTemp = 80;
        d.cSpeed = 2;
        run.pan().d_saveAtm();
        d.sSound = false;
        d.sExp = false;
        run.pan().d_saveConfif();
        EXPECT_EQ(run.sound.masterVolume(), 0) << "every sound at once";
        // No save call follows, yet the restart expects label type 4 back.
        run.pan().SetLabel(4);
    }
    LabRun run(file());
    const cDomain& d = run.domain();
    EXPECT_EQ(d.sAtmN, 4);
    EXPECT_EQ(d.sAtm, (std::vector<std::string> { "O2", "N2", "Ar", "CO2", "Ne", "He" }));
    EXPECT_EQ(d.sAtmPct.size(), 6u);
    EXPECT_EQ(d.sTemp, 80);
    EXPECT_EQ(d.cSpeed, 2);
    EXPECT_FALSE(d.sSound);
    EXPECT_FALSE(d.sExp);
    EXPECT_FALSE(d.sKid) << "a stored record clears it";
    EXPECT_EQ(run.sound.masterVolume(), 0);
    EXPECT_TRUE(run.pan().labelChoice().iShowLabel);
    EXPECT_EQ(run.pan().labelChoice().LabelType, 4);
    // Label type 4 shows as look 5; look 1 is the one expected while labels are off.
    EXPECT_EQ(run.pan().iconLabel->look(), 5);
}

TEST_F(StoreRestart, DamagedValuesStartWithTheDefaults)
{
    {
        cSqliteStore store(file());
        iKeyStore& s = store.open(cConfigRecord::kStore);
        s.set("sExp", cValue("no"));
        // A number, not a boolean: reading 0 as false would turn the sound off, but the test
        // expects the default, on.
        s.set("sSound", cValue(0));
        s.set("sHasAtm", cValue(true));
        s.set("sAtm", cValue(cValue::List { cValue("H2"), cValue("Cl2") }));
        // Two gases with no shares cannot be paired up, so neither stored list is used.
        s.set("sAtmPct", cValue(cValue::List {}));
        s.set("sAtmN", cValue(6));
        // A number, but far out of range: the result is the default 25, not a clamped limit.
        s.set("sTemp", cValue(1e9));
        s.set("cSpeed", cValue(3));
        // Valid by itself, but the text in LabelType makes the pair unusable, so labels stay off.
        s.set("iShowLabel", cValue(true));
        s.set("LabelType", cValue("mass"));
        s.flush();
    }
    LabRun run(file());
    const cDomain& d = run.domain();
    EXPECT_TRUE(d.sExp);
    EXPECT_TRUE(d.sSound);
    EXPECT_EQ(d.sAtmN, 6) << "the preset number is sound";
    EXPECT_EQ(d.sAtm, std::vector<std::string> { "Cl2" }) << "and its own gases stand in";
    EXPECT_EQ(d.sAtmPct, std::vector<double> { 1 });
    EXPECT_EQ(d.sTemp, 25);
    EXPECT_EQ(d.cSpeed, 1);
    EXPECT_FALSE(run.pan().labelChoice().iShowLabel);
    EXPECT_EQ(run.pan().iconLabel->look(), 1);
}

} // namespace
