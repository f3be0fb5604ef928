// Form940: the window of the employer's annual federal unemployment return, lines the employer may correct, and its printing.
#pragma once

#include "forms/940/Form940Figures.h"
#include "forms/940/Form940Pages.h"
#include "store/CompanyRow.h"
#include "store/Preferences.h"

#include <QDialog>
#include <QHash>

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class OnlyDoubleFormatter;
class SQLiteDatabase;

class Form940 : public QDialog
{
    Q_OBJECT

public:
    explicit Form940(QWidget *parent = nullptr);
    ~Form940() override;

public Q_SLOTS:
    void cboYearChange();
    void Item4Changed();
    void part3Item9();
    void Item10Changed();
    void Item16aChanged();
    void payOrRefund();
    void printForm940();
    void help_clicked();
    void printRanWithSender(bool lastPagePrinted);

private:
    // Each action copies the window into the figures, runs one step and shows the lines.
    template <typename Step> void recalculate(Step step);
    void readWindow();
    void showLines();

    void buildWindow();
    QLineEdit *addLine(QGridLayout *grid, int row, const QString &caption, const char *outlet, bool editable,
                       void (Form940::*action)());
    QCheckBox *addBox(QGridLayout *grid, int row, int column, const QString &caption, const QString &outlet);
    void viewDidLoad();
    void calculateForm();

    // Why the return cannot be printed now; empty when it can.
    QString printRefusal() const;
    Form940PrintData printData() const;

    QComboBox *cboYear = nullptr;             // the tax year, "2023" only
    QHash<QString, QLineEdit *> m_fields;     // every line and letter field by outlet name
    QHash<QString, QCheckBox *> m_boxes;      // every check box by outlet name
    OnlyDoubleFormatter *m_amounts = nullptr; // the editable amount lines

    Form940Figures m_figures;                 // the lines and the quarter figures
    std::vector<Form940Paycheck> AllChecks;   // the year's paychecks
    QString strYear;                          // the chosen year
    QString strStateAbbreviation;             // the company's State
    std::optional<CompanyRow> mdtCompany;     // the company row, once read
    Preferences prefs;                        // the paid preparer's settings, for the printing
    std::shared_ptr<const SQLiteDatabase> db; // the company that was current when it opened
};
