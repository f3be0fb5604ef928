#include "checks/CheckPages.h"

#include "checks/CheckFace.h"
#include "print/PageGroup.h"
#include "print/PageLabel.h"
#include "support/CheckCompany.h"
#include "support/GoldenFile.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Letter paper whose printer leaves a quarter inch on every side.
const PrintInfo letterWithMargins{QSizeF(612, 792), QRectF(18, 36, 576, 720)};

class CheckPagesTest : public ::testing::Test
{
protected:
    static const PageGroup &band(const PageScene &page, const char *name)
    {
        const auto *found = page.find<PageGroup>(QLatin1String(name));
        if (!found)
            throw std::runtime_error(std::string("no band ") + name);
        return *found;
    }

    PageScene paycheckPage(const PrintInfo &info = letterWithMargins, bool stubOnly = false) const
    {
        return makePaycheckPage(info, paycheck, stubOnly, tables.data, stub);
    }

    void setCompany(T100::Column column, const Cell &value) { tables.bank.setCell(0, column, value); }

    CheckCompany company;
    CheckPrintTables tables{company};
    qint64 id = company.savePaycheck();
    Check paycheck = company.paycheck(id);
    PayStubFigures stub = PayStubFigures::load(company.db(), tables.bank, id);
};

struct PositionCase {
    const char *name;
    const char *position;
    int checkBand; // 0 top, 1 middle, 2 bottom
};

class CheckPositionTest : public CheckPagesTest, public ::testing::WithParamInterface<PositionCase>
{ };

} // namespace

TEST_F(CheckPagesTest, BandsOfThreeAndAHalfInchesHangFromThePageTop)
{
    const PageScene page = paycheckPage();

    EXPECT_EQ(page.size(), QSizeF(576, 720));
    // The top band is shifted by the 18-point margin both ways.
    EXPECT_EQ(band(page, "Check").frame, QRectF(0, 486, 576, 234));
    EXPECT_EQ(band(page, "Stub 1").frame, QRectF(0, 234, 576, 252));
    EXPECT_EQ(band(page, "Stub 2").frame, QRectF(0, -18, 576, 252));
}

TEST_F(CheckPagesTest, TheCheckIntervalSeparatesTheBands)
{
    setCompany(T100::CheckMargin, 0.25);
    const PageScene page = paycheckPage();
    EXPECT_DOUBLE_EQ(band(page, "Check").bottom() - band(page, "Stub 1").top(), 18);
    EXPECT_DOUBLE_EQ(band(page, "Stub 1").bottom() - band(page, "Stub 2").top(), 18);
}

TEST_F(CheckPagesTest, PrintOffsetsMoveThePrintLeftAndUp)
{
    const PageScene plain = paycheckPage();
    setCompany(T100::OffsetRight, 0.1);
    setCompany(T100::OffsetUp, 0.1);
    const PageScene moved = paycheckPage();

    // Every band is 14.4 points narrower and its items 7.2 further left.
    EXPECT_DOUBLE_EQ(band(moved, "Stub 2").width(), 576 - 14.4);
    const PageItem *amountBefore = band(plain, "Check").find(QStringLiteral("Amount"));
    const PageItem *amountAfter = band(moved, "Check").find(QStringLiteral("Amount"));
    ASSERT_TRUE(amountBefore && amountAfter);
    EXPECT_NEAR(amountAfter->left(), amountBefore->left() - 7.2, 1e-9);
    // Only the top band shortens; it keeps touching the page's top, the bands below move up.
    EXPECT_NEAR(band(moved, "Check").height(), 234 - 7.2, 1e-9);
    EXPECT_NEAR(band(moved, "Check").top(), 720, 1e-9);
    EXPECT_NEAR(band(moved, "Stub 1").top(), band(plain, "Stub 1").top() + 7.2, 1e-9);
    EXPECT_NEAR(band(moved, "Stub 1").height(), 252, 1e-9);
    // Its items move up with it: they keep their distance from the band's bottom.
    EXPECT_NEAR(amountAfter->bottom(), amountBefore->bottom(), 1e-9);
}

TEST_P(CheckPositionTest, TheCheckPositionPicksTheCheckBand)
{
    setCompany(T100::CheckPosition, Cell(GetParam().position));
    const PageScene page = paycheckPage(PrintInfo::letter());
    EXPECT_NEAR(page.height() - band(page, "Check").top(), GetParam().checkBand * 252, 1e-9) << GetParam().position;
}

INSTANTIATE_TEST_SUITE_P(Positions, CheckPositionTest,
                         ::testing::Values(PositionCase{"Top", "Top", 0}, PositionCase{"TopInSmallLetters", "top", 0},
                                           PositionCase{"TopInCapitals", "TOP", 0}, PositionCase{"Middle", "Middle", 1},
                                           PositionCase{"MiddleInMixedCase", "mIDDLE", 1},
                                           PositionCase{"Bottom", "Bottom", 2}, PositionCase{"NoneIsBottom", "", 2},
                                           PositionCase{"ThreePerPageIsBottom", "3-per-page", 2}),
                         RowName());

