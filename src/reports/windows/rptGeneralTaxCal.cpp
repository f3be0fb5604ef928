#include "reports/windows/rptGeneralTaxCal.h"

#include "platform/NumberText.h"
#include "reports/TaxCalculatorPage.h"
#include "store/NumberReading.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

rptGeneralTaxCal::rptGeneralTaxCal(QWidget *parent)
    : ReportWindow(QStringLiteral("Id_Windows_GT"), QStringLiteral("General Tax/Expense Calculator"), {}, parent)
{
    auto *formatter = new OnlyDoubleFormatter(this);
    formatter->setMaximumFractionDigits(4);
    formatter->setMinimumIntegerDigits(1);
    rptName = entryField(QStringLiteral("rptName"), tr("Name"));
    rptRate = entryField(QStringLiteral("rptRate"), tr("Rate (%)"));
    rtpUplimit = entryField(QStringLiteral("rtpUplimit"), tr("Wage limit"));
    attachFormatter(rptRate, formatter);
    attachFormatter(rtpUplimit, formatter);
    choiceRow()->addStretch();
    rptName->setText(mTitle);
    start();
    // nameChange: a new name, rate or limit rebuilds the page.
    for (QLineEdit *field : {rptName, rptRate, rtpUplimit})
        connect(field, &QLineEdit::editingFinished, this, &rptGeneralTaxCal::buildReport);
}

QLineEdit *rptGeneralTaxCal::entryField(const QString &outlet, const QString &caption)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(outlet);
    choiceRow()->addWidget(new QLabel(caption, this));
    choiceRow()->addWidget(field);
    return field;
}

void rptGeneralTaxCal::readReport(const SQLiteDatabase &db)
{
    ReportSumary = TaxCalculator::read(db, period(), NumberReading::lenientDouble(rptRate->text()),
                                       NumberReading::lenientDouble(rtpUplimit->text()));
}

std::vector<PageScene> rptGeneralTaxCal::layoutReport(const SheetLayout &layout) const
{
    return taxCalculatorPage(heading(), {rptName->text(), rptRate->text(), rtpUplimit->text()}, ReportSumary, layout)
        .takeSheets();
}

// The opener sets its rate, limit and title before the window appears: the
// fields take them then, and the page is built again with them.
void rptGeneralTaxCal::showEvent(QShowEvent *event)
{
    if (!m_shown) {
        m_shown = true;
        rptRate->setText(NumberText::shortest(mRate));
        rtpUplimit->setText(NumberText::shortest(mupLimite));
        rptName->setText(mTitle);
        setWindowTitle(mTitle);
        buildReport();
    }
    ReportWindow::showEvent(event);
}
