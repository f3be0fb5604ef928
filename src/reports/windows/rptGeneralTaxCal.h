// rptGeneralTaxCal: the tax calculator window: a rate applied to each employee's taxable income of a period, up to a yearly wage limit.
#pragma once

#include "reports/TaxCalculator.h"
#include "reports/windows/ReportWindow.h"

class QLineEdit;

class rptGeneralTaxCal : public ReportWindow
{
    Q_OBJECT
    // The opener's values (the ETT form sets them), read when the window is about to appear.
    Q_PROPERTY(double mRate MEMBER mRate)
    Q_PROPERTY(double mupLimite MEMBER mupLimite)
    Q_PROPERTY(QString mTitle MEMBER mTitle)

public:
    explicit rptGeneralTaxCal(QWidget *parent = nullptr);

    QLineEdit *rptName = nullptr;    // the calculator's name, the page's title
    QLineEdit *rptRate = nullptr;    // the rate in percent
    QLineEdit *rtpUplimit = nullptr; // the yearly wage limit; 0 or less: none

    double mRate = 0;
    double mupLimite = 0;
    QString mTitle = QStringLiteral("General Tax/Expense Calculator");

protected:
    void readReport(const SQLiteDatabase &db) override;
    std::vector<PageScene> layoutReport(const SheetLayout &layout) const override;
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *entryField(const QString &outlet, const QString &caption);

    TaxCalculator ReportSumary; // the lines of the last build
    bool m_shown = false;       // the opener's values are in the fields
};
