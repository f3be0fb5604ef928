#include "print/ImageFiles.h"

#include "print/PageImage.h"
#include "print/SheetPrinter.h"
#include "support/CoreTestEnvironment.h"
#include "support/PdfFiles.h"

#include <QImage>
#include <QPdfWriter>

#include <gtest/gtest.h>

TEST(ImageFilesTest, AFileIsDecodedOnceWhileAPageHoldsItAndAgainOnceItChanges)
{
    TemporaryHome home;
    const QString path = home.path() + QStringLiteral("/logo");
    writeFile(path, pngBytes(30, 12));
    QString error;

    const QImage held = ImageFiles::read(path, error);
    EXPECT_EQ(ImageFiles::read(path, error).cacheKey(), held.cacheKey());

    writeFile(path, pngBytes(40, 16));
    const QImage changed = ImageFiles::read(path, error);
    EXPECT_EQ(changed.size(), QSize(40, 16));
    EXPECT_NE(changed.cacheKey(), held.cacheKey());
    EXPECT_TRUE(error.isEmpty());
}

TEST(ImageFilesTest, AnImageNoPageHoldsIsReadAfreshAndAFailedReadIsNotKept)
{
    TemporaryHome home;
    const QString path = home.path() + QStringLiteral("/signature");
    writeFile(path, "not an image");
    QString error;

    EXPECT_TRUE(ImageFiles::read(path, error).isNull());
    EXPECT_FALSE(error.isEmpty());
    writeFile(path, pngBytes(30, 12));
    const qint64 first = ImageFiles::read(path, error).cacheKey();
    const QImage second = ImageFiles::read(path, error);
    EXPECT_EQ(second.size(), QSize(30, 12));
    EXPECT_NE(second.cacheKey(), first);
}

// Each page of a run loads the image anew, as the check faces and form pages do.
TEST(ImageFilesTest, APrintRunEmbedsAnImageOnceHoweverManyPagesDrawItWholeOrInPart)
{
    TemporaryHome home;
    const QString path = home.path() + QStringLiteral("/logo");
    writeFile(path, pngBytes(64, 64));
    std::vector<PageScene> pages;
    for (int page = 0; page < 3; ++page) {
        PageScene scene(QSizeF(612, 792));
        for (const QRectF &crop : {QRectF(), QRectF(8, 8, 32, 32)}) {
            auto &image = scene.make<PageImage>();
            image.load(path);
            image.crop = crop;
            image.frame = QRectF(100, 100 + 200 * crop.isEmpty(), 64, 64);
        }
        pages.push_back(std::move(scene));
    }
    const QString pdf = testOutputPath(QStringLiteral("image-embedded-once.pdf"));
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::Letter));

    ASSERT_TRUE(SheetPrinter::print(writer, PrintInfo::of(writer), std::move(pages)));

    const QStringList objects = pdfImageObjects(pdf);
    EXPECT_EQ(objects.size(), 6);
    EXPECT_EQ(objects.count(objects.value(0)), objects.size()) << objects.join(QLatin1Char(' ')).toStdString();
}
