#include "shell/ExitWarningController.h"

#include "platform/WebPages.h"
#include "shell/CompanyFileActions.h"
#include "shell/ProcessExit.h"
#include "widgets/OutletControls.h"

#include <QHBoxLayout>
#include <QLabel>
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

    backUpButton = OutletControls::button(this, QStringLiteral("backUpButton"), tr("Back up"),
                                          &ExitWarningController::backUpClicked);
    CheckForUpdate = OutletControls::button(this, QStringLiteral("CheckForUpdate"), tr("Check for update"),
                                            &ExitWarningController::CheckForUpdateClicked);
    orderCheckPaperButton
        = OutletControls::button(this, QStringLiteral("orderCheckPaperButton"), tr("Order check paper"),
                                 &ExitWarningController::orderCheckPaperClicked);
    exitButton
        = OutletControls::button(this, QStringLiteral("exitButton"), tr("Exit"), &ExitWarningController::exitClicked);
    cancelButton = OutletControls::button(this, QStringLiteral("cancelButton"), tr("Cancel"),
                                          &ExitWarningController::cancelClicked);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {backUpButton, CheckForUpdate, orderCheckPaperButton, exitButton, cancelButton}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    // The window's own close button answers as Cancel does: reject() ends the run with 0.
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
    openWebPageAndPrint(
        WebPages::address(QStringLiteral("/product_orderpaper.asp"), QStringLiteral("s=HarrowdenestoneMac")));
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
