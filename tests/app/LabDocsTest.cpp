// Prepared labs as files through the app: a bench of every kind of apparatus saved and opened on
// another machine, what an unknown sample hides and keeps, the file given at start, and bad input
// (files that cannot be read or are no lab, a folder that cannot be written, the clipboard)
// that never costs the bench.

#include "bench/SaveCodeSupport.h"
#include "support/Unprivileged.h"

#include "app/cLabDocs.h"
#include "bench/iNotice.h"
#include "bench/vessel/cLayerLayout.h"
#include "bench/vessel/iLabel.h"
#include "bench/vessel/iLabelBg.h"
#include "core/cMatter.h"
#include "panel/iLabPage.h"
#include "platform/qt/cDocumentFile.h"
#include "platform/qt/iBtnCo.h"
#include "report/iReport.h"
#include "settings/iLoc.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Every kind of apparatus the bench writes: the eleven vessels (the first two with contents,
/// one lidded), both burners (one lit), a stand with its ring up, a tripod, and a tube joining
/// the first two vessels.
const std::string kEveryKind = "id1_120_600_iDevice_Beaker1_cDevice_false_HCl~3.65~25~0~4^H2O~50~"
                               "25~1^_Beaker1*"
                               "id2_220_600_iDevice_Beaker2_cDevice_true_NaCl~2~25~0~4^H2O~40~25~1^"
                               "_Beaker2*"
                               "id3_320_600_iDevice_Awl_cDevice_false__Awl1*"
                               "id4_420_600_iDevice_Awl2_cDevice_false__Awl21*"
                               "id5_520_600_iDevice_GasBottle_cDevice_false__GasBottle1*"
                               "id6_620_600_iDevice_Boiler_cDevice_false__Boiler1*"
                               "id7_720_600_iDevice_Boiler2_cDevice_false__Boiler21*"
                               "id8_820_600_iDevice_TT_cDevice_false__TT1*"
                               "id9_120_700_iDevice_Watch_cDevice_false__Watch1*"
                               "id10_220_700_iDevice_Bowl_cDevice_false__Bowl1*"
                               "id11_320_700_iDevice_Funnel_cDevice_false__Funnel1*"
                               "id12_450_700_iHeater1_Heater_cHeater_true__Alcohol lamp1*"
                               "id13_560_700_iHeater2_Heater_cHeater_false__Bunsen burner1*"
                               "id14_700_690_iStructure_SteelStand_cStructure_-250_Steel stand1*"
                               "id15_880_690_iTripod_Tripod_cTripod__Tripod1*"
                               "id16_300_560_iTube_Tube_cTube_id1_id2__Tube1*"
                               "$$0$12.5$3$2$0";

/// The lines of the report recorded in this run of kind `id`.
std::vector<const iReportQuery*> linesOf(iLab& lab, ActionType::Id id)
{
    // The pointers lead into the report's own list, so use them before the lab runs on and records
    // further lines.
    std::vector<const iReportQuery*> out;
    for (const iReportQuery& q : lab.myReport->dlist())
        if (q.id == id)
            out.push_back(&q);
    return out;
}

// Each test gets a fresh temporary folder, deleted with the fixture. Stores and runs are made
// inside the tests, because a test decides for itself which runs share a store and so count as the
// same machine.
class LabDocs : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with paths in a
    // folder that was not made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    static cLabDocs& docs(LabRun& run) { return *run.app->myDocs; }
    QTemporaryDir dir;
};

