#include "reports/windows/ReportWindow.h"

#include "platform/Clock.h"
#include "print/DocumentName.h"
#include "store/Globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QComboBox *list(QWidget *parent, const QString &outlet)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(outlet);
    return box;
}

} // namespace

ReportWindow::ReportWindow(const QString &scene, const QString &title, Features features, QWidget *parent)
    : ReportWindowFrame(scene, title, {.datePickers = features.datePickers, .resizable = features.resizable},
                        ReportFrame::pageSize, parent)
    , m_features(features)
{
    buildPeriodLists();
}

// The lists stand before the date pickers in the frame's period row.
void ReportWindow::buildPeriodLists()
{
    int place = 0;
    const auto add = [this, &place](QWidget *control) { periodRow()->insertWidget(place++, control); };
    if (m_features.yearList) {
        add(new QLabel(tr("Year"), this));
        cboYear = list(this, QStringLiteral("cboYear"));
        add(cboYear);
    }
    if (m_features.quarterAndMonth) {
        ckQuarter = new QCheckBox(tr("Quarter"), this);
        ckQuarter->setObjectName(QStringLiteral("ckQuarter"));
        cboQuarter = list(this, QStringLiteral("cboQuarter"));
        ckMonth = new QCheckBox(tr("Month"), this);
        ckMonth->setObjectName(QStringLiteral("ckMonth"));
        cboMonth = list(this, QStringLiteral("cboMonth"));
        // Each list is named by the box beside it, which turns it on.
        cboQuarter->setAccessibleName(ckQuarter->text());
        cboMonth->setAccessibleName(ckMonth->text());
        for (QWidget *control : std::initializer_list<QWidget *>{ckQuarter, cboQuarter, ckMonth, cboMonth})
            add(control);
    }
}

void ReportWindow::wirePeriodLists()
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
    readChoices([this](const SQLiteDatabase &db) {
        if (const auto row = ReportReading::company(db))
            m_company = *row;
        else
            tellReportError(ReportReading::missingCompanyMessage());
    });
    wirePeriodLists();
    ReportWindowFrame::start();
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
    return {title(), m_company.name, datePickerFrom ? period().caption() : selectedYear()};
}

QString ReportWindow::documentName() const
{
    if (datePickerFrom || !cboYear)
        return ReportWindowFrame::documentName();
    return DocumentName::ofYear(title(), selectedYear().toInt());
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
