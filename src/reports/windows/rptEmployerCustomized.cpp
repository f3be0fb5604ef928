#include "reports/windows/rptEmployerCustomized.h"

#include "reports/EmployerPages.h"

#include <QComboBox>

rptEmployerCustomized::rptEmployerCustomized(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_EmployerCustomized"), QStringLiteral("Employer Customized Report"), {},
                   parent)
{
    cboState = addChoiceList(QStringLiteral("cboState"), tr("State"));
    cboState->addItem(QStringLiteral("All"));
    readChoices([this](const SQLiteDatabase &db) {
        for (const QString &state : ReportReading::withholdingStates(db))
            cboState->addItem(state);
    });
    start();
    connect(cboState, &QComboBox::currentIndexChanged, this, &rptEmployerCustomized::buildReport);
}

void rptEmployerCustomized::readReport(const SQLiteDatabase &db)
{
    // "All" is the first item, whatever a state is called.
    const std::optional<QString> state
        = cboState->currentIndex() > 0 ? std::optional<QString>(cboState->currentText()) : std::nullopt;
    ReportSumary = EmployerTotals::ofPeriod(db, period(), state);
    dtDedu = ReportSetup::read(db);
}

std::vector<PageScene> rptEmployerCustomized::layoutReport(const SheetLayout &layout) const
{
    return employerCustomizedPage(heading(), company(), cboState->currentText(), dtDedu, ReportSumary, layout)
        .takeSheets();
}