TEST_F(LabDocs, ABenchOfEveryKindComesBackFromItsFileOnAnotherMachine)
{
    // Two separate stores stand for two machines: whatever the student's run shows of the
    // teacher's lab can have come only through the file.
    cMemoryStore teacherStore, studentStore;
    // A path with blanks and letters beyond ASCII.
    const QString file = path(QStringLiteral("Prüfung Nr 1 — Salz.kolbrin"));
    std::string saved;
    {
        LabRun teacher(teacherStore);
        ASSERT_EQ(teacher.lab().iLoadMain(kEveryKind), 0);
        teacher.tick(2);
        teacher.lab().iSheet.title = "Identify the salt";
        teacher.lab().iSheet.worksheet = "Test Sample A with silver nitrate.";
        teacher.lab().iMarkSample(teacher.lab().iBox("id2"), "Sample A", true);
        // Taken after the sample is marked, so the comparison further down covers the mark as well
        // as the apparatus.
        saved = teacher.lab().iCode();
        ASSERT_TRUE(docs(teacher).saveTo(file)) << docs(teacher).notice().toStdString();
        EXPECT_NE(docs(teacher).notice().indexOf(QStringLiteral("Salz.kolbrin")), -1);
    }
    LabRun student(studentStore);
    // With false as second argument the file opens at once, although this beaker is on the bench;
    // without it the same call would stop at the confirmation page.
    student.place("Beaker1", { 500, 600 }); // something of the student's own, replaced
    ASSERT_TRUE(docs(student).openPath(file, false));
    // Compared before the student's first tick, since running the lab can change contents and
    // temperatures and so the code.
    EXPECT_EQ(student.lab().iCode(), saved) << "the loaded code equals the saved one";
    student.tick();
    // These come from the tail of the lab code, $$0$12.5$3$2$0: 12.5 is the temperature, 3 the
    // value of sAtmN and 2 that of cSpeed.
    EXPECT_EQ(student.domain().sTemp, 12.5);
    EXPECT_EQ(student.domain().sAtmN, 3);
    EXPECT_EQ(student.domain().cSpeed, 2);
    EXPECT_FALSE(student.domain().sExp);
    iBase* sample = student.lab().iBox("id2");
    ASSERT_NE(sample, nullptr);
    EXPECT_TRUE(sample->iUnknown);
    EXPECT_EQ(sample->iUID, "Sample A");
    // The report begins anew: the lab's settings, then the opening with the file's title.
    const auto& lines = student.lab().myReport->dlist();
    // Fatal, because the next lines index the first two entries.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].id, ActionType::Id::SETLAB);
    EXPECT_EQ(lines[1].id, ActionType::Id::OPENLAB);
    EXPECT_EQ(lines[1].a.text(), "Identify the salt");
    // The worksheet card shows at once.
    EXPECT_EQ(docs(student).page().kind(), iLabPage::Kind::Sheet);
    EXPECT_TRUE(docs(student).page().isVisible());

    // The lab opened stays what it is across a restart: labels and worksheet included.
    student.tick(31);
    student.app.reset();
    LabRun again(studentStore);
    again.tick();
    ASSERT_NE(again.lab().iBox("id2"), nullptr);
    EXPECT_TRUE(again.lab().iBox("id2")->iUnknown);
    EXPECT_EQ(again.lab().iBox("id2")->iUID, "Sample A");
    EXPECT_EQ(again.lab().iSheet.worksheet, "Test Sample A with silver nitrate.");
    EXPECT_TRUE(docs(again).hasWorksheet());
}

