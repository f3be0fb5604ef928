#include "checks/windows/CheckListViewController.h"

#include "checks/CheckListRows.h"
#include "checks/CheckPages.h"
#include "checks/CheckPreview.h"
#include "checks/CheckTables.h"
#include "checks/Functions.h"
#include "checks/PaycheckList.h"
#include "checks/windows/DisplayCheck.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "print/DocumentName.h"
#include "print/PageView.h"
#include "print/PrintCount.h"
#include "print/PrintRun.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/CheckListParts.h"
#include "widgets/DateField.h"
#include "widgets/ListTable.h"
#include "widgets/OutletControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CheckListViewController::CheckListViewController(QWidget *parent)
    : QWidget(parent)
    , m_paychecks(std::make_shared<CheckListRows>(&Functions::checkFromPaycheckRow))
{
    setObjectName(QStringLiteral("Id_View_CheckLists"));
    buildForm();
    NotificationCenter::defaultCenter().observe(Notifications::updatePayCheckList, this,
                                                [this](const QVariant &) { updateTable(); });
}

void CheckListViewController::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Paychecks"), this);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    layout->addWidget(title);

    auto *dayRow = new QHBoxLayout;
    auto *dayCaption = new QLabel(QStringLiteral("Paychecks paid on or after"), this);
    checksAfter = new DateField(this); // a typed day reloads the list once, when it is whole
    checksAfter->setDate(Clock::today().addMonths(-1));
    checksAfter->setObjectName(QStringLiteral("checksAfter"));
    checksAfter->setAccessibleName(dayCaption->text());
    checksAfter->setCalendarPopup(true);
    dayCaption->setBuddy(checksAfter);
    connect(checksAfter, &QDateTimeEdit::dateChanged, this, &CheckListViewController::updateTable);
    dayRow->addWidget(dayCaption);
    dayRow->addWidget(checksAfter);
    dayRow->addStretch();
    layout->addLayout(dayRow);

    lbLoadProblem = new QLabel(this);
    lbLoadProblem->setObjectName(QStringLiteral("lbLoadProblem"));
    lbLoadProblem->setWordWrap(true);
    lbLoadProblem->hide();
    layout->addWidget(lbLoadProblem);

    m_parts = new CheckListParts(m_paychecks, CheckListRows::serialNumberColumn, this);
    checkListView = m_parts->table();
    connect(m_parts, &CheckListParts::previewDue, this, &CheckListViewController::updateCheck);
    connect(m_parts, &CheckListParts::lineDue, this, &CheckListViewController::updateSelectionLabel);
    connect(checkListView, &ListTable::rowDoubleClicked, this, &CheckListViewController::openDetail);
    connect(checkListView, &ListTable::fillFailed, this, &CheckListViewController::showLoadProblem);
    layout->addWidget(checkListView, 1);
    layout->addWidget(m_parts->selectionLineBox());
    layout->addWidget(m_parts->previewArea(), 1);

    newButton = OutletControls::button(this, QStringLiteral("newButton"), QStringLiteral("New Check"),
                                       &CheckListViewController::AddPayCheck);
    editButton = OutletControls::button(this, QStringLiteral("editButton"), QStringLiteral("View"),
                                        &CheckListViewController::ViewPayCheck);
    deleteButton = OutletControls::button(this, QStringLiteral("deleteButton"), QStringLiteral("Delete"),
                                          &CheckListViewController::deleteChecks);
    selectAllButton = OutletControls::button(this, QStringLiteral("selectAllButton"), QStringLiteral("Select All"),
                                             &CheckListViewController::selectUnselect);
    refreshButton = OutletControls::button(this, QStringLiteral("refreshButton"), QStringLiteral("Refresh"),
                                           &CheckListViewController::RefreshPayCheck);
    printButton = OutletControls::button(this, QStringLiteral("printButton"), QStringLiteral("Print"),
                                         &CheckListViewController::printPayCheck);
    printNoStubButton
        = OutletControls::button(this, QStringLiteral("printNoStubButton"), QStringLiteral("Print Stubs Only"),
                                 &CheckListViewController::printStubOnly);
    helpButton
        = OutletControls::symbolButton(this, QStringLiteral("helpButton"), QStringLiteral("?"),
                                       QStringLiteral("Paycheck list help"), &CheckListViewController::helpClicked);
    layout->addLayout(OutletControls::buttonRow({newButton, editButton, deleteButton, selectAllButton, refreshButton},
                                                {printNoStubButton, printButton, helpButton}));
}

void CheckListViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTable();
}

void CheckListViewController::updateTable()
{
    reload(false);
}

