#include "shell/ExitWarningController.h"

#include "platform/Console.h"
#include "shell/CompanyFileActions.h"
#include "shell/ProcessExit.h"
#include "shell/WebPages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int exitSuccess = 0;

} // namespace

ExitWarningController::ExitWarningController(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Window_Exit"));
    setWindowTitle(tr("Exit"));

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *question = new QLabel(tr("Before you leave: would you like to back up your company file?"), this);
    question->setWordWrap(true);
    layout->addWidget(question);

    auto *buttons = new QHBoxLayout;
    backUpButton = addButton(QStringLiteral("backUpButton"), tr("Back up"), &ExitWarningController::backUpClicked);
    CheckForUpdate = addButton(QStringLiteral("CheckForUpdate"), tr("Check for update"),
                               &ExitWarningController::CheckForUpdateClicked);
    orderCheckPaperButton = addButton(QStringLiteral("orderCheckPaperButton"), tr("Order check paper"),
                                      &ExitWarningController::orderCheckPaperClicked);
    exitButton = addButton(QStringLiteral("exitButton"), tr("Exit"), &ExitWarningController::exitClicked);
    cancelButton = addButton(QStringLiteral("cancelButton"), tr("Cancel"), &ExitWarningController::cancelClicked);
    for (QPushButton *button : {backUpButton, CheckForUpdate, orderCheckPaperButton, exitButton, cancelButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    // The window's own close button answers as Cancel does: reject() ends the run with 0.
}

QPushButton *ExitWarningController::addButton(const QString &outlet, const QString &caption,
                                              void (ExitWarningController::*action)())
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(outlet);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

// Called when the dialog is about to appear.
void ExitWarningController::showEvent(QShowEvent *event)
{
    CheckForUpdate->setStyleSheet(QStringLiteral("background-color: rgb(40, 205, 65);"));
    QDialog::showEvent(event);
}

// Back up, then end the program. A cancelled panel or a failed copy keeps the
// dialog open, so the user is not sent away without the back-up they asked for.
void ExitWarningController::backUpClicked()
{
    if (CompanyFileActions::copyCompanyFile(CompanyFileActions::CopyVariant::ExitBackup)
        != CompanyFileActions::CopyResult::Copied)
        return;
    done(CloseMainWindow);
    ProcessExit::exit(exitSuccess);
}

void ExitWarningController::CheckForUpdateClicked()
{
    openVersionCheckPage();
}

// The page opens, then the main window closes and with it the program.
void ExitWarningController::orderCheckPaperClicked()
{
    const QString address = WebPages::address(QStringLiteral("/product_orderpaper.asp"), QStringLiteral("s=HarrowdenestoneMac"));
    openWebPage(address);
    Console::print(address);
    done(CloseMainWindow);
}

void ExitWarningController::exitClicked()
{
    done(CloseMainWindow);
    ProcessExit::exit(exitSuccess);
}

void ExitWarningController::cancelClicked()
{
    done(KeepMainWindow);
}
