// What the start-up does with a stored lab the tables cannot fully rebuild, and with tables it
// cannot use: the stored code is never lost without a copy and a word on the bench.

#include "SaveCodeSupport.h"

#include "bench/iNotice.h"

#include <algorithm>

namespace {

// Dereferences what find returns, so the store must already have been opened, as storeCode does.
cMapStore& labStore(cMemoryStore& stores)
{
    return *stores.find("Kolbrin_Lab50");
}

// Must run before the LabRun is built, since with its tables delivered the constructor already
// restores. Sets only "main" and leaves the other keys as they are.
void storeCode(cMemoryStore& stores, const std::string& code)
{
    stores.open("Kolbrin_Lab50").set("main", cValue(code));
    stores.open("Kolbrin_Lab50").flush();
}

// A beaker of water with a chemical the tables do not hold (a table edited since, say).
const std::string kStored = "id1_400_520_iDevice_Beaker1_cDevice_false_H2O~100~25~1^Unobtainium~5~"
                            "25~1^_x*$$0$25$1$1$1";

TEST(Restore, ARestoreThatLeavesPartsOutKeepsTheStoredCodeBeforeTheAutosave)
{
    cMemoryStore stores;
    storeCode(stores, kStored);
    // Capture has to begin before the constructor, which delivers the tables and so triggers the
    // restore and its message on stderr.
    testing::internal::CaptureStderr();
    {
        LabRun run(stores);
        const std::string err = testing::internal::GetCapturedStderr();
        // Only the Unobtainium portion is dropped; the beaker and its water still count as one
        // live apparatus.
        EXPECT_EQ(run.lab().liveCount(), 1) << "what can be rebuilt is";
        EXPECT_EQ(run.lab().iKeptKey(), "main-2026-01-01");
        ASSERT_NE(labStore(stores).get("main-2026-01-01"), nullptr);
        EXPECT_EQ(labStore(stores).get("main-2026-01-01")->toText(), kStored);
        EXPECT_NE(err.find("Unobtainium"), std::string::npos) << err;
        ASSERT_TRUE(run.lab().iNote->showing("restore"));
        const QString text = run.lab().iNote->texts()[0];
        EXPECT_TRUE(text.contains(QStringLiteral("Unobtainium"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\"main-2026-01-01\""))) << text.toStdString();

        // The autosave comes every 31st tick, so this reaches exactly one. The copy was checked
        // before it, which shows that the restore made it and not the save.
        run.tick(31);
        EXPECT_EQ(labStore(stores).get("main")->toText().find("Unobtainium"), std::string::npos)
            << "the autosave writes what the bench holds";
        EXPECT_EQ(labStore(stores).get("main-2026-01-01")->toText(), kStored)
            << "and leaves the copy alone";
    }

    // The same loss on the same day keeps a second copy beside the first.
    storeCode(stores, kStored);
    testing::internal::CaptureStderr();
    // The autosave has replaced "main" by now, so the full code was stored again to make this
    // start meet the same loss. The fixed clock gives the same day, hence the same base key, and
    // the suffix keeps the first copy from being overwritten.
    LabRun again(stores);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(again.lab().iKeptKey(), "main-2026-01-01-2");
    EXPECT_EQ(labStore(stores).get("main-2026-01-01")->toText(), kStored);
}

TEST(Restore, AWholeRestoreKeepsNoCopy)
{
    cMemoryStore stores;
    storeCode(stores, "id1_400_520_iDevice_Beaker1_cDevice_false_H2O~100~25~1^_x*$$0$25$1$1$1");
    LabRun run(stores);
    EXPECT_EQ(run.lab().iKeptKey(), "");
    const auto keys = labStore(stores).keys();
    // The prefix includes the hyphen, so the "main" key itself is not counted, only dated copies.
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(),
                  [](const std::string& k) { return k.rfind("main-", 0) == 0; }),
        0);
    EXPECT_FALSE(run.lab().iNote->isVisible());
}

TEST(Restore, TablesTheLabCannotUseAreNamedOnTheBenchAndTheStoredLabStaysAsItWas)
{
    cMemoryStore stores;
    storeCode(stores, kStored);
    // With false the tables stay undelivered, which leaves time to swap one before deliverAll.
    LabRun run(stores, false);
    std::string lf = labdata::chemicals();
    // Dropping every carriage return leaves line feeds alone as line ends, the fault the notice
    // describes.
    lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
    run.files.add("/CSV/cdb.csv", lf);
    testing::internal::CaptureStderr();
    run.files.deliverAll();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("/CSV/cdb.csv"), std::string::npos) << err;
    ASSERT_TRUE(run.lab().iNote->showing("tables"));
    EXPECT_EQ(run.lab().iNote->texts()[0].toStdString(),
        "Kolbrin cannot use its chemistry tables, so your stored lab was not opened; it is kept "
        "as it was. The lines of /CSV/cdb.csv end in line feeds only, so it reads as one record. "
        "Mend the table (chemlint names each fault) and start Kolbrin again.");
    // A hundred ticks pass three autosave points, 31, 62 and 93, so a save not held back would
    // show in "main".
    run.tick(100);
    EXPECT_EQ(labStore(stores).get("main")->toText(), kStored) << "never written over";
    EXPECT_FALSE(run.lab().iLoaded());
}

} // namespace
