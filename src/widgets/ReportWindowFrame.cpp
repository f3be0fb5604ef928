#include "widgets/ReportWindowFrame.h"

#include "platform/Console.h"
#include "print/DocumentName.h"
#include "print/PageView.h"
#include "print/PrintRun.h"
#include "print/SheetPrinter.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"
#include "widgets/ReportProgress.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QDateEdit *datePicker(QWidget *parent, const QString &outlet)
{
    auto *picker = new QDateEdit(parent);
    picker->setObjectName(outlet);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    return picker;
}

} // namespace

ReportWindowFrame::ReportWindowFrame(const QString &scene, const QString &title, Features features,
                                     const QSizeF &pageSize, QWidget *parent)
    : QDialog(parent)
    , m_title(title)
    , m_features(features)
    , m_pageSize(pageSize)
{
    setObjectName(scene);
    setWindowTitle(title);
    try {
        m_db = CompanyConnections::current();
    } catch (const SQLiteError &) {
        // start() says so once the window is built; the lists stay empty.
    }
    buildControls();
}

void ReportWindowFrame::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    m_periodRow = new QHBoxLayout;
    if (m_features.datePickers) {
        datePickerFrom = datePicker(this, QStringLiteral("datePickerFrom"));
        datePickerTo = datePicker(this, QStringLiteral("datePickerTo"));
        m_periodRow->addWidget(new QLabel(tr("From"), this));
        m_periodRow->addWidget(datePickerFrom);
        m_periodRow->addWidget(new QLabel(tr("To"), this));
        m_periodRow->addWidget(datePickerTo);
    }
    m_periodRow->addStretch();
    generateReport = new QPushButton(tr("Generate"), this);
    generateReport->setObjectName(QStringLiteral("generateReport"));
    printButton = new QPushButton(tr("Print"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    m_periodRow->addWidget(generateReport);
    m_periodRow->addWidget(printButton);
    layout->addLayout(m_periodRow);
    m_choiceRow = new QHBoxLayout;
    layout->addLayout(m_choiceRow);

    m_area = new QScrollArea(this);
    scrollView = new PageView(m_area);
    scrollView->setObjectName(QStringLiteral("scrollView"));
    m_area->setWidget(scrollView);
    m_area->setMinimumSize(int(m_pageSize.width()) + 24, 560);
    layout->addWidget(m_area, 1);
}

void ReportWindowFrame::start()
{
    if (!m_db)
        tellReportError(unopenedCompanyFileText());
    connect(generateReport, &QPushButton::clicked, this, &ReportWindowFrame::buildReport);
    connect(printButton, &QPushButton::clicked, this, &ReportWindowFrame::printReportPage);
    // The subclass's lists stand before the pickers made here.
    OutletControls::tabInLayoutOrder(*layout());
    buildReport();
}

QComboBox *ReportWindowFrame::addChoiceList(const QString &outlet, const QString &caption)
{
    auto *box = new QComboBox(this);
    box->setObjectName(outlet);
    m_choiceRow->addWidget(new QLabel(caption, this));
    m_choiceRow->addWidget(box);
    return box;
}

void ReportWindowFrame::readChoices(const std::function<void(const SQLiteDatabase &db)> &read) const
{
    if (!m_db)
        return;
    try {
        read(*m_db);
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
    }
}

void ReportWindowFrame::tellReportError(const QString &information) const
{
    showAlert(QStringLiteral("Report Error"), information);
}

void ReportWindowFrame::buildReport()
{
    m_readable = false;
    if (m_db) {
        try {
            readReport(*m_db);
            m_readable = true;
        } catch (const SQLiteError &error) {
            Console::print(error.describe());
            tellReportError(QStringLiteral("The report could not read the company file: %1. The page is left empty.")
                                .arg(error.message()));
        }
    }
    ReportProgress progress(this, tr("Building the report..."));
    std::vector<PageScene> pages = sheetsFor({0, progress.layout()});
    if (progress.cancelled())
        m_readable = false;
    scrollView->setScene(m_readable && !pages.empty() ? std::move(pages.front()) : PageScene(m_pageSize));
    m_area->widget()->adjustSize();
    m_area->verticalScrollBar()->setValue(0);
}

std::vector<PageScene> ReportWindowFrame::sheetsFor(const SheetLayout &layout) const
{
    if (m_readable)
        return layoutReport(layout);
    std::vector<PageScene> empty;
    empty.emplace_back(m_pageSize);
    return empty;
}

QString ReportWindowFrame::documentName() const
{
    if (!datePickerFrom)
        return m_title;
    return DocumentName::ofPeriod(m_title, datePickerFrom->date(), datePickerTo->date());
}

// Called by the print button: the report's sheets, scaled to the paper's width.
void ReportWindowFrame::printReportPage()
{
    ReportProgress progress(this, tr("Laying out the sheets..."));
    PrintRun::run(
        this, documentName(),
        [this, &progress](const PrintInfo &info) {
            std::vector<PageScene> sheets
                = sheetsFor({SheetPrinter::fittedSheetHeight(info, m_pageSize.width()), progress.layout()});
            if (progress.cancelled())
                sheets.clear();
            return sheets;
        },
        SheetFit::FitToWidth, QPageLayout::Portrait, progress.sheets());
}

void ReportWindowFrame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_features.resizable)
        setFixedSize(size());
}
