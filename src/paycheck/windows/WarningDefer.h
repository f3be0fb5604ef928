// WarningDefer: the dialog in which the user chooses whether the 2020 social security deferral applies.
#pragma once

#include <QDialog>

class LinkLabel;
class QCheckBox;
class QRadioButton;

// The choice lives in applyDefer and noAskDefer for the run of the program
// (never saved); only the dialog's button stores it, and only the dialog reads it.
class WarningDefer : public QDialog
{
    Q_OBJECT

public:
    explicit WarningDefer(QWidget *parent = nullptr);

    static inline bool applyDefer = false; // the deferral was chosen
    static inline bool noAskDefer = false; // the user asked not to be asked again

public Q_SLOTS:
    void cancelClicked();
    void help_Clicked();

private:
    void storeDeferChoice();

    LinkLabel *lbLink = nullptr;           // opens the help page
    QRadioButton *rdoNoDefer = nullptr;    // do not defer the social security tax
    QRadioButton *rdoApplyDefer = nullptr; // apply the deferral
    QCheckBox *ckNoAsk = nullptr;          // do not ask again
};
