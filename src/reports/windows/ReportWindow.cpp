#include "reports/windows/ReportWindow.h"

#include "platform/Clock.h"
#include "platform/Console.h"
#include "print/PageView.h"
#include "print/PrintRun.h"
#include "store/CompanyConnections.h"
#include "store/Globals.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const QString reportError = QStringLiteral("Report Error");

QComboBox *list(QWidget *parent, const QString &outlet)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(outlet);
    return box;
}

QDateEdit *datePicker(QWidget *parent, const QString &outlet)
{
    auto *picker = new QDateEdit(parent);
    picker->setObjectName(outlet);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    return picker;
}

} // namespace

ReportWindow::ReportWindow(const QString &scene, const QString &title, Features features, QWidget *parent)
    : QDialog(parent)
    , m_title(title)
    , m_features(features)
    , m_db(CompanyConnections::company())
{
    setObjectName(scene);
    setWindowTitle(title);
    buildControls();
}

void ReportWindow::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *periodRow = new QHBoxLayout;
    if (m_features.yearList) {
        periodRow->addWidget(new QLabel(tr("Year"), this));
        cboYear = list(this, QStringLiteral("cboYear"));
        periodRow->addWidget(cboYear);
    }
    if (m_features.quarterAndMonth) {
        ckQuarter = new QCheckBox(tr("Quarter"), this);
        ckQuarter->setObjectName(QStringLiteral("ckQuarter"));
        cboQuarter = list(this, QStringLiteral("cboQuarter"));
        ckMonth = new QCheckBox(tr("Month"), this);
        ckMonth->setObjectName(QStringLiteral("ckMonth"));
        cboMonth = list(this, QStringLiteral("cboMonth"));
        for (QWidget *control : std::initializer_list<QWidget *>{ckQuarter, cboQuarter, ckMonth, cboMonth})
            periodRow->addWidget(control);
    }
    if (m_features.datePickers) {
        datePickerFrom = datePicker(this, QStringLiteral("datePickerFrom"));
        datePickerTo = datePicker(this, QStringLiteral("datePickerTo"));
        periodRow->addWidget(new QLabel(tr("From"), this));
        periodRow->addWidget(datePickerFrom);
        periodRow->addWidget(new QLabel(tr("To"), this));
        periodRow->addWidget(datePickerTo);
    }
    periodRow->addStretch();
    generateReport = new QPushButton(tr("Generate"), this);
    generateReport->setObjectName(QStringLiteral("generateReport"));
    printButton = new QPushButton(tr("Print"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    periodRow->addWidget(generateReport);
    periodRow->addWidget(printButton);
    layout->addLayout(periodRow);
    m_choiceRow = new QHBoxLayout;
    layout->addLayout(m_choiceRow);

    m_area = new QScrollArea(this);
    scrollView = new PageView(m_area);
    scrollView->setObjectName(QStringLiteral("scrollView"));
    m_area->setWidget(scrollView);
    m_area->setMinimumSize(int(ReportFrame::pageWidth) + 24, 560);
    layout->addWidget(m_area, 1);
}

void ReportWindow::wireActions()
{
    const auto rebuildForPeriod = [this] {
        setPeriodDates();
        buildReport();
    };
    if (cboYear)
        connect(cboYear, &QComboBox::currentIndexChanged, this, rebuildForPeriod);
    if (m_features.quarterAndMonth) {
        connect(cboQuarter, &QComboBox::currentIndexChanged, this, rebuildForPeriod);
        connect(cboMonth, &QComboBox::currentIndexChanged, this, rebuildForPeriod);
        connect(ckQuarter, &QCheckBox::toggled, this, &ReportWindow::toggleQuarterMonth);
        connect(ckMonth, &QCheckBox::toggled, this, &ReportWindow::toggleQuarterMonth);
    }
    connect(generateReport, &QPushButton::clicked, this, &ReportWindow::buildReport);
    connect(printButton, &QPushButton::clicked, this, &ReportWindow::printReportPage);
}

void ReportWindow::start()
{
    if (datePickerFrom) {
        const ReportPeriod opening = ReportPeriod::monthUpTo(Clock::today());
        datePickerFrom->setDate(opening.from);
        datePickerTo->setDate(opening.to);
    }
    for (int year = taxTableYear; cboYear && year > taxTableYear - 3; --year)
        cboYear->addItem(QString::number(year));
    if (m_features.quarterAndMonth) {
        for (int quarter = 1; quarter <= 4; ++quarter)
            cboQuarter->addItem(QString::number(quarter));
        for (int month = 1; month <= 12; ++month)
            cboMonth->addItem(QString::number(month));
        ckQuarter->setChecked(true);
        cboQuarter->setEnabled(true);
        cboMonth->setEnabled(false);
    }
    if (!m_db) {
        showAlert(reportError, QStringLiteral("The company file %1 could not be opened.").arg(currentDatabasePath()));
    } else {
        try {
            if (const auto row = ReportReading::company(*m_db))
                m_company = *row;
            else
                showAlert(reportError, ReportReading::missingCompanyMessage());
        } catch (const SQLiteError &error) {
            Console::print(error.describe());
        }
    }
    wireActions();
    buildReport();
}

ReportWindow::EmployeeList ReportWindow::addEmployeeList(bool withAll, ReportReading::EmployeeOrder order)
{
    EmployeeList employees;
    employees.box = addChoiceList(QStringLiteral("cboEmployee"), tr("Employee"));
    employees.withAll = withAll;
    if (withAll)
        employees.box->addItem(QStringLiteral("All"));
    readChoices([&](const SQLiteDatabase &db) {
        for (const EmployeeChoice &choice : ReportReading::employees(db, order)) {
            employees.box->addItem(choice.title);
            employees.ssns.push_back(choice.ssn);
        }
    });
    connect(employees.box, &QComboBox::currentIndexChanged, this, &ReportWindow::buildReport);
    return employees;
}

std::optional<QString> ReportWindow::EmployeeList::chosenSsn() const
{
    const int item = box->currentIndex() - (withAll ? 1 : 0);
    if (item < 0 || item >= int(ssns.size()))
        return std::nullopt;
    return ssns[item];
}

void ReportWindow::readChoices(const std::function<void(const SQLiteDatabase &db)> &read) const
{
    if (!m_db)
        return;
    try {
        read(*m_db);
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
    }
}

QComboBox *ReportWindow::addChoiceList(const QString &outlet, const QString &caption)
{
    auto *box = list(this, outlet);
    m_choiceRow->addWidget(new QLabel(caption, this));
    m_choiceRow->addWidget(box);
    return box;
}

ReportPeriod ReportWindow::period() const
{
    if (!datePickerFrom)
        return {};
    return {datePickerFrom->date(), datePickerTo->date()};
}

QString ReportWindow::selectedYear() const
{
    return cboYear ? cboYear->currentText() : QString();
}

ReportHeading ReportWindow::heading() const
{
    return {m_title, m_company.name, datePickerFrom ? period().caption() : selectedYear()};
}

// Called by either check box: the quarter box decides when both are on.
void ReportWindow::toggleQuarterMonth()
{
    if (ckQuarter->isChecked()) {
        cboQuarter->setEnabled(true);
        cboMonth->setEnabled(false);
    } else if (ckMonth->isChecked()) {
        cboQuarter->setEnabled(false);
        cboMonth->setEnabled(true);
    }
    setPeriodDates();
    buildReport();
}

void ReportWindow::setPeriodDates()
{
    if (!datePickerFrom || !m_features.quarterAndMonth)
        return;
    const ReportPeriod chosen = ReportPeriod::ofChoice({cboYear->currentText().toInt(), ckQuarter->isChecked(),
                                                        cboQuarter->currentText().toInt(), ckMonth->isChecked(),
                                                        cboMonth->currentText().toInt()});
    datePickerFrom->setDate(chosen.from);
    datePickerTo->setDate(chosen.to);
}

void ReportWindow::buildReport()
{
    m_readable = false;
    if (m_db) {
        try {
            readReport(*m_db);
            m_readable = true;
        } catch (const SQLiteError &error) {
            Console::print(error.describe());
            showAlert(reportError, QStringLiteral("The report could not read the company file: %1. The page is left "
                                                  "empty.")
                                       .arg(error.message()));
        }
    }
    scrollView->setScene(pageFor(0));
    m_area->widget()->adjustSize();
    m_area->verticalScrollBar()->setValue(0);
}

PageScene ReportWindow::pageFor(qreal sheetHeight) const
{
    if (!m_readable)
        return ReportPage::emptyPage();
    return layoutReport(sheetHeight);
}

// Called by the print button: the page as it stands, scaled to the paper's width.
void ReportWindow::printReportPage()
{
    PrintRun::run(
        this,
        [this](const PrintInfo &info) {
            std::vector<PageScene> pages;
            pages.push_back(pageFor(ReportFrame::sheetHeight(info)));
            return pages;
        },
        SheetFit::FitToWidth);
}

void ReportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_features.resizable)
        setFixedSize(size());
}
