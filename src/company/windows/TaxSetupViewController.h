// TaxSetupViewController: the tax setup page: the company's EIN, state ID, W-3 numbers and unemployment-tax rates.
#pragma once

#include "company/windows/SetupPage.h"

#include <memory>

class QPushButton;
class TaxFields;

// Reads the current company each time it loads ("Refresh" after a switch).
class TaxSetupViewController : public SetupPage
{
    Q_OBJECT

public:
    explicit TaxSetupViewController(QWidget *parent = nullptr);
    ~TaxSetupViewController() override;

public Q_SLOTS:
    void LoadContent();
    void update_Clicked();
    void hButton_Clicked();

public:
    void loadTaxSetup();
    void saveTaxSetup();

private:
    std::unique_ptr<TaxFields> m_fields; // the seven fields and their help buttons
    QPushButton *btnUpdate = nullptr;    // save
    QPushButton *hButton = nullptr;      // the FUTA and SUTA help page
};
