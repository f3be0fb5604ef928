#include "company/windows/AddCompany.h"

#include "company/NewCompany.h"
#include "company/windows/CompanyPage1.h"
#include "company/windows/CompanyPage2.h"
#include "company/windows/SetupAlerts.h"
#include "company/windows/SetupControls.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"
#include "widgets/InvalidFieldMark.h"
#include "widgets/OutletControls.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

AddCompany::AddCompany(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_AddCompany"));
    setWindowTitle(tr("New Company"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the window cannot be resized

    customView = new QStackedWidget(this);
    customView->setObjectName(QStringLiteral("customView"));
    p1 = new CompanyPage1(customView);
    p2 = new CompanyPage2(customView);
    p3 = new QWidget(customView);
    p3->setObjectName(QStringLiteral("Id_View_CompanyPage5"));
    auto *closing = new QVBoxLayout(p3);
    auto *text = new QLabel(tr("Click Save to create the company file. The new company becomes the current company, "
                               "and you can change its settings later on the Company Setup pages."),
                            p3);
    text->setWordWrap(true);
    closing->addWidget(text);
    for (QWidget *page : {static_cast<QWidget *>(p1), static_cast<QWidget *>(p2), p3})
        customView->addWidget(page);
    layout->addWidget(customView);

    QPushButton *closeButton = SetupControls::button(this, "btnClose", tr("Close"), &AddCompany::close_Clicked);
    backBtn = SetupControls::button(this, "backBtn", tr("Back"), &AddCompany::backward);
    forwardBtn = SetupControls::button(this, "forwardBtn", tr("Forward"), &AddCompany::forward);
    btnSave = SetupControls::button(this, "btnSave", tr("Save"), &AddCompany::save_Clicked);
    layout->addLayout(OutletControls::buttonRow({closeButton}, {backBtn, forwardBtn, btnSave}));

    try {
        p1->updateState();
    } catch (const SQLiteError &error) {
        // The first page then asks for a state it cannot offer: no company is made.
        Console::print(error.describe());
    }
    showCurrentPage();
}

void AddCompany::showCurrentPage()
{
    OutletControls::showWizardStep(*backBtn, *forwardBtn, *btnSave, currentIndex == 0, currentIndex == maxIndex);
    if (currentIndex == 1)
        p2->viewWillAppear();
    customView->setCurrentIndex(currentIndex);
}

bool AddCompany::validatePage1()
{
    if (const auto problem = NewCompany::firstPageProblem(p1->company())) {
        SetupAlerts::refuse(*p1, *problem);
        return false;
    }
    clearInvalidMarks(*p1);
    return true;
}

bool AddCompany::validatePage2()
{
    if (const auto problem = NewCompany::secondPageProblem(p2->fields->details())) {
        SetupAlerts::refuse(*p2, *problem);
        return false;
    }
    clearInvalidMarks(*p2);
    return true;
}

void AddCompany::forward()
{
    if (currentIndex == 0) {
        if (!validatePage1())
            return;
        p2->state = p1->stateName();
    } else if (currentIndex == 1 && !validatePage2()) {
        return;
    }
    if (currentIndex >= maxIndex)
        return;
    ++currentIndex;
    showCurrentPage();
}

void AddCompany::backward()
{
    if (currentIndex == 0)
        return;
    --currentIndex;
    showCurrentPage();
}

bool AddCompany::createCompany()
{
    const QString typed = p1->fields->txtCompany->text();
    if (const auto problem = NewCompany::accountNameProblem(typed, CompanyConnections::folder())) {
        // Back to the page where the name is typed, with every entry kept.
        currentIndex = 0;
        showCurrentPage();
        SetupAlerts::refuse(*p1, *problem);
        return false;
    }
    const CompanyFileResult created
        = NewCompany::create(prefs, {p1->company(), p1->dateBasis(), p2->fields->details()});
    if (!created.ok) {
        showAlert(QStringLiteral("Failed!"),
                  created.error
                      + QStringLiteral("\n\nThe company was not created. The current "
                                       "company stays selected, and the wizard keeps what "
                                       "you entered."));
        return false;
    }
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The company setting is saved!"));
    NotificationCenter::defaultCenter().post(Notifications::switchDB);
    Console::print(CompanyConnections::fileName());
    return true;
}

void AddCompany::save_Clicked()
{
    m_saved = createCompany();
    if (m_saved)
        close();
}

void AddCompany::close_Clicked()
{
    close();
}

void AddCompany::reject()
{
    close();
}

void AddCompany::closeEvent(QCloseEvent *event)
{
    if (!m_saved
        && !confirmAlert(QStringLiteral("Are you sure you want to close without saving?"),
                         QStringLiteral("Clicking \"Don't Save\" will cause the currently inputted data to be lost."),
                         QStringLiteral("Cancel"), QStringLiteral("Don't Save"))) {
        event->ignore();
        return;
    }
    // Ends the run here: the dialog's own close handling would reject, which closes again.
    done(m_saved ? Accepted : Rejected);
    event->accept();
}
