// CompanyPage1: the new-company wizard's first page: the company's identity, pay frequency and date basis.
#pragma once

#include "company/NewCompany.h"
#include "company/windows/CompanyFields.h"

#include <QWidget>

#include <memory>

class QRadioButton;

class CompanyPage1 : public QWidget
{
    Q_OBJECT

public:
    explicit CompanyPage1(QWidget *parent = nullptr);
    ~CompanyPage1() override;

    // Fills the state list, the first state chosen; throws SQLiteError when the
    // tax tables cannot be read.
    void updateState();

    CompanyDetails company() const;
    QString dateBasis() const; // by the pay date when btnPayDate is on
    QString stateName() const; // the chosen state's name

    std::unique_ptr<CompanyFields> fields; // cboState, cboPayFreq and the text fields
    QRadioButton *btnPayEndDate = nullptr; // periods by the pay-period end date
    QRadioButton *btnPayDate = nullptr;    // periods by the pay date
};
