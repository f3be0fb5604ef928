#include "checks/CheckFace.h"

#include "print/PageBox.h"
#include "print/PageGroup.h"
#include "print/PageImage.h"
#include "print/TextMeasure.h"
#include "support/CheckCompany.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

enum LayoutCell : int { Text = 2, Size = 4, Style = 5, LineSize = 7, X = 8, Y = 9, XEnd = 10, YEnd = 11, Visible = 12 };

class CheckFaceTest : public ::testing::Test
{
protected:
    // The check drawn into a fresh face with the tables as they stand.
    std::unique_ptr<PageGroup> draw(const BandGeometry &band, bool notBlankStock = false) const
    {
        auto face = std::make_unique<PageGroup>();
        CheckTemplate views;
        prepareCheckTemplate(views, tables.layout);
        drawCheck(*face, views, checkTemplateFields(views), check, tables.data, band, notBlankStock);
        return face;
    }

    // The face's item of that name and kind; the test stops when there is none.
    template <typename Item = PageItem> static Item &item(const PageGroup &face, const char *identifier)
    {
        Item *found = findItem<Item>(face, QLatin1String(identifier));
        if (!found)
            throw std::runtime_error(std::string("no item ") + identifier);
        return *found;
    }

    void setLayout(int row, int column, const Cell &value) { tables.layout.setCell(row, column, value); }

    CheckCompany company;
    CheckPrintTables tables{company};
    Check check = company.paycheck(company.savePaycheck());
    const BandGeometry letterBand{252, 612};
    const BandGeometry preview{336, 816};
};

} // namespace

TEST_F(CheckFaceTest, OnALetterBandTheMicrLineHangsFrom308InchesAtTwelvePoints)
{
    const auto face = draw(letterBand);
    const auto &account = item<PageLabel>(*face, "MicrLabel");
    const auto &number = item<PageLabel>(*face, "MicrLabel2");

    EXPECT_EQ(account.text, QStringLiteral("a123456780a987654321"));
    EXPECT_EQ(number.text, QStringLiteral("c000001001c"));
    EXPECT_EQ(account.font.family(), QStringLiteral("MICRCheck"));
    EXPECT_EQ(account.font.pointSizeF(), 12);
    EXPECT_DOUBLE_EQ(account.left(), 201.78);
    EXPECT_NEAR(252 - account.top(), 221.76, 1e-9);
    EXPECT_NEAR(252 - number.top(), 221.76, 1e-9);
    // The check-number block ends one character before the account block, keeping a blank between them.
    EXPECT_NEAR(number.right(), 201.78 - 9.0, 1e-9);
    // Both stand on the E-13B baseline, 3/16 inch above the check's bottom edge.
    EXPECT_NEAR(account.top() - TextMeasure::ascent(account.font), 13.5, 0.01);
    EXPECT_FALSE(account.hidden);
}

namespace {

// The MICR position of a character whose right edge stands `right` points from
// the left of a Letter-wide check: position 1 ends 5/16 inch from the right edge,
// and each position is an eighth of an inch.
int micrPosition(double right)
{
    return int(std::lround((612 - right - 22.5) / 9)) + 1;
}

} // namespace

TEST_F(CheckFaceTest, TheRoutingFieldKeepsPositions43To33WhateverElseTheCheckCarries)
{
    const struct {
        const char *checkRoute;
        qint64 checkNumber;
    } cases[] = {{"", 1001}, {"x", 1001}, {"  ", 1234567890}, {"", 99999999}};
    for (const auto &[route, number] : cases) {
        tables.bank.setCell(0, T100::CheckRoute, QString::fromLatin1(route));
        check.checkNumber = number;
        const auto face = draw(letterBand);
        const auto &account = item<PageLabel>(*face, "MicrLabel");
        const auto &numberBlock = item<PageLabel>(*face, "MicrLabel2");
        ASSERT_TRUE(account.text.startsWith(QLatin1String("a123456780a"))) << route;
        EXPECT_EQ(micrPosition(account.left() + 9), 43) << route << number;
        EXPECT_EQ(micrPosition(account.left() + 11 * 9), 33) << route << number;
        // The check-number block ends the gap of the line's text before the routing field.
        const double gap = QString::fromLatin1(route).isEmpty() ? 9 : 18;
        EXPECT_NEAR(numberBlock.right(), account.left() - gap, 1e-9) << route << number;
    }
}