void CheckListViewController::reload(bool selectAll)
{
    lbLoadProblem->hide();
    try {
        checkListView->fill(PaycheckList::reader(CompanyConnections::current(), checksAfter->date()), selectAll);
    } catch (const SQLiteError &error) {
        showLoadProblem(error);
    }
    updateSelectionLabel();
}

void CheckListViewController::showLoadProblem(const SQLiteError &error)
{
    checkListView->clear();
    lbLoadProblem->setText(QStringLiteral("The paychecks could not be read: ") + error.message());
    lbLoadProblem->show();
    updateCheck();
}

CheckSelection CheckListViewController::selection() const
{
    return CheckSelection(m_paychecks->checks(checkListView->tickedSerialNumbers()));
}

void CheckListViewController::updateCheck()
{
    if (std::optional<PageScene> scene
        = makeCompanyCheckPreview(m_paychecks->previewed(m_parts->previewedSerialNumber())))
        m_parts->preview()->setScene(std::move(*scene));
}

void CheckListViewController::updateSelectionLabel()
{
    m_parts->showSelectionLine(selection().line());
}

void CheckListViewController::AddPayCheck()
{
    NotificationCenter::defaultCenter().post(Notifications::selectionChanged, QStringLiteral("New Check"));
}

void CheckListViewController::openDetail(qint64 paycheckId)
{
    runModalWindowAs<DisplayCheck>(QStringLiteral("Main"), QStringLiteral("Id_Window_DisplayCheck"),
                                   [paycheckId](DisplayCheck &window) { window.minitCheckID = paycheckId; });
}

void CheckListViewController::ViewPayCheck()
{
    if (m_parts->requireTicks(QStringLiteral("view")))
        openDetail(selection().checks().front().serialNumber);
}

void CheckListViewController::deleteChecks()
{
    if (!m_parts->confirmDelete())
        return;
    try {
        PaycheckList::remove(*CompanyConnections::current(), checkListView->tickedSerialNumbers());
    } catch (const SQLiteError &error) {
        showAlert(QStringLiteral("The checks could not be deleted"), error.message());
        return;
    }
    updateTable();
}

void CheckListViewController::RefreshPayCheck()
{
    updateTable();
}

void CheckListViewController::selectUnselect()
{
    reload(!checkListView->list().allTicked());
}

void CheckListViewController::printPayCheck()
{
    printSelectedChecks(false);
}

void CheckListViewController::printStubOnly()
{
    printSelectedChecks(true);
}

void CheckListViewController::printSelectedChecks(bool stubOnly)
{
    const std::vector<Check> selected = selection().checks();
    if (selected.empty()) {
        const Alert prompt = CheckSelection::nothingToPrint();
        showAlert(prompt.messageText, prompt.informativeText);
        return;
    }
    try {
        const auto db = CompanyConnections::current();
        const CheckTables tables = CheckTables::read(*db, CompanyConnections::folder());
        const CheckPrintData printData = tables.printData();
        if (const QString problem = printData.problem(); !problem.isEmpty()) {
            showAlert(QStringLiteral("The checks cannot be printed"), problem);
            return;
        }
        const bool threeChecks = printsThreePerPage(printData);
        if (threeChecks && stubOnly) {
            showAlert(QStringLiteral("Stubs cannot be printed alone on three-check stock"),
                      QStringLiteral("Three-check stock holds no stubs, and printing its checks would print "
                                     "payable checks. Choose Print to print the checks, or change the check "
                                     "position on the Check Setup page."));
            return;
        }
        std::vector<PayStubFigures> stubs;
        for (const Check &check : selected) {
            if (threeChecks)
                break;
            stubs.push_back(PayStubFigures::load(*db, tables.company, check.serialNumber));
            if (!stubs.back().problem.isEmpty()) {
                showAlert(QStringLiteral("Check %1 cannot be printed").arg(check.checkNumber), stubs.back().problem);
                return;
            }
        }
        const QString document
            = DocumentName::dated(stubOnly ? QStringLiteral("Pay Stubs") : QStringLiteral("Paychecks"));
        const bool printed = PrintRun::run(window(), document, [&](const PrintInfo &info) {
            if (threeChecks)
                return makeThreeCheckPages(info, selected, printData);
            std::vector<PageScene> pages;
            for (std::size_t i = 0; i < selected.size(); ++i)
                pages.push_back(makePaycheckPage(info, selected[i], stubOnly, printData, stubs[i]));
            return pages;
        });
        PrintCount::countPrint(printed);
    } catch (const SQLiteError &error) {
        showAlert(QStringLiteral("The checks could not be printed"), error.message());
    }
}

void CheckListViewController::helpClicked()
{
    openWebPage(WebPages::address(QStringLiteral("/mac_payroll_software/paycheck-add-print-mac.asp"),
                                  QStringLiteral("s=BrindlewayMac")));
}