TEST_F(LabDocs, AnUnknownSampleHidesWhatItHoldsAndKeepsItsChemistry)
{
    cMemoryStore store;
    LabRun run(store);
    ASSERT_EQ(run.lab().iLoadMain("id1_300_600_iDevice_Beaker1_cDevice_false_HCl~3.65~25~0~4^H2O~"
                                  "50~25~1^_Beaker1*$$0$25$1$1$1"),
        0);
    auto* v = qobject_cast<iDevice*>(run.lab().iBox("id1"));
    ASSERT_NE(v, nullptr);
    // Blanks at both ends and the line break go, but the tags stay as plain characters: a label is
    // text, not markup.
    run.lab().iMarkSample(v, "  Sample <b>A</b>\n", true);
    EXPECT_EQ(v->iSample, "Sample <b>A</b>") << "trimmed, one line, kept as text";
    run.lab().iMarkSample(v, "Sample A", true);
    run.lab().cancelAll();
    // The data label is switched on and given a few ticks to fill its rows.
    run.lab().panel().labelChoice().iShowLabel = true;
    run.tick(3);
    // The data label names the sample, not what it holds.
    const iLabel& label = v->layers().label();
    // Without this check an empty label would pass the loop below without a single comparison.
    ASSERT_FALSE(label.iBox.empty());
    for (const auto& [key, row] : label.iBox)
        EXPECT_EQ(row->name().toStdString(), "Sample A") << key;

    // Zinc into the acid: the reaction runs as it would, but its line names only the sample.
    run.add(v, "Zn", 2);
    run.tick(240);
    // The salt may lie in more than one entry of the stack, and entries can be null, so the masses
    // are added up over those that exist.
    double zinc = 0;
    for (const auto& p : v->group()->cStack)
        if (p && p->cName == "ZnCl2")
            zinc += p->cMass;
    EXPECT_GT(zinc, 0) << "the real chemistry of its contents";
    const auto reactions = linesOf(run.lab(), ActionType::Id::REACTION);
    ASSERT_EQ(reactions.size(), 1u);
    // The equation is replaced by a question mark and the vessel by its label, so the report line
    // still tells that something reacted, and where.
    EXPECT_EQ(reactions[0]->a.text(), "?");
    EXPECT_EQ(reactions[0]->b.text(), "Sample A");
    // The whole plain text is searched, since a formula could slip out in another line than the
    // reaction's. "ZnCl" also catches ZnCl2, and "Zn +" catches the start of an equation.
    const std::string report = run.lab().myReport->PlainTxt();
    for (const char* name : { "HCl", "ZnCl", "Zn +" })
        EXPECT_EQ(report.find(name), std::string::npos) << name << " in:\n" << report;
    // Shows that the report did mention the vessel; an empty report would pass the loop above too.
    EXPECT_NE(report.find("Sample A"), std::string::npos);

    // Taken off, the vessel has its own name again and says what it holds.
    run.lab().iMarkSample(v, "", false);
    EXPECT_FALSE(v->iUnknown);
    EXPECT_EQ(v->iBase::iUID, "Beaker(250mL)1");
}

TEST_F(LabDocs, TheFileGivenAtStartOpensInsteadOfTheStoredLab)
{
    // The file will hold a Boiler and the store a beaker, so the type found on the bench tells
    // which of the two was opened.
    cMemoryStore store;
    const QString file = path(QStringLiteral("start.kolbrin"));
    {
        LabRun before(store);
        ASSERT_EQ(before.lab().iLoadMain("id1_300_600_iDevice_Boiler_cDevice_false__Flask1*"
                                         "$$0$25$1$1$1"),
            0);
        ASSERT_TRUE(docs(before).saveTo(file));
        // The bench is emptied after saving, and the ticks that follow write the new beaker over
        // the Boiler in the store.
        before.lab().iClear(2);
        before.place("Beaker1", { 500, 600 });
        before.tick(31); // the stored lab is now a beaker
    }
    // The second argument false holds back the tables, which leaves time to set openAtStart before
    // deliverAll lets the app load its lab.
    LabRun run(store, false);
    run.app->openAtStart = file;
    run.files.deliverAll();
    run.tick();
    ASSERT_EQ(run.lab().liveCount(), 1);
    EXPECT_EQ(run.lab().iBox("id1")->iType, "Boiler");
    EXPECT_EQ(docs(run).page().kind(), iLabPage::Kind::None) << "no confirmation at start";

    // A start file that is gone leaves the stored lab, and says why.
    QFile::remove(file);
    // The lab opened from the file is now the stored one, so the run after this must fall back to
    // the Boiler, not to the beaker of the first run.
    run.tick(31);
    run.app.reset();
    LabRun gone(store, false);
    gone.app->openAtStart = file;
    gone.files.deliverAll();
    gone.tick();
    EXPECT_EQ(gone.lab().liveCount(), 1);
    EXPECT_EQ(gone.lab().iBox("id1")->iType, "Boiler");
    EXPECT_NE(docs(gone).notice().indexOf(QStringLiteral("no longer there")), -1)
        << docs(gone).notice().toStdString();
}