TEST_F(CheckFaceTest, OnThe816PointPreviewPositionsAndFontsScaleByFourThirds)
{
    const auto face = draw(preview);
    const auto &account = item<PageLabel>(*face, "MicrLabel");

    EXPECT_EQ(face->frame.size(), QSizeF(816, 336));
    EXPECT_EQ(account.font.pointSizeF(), 16);
    EXPECT_NEAR(account.left(), 269.04, 1e-9);
    EXPECT_NEAR(336 - account.top(), 295.68, 1e-9);
    EXPECT_NEAR(item<PageLabel>(*face, "MicrLabel2").right(), 269.04 - 12.0, 1e-9);
    EXPECT_NEAR(item<PageLabel>(*face, "Amount").font.pointSizeF(), 11.0 * 4 / 3, 1e-9);
}

TEST_F(CheckFaceTest, ItemsStandAtTheirInchesFromTheCheckTopLeft)
{
    setLayout(18, X, 1.0);
    setLayout(18, Y, 0.5);
    setLayout(15, X, 0.5);
    setLayout(15, XEnd, 6.0);
    setLayout(15, Y, 1.25);
    setLayout(15, LineSize, qint64(2));
    const auto face = draw(letterBand);

    const auto &payee = item<PageLabel>(*face, "Payee Name");
    EXPECT_EQ(payee.left(), 72);
    EXPECT_DOUBLE_EQ(payee.bottom(), 252 - 36 - payee.height());
    const auto &line = item<PageBox>(*face, "Pay To Line");
    EXPECT_EQ(line.frame, QRectF(36, 160, 396, 2));
    EXPECT_EQ(line.fillColor, QColor(Qt::black));
    // An image fills the rectangle from (x, y) to (x-end, y-end).
    const auto &logo = item<PageImage>(*face, "Logo");
    EXPECT_EQ(logo.frame, QRectF(0.30 * 72, 252 - 0.95 * 72, 0.75 * 72, 0.70 * 72));
    EXPECT_FALSE(logo.image.isNull());
}

TEST_F(CheckFaceTest, TheStyleCellGivesTheTraitsAndTheVisibleCellHidesOrShows)
{
    setLayout(5, Style, "1");
    setLayout(8, Style, "2");
    setLayout(13, Style, "");
    setLayout(5, Visible, "0");
    setLayout(8, Visible, "yes");
    setLayout(13, Visible, "true");
    setLayout(14, Size, "12");
    const auto face = draw(preview);

    EXPECT_TRUE(item<PageLabel>(*face, "Check Number Text").font.bold());
    EXPECT_TRUE(item<PageLabel>(*face, "Date Text").font.italic());
    EXPECT_FALSE(item<PageLabel>(*face, "Memo Text").font.bold());
    EXPECT_FALSE(item<PageLabel>(*face, "Memo Text").font.italic());
    EXPECT_TRUE(item(*face, "Check Number Text").hidden);
    EXPECT_FALSE(item(*face, "Date Text").hidden);
    EXPECT_FALSE(item(*face, "Memo Text").hidden);
    EXPECT_EQ(item<PageLabel>(*face, "Order Of").font.pointSizeF(), 16);
}

