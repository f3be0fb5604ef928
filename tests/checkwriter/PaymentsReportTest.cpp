#include "support/CheckWriterCompany.h"

#include "checkwriter/PaymentsReport.h"
#include "print/PageLabel.h"

#include <gtest/gtest.h>

namespace {

QStringList labelTexts(const PageScene &scene)
{
    QStringList texts;
    for (const PageItem *item : scene.root().allItems())
        if (const auto *label = dynamic_cast<const PageLabel *>(item))
            texts << label->text;
    return texts;
}

} // namespace

TEST(PaymentsReportTest, ThePeriodsChecksAreListedNewestFirstAndTotalledToTheCent)
{
    const CheckWriterCompany company;
    company.saveCheck(QStringLiteral("First"), 10.10, QDate(2023, 3, 1));
    company.saveCheck(QStringLiteral("Second"), 20.20, QDate(2023, 3, 15));
    company.saveCheck(QStringLiteral("Third"), 30.30, QDate(2023, 3, 31));
    company.saveCheck(QStringLiteral("Next day"), 5, QDate(2023, 4, 1));
    const PaymentsReport report = PaymentsReport::read(company.db(), QDate(2023, 3, 1), QDate(2023, 3, 31));
    ASSERT_EQ(report.checks.size(), 3u);
    EXPECT_EQ(report.checks.front().payee, QStringLiteral("Third"));
    EXPECT_EQ(report.totalCents, 6060);
    EXPECT_EQ(report.companyName, QStringLiteral("Brindle Works LLC"));
    const QStringList texts = labelTexts(report.page().take());
    EXPECT_TRUE(texts.contains(QStringLiteral("$60.60")));
    EXPECT_TRUE(texts.contains(QStringLiteral("$20.20")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Grand Total: ")));
}

TEST(PaymentsReportTest, AnEmptyPeriodShowsTheTotalOfNothing)
{
    const CheckWriterCompany company;
    const PaymentsReport report = PaymentsReport::read(company.db(), QDate(2023, 3, 31), QDate(2023, 3, 1));
    EXPECT_TRUE(report.checks.empty());
    EXPECT_TRUE(labelTexts(report.page().take()).contains(QStringLiteral("$0.00")));
}
