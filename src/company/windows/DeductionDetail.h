// DeductionDetail: the window that edits one deduction's name, yearly limit, tax treatment and W-2 boxes.
#pragma once

#include "company/DeductionSettings.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The opener sets rid (the deduction's ID) before the window is shown; the
// window reads that deduction each time it is shown and closes after a save.
class DeductionDetail : public QDialog
{
    Q_OBJECT

public:
    explicit DeductionDetail(QWidget *parent = nullptr);

    int rid = 0; // the ID of the deduction being edited

public Q_SLOTS:
    void save_Clicked();
    void help_Clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void viewWillAppear();
    DeductionDetails entries() const;

    QLineEdit *txtDesc = nullptr;
    QLineEdit *txtUplimit = nullptr;          // the yearly limit
    QCheckBox *ckDeductionPerc = nullptr;     // a percentage of gross pay
    QCheckBox *ckExcludeFromIncome = nullptr; // before federal income tax
    QCheckBox *ckExcludeFromSSA = nullptr;    // before social security and Medicare
    QCheckBox *ckBox10 = nullptr;
    QCheckBox *ckBox12 = nullptr;
    QLineEdit *txtW2Code = nullptr; // the box 12 code
    QCheckBox *ckBox14 = nullptr;
    QCheckBox *ckExcludeFromStateIncome = nullptr; // before state income tax
};