TEST_F(CheckFaceTest, TheCheckAndTheCompanyFillTheFace)
{
    check.amount = 1234.5;
    check.date = QDateTime(QDate(2023, 1, 5), QTime(10, 0));
    check.memo = QStringLiteral("March");
    check.address2.clear();
    const auto face = draw(letterBand);

    EXPECT_EQ(item<PageLabel>(*face, "Amount").text, QStringLiteral("**1234.50"));
    EXPECT_EQ(item<PageLabel>(*face, "Text Amount").text,
              QStringLiteral(" One Thousand Two Hundred Thirty-four and 50/100**"));
    EXPECT_EQ(item<PageLabel>(*face, "Date").text, QStringLiteral("01/05/2023"));
    EXPECT_EQ(item<PageLabel>(*face, "Memo").text, QStringLiteral("March"));
    EXPECT_EQ(item<PageLabel>(*face, "Payee Name").text, QStringLiteral("Ann Baker"));
    EXPECT_EQ(item<PageLabel>(*face, "Check Number").text, QStringLiteral("1001"));
    EXPECT_EQ(item<PageLabel>(*face, "Bank Transit Code").text, QStringLiteral("52-7410/2110"));
    EXPECT_EQ(item<PageLabel>(*face, "Company Name").text, QStringLiteral("Brindle Works LLC"));
    EXPECT_EQ(item<PageLabel>(*face, "Date Text").text, QStringLiteral("Date"));
    EXPECT_EQ(item<PageLabel>(*face, "BankName").text, QStringLiteral("First Harbor Bank"));
    EXPECT_EQ(item<PageLabel>(*face, "BankAddress3").text, QStringLiteral("(207) 555-0100"));
    EXPECT_EQ(item<PageLabel>(*face, "AddressLine2").text, QStringLiteral("Bangor, ME 04401"));
    EXPECT_EQ(item<PageLabel>(*face, "PayeeAddress1").text, QStringLiteral("7 Elm Street"));
    // An empty address line keeps its place as one blank.
    EXPECT_EQ(item<PageLabel>(*face, "PayeeAddress2").text, QStringLiteral(" "));
    const auto &block = item<PageGroup>(*face, "Payee Address");
    EXPECT_DOUBLE_EQ(block.height(), 4 * TextMeasure::lineHeight(item<PageLabel>(*face, "PayeeAddress1").font));
}

TEST_F(CheckFaceTest, PreprintedStockPrintsOnlyTheTextsAndThePayeeBlock)
{
    const auto face = draw(letterBand, true);

    for (const auto &child : face->children()) {
        EXPECT_NE(child->kind(), PageItem::Kind::Box) << child->identifier.toStdString();
        EXPECT_NE(child->kind(), PageItem::Kind::Image) << child->identifier.toStdString();
    }
    for (const char *absent : {"MicrLabel", "MicrLabel2", "Bank Information", "Company Name2"})
        EXPECT_EQ(face->find(QLatin1String(absent)), nullptr) << absent;
    EXPECT_NE(face->find(QStringLiteral("Payee Address")), nullptr);
    EXPECT_EQ(item<PageLabel>(*face, "Date Text").text, QString());
    EXPECT_EQ(item<PageLabel>(*face, "Bank Transit Code").text, QString());
    EXPECT_EQ(item<PageLabel>(*face, "Company Name").text, QString());
    EXPECT_EQ(item<PageLabel>(*face, "Amount").text, QStringLiteral("**1000.25"));
}

TEST_F(CheckFaceTest, TheMicrLineShowsOnlyWhenTheSetupSaysSo)
{
    for (const auto &[flag, shown] :
         {std::pair{"", false}, std::pair{"N", false}, std::pair{"1", true}, std::pair{"Y", true}}) {
        tables.bank.setCell(0, T100::NoDisplayMicr, Cell(flag));
        const auto face = draw(letterBand);
        EXPECT_EQ(!item(*face, "MicrLabel").hidden, shown) << flag;
        EXPECT_EQ(!item(*face, "MicrLabel2").hidden, shown) << flag;
    }
}

TEST_F(CheckFaceTest, ShiftsMoveEveryItemLeftAndShortenTheFaceFromItsTop)
{
    const auto plain = draw(letterBand);
    const auto shifted = draw({252, 612, 7.2, 18});

    EXPECT_EQ(shifted->frame.size(), QSizeF(612 - 14.4, 234));
    ASSERT_EQ(plain->children().size(), shifted->children().size());
    for (std::size_t i = 0; i < plain->children().size(); ++i) {
        const PageItem &before = *plain->children()[i];
        const PageItem &after = *shifted->children()[i];
        // Lines are placed on whole points.
        const double tolerance = before.kind() == PageItem::Kind::Box ? 1.0 : 1e-6;
        EXPECT_NEAR(after.left(), before.left() - 7.2, tolerance) << before.identifier.toStdString();
        // Items keep their distance from the bottom edge, so on the page they move up.
        EXPECT_NEAR(after.bottom(), before.bottom(), 1e-6) << before.identifier.toStdString();
    }
}

TEST_F(CheckFaceTest, AnItemWhoseLayoutRowCannotBeReadIsLeftOut)
{
    setLayout(11, X, "left");
    const auto face = draw(letterBand);
    EXPECT_EQ(face->find(QStringLiteral("Memo")), nullptr);
    EXPECT_NE(face->find(QStringLiteral("Memo Text")), nullptr);
}
