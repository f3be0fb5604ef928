#include "checkwriter/windows/MiscCheckListViewController.h"

#include "checks/CheckListRows.h"
#include "checks/CheckPages.h"
#include "checks/CheckPreview.h"
#include "checks/CheckTables.h"
#include "checks/Functions.h"
#include "checkwriter/WrittenChecks.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "platform/UserDefaults.h"
#include "platform/WebPages.h"
#include "print/DocumentName.h"
#include "print/PageView.h"
#include "print/PrintCount.h"
#include "print/PrintRun.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"
#include "widgets/CheckListParts.h"
#include "widgets/DateField.h"
#include "widgets/ListTable.h"
#include "widgets/OutletControls.h"
#include "widgets/WindowTitle.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Reads the company's layout and bank rows, or says on the console why not.
std::optional<CheckTables> readTables(const char *purpose)
{
    try {
        return CheckTables::read(*CompanyConnections::current(), CompanyConnections::folder());
    } catch (const SQLiteError &error) {
        Console::print(QLatin1String(purpose) + error.describe());
        return std::nullopt;
    }
}

} // namespace

MiscCheckListViewController::MiscCheckListViewController(QWidget *parent)
    : QWidget(parent)
    , m_checks(std::make_shared<CheckListRows>(&Functions::checkFromCheckRow))
{
    setObjectName(QStringLiteral("Id_View_TmpMiscList"));
    checksAfterDate = Clock::today().addMonths(-1);
    buildForm();
    NotificationCenter::defaultCenter().observe(Notifications::updateMiscCheckTable, this,
                                                [this](const QVariant &) { updateTable(); });
}

