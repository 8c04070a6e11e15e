// The settings screen's lab-file entries, tapped as a person taps them: the menu goes, then the
// file dialog's answer is saved or opened; the worksheet's entry answers only while the lab has
// a worksheet.

#include "settings/ui/SettingsFixture.h"
#include "support/Lab.h"

#include "app/cLabDocs.h"
#include "panel/iLabPage.h"
#include "platform/qt/iBtnCo.h"
#include "settings/iLoc.h"
#include "settings/ui/SettingsArt.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class LabEntries : public SettingsFixture {
protected:
    // The small tables come in, so that the stored lab has come back and files open at once.
    void SetUp() override
    {
        files.add("/CSV/cdb.csv", labdata::chemicals());
        files.add("/CSV/odb.csv", labdata::kChemHeader);
        files.add("/CSV/rdb.csv", std::string(labdata::kRctHeader) + labdata::kReactions);
        files.add("/CSV/ordb.csv", labdata::kRctHeader);
        files.deliverAll();
        ASSERT_TRUE(app->myLab->iLoaded());
    }
    cLabDocs& docs() { return *app->myDocs; }
    QTemporaryDir dir;
};

TEST_F(LabEntries, SaveAndOpenGoThroughTheDialogAndTheWorksheetComesBack)
{
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("bench.kolbrin"));
    std::vector<bool> asked; // true: asked to save
    docs().askPath = [&](bool save, const QString& proposed) {
        asked.push_back(save);
        EXPECT_TRUE(proposed.startsWith(cLabDocs::documentsDir())) << proposed.toStdString();
        return file;
    };
    placeVessel("Beaker1", { 400, 650 });
    movSetting& s = openSettings();
    for (const char* name :
        { "btnSaveLab", "btnOpenLab", "btnCopyLab", "btnPasteLab", cLabDocs::kWorksheetEntry })
        ASSERT_TRUE(s.entryButtons.count(name)) << name;
    EXPECT_FALSE(s.entryButtons[cLabDocs::kWorksheetEntry]->active()) << "no worksheet yet";
    tap(s.entryButtons["btnSaveLab"]);
    EXPECT_EQ(asked, std::vector<bool> { true });
    EXPECT_EQ(pan().menuPage(), "") << "the menu went first";
    ASSERT_TRUE(QFile::exists(file));

    // A worksheet for the file, then open it over the beaker: confirm, and the card shows.
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        cLabFile lab = cLabFile::read(f.readAll()).file;
        lab.title = "Beaker lab";
        lab.worksheet = "Fill the beaker.";
        f.close();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lab.json());
    }
    openSettings();
    tap(s.entryButtons["btnOpenLab"]);
    EXPECT_EQ(asked, (std::vector<bool> { true, false }));
    iLabPage& page = docs().page();
    ASSERT_EQ(page.kind(), iLabPage::Kind::Confirm);
    tap(page.btnOpen);
    EXPECT_EQ(page.kind(), iLabPage::Kind::Sheet);
    tap(page.card); // a tap closes it
    EXPECT_EQ(page.kind(), iLabPage::Kind::None);
    openSettings();
    EXPECT_TRUE(s.entryButtons[cLabDocs::kWorksheetEntry]->active());
    tap(s.entryButtons[cLabDocs::kWorksheetEntry]);
    EXPECT_EQ(page.kind(), iLabPage::Kind::Sheet) << "shown again from the settings screen";
}

/// Every entry's text fits its button whole in every language (wrapped to two lines or shrunk,
/// never cut short with "…"), in the face the screen gives it.
TEST_F(LabEntries, EveryEntryTextFitsItsButtonInEveryLanguage)
{
    movSetting& s = openSettings();
    for (std::string_view lang : iLoc::kCodes) {
        iLoc::LG = std::string(lang);
        for (const auto& [name, b] : s.entryButtons) {
            s.refresh();
            const QString text = b->text();
            EXPECT_FALSE(text.isEmpty()) << name;
            const iBtnCo::Fit fit = iBtnCo::fit(text, SettingsArt::font(14), b->textArea(), 2);
            EXPECT_TRUE(fit.fits) << std::string(lang) << " " << name << ": " << text.toStdString();
        }
        snapshot(QStringLiteral("settings-entries-") + QString::fromUtf8(lang.data(), 2));
    }
    iLoc::LG = "en";
}

} // namespace
