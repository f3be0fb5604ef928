#include "checks/CheckImageFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CheckImageFilesTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    QString logo = folder.path() + QStringLiteral("/logo");
};

} // namespace

TEST_F(CheckImageFilesTest, AFolderOrAMissingPathIsNoImage)
{
    EXPECT_EQ(CheckImageFiles::pathProblem(folder.path()), "is a folder, not an image file");
    EXPECT_EQ(CheckImageFiles::pathProblem(folder.path() + QStringLiteral("/none.png")), "does not exist");
    EXPECT_TRUE(CheckImageFiles::pathProblem(QString()).isEmpty());
}

TEST_F(CheckImageFilesTest, ChoosingTheFoldersOwnLogoKeepsIt)
{
    write(logo, "old logo");
    CheckImageFiles images(folder.path());
    EXPECT_TRUE(images.stage(QStringLiteral("logo"), logo).isEmpty());
    EXPECT_TRUE(images.commit().isEmpty());
    EXPECT_EQ(read(logo), "old logo");
}

TEST_F(CheckImageFilesTest, ACopyTakesEffectOnlyOnCommitAndAStagedSetDroppedLeavesNothing)
{
    write(logo, "old logo");
    const QString chosen = folder.path() + QStringLiteral("/chosen.png");
    write(chosen, "new logo");
    {
        CheckImageFiles dropped(folder.path());
        EXPECT_TRUE(dropped.stage(QStringLiteral("logo"), chosen).isEmpty());
        EXPECT_EQ(read(logo), "old logo");
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    CheckImageFiles images(folder.path());
    images.stage(QStringLiteral("logo"), chosen);
    images.stage(QStringLiteral("signature"), QString());
    EXPECT_TRUE(images.commit().isEmpty());
    EXPECT_EQ(read(logo), "new logo");
    EXPECT_EQ(read(chosen), "new logo");
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/signature")));
}
