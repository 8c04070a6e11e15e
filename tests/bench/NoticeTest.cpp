// Notices on the bench: a store that cannot be written, a damaged store moved aside.

#include "bench/iNotice.h"
#include "settings/iLoc.h"
#include "support/AppFixture.h"

#include <QDir>

namespace {

class NoticeTest : public AppFixture {
protected:
    // The language is static and outlives the fixture, so it is put back to English or later tests
    // would compare against the wrong texts.
    void TearDown() override { iLoc::LG = "en"; }
    // Paths are built on the real home folder because the notices are expected to shorten it to ~.
    const std::string home = QDir::homePath().toStdString();
};

TEST_F(NoticeTest, ALabThatCannotBeSavedSaysWhyOnTheBenchWhileTheCauseLasts)
{
    stores.setProblem(
        { cStoreProblem::Kind::DiskFull, home + "/.local/share/kolbrin/stores.sqlite", {} });
    // A store problem is given 31 frames to show up here, and the same again to clear at the end
    // of the test.
    tick(31);
    ASSERT_EQ(lab().iNote->texts().size(), 1u);
    // The text names the folder that holds the store, not the database file itself.
    EXPECT_EQ(lab().iNote->texts()[0],
        "Your lab cannot be saved: the disk that holds ~/.local/share/kolbrin is full. Changes "
        "are kept until Kolbrin is closed.");
    // It stands in front of the bench and everything on it, inside the window.
    placeVessel("Beaker1", { 512, 700 });
    tick();
    const QRectF box = lab().iNote->boxOf("store");
    ASSERT_FALSE(box.isEmpty());
    EXPECT_TRUE(QRectF(0, 0, 1024, 768).contains(box)) << box.x() << "," << box.y();
    const QImage shot = frame();
    // Sampled two pixels inside the left edge at mid height, where the notice's own amber must
    // show over whatever lies behind it.
    EXPECT_EQ(shot.pixelColor(box.left() + 2, box.center().y()), QColor(255, 179, 0));
    snapshot(QStringLiteral("notice_disk_full"));

    // A tap does not hide a cause that still holds; it reaches the beaker behind.
    mousePress(box.center());
    tick();
    EXPECT_TRUE(lab().iNote->showing("store"));
    EXPECT_TRUE(lab().iDrag) << "the beaker behind the notice is taken";
    mouseRelease(box.center());
    tick();

    // The cause is unchanged, yet the notice already on show must switch language within one
    // frame.
    iLoc::LG = "zh";
    tick();
    EXPECT_EQ(lab().iNote->texts()[0],
        QString::fromUtf8("你的实验无法保存：存放 ~/.local/share/kolbrin "
                          "的磁盘已满。更改只保留到关闭 Kolbrin 为止。"));
    snapshot(QStringLiteral("notice_disk_full_zh"));

    stores.setProblem({});
    tick(31);
    EXPECT_FALSE(lab().iNote->showing("store")) << "room again: the notice goes";
}

TEST_F(NoticeTest, EveryCauseNamesItsPlaceInEachLanguage)
{
    using K = cStoreProblem::Kind;
    const std::string file = home + "/data/kolbrin/stores.sqlite";
    struct Lead {
        const char* lang;
        const char* text;
    };
    // French stands for a language without a text of its own, which falls back to English.
    for (const Lead lead :
        { Lead { "en", "Your lab cannot be saved: " }, Lead { "zh", "你的实验无法保存：" },
            Lead { "tw", "你的實驗無法儲存：" }, Lead { "fr", "Your lab cannot be saved: " } }) {
        iLoc::LG = lead.lang;
        // A read-only folder is reported by the folder's path and the other causes by the file's,
        // yet each text must contain the same shortened folder.
        for (const cStoreProblem& p : { cStoreProblem { K::ReadOnlyFile, file, {} },
                 cStoreProblem { K::ReadOnlyFolder, home + "/data/kolbrin", {} },
                 cStoreProblem { K::DiskFull, file, {} },
                 cStoreProblem { K::CannotOpen, file, "unable to open database file" },
                 cStoreProblem { K::WriteFailed, file, "disk I/O error" } }) {
            const QString text = iNotice::storeText(p);
            SCOPED_TRACE(text.toStdString());
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(lead.text)));
            EXPECT_TRUE(text.contains(QStringLiteral("~/data/kolbrin")));
            // The last two causes carry a detail from the database, which has to appear word for
            // word.
            EXPECT_TRUE(text.contains(QString::fromStdString(p.detail)));
        }
    }
    // A default-constructed problem means nothing is wrong and gives no text.
    EXPECT_TRUE(iNotice::storeText({}).isEmpty());
}

TEST_F(NoticeTest, ADamagedStoreMovedAsideIsToldOnceAndGoesOnATap)
{
    stores.setMovedAside(home + "/.local/share/kolbrin/stores.sqlite.damaged-20250101-120000");
    tick();
    ASSERT_TRUE(lab().iNote->showing("damaged"));
    // Unlike the store notice, this one gives the full file name, so that the user can find the
    // copy that was kept.
    EXPECT_TRUE(lab().iNote->texts()[0].contains(
        QStringLiteral("kept as ~/.local/share/kolbrin/stores.sqlite.damaged-20250101-120000")))
        << lab().iNote->texts()[0].toStdString();
    snapshot(QStringLiteral("notice_damaged"));
    const QRectF box = lab().iNote->boxOf("damaged");
    // A tap dismisses this notice because it reports a past event rather than a lasting cause; 40
    // frames leave it time to go.
    mousePress(box.center());
    mouseRelease(box.center());
    tick(40);
    EXPECT_FALSE(lab().iNote->showing("damaged"));
    // With no other notice left, the whole item hides as well.
    EXPECT_FALSE(lab().iNote->isVisible());
}

} // namespace