TEST_F(LabDocs, AFileOpenedWhileTheTablesLoadWaitsForThemAndTheStoredLab)
{
    cMemoryStore store;
    {
        LabRun before(store);
        before.place("Beaker1", { 500, 600 });
        before.tick(31);
    }
    LabRun run(store, false);
    cLabFile f;
    // The tube has an id and a type that the stored beaker lacks, so neither can be mistaken for
    // the other.
    f.code = "id7_300_600_iDevice_TT_cDevice_false_NaCl~1~25~0^_TT1*$$0$25$1$1$1";
    // True means only that the bytes were accepted as a lab; building it waits for the tables.
    ASSERT_TRUE(docs(run).openBytes(f.json(), QStringLiteral("early.kolbrin"), true));
    // Longer than the 31 ticks after which other tests rely on the lab being stored, so a
    // premature write of the waiting file would show here.
    run.tick(40);
    EXPECT_EQ(run.lab().liveCount(), 0) << "nothing built without the tables";
    EXPECT_EQ(
        store.open("Kolbrin_Lab50").get("main")->toText().find("iDevice_TT"), std::string::npos)
        << "and the stored lab not overwritten";
    run.files.deliverAll();
    run.tick();
    // The stored beaker came back first; the file asks before it replaces it.
    iLabPage& page = docs(run).page();
    // The order matters: had the file been opened before the stored lab came back, the bench would
    // have been empty and there would have been nothing to ask about.
    ASSERT_EQ(page.kind(), iLabPage::Kind::Confirm);
    EXPECT_NE(run.lab().iCode().find("Beaker1"), std::string::npos);
    // The pointer is fed scene positions, so the button's centre is mapped out of its own
    // coordinates. Begin and End with the same pointer number at the same spot make a tap.
    const QPointF at = page.btnOpen->mapToScene(page.btnOpen->rect().center());
    run.lab().pointer().feed({ PointerEvent::Begin, 1, at, false });
    run.lab().pointer().feed({ PointerEvent::End, 1, at, false });
    run.tick(12);
    ASSERT_EQ(run.lab().liveCount(), 1);
    auto* tube = qobject_cast<iDevice*>(run.lab().iBox("id7"));
    ASSERT_NE(tube, nullptr);
    EXPECT_NE(run.lab().iCode().find("NaCl~1~25"), std::string::npos) << "with its salt";
}

TEST_F(LabDocs, OpeningOverApparatusAsksFirstAndCancelKeepsTheBench)
{
    cMemoryStore store;
    LabRun run(store);
    const QString file = path(QStringLiteral("lab.kolbrin"));
    cLabFile f;
    f.code = "id1_300_600_iDevice_TT_cDevice_false__TT1*$$0$25$1$1$1";
    f.title = "Tubes";
    ASSERT_TRUE(cDocumentFile::write(file, f.json()).ok());
    // Held the way views are held: a vessel taken off goes with the next step.
    QPointer<iDevice> mine = run.place("Beaker1", { 500, 600 });
    // True although nothing has been opened yet: the file was readable and the page now waits for
    // an answer.
    ASSERT_TRUE(docs(run).openPath(file));
    iLabPage& page = docs(run).page();
    EXPECT_EQ(page.kind(), iLabPage::Kind::Confirm);
    EXPECT_TRUE(mine->iLife) << "nothing replaced before the answer";
    // Closing the page is the cancel: the file is dropped and has to be opened again below to get
    // a second question.
    page.close();
    run.tick(12);
    EXPECT_EQ(page.kind(), iLabPage::Kind::None);
    EXPECT_TRUE(mine->iLife);

    ASSERT_TRUE(docs(run).openPath(file));
    // The open button, pressed and released by a finger.
    const QPointF at = page.btnOpen->mapToScene(page.btnOpen->rect().center());
    run.tick();
    run.lab().pointer().feed({ PointerEvent::Begin, 1, at, false });
    run.lab().pointer().feed({ PointerEvent::End, 1, at, false });
    run.tick(12);
    // The null test comes first, so iLife is read only from a vessel that still exists; one taken
    // off but not yet deleted also counts as gone.
    EXPECT_TRUE(!mine || !mine->iLife);
    ASSERT_EQ(run.lab().liveCount(), 1);
    EXPECT_EQ(run.lab().iBox("id1")->iType, "TT");
}

struct BadRow {
    // Becomes the last part of the test's name, so it must be unique among the rows and made of
    // letters and digits.
    const char* name;
    /// Makes the input at `path` (or on the clipboard, for a path of "") and says what to open.
    std::function<QString(const QString& dir)> make;
    // Matched as a part of the English message, so a change of wording there has to be followed
    // here.
    const char* says; ///< a piece of the notice
};

