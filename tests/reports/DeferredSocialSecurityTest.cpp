#include "ReportFixture.h"

#include "reports/DeferredSocialSecurity.h"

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

} // namespace
