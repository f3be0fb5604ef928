// DeductionSetup: the deductions page: which of the company's seven deductions are in use, and the way to each one's detail.
#pragma once

#include "company/windows/SetupPage.h"

#include <array>

class QCheckBox;
class QPushButton;

// The deduction boxes carry the tags 10 to 16 and the detail buttons 0 to 6, in
// deduction order. Reads the current company on each load ("Refresh"), the names
// alone on "DeductionSetup_Refresh".
class DeductionSetup : public SetupPage
{
    Q_OBJECT

public:
    explicit DeductionSetup(QWidget *parent = nullptr);

public Q_SLOTS:
    void LoadContent();
    void updateLabel();
    void save_Clicked();
    void help_clicked();
    void hButton_Clicked();

public:
    // The in-use rule for the box of the tag (10 to 16), after its click.
    void ckBox_Clicked(int tag);
    // Opens the detail of the deduction of the button's tag (0 to 6).
    void change_Clicked(int tag);

private:
    void buildForm();
    // Each row's button says the row it belongs to, as its caption now reads.
    void nameChangeButtons();

    QCheckBox *ckFedIncomeTax = nullptr; // the four standard taxes, shown only
    QCheckBox *ckStateTax = nullptr;
    QCheckBox *ckMed = nullptr;
    QCheckBox *ckSS = nullptr;
    QCheckBox *ckHealthIns = nullptr; // the deductions with ID 1 to 7
    QCheckBox *ck401K = nullptr;
    QCheckBox *ckOther1 = nullptr;
    QCheckBox *ckOther2 = nullptr;
    QCheckBox *ckOther3 = nullptr;
    QCheckBox *ckOther4 = nullptr;
    QCheckBox *ckOther5 = nullptr;
    std::array<QCheckBox *, 7> m_deductions{}; // the seven above, in ID order
    std::array<QPushButton *, 7> m_changes{};  // each one's "Change" button
};
