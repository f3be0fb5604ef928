#include "forms/941/windows/rpt941.h"

#include "forms/941/windows/Form941Controls.h"
#include "platform/Clock.h"
#include "print/DocumentName.h"
#include "print/PageView.h"
#include "print/PrintRun.h"
#include "reports/ReportPage.h"
#include "store/Globals.h"
#include "store/SQLiteDatabase.h"
#include "widgets/Alerts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

rpt941::rpt941(QWidget *parent)
    : Form941Window(QStringLiteral("Id_Report_941"), tr("Form 941 Report"), parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *choices = new QGridLayout;
    const auto picker = [this](const char *outlet) {
        auto *date = new QDateEdit(this);
        date->setObjectName(QLatin1String(outlet));
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        return date;
    };
    const auto list = [this](const char *outlet, int first, int last) {
        auto *box = new QComboBox(this);
        box->setObjectName(QLatin1String(outlet));
        for (int item = first; item <= last; ++item)
            box->addItem(QString::number(item));
        return box;
    };
    const auto check = [this](const char *outlet, const QString &caption) {
        auto *box = new QCheckBox(caption, this);
        box->setObjectName(QLatin1String(outlet));
        // As wide as its caption: a click beside the words would miss the box.
        box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        connect(box, &QCheckBox::clicked, this, &rpt941::quarterMonth);
        return box;
    };
    // Made in reading order, the order Tab takes.
    cboYear = new QComboBox(this);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    for (int year = taxTableYear; year >= taxTableYear - 2; --year)
        cboYear->addItem(QString::number(year));
    ckQuarter = check("ckQuarter", tr("Quarter"));
    cboQuarter = list("cboQuarter", 1, 4);
    ckMonth = check("ckMonth", tr("Month"));
    cboMonth = list("cboMonth", 1, 12);
    // Each list is named by the box beside it, which turns it on.
    cboQuarter->setAccessibleName(ckQuarter->text());
    cboMonth->setAccessibleName(ckMonth->text());
    datePickerFrom = picker("datePickerFrom");
    datePickerTo = picker("datePickerTo");
    choices->addWidget(new QLabel(tr("Year"), this), 0, 0);
    choices->addWidget(cboYear, 0, 1);
    choices->addWidget(ckQuarter, 0, 2);
    choices->addWidget(cboQuarter, 0, 3);
    choices->addWidget(ckMonth, 0, 4);
    choices->addWidget(cboMonth, 0, 5);
    choices->addWidget(new QLabel(tr("From"), this), 1, 0);
    choices->addWidget(datePickerFrom, 1, 1);
    choices->addWidget(new QLabel(tr("To"), this), 1, 2);
    choices->addWidget(datePickerTo, 1, 3);
    choices->addWidget(
        Form941Controls::button(this, QStringLiteral("generateReport"), tr("Generate Report"), &rpt941::generateReport),
        1, 4, 1, 2);
    layout->addLayout(choices);

    scrollView = new QScrollArea(this);
    scrollView->setObjectName(QStringLiteral("scrollView"));
    scrollView->setMinimumSize(840, 520);
    m_view = new PageView(scrollView);
    scrollView->setWidget(m_view);
    layout->addWidget(scrollView);
    printButton = Form941Controls::button(this, QStringLiteral("printButton"), tr("Print"), &rpt941::printReport);
    QPushButton *closeButton = Form941Controls::button(this, QStringLiteral("btnClose"), tr("Close"), &QDialog::reject);
    layout->addLayout(OutletControls::buttonRow({}, {printButton, closeButton}));

    // The first report covers the month up to today, the quarter box on.
    const QDate today = Clock::now().date();
    datePickerTo->setDate(today);
    datePickerFrom->setDate(today.addMonths(-1));
    ckQuarter->setChecked(true);
    cboMonth->setEnabled(false);
    connect(cboYear, &QComboBox::currentIndexChanged, this, &rpt941::cboYearChange);
    connect(cboQuarter, &QComboBox::currentIndexChanged, this, &rpt941::cboQuarterChange);
    connect(cboMonth, &QComboBox::currentIndexChanged, this, &rpt941::cboMonthChange);
}

const PageScene &rpt941::page() const
{
    return m_view->scene();
}

void rpt941::viewDidAppear()
{
    recompute();
}

void rpt941::quarterMonth()
{
    if (ckQuarter->isChecked()) {
        cboQuarter->setEnabled(true);
        cboMonth->setEnabled(false);
    } else if (ckMonth->isChecked()) {
        cboMonth->setEnabled(true);
        cboQuarter->setEnabled(false);
    }
    setPeriod();
    recompute();
}

void rpt941::cboYearChange()
{
    setPeriod();
    recompute();
}

void rpt941::cboQuarterChange()
{
    cboYearChange();
}

void rpt941::cboMonthChange()
{
    cboYearChange();
}

void rpt941::generateReport()
{
    recompute();
}

// The pickers take the quarter or month of the lists, or the whole tax year.
void rpt941::setPeriod()
{
    PeriodChoice choice;
    choice.year = cboYear->currentText().toInt();
    choice.quarterOn = ckQuarter->isChecked();
    choice.quarter = cboQuarter->currentText().toInt();
    choice.monthOn = ckMonth->isChecked();
    choice.month = cboMonth->currentText().toInt();
    const ReportPeriod period = ReportPeriod::ofChoice(choice);
    datePickerFrom->setDate(period.from);
    datePickerTo->setDate(period.to);
}

void rpt941::recompute()
{
    if (!db)
        return;
    try {
        m_figures = Form941ReportFigures::compute(*db, {datePickerFrom->date(), datePickerTo->date()});
    } catch (const SQLiteError &error) {
        Form941Controls::showFailure(QStringLiteral("The 941 report"), error);
        return;
    }
    if (!m_figures->company)
        showAlert(QStringLiteral("No Company Information"), ReportReading::missingCompanyMessage());
    m_view->setScene(Form941ReportPage::make(*m_figures).take());
}

// Prints the report's page scaled to the paper's width.
void rpt941::printReport()
{
    if (!m_figures)
        return;
    const Form941ReportFigures figures = *m_figures;
    PrintRun::run(
        this, DocumentName::ofPeriod(windowTitle(), figures.period.from, figures.period.to),
        [&figures](const PrintInfo &info) {
            return Form941ReportPage::make(figures, ReportFrame::sheetHeight(info)).takeSheets();
        },
        SheetFit::FitToWidth);
}
