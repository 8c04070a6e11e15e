// The real kolbrin binary started while another Kolbrin holds the same store.

#include "support/AppFixture.h"

#include "app/cLabForward.h"
#include "platform/qt/cStoreLock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One row is one language. `lang` is set in the child's environment, and `says` is a UTF-8
// fragment that must occur somewhere in its standard error, so the rest of the message may change
// freely.
struct Start {
    const char* name;
    const char* lang; ///< the device's language
    const char* says;
};

// GoogleTest finds this by argument lookup and prints the row's name in messages instead of the
// struct's raw bytes.
void PrintTo(const Start& s, std::ostream* os)
{
    *os << s.name;
}

class SecondStart : public testing::TestWithParam<Start> { };

TEST_P(SecondStart, SaysKolbrinIsAlreadyOpenAndLeavesTheStoreAlone)
{
    QTemporaryDir data;
    const QString store = data.filePath(QStringLiteral("kolbrin/stores.sqlite"));
    // The test process plays the running Kolbrin. It has to hold the lock before the child starts,
    // or the child would be the first one itself.
    cStoreLock first(store);
    ASSERT_EQ(first.take(), cStoreLock::Result::Taken);

    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Moves the child's data directory, so that it arrives at the same path as `store` and meets
    // the lock, not the user's own store.
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // LC_ALL outranks LANG and the other LC_ variables, so a locale inherited from the system
    // environment cannot choose the language.
    env.insert(QStringLiteral("LC_ALL"), QString::fromUtf8(GetParam().lang));
    env.insert(QStringLiteral("LANG"), QString::fromUtf8(GetParam().lang));
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(KOLBRIN_APP_BIN), {});
    ASSERT_TRUE(app.waitForStarted());
    // Guards against a hang only: a second app that opens its bench never ends by itself.
    const bool ended = app.waitForFinished(30000);
    if (!ended) {
        app.kill();
        app.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the second start opened a second bench";
    EXPECT_EQ(app.exitCode(), 1);
    const QString err = QString::fromUtf8(app.readAllStandardError());
    EXPECT_TRUE(err.contains(QString::fromUtf8(GetParam().says))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(store)) << "the second start never opens the store";
}

INSTANTIATE_TEST_SUITE_P(Languages, SecondStart,
    testing::Values(Start { "English", "en_US.UTF-8", "Kolbrin is already open" },
        Start { "Chinese", "zh_CN.UTF-8", "Kolbrin 已经打开" }),
    [](const testing::TestParamInfo<Start>& i) { return std::string(i.param.name); });

TEST(SecondStartWithAFile, HandsTheFileToTheRunningAppAndEnds)
{
    // The channel answers on the test program's event loop.
    testApp();
    QTemporaryDir data;
    const QString store = data.filePath(QStringLiteral("kolbrin/stores.sqlite"));
    cStoreLock first(store);
    ASSERT_EQ(first.take(), cStoreLock::Result::Taken);
    // Must listen before the child starts. The channel's name comes from the store path, which is
    // how both sides find each other.
    cLabForward running;
    QString got;
    ASSERT_TRUE(running.listen(cLabForward::channelFor(store), [&](const QString& p) { got = p; }));

    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(env);
    // The child gets a bare file name and runs in a directory other than the test's, so only a
    // path resolved by the child can match below. The file itself is never created.
    app.setWorkingDirectory(data.path());
    app.start(QStringLiteral(KOLBRIN_APP_BIN), { QStringLiteral("Prüfung 1.kolbrin") });
    ASSERT_TRUE(app.waitForStarted());
    QElapsedTimer t;
    t.start();
    // Alternates short turns of this program's event loop with short waits for the child. One long
    // waitForFinished would leave the channel unanswered while the child waits for it.
    while (app.state() != QProcess::NotRunning && t.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        app.waitForFinished(20);
    }
    ASSERT_EQ(app.state(), QProcess::NotRunning);
    EXPECT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
    EXPECT_EQ(got, QFileInfo(data.filePath(QStringLiteral("Prüfung 1.kolbrin"))).absoluteFilePath())
        << "the path, made absolute where the second start ran";
    EXPECT_FALSE(QFile::exists(store)) << "the second start never opens the store";
}

} // namespace
