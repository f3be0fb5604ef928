// WageSetup: the wage kinds page: which of the company's nine wage kinds are in use, and the way to each one's name.
#pragma once

#include "company/windows/SetupPage.h"

#include <array>

class QCheckBox;
class QPushButton;

// The name buttons carry the tags 0 to 6, for kinds 2, 3, 4, 5, 6, 8 and 9.
// Reads the current company on each load ("Refresh"), the names alone on
// "WageSetup_Refresh".
class WageSetup : public SetupPage
{
    Q_OBJECT

public:
    explicit WageSetup(QWidget *parent = nullptr);

public Q_SLOTS:
    void LoadContent();
    void updateLabel();
    void save_Clicked();
    void help_Clicked();
    void help2_Clicked();
    void hButton_Clicked();

public:
    // Opens the name window of the kind of the button's tag (0 to 6).
    void btn_Clicked(int tag);

private:
    void buildForm();
    // Each row's button says the row it belongs to, as its caption now reads.
    void nameChangeButtons();

    QCheckBox *checkBox1 = nullptr;  // salary: shown only
    QCheckBox *ckRegular1 = nullptr; // regular pay, always in use
    QCheckBox *ckRegular2 = nullptr; // overtime
    QCheckBox *ckRegular3 = nullptr; // sick pay
    QCheckBox *ckRegular4 = nullptr; // vacation pay
    QCheckBox *ckBonus = nullptr;
    QCheckBox *ckCommission = nullptr;
    QCheckBox *ckTips = nullptr;
    QCheckBox *ckOther = nullptr;
    QCheckBox *ckOther2 = nullptr;
    std::array<QCheckBox *, 9> m_kinds{};   // ckRegular1 to ckOther2, in ID order
    std::array<QPushButton *, 7> m_names{}; // the "Change Name" buttons, by tag
};