class LabDocsBad : public LabDocs, public ::testing::WithParamInterface<BadRow> { };

TEST_P(LabDocsBad, NeverCostsTheBench)
{
    cMemoryStore store;
    LabRun run(store);
    run.place("Beaker1", { 400, 600 });
    run.tick();
    // The bench holds an empty beaker, whose code stays the same over the tick between the two
    // readings.
    const std::string before = run.lab().iCode();
    // An empty path stands for the clipboard: toClipboard returns one, and the input then goes
    // through paste instead of openPath.
    const QString target = GetParam().make(dir.path());
    if (target.isEmpty())
        docs(run).paste();
    else
        docs(run).openPath(target);
    run.tick();
    // The input is refused before the question is put; a confirmation page here would offer to
    // replace the beaker with something that is no lab.
    EXPECT_EQ(docs(run).page().kind(), iLabPage::Kind::None);
    EXPECT_EQ(run.lab().iCode(), before);
    EXPECT_NE(docs(run).notice().indexOf(QString::fromUtf8(GetParam().says)), -1)
        << docs(run).notice().toStdString();
}

// The fixed file name cannot clash between rows, since each has its own temporary folder. If the
// file cannot be written the path is returned all the same, and the row then fails on its notice.
QString writeFile(const QString& dir, const QByteArray& bytes)
{
    const QString p = dir + QStringLiteral("/input.kolbrin");
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return p;
}

QString toClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    return {};
}

