// rpt941: the 941 report window: the figures Form 941 needs for a year, quarter, month or any two dates.
#pragma once

#include "forms/941/Form941Report.h"
#include "forms/941/windows/Form941Window.h"

#include <optional>

class PageView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QScrollArea;

// The report's values are the labels of its page, identified by their outlets
// (`CompanyName`, `daterange`, `EIN`, `StateID`, `LocalID`, `EmployeeNumber`,
// `PaymentAmount`, `SocialSecurity`, `Medicare`, `FederalIncomeTax`).
class rpt941 : public Form941Window
{
    Q_OBJECT

public:
    explicit rpt941(QWidget *parent = nullptr);

    // The page the report shows.
    const PageScene &page() const;

public Q_SLOTS:
    void quarterMonth();
    void cboYearChange();
    void cboQuarterChange();
    void cboMonthChange();
    void generateReport();
    void printReport();

protected:
    void viewDidAppear() override;

private:
    void setPeriod();
    void recompute();

    QDateEdit *datePickerFrom = nullptr;
    QDateEdit *datePickerTo = nullptr;
    QComboBox *cboYear = nullptr;
    QComboBox *cboQuarter = nullptr;
    QComboBox *cboMonth = nullptr;
    QCheckBox *ckQuarter = nullptr;
    QCheckBox *ckMonth = nullptr;
    QPushButton *printButton = nullptr;
    QScrollArea *scrollView = nullptr;
    PageView *m_view = nullptr; // the report's page in the scroll view

    std::optional<Form941ReportFigures> m_figures; // the last computation
};