void MiscCheckListViewController::buildForm()
{
    using OutletControls::button;
    checksAfter = new DateField(this);
    checksAfter->setObjectName(QStringLiteral("checksAfter"));
    checksAfter->setAccessibleName(QStringLiteral("Checks dated on or after"));
    checksAfter->setDate(checksAfterDate);
    connect(checksAfter, &QDateTimeEdit::dateChanged, this, &MiscCheckListViewController::dateAfterChanged);

    m_parts = new CheckListParts(m_checks, CheckListRows::serialNumberColumn, this);
    checkListView = m_parts->table();
    MiddleBoxLabel = m_parts->selectionLine();
    boxView = m_parts->preview();
    connect(m_parts, &CheckListParts::previewDue, this, &MiscCheckListViewController::updateCheck);
    connect(m_parts, &CheckListParts::lineDue, this, &MiscCheckListViewController::updateSelectionLabel);
    connect(checkListView, &ListTable::rowDoubleClicked, this,
            [](qint64 serialNumber) { openEditor("EditCall", serialNumber); });
    connect(checkListView, &ListTable::fillFailed, this, &MiscCheckListViewController::showReadProblem);

    note1 = new QLineEdit(this);
    note2 = new QLineEdit(this);
    note1->setReadOnly(true);
    note2->setReadOnly(true);
    note1->setObjectName(QStringLiteral("note1"));
    note1->setAccessibleName(QStringLiteral("Note 1"));
    note2->setObjectName(QStringLiteral("note2"));
    note2->setAccessibleName(QStringLiteral("Note 2"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Show checks dated on or after:"), this));
    top->addWidget(checksAfter);
    top->addStretch();
    auto *notes = new QHBoxLayout;
    notes->addWidget(note1);
    notes->addWidget(note2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(checkListView, 2);
    layout->addWidget(m_parts->selectionLineBox());
    layout->addWidget(m_parts->previewArea(), 3);
    layout->addLayout(notes);
    layout->addLayout(OutletControls::buttonRow(
        {button(this, QStringLiteral("newButton"), QStringLiteral("New"), &MiscCheckListViewController::addCheck),
         button(this, QStringLiteral("editButton"), QStringLiteral("Edit"),
                &MiscCheckListViewController::editButtonClicked),
         button(this, QStringLiteral("duplicateButton"), QStringLiteral("Duplicate"),
                &MiscCheckListViewController::duplicateButtonClicked),
         button(this, QStringLiteral("deleteButton"), QStringLiteral("Delete"),
                &MiscCheckListViewController::deleteCheck),
         button(this, QStringLiteral("selectAllButton"), QStringLiteral("Select All"),
                &MiscCheckListViewController::selectAllButtonClicked)},
        {button(this, QStringLiteral("helpButton"), QStringLiteral("Help"),
                &MiscCheckListViewController::helpButtonClicked),
         button(this, QStringLiteral("printNoStubButton"), QStringLiteral("Print Without Voucher"),
                &MiscCheckListViewController::printNoStubButtonClicked),
         button(this, QStringLiteral("printButton"), QStringLiteral("Print"),
                &MiscCheckListViewController::printButtonClicked)}));
}

void MiscCheckListViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTable();
}

void MiscCheckListViewController::updateTable()
{
    reload(false);
}

void MiscCheckListViewController::reload(bool selectAll)
{
    try {
        checkListView->fill(WrittenChecks::checksSince(CompanyConnections::current(), checksAfterDate), selectAll);
    } catch (const SQLiteError &error) {
        showReadProblem(error);
    }
    if (window() != this)
        window()->setWindowTitle(WindowTitle::forCompany(CompanyConnections::fileName()));
    updateSelectionLabel();
}

void MiscCheckListViewController::showReadProblem(const SQLiteError &error)
{
    checkListView->clear();
    Console::print(QStringLiteral("Error: ") + error.describe());
    // A company file that does not open is told of by the shell, and the list stays empty.
    if (error.kind() != SQLiteError::Kind::OpenDatabase)
        showAlert(QStringLiteral("The written checks could not be read"), error.describe());
    updateCheck();
}

CheckSelection MiscCheckListViewController::selection() const
{
    return CheckSelection(m_checks->checks(checkListView->tickedSerialNumbers()));
}

const Check &MiscCheckListViewController::shownCheck(int position) const
{
    return m_checks->check(checkListView->list().rowAt(position));
}

void MiscCheckListViewController::selectAllButtonClicked()
{
    reload(!checkListView->list().allTicked());
}

void MiscCheckListViewController::dateAfterChanged()
{
    checksAfterDate = checksAfter->date();
    updateTable();
}

void MiscCheckListViewController::updateSelectionLabel()
{
    m_parts->showSelectionLine(selection().line());
}

void MiscCheckListViewController::updateCheck()
{
    const Check check = m_checks->previewed(m_parts->previewedSerialNumber());
    note1->setText(check.note1);
    note2->setText(check.note2);
    if (std::optional<PageScene> scene = makeCompanyCheckPreview(check))
        boxView->setScene(std::move(*scene));
}

std::optional<Check> MiscCheckListViewController::singleTicked(const QString &button, const QString &severalText) const
{
    if (!m_parts->requireTicks(button))
        return std::nullopt;
    const std::vector<Check> selectedChecks = selection().checks();
    if (selectedChecks.size() > 1) {
        showAlert(QStringLiteral("Too many checks selected"), severalText);
        return std::nullopt;
    }
    return selectedChecks.front();
}

void MiscCheckListViewController::openEditor(const char *flag, qint64 serialNumber)
{
    UserDefaults::setValue(QLatin1String(flag), true);
    UserDefaults::setValue(QStringLiteral("EditCheck"), serialNumber);
    runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_Windows"));
}

void MiscCheckListViewController::addCheck()
{
    runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_Windows"));
}

void MiscCheckListViewController::editButtonClicked()
{
    if (const std::optional<Check> check
        = singleTicked(QStringLiteral("edit"), QStringLiteral("Please select a single check to edit")))
        openEditor("EditCall", check->serialNumber);
}

void MiscCheckListViewController::duplicateButtonClicked()
{
    if (const std::optional<Check> check = singleTicked(
            QStringLiteral("duplicate"),
            QStringLiteral("Please select a single check to duplicate. Pressing clear will clear all selections")))
        openEditor("DuplicateCall", check->serialNumber);
}

void MiscCheckListViewController::deleteCheck()
{
    if (!m_parts->confirmDelete())
        return;
    const std::vector<qint64> ids = checkListView->tickedSerialNumbers();
    try {
        WrittenChecks::remove(*CompanyConnections::current(), ids);
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
        showAlert(QStringLiteral("The checks were not deleted"), error.describe());
        return;
    }
    updateTable();
}

void MiscCheckListViewController::helpButtonClicked()
{
    WebPages::openWebPage(WebPages::address(QStringLiteral("/payroll-software/Brindleway_misc_check.asp"),
                                            QStringLiteral("s=BrindlewaMac")));
}

void MiscCheckListViewController::printButtonClicked()
{
    printChecks(true);
}

void MiscCheckListViewController::printNoStubButtonClicked()
{
    printChecks(false);
}

void MiscCheckListViewController::printChecks(bool withStub)
{
    const std::vector<Check> checks = selection().checks();
    if (checks.empty()) {
        const Alert prompt = CheckSelection::nothingToPrint();
        showAlert(prompt.messageText, prompt.informativeText);
        return;
    }
    const std::optional<CheckTables> tables = readTables("The checks could not be printed: ");
    if (!tables) {
        showAlert(QStringLiteral("The checks could not be printed"),
                  QStringLiteral("The company file %1 could not be read.").arg(CompanyConnections::path()));
        return;
    }
    const CheckPrintData printData = tables->printData();
    if (const QString problem = printData.problem(); !problem.isEmpty()) {
        showAlert(QStringLiteral("The checks cannot be printed"), problem);
        return;
    }
    // Three-check stock holds no vouchers: both buttons print its checks three to a page.
    const bool threePerPage = printsThreePerPage(printData);
    const QString document = DocumentName::dated(QStringLiteral("Written Checks"));
    const bool printed = PrintRun::run(window(), document, [&](const PrintInfo &info) {
        if (threePerPage)
            return makeThreeCheckPages(info, checks, printData);
        std::vector<PageScene> pages;
        for (const Check &check : checks)
            pages.push_back(makeCheckWithVouchersPage(info, check, withStub, printData));
        return pages;
    });
    PrintCount::countPrint(printed);
}
