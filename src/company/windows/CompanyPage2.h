// CompanyPage2: the new-company wizard's second page: the tax identifiers and unemployment rates.
#pragma once

#include "company/windows/TaxFields.h"

#include <QWidget>

#include <memory>

class QLabel;

class CompanyPage2 : public QWidget
{
    Q_OBJECT

public:
    explicit CompanyPage2(QWidget *parent = nullptr);
    ~CompanyPage2() override;

    // Shows the SUTA wage limit of `state` (a name) for reference; the company's
    // own limit is typed into txtUmploymentWageLimit.
    void viewWillAppear();

    QString state;                              // the state chosen on the first page, by name
    std::unique_ptr<TaxFields> fields;          // the seven fields and their help buttons
    QLabel *lbStateUnemploymentLimit = nullptr; // the state's own SUTA wage limit
};
