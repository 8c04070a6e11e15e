// Saving the report picture into the pictures folder.

#include "platform/qt/cQtPictureSaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage picture()
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(20, 120, 200));
    return img;
}

TEST(PictureSaver, NeverWritesThroughALinkNorOverAnEarlierPicture)
{
    QTemporaryDir root;
    const QString pictures = root.filePath(QStringLiteral("Pictures"));
    QDir().mkpath(pictures);
    // Under the first two names: a link to a file outside that does not exist yet, and a link
    // to one that does. The third is an earlier picture.
    const QString outsideNew = root.filePath(QStringLiteral("elsewhere.png"));
    const QString outsideOld = root.filePath(QStringLiteral("precious.txt"));
    {
        QFile f(outsideOld);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    ASSERT_TRUE(QFile::link(outsideNew, pictures + QStringLiteral("/Kolbrin report 1.png")));
    ASSERT_TRUE(QFile::link(outsideOld, pictures + QStringLiteral("/Kolbrin report 2.png")));
    {
        QFile f(pictures + QStringLiteral("/Kolbrin report 3.png"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }

    cQtPictureSaver saver(pictures);
    ASSERT_TRUE(saver.save(picture()));
    EXPECT_EQ(saver.lastPath(), pictures + QStringLiteral("/Kolbrin report 4.png"));
    EXPECT_EQ(QImage(saver.lastPath()).size(), QSize(40, 30));
    EXPECT_FALSE(QFile::exists(outsideNew)) << "written through a dangling link";
    QFile old(outsideOld);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "keep me");
    QFile earlier(pictures + QStringLiteral("/Kolbrin report 3.png"));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
}

} // namespace

namespace {

TEST(PictureSaver, DatedNamesCarryTheTimeAndTwoInOneSecondBothStay)
{
    QTemporaryDir root;
    cQtPictureSaver saver(root.path(), true);
    ASSERT_TRUE(saver.save(picture()));
    const QString first = saver.lastPath();
    ASSERT_TRUE(saver.save(picture()));
    EXPECT_NE(saver.lastPath(), first);
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFileInfo(first).fileName().contains(QRegularExpression(
        QStringLiteral("^Kolbrin report \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d\\.png$"))))
        << first.toStdString();
    // A folder that cannot be made: nothing is saved, and the saver says so.
    cQtPictureSaver nowhere(root.filePath(QStringLiteral("file/Pictures")), true);
    QFile blocker(root.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(nowhere.allowed());
    EXPECT_FALSE(nowhere.save(picture()));
}

} // namespace
