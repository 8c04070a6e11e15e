/*
 * Reads table files through the asynchronous reader and asks for the app's folders and device
 * facts, all without a window. The tests share one QCoreApplication, made by app() on first use,
 * because the reader's answers arrive through its event loop. readNow() starts a read and then
 * turns that loop until the callback has run. The fixture puts one table inside a data folder and
 * one file beside that folder, so a refused path can be told from a served one.
 */
#include "platform/qt/cAppPaths.h"
#include "platform/qt/cDeviceInfo.h"
#include "platform/qt/cQtFileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

QCoreApplication& app()
{
    // QCoreApplication keeps references to argc and argv for as long as it lives, so all three
    // must be static.
    static int argc = 1;
    static char name[] = "test_platform";
    static char* argv[] = { name, nullptr };
    // Never destroyed: Qt's own globals may be gone by the time static objects are.
    static QCoreApplication* a = new QCoreApplication(argc, argv);
    return *a;
}

struct Result {
    bool ok = false;
    std::string text;
};

/// Reads through the reader and spins the event loop until the answer arrives.
std::optional<Result> readNow(
    cQtFileReader& reader, const std::string& path, bool* calledInside = nullptr)
{
    app();
    std::optional<Result> got;
    reader.read(path, [&](bool ok, std::string text) { got = Result { ok, std::move(text) }; });
    // Noted before the event loop turns, so a value here could only have come from a callback run
    // inside read().
    if (calledInside)
        *calledInside = got.has_value();
    // Gives up after 100 rounds and returns an empty optional, so an answer that never comes fails
    // the test instead of hanging it.
    for (int i = 0; i < 100 && !got; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return got;
}

class QtFileReaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        app();
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("data/CSV"));
        // One line ends in CR LF and the other in a bare CR, so a reader that translated line ends
        // would change the bytes.
        write(QStringLiteral("data/CSV/cdb.csv"), QByteArray("h\r\nH2O,Liquid\r"));
        write(QStringLiteral("secret.txt"), QByteArray("outside"));
    }
    void write(const QString& rel, const QByteArray& bytes)
    {
        QFile f(root.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString dataDir() const { return root.filePath(QStringLiteral("data")); }

    QTemporaryDir root;
};

TEST_F(QtFileReaderTest, AnswersFromTheEventLoopWithTheExactBytes)
{
    cQtFileReader reader(dataDir());
    bool inside = true;
    auto r = readNow(reader, "/CSV/cdb.csv", &inside);
    EXPECT_FALSE(inside) << "the callback must not run inside read()";
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->ok);
    EXPECT_EQ(r->text, "h\r\nH2O,Liquid\r");
}

TEST_F(QtFileReaderTest, RefusesPathsOutsideTheDataDirectory)
{
    // The link's own path lies inside the data folder; its target shows only once the link is
    // resolved.
    QFile::link(root.filePath(QStringLiteral("secret.txt")),
        root.filePath(QStringLiteral("data/CSV/link.csv")));
    cQtFileReader reader(dataDir());
    // Besides ways out of the folder, the list has a missing file, a folder and an empty path.
    // Each must still be answered, with ok false and no text, so that a caller is not left
    // waiting.
    for (const char* path : { "/../secret.txt", "/CSV/../../secret.txt", "../secret.txt",
             "/CSV/link.csv", "/CSV/missing.csv", "/CSV", "/CSV\\..\\..\\secret.txt", "" }) {
        auto r = readNow(reader, path);
        ASSERT_TRUE(r.has_value()) << path;
        EXPECT_FALSE(r->ok) << path;
        EXPECT_TRUE(r->text.empty()) << path;
    }
}

TEST_F(QtFileReaderTest, PendingAnswersDieWithTheReader)
{
    bool called = false;
    {
        cQtFileReader reader(dataDir());
        // The reader is gone before the event loop turns, so a queued answer that outlived it
        // would set called below.
        reader.read("/CSV/cdb.csv", [&](bool, std::string) { called = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

TEST(AppPaths, UserDataFollowsXdgDataHome)
{
    app();
    QTemporaryDir home;
    // The environment belongs to the whole process and home is deleted at the end, so the old
    // value must go back. qgetenv gives an empty array for an unset variable, which is why empty
    // is restored by unsetting.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    EXPECT_EQ(cAppPaths::storeFile(), home.path() + QStringLiteral("/kolbrin/stores.sqlite"));
    if (saved.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
}

TEST(AppPaths, BuildTreeFindsTheSourceTables)
{
    app();
    // The test binary is not installed, so the data comes from the source folder.
    EXPECT_EQ(QDir(cAppPaths::dataDir()).canonicalPath(),
        QDir(QStringLiteral(KOLBRIN_SOURCE_DIR)).canonicalPath());
}

TEST(DeviceInfo, ScreenWithoutAGuiIsTheDesignSize)
{
    app();
    // With a QCoreApplication alone there is no screen to measure, so the fixed size is the
    // answer.
    EXPECT_EQ(cDeviceInfo::screenSize(), QSize(1024, 768));
    EXPECT_FALSE(cDeviceInfo::languageTag().empty());
}

} // namespace
