#include "ReportFixture.h"

#include "print/PageLabel.h"
#include "reports/DeferredSocialSecurity.h"
#include "reports/DeferredSocialSecurityPage.h"
#include "support/RowName.h"

#include <ostream>

namespace {

class DeferredSocialSecurityTest : public ReportFixture
{ };

TEST_F(DeferredSocialSecurityTest, ListsDeferralsAndPaybacksWithEachQuartersPayback)
{
    const struct {
        const char *date;
        int checkNo;
        double amount;
    } deferrals[] = {
        {"2020-08-28 00:00:00", 501, 5}, // before the deferral: not listed
        {"2020-10-09 00:00:00", 502, 25},
        {"2021-02-05 00:00:00", 503, -25},
        {"2021-04-01 00:00:00", 504, -10}, // the second quarter's first midnight
    };
    for (const auto &deferral : deferrals) {
        addPaycheck(carl(QString::fromLatin1(deferral.date), deferral.checkNo));
        run(QStringLiteral("UPDATE T105 SET deferamt = ? WHERE CheckNo = ?"), {deferral.amount, deferral.checkNo});
    }
    const DeferredSocialSecurity report = DeferredSocialSecurity::read(*db);
    ASSERT_EQ(report.lines.size(), 3u);
    EXPECT_EQ(report.lines[0].checkNo, QStringLiteral("502"));
    EXPECT_EQ(report.lines[0].name, QStringLiteral("Carl  Diaz"));
    EXPECT_DOUBLE_EQ(report.lines[1].amount, -25.0);
    EXPECT_DOUBLE_EQ(report.total, -10.0);
    EXPECT_DOUBLE_EQ(report.quarterPaybacks[0], -25.0);
    EXPECT_DOUBLE_EQ(report.quarterPaybacks[1], -10.0);
    EXPECT_EQ(report.quarterPaybacks[2], 0.0);
}

// The text beside a caption of the page's totals: the next label after it.
QString totalBeside(const PageScene &page, const QString &caption)
{
    bool found = false;
    for (const auto &item : page.root().children()) {
        const auto *label = dynamic_cast<const PageLabel *>(item.get());
        if (!label)
            continue;
        if (found)
            return label->text;
        found = label->text == caption;
    }
    ADD_FAILURE() << "no total beside " << caption.toStdString();
    return {};
}

struct GrandTotalCase {
    const char *name;
    double total;
    const char *printed;
};

void PrintTo(const GrandTotalCase &c, std::ostream *os)
{
    *os << c.name;
}

class GrandTotalRule : public ::testing::TestWithParam<GrandTotalCase>
{ };

// The grand total is grouped, as the other reports' grand totals are; the lines
// and the quarters' paybacks keep their plain amounts.
TEST_P(GrandTotalRule, TheGrandTotalIsGroupedAsTheOtherReportsTotalsAre)
{
    const GrandTotalCase &c = GetParam();
    DeferredSocialSecurity report;
    report.lines.push_back(
        {QStringLiteral("502"), QStringLiteral("Carl  Diaz"), QStringLiteral("2020-10-09 00:00:00"), 2087.05});
    report.total = c.total;
    report.quarterPaybacks = {-1324.81, 0, 0, 0};
    const PageScene page = deferredSocialSecurityPage(report).take();
    EXPECT_EQ(totalBeside(page, QStringLiteral("Grand Total: ")), QLatin1String(c.printed));
    EXPECT_EQ(totalBeside(page, QStringLiteral("Quarter 1 payback:")), QStringLiteral("$-1324.81"));
    EXPECT_TRUE(page.dump().contains(QStringLiteral("text \"$2087.05\"\n")));
}

INSTANTIATE_TEST_SUITE_P(Totals, GrandTotalRule,
                         ::testing::Values(GrandTotalCase{"NothingLeft", 0, "$0.00"},
                                           GrandTotalCase{"UnderAThousand", -10, "$-10.00"},
                                           GrandTotalCase{"AThousandAndMore", 2087.05, "$2,087.05"},
                                           GrandTotalCase{"ANegativeMillion", -1234567.8, "$-1,234,567.80"}),
                         RowName());

} // namespace
