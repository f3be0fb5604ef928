// ReportWindow: the frame of the payroll reports: the year, quarter and month lists, the company heading, the employee list.
#pragma once

#include "reports/ReportPage.h"
#include "reports/ReportPeriod.h"
#include "reports/ReportSetup.h"
#include "widgets/ReportWindowFrame.h"

#include <optional>
#include <vector>

class QCheckBox;

// The report window frame with the period selector of the payroll reports: a
// year list with an optional quarter or month feeding the two date pickers, and
// the company row read once for the page's heading.
class ReportWindow : public ReportWindowFrame
{
    Q_OBJECT

public:
    // What the window has of the frame.
    struct Features {
        bool yearList = true;        // the year list
        bool quarterAndMonth = true; // the quarter and month boxes and lists
        bool datePickers = true;     // the two date pickers and the generate button
        bool resizable = false;      // keeps its resizable style when shown
    };

protected:
    ReportWindow(const QString &scene, const QString &title, Features features, QWidget *parent);

    // The start state: the pickers a month back to today, the year list, the
    // quarter box on, the company row, then the first build. The subclass calls
    // it at the end of its constructor, once its own controls are there.
    void start();

    // The period of the two pickers, and the heading of the page.
    ReportPeriod period() const;
    ReportHeading heading() const;
    QString selectedYear() const;
    // A report without date pickers is of the year of its list, as its heading says.
    QString documentName() const override;
    const ReportCompany &company() const { return m_company; }

    // A report's employee list (`cboEmployee`): "All" first when asked, then each
    // employee with saved paychecks. A list that cannot be read keeps "All"
    // alone (and says so on the console). A choice rebuilds the page.
    class EmployeeList
    {
    public:
        QComboBox *box = nullptr;
        std::vector<QString> ssns; // of each item after "All"
        bool withAll = false;

        // The chosen employee's SSN; nothing while "All" (the first item,
        // whatever SSN an employee has) or no item is chosen.
        std::optional<QString> chosenSsn() const;
    };
    EmployeeList addEmployeeList(bool withAll, ReportReading::EmployeeOrder order);

public:
    // The operations of the period selector, as the controls run them.
    void toggleQuarterMonth();
    void setPeriodDates();

    // Outlets.
    QComboBox *cboYear = nullptr;
    QCheckBox *ckQuarter = nullptr;
    QCheckBox *ckMonth = nullptr;
    QComboBox *cboQuarter = nullptr;
    QComboBox *cboMonth = nullptr;

private:
    void buildPeriodLists();
    void wirePeriodLists();

    Features m_features;
    ReportCompany m_company;
};
