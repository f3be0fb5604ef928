#include "checks/windows/CheckListViewController.h"

#include "checks/CheckListRows.h"
#include "checks/CheckPages.h"
#include "checks/CheckPreview.h"
#include "checks/CheckTables.h"
#include "checks/windows/DisplayCheck.h"
#include "checks/Functions.h"
#include "checks/PaycheckList.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "print/PageView.h"
#include "print/PrintCount.h"
#include "print/PrintRun.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/ListTable.h"
#include "widgets/OutletControls.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

CheckListViewController::CheckListViewController(QWidget *parent)
    : QWidget(parent)
    , m_paychecks(std::make_shared<CheckListRows>(&Functions::checkFromPaycheckRow))
{
    setObjectName(QStringLiteral("Id_View_CheckLists"));
    buildForm();
    NotificationCenter::defaultCenter().observe(Notifications::updatePayCheckList, this,
                                                [this](const QVariant &) { updateTable(); });
    // The rows hold nothing of the check setup: only the preview is drawn again.
    for (const char *name : Notifications::checkSetupChanges)
        NotificationCenter::defaultCenter().observe(name, this, [this](const QVariant &) { updateCheck(); });
}

void CheckListViewController::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Paychecks"), this);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    layout->addWidget(title);

    auto *dayRow = new QHBoxLayout;
    auto *dayCaption = new QLabel(QStringLiteral("Paychecks paid on or after"), this);
    checksAfter = new QDateEdit(Clock::today().addMonths(-1), this);
    checksAfter->setObjectName(QStringLiteral("checksAfter"));
    checksAfter->setAccessibleName(dayCaption->text());
    checksAfter->setCalendarPopup(true);
    checksAfter->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dayCaption->setBuddy(checksAfter);
    connect(checksAfter, &QDateEdit::dateChanged, this, &CheckListViewController::updateTable);
    dayRow->addWidget(dayCaption);
    dayRow->addWidget(checksAfter);
    dayRow->addStretch();
    layout->addLayout(dayRow);

    lbLoadProblem = new QLabel(this);
    lbLoadProblem->setObjectName(QStringLiteral("lbLoadProblem"));
    lbLoadProblem->setWordWrap(true);
    lbLoadProblem->hide();
    layout->addWidget(lbLoadProblem);

    checkListView = new ListTable(m_paychecks, ListModel::Ticks::Shown, this);
    checkListView->setObjectName(QStringLiteral("checkListView"));
    checkListView->setAccessibleName(QStringLiteral("Checks"));
    checkListView->setOrder(CheckListRows::serialNumberColumn, false);
    connect(checkListView, &ListTable::ticksChanged, this, [this](bool firstChanged) {
        if (firstChanged)
            updateCheck();
        updateSelectionLabel();
    });
    connect(checkListView, &ListTable::rowDoubleClicked, this, &CheckListViewController::openDetail);
    // In tick-all, the rows read after the first turn are ticked too.
    connect(checkListView, &ListTable::filled, this, [this] {
        updateCheck();
        updateSelectionLabel();
    });
    connect(checkListView, &ListTable::fillFailed, this, &CheckListViewController::showLoadProblem);
    layout->addWidget(checkListView, 1);

    MiddleBoxLabel = new QLabel(this);
    MiddleBoxLabel->setObjectName(QStringLiteral("MiddleBoxLabel"));
    MiddleBoxLabel->setWordWrap(true);
    layout->addWidget(MiddleBoxLabel);

    boxView = new PageView;
    boxView->setObjectName(QStringLiteral("boxView"));
    auto *previewArea = new QScrollArea(this);
    previewArea->setWidget(boxView);
    previewArea->setAccessibleName(tr("Check preview"));
    previewArea->setMinimumHeight(200);
    layout->addWidget(previewArea, 1);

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
    printNoStubButton = OutletControls::button(this, QStringLiteral("printNoStubButton"),
                                               QStringLiteral("Print Stubs Only"),
                                               &CheckListViewController::printStubOnly);
    helpButton = OutletControls::symbolButton(this, QStringLiteral("helpButton"), QStringLiteral("?"),
                                              QStringLiteral("Paycheck list help"),
                                              &CheckListViewController::helpClicked);
    layout->addLayout(OutletControls::buttonRow(
        {newButton, editButton, deleteButton, selectAllButton, refreshButton},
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

const Check &CheckListViewController::shownCheck(int position) const
{
    return m_paychecks->check(checkListView->list().rowAt(position));
}

void CheckListViewController::updateCheck()
{
    const CheckSelection selected = selection();
    const Check check = !selected.empty()                          ? selected.checks().front()
                        : checkListView->list().rowCount() > 0 ? shownCheck(0)
                                                                   : sampleCheck();
    try {
        const CheckTables tables = CheckTables::read(*CompanyConnections::current(), CompanyConnections::folder());
        boxView->setScene(makeCheckPreview(check, tables.printData()));
    } catch (const SQLiteError &error) {
        Console::print(QStringLiteral("The check preview could not be drawn: ") + error.message());
    }
}

void CheckListViewController::updateSelectionLabel()
{
    MiddleBoxLabel->setText(selection().line());
}

void CheckListViewController::AddPayCheck()
{
    NotificationCenter::defaultCenter().post(Notifications::selectionChanged,
                                             QStringLiteral("New Check"));
}

bool CheckListViewController::requireSelection(const QString &action) const
{
    if (!checkListView->tickedSerialNumbers().empty())
        return true;
    showAlert(QStringLiteral("No Checks Selected"),
              QStringLiteral("Please select a check before clicking the %1 button").arg(action));
    return false;
}

void CheckListViewController::openDetail(qint64 paycheckId)
{
    runModalWindowAs<DisplayCheck>(QStringLiteral("Main"), QStringLiteral("Id_Window_DisplayCheck"),
                                   [paycheckId](DisplayCheck &window) { window.minitCheckID = paycheckId; });
}

void CheckListViewController::ViewPayCheck()
{
    if (requireSelection(QStringLiteral("view")))
        openDetail(selection().checks().front().serialNumber);
}

void CheckListViewController::deleteChecks()
{
    if (!requireSelection(QStringLiteral("delete")))
        return;
    if (!confirmAlert(QStringLiteral("Are you sure you want to delete the selected checks?"),
                      QStringLiteral("Clicking confirm will delete the checks permanently"), QStringLiteral("Cancel"),
                      QStringLiteral("Confirm")))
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
        const bool printed = PrintRun::run(window(), [&](const PrintInfo &info) {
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
