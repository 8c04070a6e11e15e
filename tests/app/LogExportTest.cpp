// The logger's CSV files: labsim --log writes the same file the app's export writes for the same
// lab, a second export never replaces the first, and a folder that cannot take them is named in a
// plain sentence with nothing half-written left behind.

#include "bench/iLogExport.h"
#include "support/AppFixture.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Ammonium nitrate dissolving in water: the temperature falls.
const std::string kLab = "id1_400_520_iDevice_Beaker1_cDevice_false_H2O~100~25~1^NH4NO3~10~25~1^_"
                         "x*id2_600_520_iDevice_Beaker1_cDevice_false_H2O~50~25~1^_y*$$0$25$1$1$1";
constexpr long kTicks = 240;
constexpr std::uint64_t kSeed = 7;

class LogExport : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString readAll(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(f.readAll());
    }
};

/// The app with the shipped tables and `kLab` on the bench, logging id1.
struct ShippedApp : AppHarness {
    ShippedApp()
        : AppHarness(kSeed)
    {
        for (const char* n : { "cdb.csv", "odb.csv", "rdb.csv", "ordb.csv" }) {
            QFile f(QStringLiteral(KOLBRIN_SOURCE_DIR "/CSV/") + QString::fromLatin1(n));
            if (f.open(QIODevice::ReadOnly))
                files.add(std::string("/CSV/") + n, f.readAll().toStdString());
        }
        files.deliverAll();
        EXPECT_EQ(lab().iLoadMain(kLab), 0);
    }
    const cLogger::cSeries* logged(const char* name)
    {
        auto* v = qobject_cast<iDevice*>(lab().iBox(name));
        return v ? app->myDomain->cLog.find(v->device()->cName) : nullptr;
    }
};

TEST_F(LogExport, LabsimWritesTheFileTheAppWrites)
{
    QString appFile;
    {
        ShippedApp app;
        auto* v = qobject_cast<iDevice*>(app.lab().iBox("id1"));
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(app.app->myDomain->cLog.start(v->device()));
        app.tick(kTicks);
        const iLogExport out = iLogExport::csv({ app.logged("id1") }, dir.filePath("app"));
        ASSERT_TRUE(out.ok()) << out.message.toStdString();
        ASSERT_EQ(out.written.size(), 1);
        appFile = out.written[0];
    }
    EXPECT_TRUE(appFile.endsWith(QStringLiteral("/Beaker_250mL_1.csv"))) << appFile.toStdString();

    QProcess p;
    p.start(QStringLiteral(KOLBRIN_LABSIM_BIN),
        { QStringLiteral("-"), QStringLiteral("--ticks"), QString::number(kTicks),
            QStringLiteral("--seed"), QString::number(kSeed), QStringLiteral("--log"),
            QStringLiteral("Beaker(250mL)1"), QStringLiteral("--csv"), dir.filePath("sim") });
    p.write(QByteArray::fromStdString(kLab));
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject out = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QJsonArray csv = out.value(QStringLiteral("csv")).toArray();
    ASSERT_EQ(csv.size(), 1);

    const QString app = readAll(appFile);
    EXPECT_EQ(readAll(csv[0].toString()), app);
    // 240 ticks: the first sample once the restored contents are in, then one every 6 ticks
    // from there, under a header.
    EXPECT_EQ(app.count(QStringLiteral("\r\n")), 1 + 1 + (kTicks - 1) / 6);
    EXPECT_TRUE(app.contains(QStringLiteral("\r\n0.117,"))) << "the second at tick 7";
    EXPECT_TRUE(app.startsWith(QStringLiteral("time / s,temperature / \u00B0C,pH,")));
    // The salt cools the water as it dissolves.
    const QStringList rows = app.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const double first = rows[1].split(',')[1].toDouble();
    const double last = rows.back().split(',')[1].toDouble();
    EXPECT_LT(last, first - 1) << app.toStdString();

    // A vessel the lab does not hold is an error, not an empty file.
    QProcess bad;
    bad.start(QStringLiteral(KOLBRIN_LABSIM_BIN),
        { QStringLiteral("-"), QStringLiteral("--log"), QStringLiteral("id9"),
            QStringLiteral("--csv"), dir.filePath("bad") });
    bad.write(QByteArray::fromStdString(kLab));
    bad.closeWriteChannel();
    ASSERT_TRUE(bad.waitForFinished(120000));
    EXPECT_EQ(bad.exitCode(), 1);
    EXPECT_TRUE(bad.readAllStandardError().contains("no vessel id9"));
    EXPECT_FALSE(QDir(dir.filePath("bad")).exists());
}

TEST_F(LogExport, ASecondExportTakesTheNextFreeNameAndAReadOnlyFolderIsNamed)
{
    ShippedApp app;
    for (const char* n : { "id1", "id2" })
        app.app->myDomain->cLog.start(qobject_cast<iDevice*>(app.lab().iBox(n))->device());
    app.tick(12);
    const std::vector<const cLogger::cSeries*> both { app.logged("id1"), app.logged("id2") };

    const QString docs = dir.filePath("docs");
    const iLogExport first = iLogExport::csv(both, docs);
    const iLogExport second = iLogExport::csv(both, docs);
    ASSERT_TRUE(first.ok() && second.ok());
    auto names = [](const iLogExport& e) {
        QStringList out;
        for (const QString& p : e.written)
            out << QFileInfo(p).fileName();
        return out;
    };
    EXPECT_EQ(names(first), QStringList({ "Beaker_250mL_1.csv", "Beaker_250mL_2.csv" }));
    EXPECT_EQ(names(second), QStringList({ "Beaker_250mL_1-2.csv", "Beaker_250mL_2-2.csv" }));
    EXPECT_EQ(readAll(first.written[0]), readAll(second.written[0]));
    EXPECT_TRUE(first.message.contains(QStringLiteral("Beaker_250mL_2.csv")));

    // A read-only Documents folder: a sentence that names it, and no file.
    fs::permissions(dir.path().toStdString(),
        fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const QString locked = dir.filePath("locked");
    fs::create_directories(locked.toStdString());
    fs::permissions(locked.toStdString(),
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read
            | fs::perms::others_exec);
    const std::string result = asUnprivileged([&] {
        const iLogExport e = iLogExport::csv(both, locked);
        return std::string(e.problem == cNewFile::Problem::ReadOnly ? "read-only: " : "other: ")
            + e.message.toStdString();
    });
    fs::permissions(locked.toStdString(), fs::perms::owner_all);
    EXPECT_EQ(result.rfind("read-only: Nothing was saved: the folder ", 0), 0u) << result;
    EXPECT_NE(result.find("locked is read-only"), std::string::npos) << result;
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files).isEmpty());
}

} // namespace
