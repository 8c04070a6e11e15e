/*
 * Checks that a store has one owner at a time, by means of a lock file beside it. Two lock objects
 * in this process play two apps, a child process plays one that was killed, and a folder without
 * write permission plays a place where no lock can be made. Held and Unavailable must stay apart,
 * since the second does not mean that another app is running.
 */
#include "platform/qt/cStoreLock.h"
#include "support/Unprivileged.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class StoreLockTest : public testing::Test {
protected:
    QTemporaryDir dir;
    // The fixture does not create the kolbrin folder, yet the first take() must succeed.
    QString store() const { return dir.filePath(QStringLiteral("kolbrin/stores.sqlite")); }
};

TEST_F(StoreLockTest, ASecondAppOnTheSameStoreFindsItHeldUntilTheFirstEnds)
{
    auto first = std::make_unique<cStoreLock>(store());
    ASSERT_EQ(first->take(), cStoreLock::Result::Taken);
    EXPECT_TRUE(QFile::exists(store() + QStringLiteral(".lock"))) << "beside the store";

    cStoreLock second(store());
    EXPECT_EQ(second.take(), cStoreLock::Result::Held);
    // Both locks live in this process, so the owner read from the lock is our own process id.
    EXPECT_EQ(second.owner(), QCoreApplication::applicationPid());

    // An owner that has run for days still holds its lock: the file's age is not the rule.
    QFile f(store() + QStringLiteral(".lock"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(second.take(), cStoreLock::Result::Held);

    first.reset();
    EXPECT_EQ(second.take(), cStoreLock::Result::Taken);
}

TEST_F(StoreLockTest, ALockLeftByAnAppThatIsGoneIsTakenOver)
{
    // The child takes the lock and ends without unlocking, as a killed app does.
    const std::string child = inChildProcess(
        [&] {
            // The object is not deleted, so no destructor unlocks when the child ends.
            static cStoreLock* leaked = new cStoreLock(store());
            return std::string(leaked->take() == cStoreLock::Result::Taken ? "taken" : "not taken");
        },
        false);
    ASSERT_EQ(child, "taken");
    // Without the leftover file, the take() below would succeed for the wrong reason.
    ASSERT_TRUE(QFile::exists(store() + QStringLiteral(".lock")));
    cStoreLock next(store());
    EXPECT_EQ(next.take(), cStoreLock::Result::Taken);
}

TEST_F(StoreLockTest, WhereNoLockCanBeMadeItIsNotTakenForAnotherApp)
{
    // A temporary folder is private to its owner by default; another user needs read and search
    // rights to get as far as the store's folder.
    fs::permissions(dir.path().toStdString(),
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(store().toStdString() + "/..");
    fs::permissions(fs::path(store().toStdString()).parent_path(),
        fs::perms::owner_read | fs::perms::owner_exec);
    const std::string result = asUnprivileged([&] {
        cStoreLock lock(store());
        const cStoreLock::Result r = lock.take();
        return std::string(r == cStoreLock::Result::Unavailable ? "unavailable"
                : r == cStoreLock::Result::Held                 ? "held"
                                                                : "taken");
    });
    // Write permission goes back so that the temporary folder can be removed.
    fs::permissions(fs::path(store().toStdString()).parent_path(), fs::perms::owner_all);
    EXPECT_EQ(result, "unavailable");
}

} // namespace