// Each row must reach its own refusal, so the notices differ with the cause. The row Newer gives
// version "3.1" and expects format 3: only the part before the dot is named.
INSTANTIATE_TEST_SUITE_P(Rows, LabDocsBad,
    ::testing::Values(
        BadRow { "Gone", [](const QString& d) { return d + QStringLiteral("/deleted.kolbrin"); },
            "no longer there" },
        BadRow { "AFolder", [](const QString& d) { return d; }, "not a file" },
        BadRow { "APipe",
            [](const QString& d) {
                // Opening a pipe for reading normally blocks until someone writes to it, so the
                // file's kind has to be checked before it is opened, or this row would hang.
                const QString p = d + QStringLiteral("/pipe.kolbrin");
                ::mkfifo(QFile::encodeName(p).constData(), 0644);
                return p;
            },
            "not a file" },
        BadRow { "HundredMegabytes",
            [](const QString& d) {
                const QString p = d + QStringLiteral("/big.kolbrin");
                QFile f(p);
                // Resizing sets the length without writing data, so on most file systems the row
                // costs neither the time nor the space of its size.
                if (f.open(QIODevice::WriteOnly))
                    f.resize(100LL * 1024 * 1024);
                return p;
            },
            "larger than 8 MB" },
        BadRow { "NotJson", [](const QString& d) { return writeFile(d, "\x89PNG\r\n\x1a\n"); },
            "not a Kolbrin lab" },
        BadRow { "WrongShape",
            [](const QString& d) { return writeFile(d, R"({"recipe": ["flour", "eggs"]})"); },
            "not a Kolbrin lab" },
        BadRow { "Newer",
            [](const QString& d) { return writeFile(d, R"({"version": "3.1", "code": ""})"); },
            "newer Kolbrin (format 3)" },
        BadRow { "LinkOutOfItsFolder",
            [](const QString& d) {
                QDir(d).mkdir(QStringLiteral("inner"));
                // The target is a well-formed lab, so only its place can be the reason for
                // refusal: the link lies in inner, the file it leads to one folder above.
                const QString target = writeFile(d, cLabFile().json());
                const QString link = d + QStringLiteral("/inner/link.kolbrin");
                QFile::link(target, link);
                return link;
            },
            "outside its folder" },
        BadRow { "RandomClipboardText",
            [](const QString&) { return toClipboard(QStringLiteral("ok, 3 beakers & a $ sign")); },
            "clipboard" },
        BadRow {
            "EmptyClipboard", [](const QString&) { return toClipboard(QString()); }, "clipboard" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabDocs, SavingIntoAReadOnlyFolderSaysSoAndKeepsTheLab)
{
    // As a user who may not write the folder (the tests may run as root).
    const QString locked = path(QStringLiteral("locked"));
    // Mode 0555 lets others list and enter the folder but not write to it. The temporary folder
    // around it is opened to 0755, because it is created for its owner alone and the other user
    // could not pass through it.
    ASSERT_TRUE(QDir().mkdir(locked));
    ::chmod(QFile::encodeName(locked).constData(), 0555);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    // Only text comes back from the call made as the other user, so the problem is carried as its
    // number and compared as a string.
    const std::string out = asUnprivileged([&] {
        const auto r = cDocumentFile::write(locked + QStringLiteral("/lab.kolbrin"), "{}");
        return std::to_string(static_cast<int>(r.problem));
    });
    EXPECT_EQ(out, std::to_string(static_cast<int>(cDocumentFile::Problem::ReadOnly)));
    EXPECT_FALSE(QFile::exists(locked + QStringLiteral("/lab.kolbrin")));
    // Hidden entries are listed too, since a temporary file may have a name that starts with a
    // dot.
    EXPECT_TRUE(
        QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << "no temporary file left";

    // The app's message, and the lab is what it was.
    cMemoryStore store;
    LabRun run(store);
    run.place("Beaker1", { 400, 600 });
    const std::string before = run.lab().iCode();
    // A folder that does not exist fails for root as well, so this half needs no change of user.
    EXPECT_FALSE(docs(run).saveTo(path(QStringLiteral("no such folder/lab.kolbrin"))));
    EXPECT_NE(docs(run).notice().indexOf(QStringLiteral("could not be saved")), -1);
    EXPECT_EQ(run.lab().iCode(), before);
}

TEST_F(LabDocs, SavingOverALinkReplacesTheLinkNotWhatItPointsTo)
{
    const QString elsewhere = path(QStringLiteral("elsewhere.txt"));
    {
        // The inner block closes the file, so its text is on disk before the link to it is written
        // over.
        QFile f(elsewhere);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    const QString link = path(QStringLiteral("lab.kolbrin"));
    ASSERT_TRUE(QFile::link(elsewhere, link));
    ASSERT_TRUE(cDocumentFile::write(link, "{\"code\": \"\"}\n").ok());
    // Writing through the link would have put the JSON in here; the link's own name must become a
    // plain file instead.
    QFile kept(elsewhere);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "precious");
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(cDocumentFile::read(link, 100).bytes, "{\"code\": \"\"}\n");
}

TEST_F(LabDocs, CopyAndPasteCarryTheWholeLabThroughTheClipboard)
{
    // The stores are separate but the clipboard belongs to the whole process, so it is the only
    // way from one run to the other.
    cMemoryStore a, b;
    LabRun from(a);
    ASSERT_EQ(
        from.lab().iLoadMain("id1_300_600_iDevice_Bowl_cDevice_false__Bowl1*$$0$40$1$1$1"), 0);
    from.lab().iSheet.title = "Dish";
    docs(from).copy();
    EXPECT_NE(QGuiApplication::clipboard()->text().indexOf(QStringLiteral("\"code\"")), -1)
        << "the clipboard holds the file's JSON";
    const std::string code = from.lab().iCode();
    LabRun to(b);
    // The receiving bench is empty, so the lab is put up without a confirmation.
    docs(to).paste();
    to.tick();
    EXPECT_EQ(to.lab().iCode(), code);
    EXPECT_EQ(to.lab().iSheet.title, "Dish");
}

TEST_F(LabDocs, TheMessagesSpeakTheCurrentLanguage)
{
    cMemoryStore store;
    LabRun run(store);
    // The language is a static shared by every test in the process, so it is put back at the end.
    // Checks in between must not be fatal ones, which would return before that.
    const std::string was = iLoc::LG;
    iLoc::LG = "ge";
    docs(run).openPath(path(QStringLiteral("nothing.kolbrin")));
    run.tick();
    EXPECT_NE(docs(run).notice().indexOf(QStringLiteral("nicht mehr da")), -1)
        << docs(run).notice().toStdString();
    iLoc::LG = was;
}

} // namespace
