// Form941: the window of the employer's quarterly federal return: the quarter's lines, the user's entries and the editors.
#pragma once

#include "forms/941/Form941Company.h"
#include "forms/941/Form941Figures.h"
#include "forms/941/Form941Return.h"
#include "forms/941/windows/Form941Window.h"

#include <QHash>
#include <QString>

#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// Every outlet's objectName is its outlet name; fields the user cannot change
// are disabled. Each calculation recomputes the whole return from the company
// file; line 1 and the deposit-schedule box keep what the user chose for the
// quarter shown.
class Form941 : public Form941Window
{
    Q_OBJECT

public:
    explicit Form941(QWidget *parent = nullptr);
    ~Form941() override;

    // The return as the window shows it: what printing prints.
    Form941Return printedReturn() const;

    QString strYear;    // the year chosen, "2023"
    QString strQuarter; // the quarter chosen, "1" to "4"
    int PrintPage = 0;  // the document of the last print: 0 the return, 1 Schedule B, 2 the voucher

public Q_SLOTS:
    void cboYearChange();
    void cboQuarterChange();
    void textChanged();   // lines 5a(i) and 5a(ii) were typed
    void fundSelection(); // a refund box changed
    void box5fChanged();  // line 5f was typed
    void help_Clicked();
    void print_Clicked();
    void printRanWithSender(bool lastPagePrinted);
    void editAdjustment_Clicked();
    void edit11credit_Clicked();
    void edit13deposit_Clicked();
    void modifyPart3_Clicked();
    void editPrepare_Clicked();
    void editThirdParty_Clicked();
    void editSign_Clicked();

protected:
    void viewDidAppear() override;

private:
    void buildForm();
    QLineEdit *addLine(const QString &caption, const char *column1, const char *column2);
    void wireEntries();
    void calculate941();
    void showFigures();
    void showDepositSchedule();
    void showMonths();
    void saveForm941Lines();
    void printForm941();
    void quarterChanged();
    void depositChosen(QAbstractButton *box);
    void refundChosen(QCheckBox *box);
    QLineEdit *outlet(const char *name) const;
    template <typename Editor> void runEditor(const char *scene);

    QHash<QString, QLineEdit *> m_fields;                                   // every text field by outlet name
    QGridLayout *m_lines = nullptr;                                         // the lines, one row each
    QComboBox *cboYear = nullptr;                                           // the year; one item, the tax year
    QComboBox *cboQuarter = nullptr;                                        // "1" to "4"
    QCheckBox *checkBox_NoWagesSubjectToSocialSecurityOrMedicare = nullptr; // line 4
    QCheckBox *checkBox_ApplyToNextReturn = nullptr;                        // line 15
    QCheckBox *checkBox_SendRefund = nullptr;                               // line 15
    QCheckBox *checkBox_Line10IsLessThan2500 = nullptr;                     // line 16
    QCheckBox *checkBox_YouWereMonthlyDepositor = nullptr;                  // line 16
    QCheckBox *checkBox_YouWereSemiWeeklyDepositor = nullptr;               // line 16
    QButtonGroup *m_depositBoxes = nullptr;                                 // exactly one of the three
    QLabel *lbDepositNote = nullptr;                                        // why the semiweekly box is set
    QLabel *lbCheckNote = nullptr;                                          // what the user should check before filing

    std::optional<Form941Company> mdtCompany;       // the company row (T101)
    std::optional<Form941Figures> m_figures;        // the last calculation
    std::optional<DepositSchedule> m_depositChoice; // the box the user chose for this quarter
    bool m_employeesTyped = false;                  // line 1 was typed over for this quarter
};