TEST_F(CheckPagesTest, ABandLeftOutKeepsItsPlace)
{
    const PageScene stubsOnly = paycheckPage(letterWithMargins, true);
    EXPECT_EQ(stubsOnly.find(QStringLiteral("Check")), nullptr);
    EXPECT_EQ(band(stubsOnly, "Stub 1").frame, QRectF(0, 234, 576, 252));

    const PageScene checkOnly = makeCheckWithVouchersPage(letterWithMargins, paycheck, false, tables.data);
    EXPECT_EQ(checkOnly.root().children().size(), 1u);
    EXPECT_EQ(band(checkOnly, "Check").frame, QRectF(0, 486, 576, 234));

    const PageScene withVouchers = makeCheckWithVouchersPage(letterWithMargins, paycheck, true, tables.data);
    EXPECT_EQ(band(withVouchers, "Voucher 2").frame, QRectF(0, -18, 576, 252));
}

TEST_F(CheckPagesTest, AThreeCheckPageDrawsOnlyTheChecksItIsGiven)
{
    const PageScene one = makeThreeCheckPage(letterWithMargins, paycheck, nullptr, nullptr, tables.data);
    EXPECT_EQ(one.root().children().size(), 1u);
    EXPECT_EQ(band(one, "Check 1").frame, QRectF(0, 486, 576, 234));

    const Check second = company.paycheck(company.savePaycheck({{PaycheckRow::CheckNo, 1002}}));
    const PageScene two = makeThreeCheckPage(letterWithMargins, paycheck, &second, nullptr, tables.data);
    EXPECT_EQ(two.root().children().size(), 2u);
    EXPECT_EQ(band(two, "Check 2").frame, QRectF(0, 234, 576, 252));
    const auto *number = findItem<PageLabel>(band(two, "Check 2"), QStringLiteral("Check Number"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text, QStringLiteral("1002"));
}

TEST(CeilingDivideTest, RoundsUpWhenThereIsARemainder)
{
    EXPECT_EQ(ceilingDivide(7, 3), 3);
    EXPECT_EQ(ceilingDivide(6, 3), 2);
    EXPECT_EQ(ceilingDivide(1, 3), 1);
    EXPECT_EQ(ceilingDivide(0, 3), 0);
    EXPECT_EQ(ceilingDivide(4, 0), 0);
}

TEST(CheckPrintDataTest, AMissingSetupRowOrLayoutIsAProblemToTellTheUser)
{
    const DataTable none;
    DataTable layout;
    for (int row = 0; row < T200::RowCount; ++row)
        layout.addRow(DataTable::Row(T200::Count));
    DataTable bank;
    bank.addRow(DataTable::Row(T100::Count));

    const CheckPrintData complete{layout, bank, QString()};
    const CheckPrintData withoutSetup{layout, none, QString()};
    const CheckPrintData withoutLayout{none, bank, QString()};
    EXPECT_TRUE(complete.problem().isEmpty());
    EXPECT_TRUE(withoutSetup.problem().startsWith(QStringLiteral("The bank and check setup")));
    EXPECT_TRUE(withoutLayout.problem().startsWith(QStringLiteral("The check layout")));
}

namespace {

enum class PageKind { CheckFace, CheckWithStub, CheckWithVoucher, ThreePerPage };

struct GoldenCase {
    const char *name;
    PageKind kind;
    const char *file;
};

class CheckPagesGoldenTest : public CheckPagesTest, public ::testing::WithParamInterface<GoldenCase>
{
protected:
    PageScene page(PageKind kind) const
    {
        switch (kind) {
        case PageKind::CheckFace: {
            // The preview of the lists and the designer: 8.5 by 3.5 inches at 96 points an inch.
            PageScene preview(QSizeF(816, 336));
            auto &face = preview.make<PageGroup>();
            face.identifier = QStringLiteral("Check");
            CheckTemplate views;
            prepareCheckTemplate(views, tables.layout);
            drawCheck(face, views, checkTemplateFields(views), paycheck, tables.data, {336, 816}, false);
            return preview;
        }
        case PageKind::CheckWithStub:
            return paycheckPage();
        case PageKind::CheckWithVoucher:
            return makeCheckWithVouchersPage(letterWithMargins, paycheck, true, tables.data);
        case PageKind::ThreePerPage:
            return makeThreeCheckPage(letterWithMargins, paycheck, &paycheck, &paycheck, tables.data);
        }
        return PageScene(QSizeF());
    }
};

} // namespace

TEST_P(CheckPagesGoldenTest, ThePageDumpMatchesItsReference)
{
    expectMatchesGolden(QStringLiteral("checks"), QLatin1String(GetParam().file), page(GetParam().kind).dump());
}

INSTANTIATE_TEST_SUITE_P(Kinds, CheckPagesGoldenTest,
                         ::testing::Values(GoldenCase{"CheckFace", PageKind::CheckFace, "check-face.txt"},
                                           GoldenCase{"CheckWithStub", PageKind::CheckWithStub, "check-with-stub.txt"},
                                           GoldenCase{"CheckWithVoucher", PageKind::CheckWithVoucher,
                                                      "check-with-voucher.txt"},
                                           GoldenCase{"ThreePerPage", PageKind::ThreePerPage, "three-per-page.txt"}),
                         RowName());
