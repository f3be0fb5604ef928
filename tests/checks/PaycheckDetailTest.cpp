#include "checks/PaycheckDetail.h"

#include "support/CheckCompany.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

struct CaptionCase {
    const char *name;
    const char *stored;
    const char *shown;
};

class DeductionCaption : public ::testing::TestWithParam<CaptionCase>
{ };

TEST_P(DeductionCaption, ShowsTheNameAndWhetherItIsAPercentage)
{
    EXPECT_EQ(PaycheckDetail::deductionCaption(QString::fromUtf8(GetParam().stored)),
              QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Captions, DeductionCaption,
                         ::testing::Values(CaptionCase{"Percentage", "Dental 4", "Dental  (%)"},
                                           CaptionCase{"Amount", "Union dues 1", "Union dues  ($)"},
                                           CaptionCase{"DigitAlone", "7", " (%)"}, CaptionCase{"Unused", "", ""}),
                         RowName());

TEST(PaycheckDetailTest, AMemoIsStoredWithoutQuotesAndCutTo250CharactersAsTheUserSeesThem)
{
    EXPECT_EQ(PaycheckDetail::storedMemo(QString(300, QLatin1Char('m'))), QString(250, QLatin1Char('m')));
    EXPECT_EQ(PaycheckDetail::storedMemo(QStringLiteral("Ann's \"bonus\"")), QStringLiteral("Ann s  bonus "));
    // An accented letter made of two code points counts once.
    const QString accented = QStringLiteral("e\u0301");
    EXPECT_EQ(PaycheckDetail::storedMemo(accented.repeated(260)), accented.repeated(250));
}

class PaycheckDetailCompany : public ::testing::Test
{
protected:
    CheckCompany company;
    qint64 id = company.savePaycheck();
};

TEST_F(PaycheckDetailCompany, ACheckNumberAnyPaycheckHoldsIsTakenAndOnlyWholeNumbersAreFree)
{
    using PaycheckDetail::CheckNumberCheck;
    EXPECT_EQ(PaycheckDetail::checkNumber(company.db(), QStringLiteral("1001")), CheckNumberCheck::Taken);
    EXPECT_EQ(PaycheckDetail::checkNumber(company.db(), QStringLiteral("1002")), CheckNumberCheck::Free);
    EXPECT_EQ(PaycheckDetail::checkNumber(company.db(), QString()), CheckNumberCheck::NotWhole);
    EXPECT_EQ(PaycheckDetail::checkNumber(company.db(), QStringLiteral("10a")), CheckNumberCheck::NotWhole);
}

TEST_F(PaycheckDetailCompany, SavesChangeTheOnePaycheckAndFailForOneThatIsGone)
{
    PaycheckDetail::saveCheckNumber(company.db(), id, 1500);
    PaycheckDetail::saveMemo(company.db(), id, QStringLiteral("March"));
    const auto row = PaycheckDetail::load(company.db(), id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->size(), std::size_t(PaycheckRow::Memo + 1));
    EXPECT_EQ(row->at(PaycheckRow::CheckNo).text(), "1500");
    EXPECT_EQ(row->at(PaycheckRow::Memo).text(), "March");

    company.db().execute(QStringLiteral("DELETE FROM T105"));
    EXPECT_FALSE(PaycheckDetail::load(company.db(), id));
    EXPECT_THROW(PaycheckDetail::saveMemo(company.db(), id, QStringLiteral("x")), SQLiteError);
}

TEST_F(PaycheckDetailCompany, TotalsAreRoundedToCentsOnce)
{
    const qint64 other = company.savePaycheck({{PaycheckRow::S118, 1234.567}, {PaycheckRow::CheckNo, 1002}});
    const auto row = PaycheckDetail::load(company.db(), other);
    ASSERT_TRUE(row);
    const PaycheckDetail::Totals totals = PaycheckDetail::totals(*row);
    EXPECT_EQ(totals.income, "1234.57");
    EXPECT_EQ(totals.netPay, "1000.25");
}
