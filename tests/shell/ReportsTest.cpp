#include "shell/Reports.h"

#include "ShellFixtures.h"
#include "support/DrivenWindows.h"
#include "support/RecordedPages.h"
#include "support/StandInScenes.h"
#include "widgets/LinkLabel.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QStringList reportScenes = {
    "Id_Report_941",
    "Id_Windows_EmployerYearly",
    "Id_Windows_EmployerCustomized",
    "Id_Windows_EmployeeSummary",
    "Id_Windows_EmployeeDetail",
    "Id_Windows_EmployeeYearlySummary",
    "Id_Windows_MISC",
    "Id_Windows_DeferedSS",
    "Id_Windows_EmployeeWorkHours",
    "Id_Windows_Export",
    "Id_Windows_EmployeePaidOff",
};

TEST(ReportsTest, EachButtonOpensExactlyOneReportWindowAndEveryReportHasAButton)
{
    StandInScenes scenes("Report", reportScenes);
    DrivenWindows runs;
    Reports page;

    const QStringList outlets
        = {"btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn8", "btn9", "btn10", "btn12"};
    for (const QString &outlet : outlets) {
        auto *button = page.findChild<QPushButton *>(outlet);
        ASSERT_NE(button, nullptr) << outlet.toStdString();
        const size_t before = runs.runs().size();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(runs.runs().size(), before + 1) << outlet.toStdString();
    }

    QStringList opened = runs.identifiers();
    QStringList expected = reportScenes;
    opened.sort();
    expected.sort();
    EXPECT_EQ(opened, expected);
}

TEST(ReportsTest, HelpLinkOpensTheReportsGuide)
{
    RecordedPages pages;
    Reports page;

    QTest::mouseClick(page.findChild<LinkLabel *>("label1"), Qt::LeftButton);

    ASSERT_EQ(pages.addresses().size(), 1);
    EXPECT_TRUE(pages.addresses().front().endsWith("/payroll-software/guide_reports.asp?s=BrindlewayMAC"));
}

} // namespace
