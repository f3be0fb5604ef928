#include "print/PageImage.h"

#include "support/CoreTestEnvironment.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(PageImageTest, AFileWithoutExtensionIsReadByItsContent)
{
    TemporaryHome home;
    const QString path = home.path() + QStringLiteral("/logo");
    writeFile(path, pngBytes(30, 12));
    CapturedConsole console;

    PageImage image;
    EXPECT_TRUE(image.load(path));
    EXPECT_EQ(image.image.size(), QSize(30, 12));
    EXPECT_TRUE(console.lines.isEmpty());
}

TEST(PageImageTest, AMissingOrUnreadableFileDrawsNothingAndPrintsOneConsoleLine)
{
    TemporaryHome home;
    const QString missing = home.path() + QStringLiteral("/signature");
    const QString garbage = home.path() + QStringLiteral("/logo");
    writeFile(garbage, "not an image");
    CapturedConsole console;

    PageImage image;
    EXPECT_FALSE(image.load(missing));
    EXPECT_TRUE(image.image.isNull());
    EXPECT_FALSE(image.load(garbage));
    EXPECT_TRUE(image.image.isNull());
    ASSERT_EQ(console.lines.size(), 2);
    EXPECT_EQ(console.lines[0], QStringLiteral("Image not found: ") + missing);
    EXPECT_TRUE(console.lines[1].startsWith(QStringLiteral("Cannot read the image ") + garbage));
}
