#include "checks/CheckVoucher.h"

#include "print/PageGroup.h"
#include "print/PageLabel.h"
#include "support/CheckCompany.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

enum LayoutCell : int { Text = 2, X = 8, Y = 9, Visible = 12 };

class CheckVoucherTest : public ::testing::Test
{
protected:
    std::unique_ptr<PageGroup> draw(const BandGeometry &geometry) const
    {
        auto band = std::make_unique<PageGroup>();
        drawVoucher(*band, check, tables.data, geometry);
        return band;
    }

    static const PageLabel &field(const PageGroup &band, const char *name)
    {
        const auto *found = findItem<PageLabel>(band, QLatin1String(name));
        if (!found)
            throw std::runtime_error(std::string("no field ") + name);
        return *found;
    }

    static Check writtenCheck()
    {
        Check check;
        check.checkNumber = 1001;
        check.payee = QStringLiteral("Harbor Leasing");
        check.serialNumber = 4;
        check.amount = 1250.5;
        check.memo = QStringLiteral("March rent");
        check.note1 = QStringLiteral("Unit 4");
        check.note2 = QStringLiteral("Paid in full");
        check.date = QDateTime(QDate(2023, 1, 5), QTime(9, 0));
        return check;
    }

    CheckCompany company;
    CheckPrintTables tables{company};
    Check check = writtenCheck();
};

} // namespace

TEST_F(CheckVoucherTest, OnLetterPaperTheTopBandIs576By234AndItsFieldsStartAtTheShiftedOrigin)
{
    tables.layout.setCell(29, X, 0.5);
    tables.layout.setCell(29, Y, 0.25);
    const auto band = draw({252, 612, 18, 18});

    EXPECT_EQ(band->frame.size(), QSizeF(576, 234));
    const PageLabel &date = field(*band, "Stub Check Date");
    EXPECT_EQ(date.left(), 18);
    EXPECT_DOUBLE_EQ(band->height() - date.top(), 0); // 0.25 inch less the 18-point shift
    EXPECT_EQ(date.index, 0);
    EXPECT_EQ(field(*band, "Stub Memo").index, 8);
}

TEST_F(CheckVoucherTest, FieldsRepeatTheCheckAndTheAmountInItsShortestForm)
{
    const auto band = draw({252, 612});
    EXPECT_EQ(field(*band, "Stub Check Date").text, QStringLiteral("Date: 01/05/2023"));
    EXPECT_EQ(field(*band, "Stub Check No").text, QStringLiteral("1001"));
    EXPECT_EQ(field(*band, "Stub Check Amount").text, QStringLiteral("Amount: 1250.5"));
    EXPECT_EQ(field(*band, "Stub Check Note1").text, QStringLiteral("Unit 4"));
    EXPECT_EQ(field(*band, "Stub Check Note2").text, QStringLiteral("Paid in full"));
    EXPECT_EQ(field(*band, "Pay To").text, QStringLiteral("Pay to: Harbor Leasing"));
    EXPECT_EQ(field(*band, "Stub Company Name").text, QStringLiteral("Brindle Works LLC"));
    EXPECT_EQ(field(*band, "Stub Memo").text, QStringLiteral("Memo: March rent"));

    check.amount = 100;
    EXPECT_EQ(field(*draw({252, 612}), "Stub Check Amount").text, QStringLiteral("Amount: 100.0"));
    check.amount = 99.999; // the cents the check prints
    EXPECT_EQ(field(*draw({252, 612}), "Stub Check Amount").text, QStringLiteral("Amount: 100.0"));
}

TEST_F(CheckVoucherTest, TheCustomTextKeepsItsLayoutTextAndAHiddenFieldIsStillThere)
{
    tables.layout.setCell(34, Text, QStringLiteral("Thank you"));
    tables.layout.setCell(34, Visible, QStringLiteral(""));
    tables.layout.setCell(32, Visible, qint64(0));
    const auto band = draw({252, 612});

    EXPECT_EQ(field(*band, "Custom Stub Text").text, QStringLiteral("Thank you"));
    EXPECT_TRUE(field(*band, "Custom Stub Text").hidden);
    EXPECT_TRUE(field(*band, "Stub Check Note1").hidden);
    EXPECT_FALSE(field(*band, "Stub Check No").hidden);
    EXPECT_EQ(band->children().size(), 9u);
}
