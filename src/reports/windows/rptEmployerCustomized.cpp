#include "reports/windows/rptEmployerCustomized.h"

#include "reports/EmployerPages.h"
#include "store/SQLiteDatabase.h"

#include <QComboBox>

rptEmployerCustomized::rptEmployerCustomized(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_EmployerCustomized"), QStringLiteral("Employer Customized Report"), {},
                   parent)
{
    cboState = addChoiceList(QStringLiteral("cboState"), tr("State"));
    cboState->addItem(QStringLiteral("All"));
    readChoices([this](const SQLiteDatabase &db) {
        for (const DataTable::Row &row : db.query(QStringLiteral("SELECT distinct WHState FROM T103")).array)
            cboState->addItem(row[0].text());
    });
    start();
    connect(cboState, &QComboBox::currentIndexChanged, this, &rptEmployerCustomized::buildReport);
}

void rptEmployerCustomized::readReport(const SQLiteDatabase &db)
{
    const ReportPeriod chosen = period();
    QString condition = chosen.condition();
    SqlParams values = chosen.bounds();
    // "All" is the first item, whatever a state is called.
    if (cboState->currentIndex() > 0) {
        condition += QStringLiteral(" AND WHState = ?");
        values.emplace_back(cboState->currentText());
    }
    ReportSumary = EmployerTotals::read(db, condition, values);
    dtDedu = ReportSetup::read(db);
}

PageScene rptEmployerCustomized::layoutReport(qreal) const
{
    return employerCustomizedPage(heading(), company(), cboState->currentText(), dtDedu, ReportSumary);
}
