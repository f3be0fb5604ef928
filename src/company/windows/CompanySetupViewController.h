// CompanySetupViewController: the company page: the company's identity, state and pay frequency, the date basis of
// its periods, and the way to the paid preparer.
#pragma once

#include "company/windows/SetupPage.h"

#include <memory>

class CompanyFields;
class MyTextField;
class QLabel;
class QPushButton;

// Reads the current company each time it loads ("Refresh" after a switch);
// "CompanySetup_Refresh" renews only the date-basis sentence.
class CompanySetupViewController : public SetupPage
{
    Q_OBJECT

public:
    explicit CompanySetupViewController(QWidget *parent = nullptr);
    ~CompanySetupViewController() override;

public Q_SLOTS:
    void LoadContent();
    void update_Clicked();
    void updateLabel();

public:
    // Fills the state list and chooses the state of the code (none when no state has it).
    void updateStateWithState(const QString &code);

private:
    std::unique_ptr<CompanyFields> m_fields; // cboState, cboPayFreq and the text fields
    QLabel *lbReportPeriod = nullptr;        // the date-basis sentence
    MyTextField *lbChange = nullptr;         // "Change": opens the date-basis window
    MyTextField *lbPreparer = nullptr;       // "Paid Preparer": opens the paid-preparer window
    QPushButton *btnUpdate = nullptr;        // save
};
