#include "shell/Reports.h"

#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "widgets/OutletControls.h"
#include "widgets/PageStyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct ReportButton {
    const char *outlet;
    const char *caption;
    const char *scene; // in storyboard "Report"
};

// The employer's reports first (brown), then the employee reports and the
// exports (blue); btn11 does not exist.
const ReportButton employerButtons[] = {
    {"btn1", "Form 941 Report", "Id_Report_941"},
    {"btn2", "Employer Yearly Summary", "Id_Windows_EmployerYearly"},
    {"btn3", "Employer Customized Report", "Id_Windows_EmployerCustomized"},
    {"btn4", "Misc. Check Payments", "Id_Windows_MISC"},
};
const ReportButton employeeButtons[] = {
    {"btn5", "Employee Summary", "Id_Windows_EmployeeSummary"},
    {"btn6", "Employee Detail", "Id_Windows_EmployeeDetail"},
    {"btn7", "Employee Yearly Summary", "Id_Windows_EmployeeYearlySummary"},
    {"btn8", "Employee Wages and Work Hours", "Id_Windows_EmployeeWorkHours"},
    {"btn9", "Employee Paid Time Off", "Id_Windows_EmployeePaidOff"},
    {"btn10", "Deferred Social Security Tax", "Id_Windows_DeferedSS"},
    {"btn12", "Export Payroll Data", "Id_Windows_Export"},
};

} // namespace

Reports::Reports(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Id_View_Reports"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageStyle::heading(tr("Reports"), this));

    auto *grid = new QGridLayout;
    const auto addColumn = [this, grid](const auto &buttons, const QColor &colour, int column) {
        int row = 0;
        for (const ReportButton &button : buttons)
            grid->addWidget(
                addReportButton(QLatin1String(button.outlet), tr(button.caption), QLatin1String(button.scene), colour),
                row++, column);
    };
    addColumn(employerButtons, PageStyle::systemBrown, 0);
    addColumn(employeeButtons, PageStyle::systemBlue, 1);
    layout->addLayout(grid);

    label1 = OutletControls::link(this, QStringLiteral("label1"), tr("How to use the reports"), &Reports::l1_Clicked);
    layout->addWidget(label1);
    layout->addStretch();
}

// Each report button runs its one window; nothing is handed over.
QPushButton *Reports::addReportButton(const QString &outlet, const QString &caption, const QString &scene,
                                      const QColor &colour)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(outlet);
    PageStyle::setButtonColour(button, colour);
    connect(button, &QPushButton::clicked, this, [scene] { runModalWindow(QStringLiteral("Report"), scene); });
    return button;
}

// Called by a click on the help link.
void Reports::l1_Clicked()
{
    openWebPage(
        WebPages::address(QStringLiteral("/payroll-software/guide_reports.asp"), QStringLiteral("s=BrindlewayMAC")));
}
