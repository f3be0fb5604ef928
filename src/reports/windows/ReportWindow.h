// ReportWindow: the window frame every report shares: the period selector, the report page, building and printing it.
#pragma once

#include "print/PageScene.h"
#include "reports/ReportPage.h"
#include "reports/ReportPeriod.h"
#include "reports/ReportSetup.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class PageView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class SQLiteDatabase;

// A report reads its figures in `readReport` (which may throw SQLiteError) and
// lays them out in `layoutReport`; the frame shows the page, and prints it
// scaled to the paper's width, cut into sheets between rows. A read that fails
// is said once in an alert and leaves the page empty: it is never shown as a
// period without paychecks.
class ReportWindow : public QDialog
{
    Q_OBJECT

public:
    // What the window has of the frame.
    struct Features
    {
        bool yearList = true;          // the year list
        bool quarterAndMonth = true;   // the quarter and month boxes and lists
        bool datePickers = true;       // the two date pickers and the generate button
        bool resizable = false;        // keeps its resizable style when shown
    };

    // The page as it would print on a sheet of that height (0: the screen's).
    PageScene pageFor(qreal sheetHeight) const;

protected:
    ReportWindow(const QString &scene, const QString &title, Features features, QWidget *parent);

    // The start state: the pickers a month back to today, the year list, the
    // quarter box on, the company row, then the first build. The subclass calls
    // it at the end of its constructor, once its own controls are there.
    void start();

    // The row above the page where a subclass puts its own lists.
    QHBoxLayout *choiceRow() const { return m_choiceRow; }

    // The period of the two pickers, and the heading of the page.
    ReportPeriod period() const;
    ReportHeading heading() const;
    QString selectedYear() const;
    const ReportCompany &company() const { return m_company; }

    // A report's employee list (`cboEmployee`): "All" first when asked, then each
    // employee with saved paychecks. A list that cannot be read keeps "All"
    // alone (and says so on the console). A choice rebuilds the page.
    class EmployeeList
    {
    public:
        QComboBox *box = nullptr;
        std::vector<QString> ssns;   // of each item after "All"
        bool withAll = false;

        // The chosen employee's SSN; nothing while "All" (the first item,
        // whatever SSN an employee has) or no item is chosen.
        std::optional<QString> chosenSsn() const;
    };
    EmployeeList addEmployeeList(bool withAll, ReportReading::EmployeeOrder order);

    // A list of the subclass's own under its outlet name, with its caption, in the choice row.
    QComboBox *addChoiceList(const QString &outlet, const QString &caption);

    // Runs a read of the window's own (a list of choices) on the company file;
    // a read that fails is said on the console and leaves the choices as they are.
    void readChoices(const std::function<void(const SQLiteDatabase &db)> &read) const;

    virtual void readReport(const SQLiteDatabase &db) = 0;
    virtual PageScene layoutReport(qreal sheetHeight) const = 0;

    void showEvent(QShowEvent *event) override;

public:
    // The operations of every report window, as the controls run them.
    void buildReport();
    void toggleQuarterMonth();
    void setPeriodDates();
    void printReportPage();

    // Outlets.
    QComboBox *cboYear = nullptr;
    QCheckBox *ckQuarter = nullptr;
    QCheckBox *ckMonth = nullptr;
    QComboBox *cboQuarter = nullptr;
    QComboBox *cboMonth = nullptr;
    QDateEdit *datePickerFrom = nullptr;
    QDateEdit *datePickerTo = nullptr;
    QPushButton *generateReport = nullptr;
    QPushButton *printButton = nullptr;
    PageView *scrollView = nullptr;   // the report page

private:
    void buildControls();
    void wireActions();

    QString m_title;
    Features m_features;
    QHBoxLayout *m_choiceRow = nullptr;
    QScrollArea *m_area = nullptr;
    std::shared_ptr<const SQLiteDatabase> m_db;   // the company current when the window opened
    ReportCompany m_company;
    bool m_readable = false;   // the last build read its figures
};
