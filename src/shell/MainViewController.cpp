#include "shell/MainViewController.h"

#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "shell/ExitWarningController.h"
#include "shell/SplitviewController.h"
#include "shell/StartupTasks.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"

#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The message of a repair of the settings, and what it means for the user.
std::pair<QString, QString> repairAlert(const SettingsRepair &repair, const Preferences &prefs)
{
    switch (repair.kind) {
    case SettingsRepair::Kind::DamagedFileReset:
        return {QStringLiteral("Settings Reset"),
                QStringLiteral("The settings file could not be read, so the default settings were written in its "
                               "place and the default company is opened. The damaged file is kept as %1.")
                    .arg(repair.detail)};
    case SettingsRepair::Kind::DamagedFileKept:
        return {QStringLiteral("Settings Reset"),
                QStringLiteral("The settings file could not be read, nor set aside (%1). The default settings are "
                               "used until the program ends; the file is left as it was.")
                    .arg(repair.detail)};
    case SettingsRepair::Kind::CompanyFolderReplaced: {
        const QString named = repair.detail.isEmpty()
            ? QStringLiteral("The settings named no company folder.")
            : QStringLiteral("The company folder %1 does not exist.").arg(repair.detail);
        return {QStringLiteral("Company Folder Not Found"),
                named
                    + QStringLiteral(" The program's own company folder %1 is used in its place.")
                          .arg(CompanyConnections::namedBySettings(prefs).folder)};
    }
    case SettingsRepair::Kind::CompanyFileReplaced:
        return {QStringLiteral("Company File Name Refused"),
                repair.detail
                    + QStringLiteral(" The company %1 is opened in its place.")
                          .arg(CompanyConnections::namedBySettings(prefs).fileName)};
    }
    return {};
}

} // namespace

MainViewController::MainViewController(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainViewController"));
    tellSettingsRepairs();
    tellCompanyFileFailure(StartupTasks::prepareCompanyDatabase(prefs));
    StartupTasks::loadGlobals(prefs);
    updateWindowTitle();
    NotificationCenter::defaultCenter().observe(Notifications::switchDB, this,
                                                [this](const QVariant &) { updateAccount(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SplitviewController(this)); // the left menu and the page
}

void MainViewController::updateAccount()
{
    const std::optional<CompanyFileResult> switched = StartupTasks::switchAccount(prefs);
    tellSettingsRepairs();
    if (switched) {
        tellCompanyFileFailure(*switched);
        NotificationCenter &center = NotificationCenter::defaultCenter();
        for (const char *name : {Notifications::updatePayCheckList, Notifications::updateMiscCheckTable,
                                 Notifications::refresh, Notifications::employeeListRefresh})
            center.post(QString::fromLatin1(name));
    }
    updateWindowTitle();
}

void MainViewController::tellSettingsRepairs() const
{
    for (const SettingsRepair &repair : prefs.repairs()) {
        const auto [message, information] = repairAlert(repair, prefs);
        showAlert(message, information);
    }
}

// The user can still switch to another company or restore a back-up.
void MainViewController::tellCompanyFileFailure(const CompanyFileResult &prepared)
{
    if (prepared.ok)
        return;
    const QString reason
        = prepared.error.endsWith(QLatin1Char('.')) ? prepared.error : prepared.error + QLatin1Char('.');
    showAlert(QStringLiteral("Company File Error"),
              reason
                  + QStringLiteral(" Choose another company with Switch Company, or bring back a back-up with "
                                   "Restore Company, in the File menu."));
}

// The title is set once the current event has been handled, on whatever
// window then shows this view.
void MainViewController::updateWindowTitle()
{
    const QString title = StartupTasks::windowTitle(prefs);
    QTimer::singleShot(0, this, [this, title] { window()->setWindowTitle(title); });
}

bool MainViewController::windowShouldClose()
{
    if (const auto *split = findChild<SplitviewController *>(); split && !split->mayLeaveShownPage())
        return false;
    return runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_Window_Exit"))
        == ExitWarningController::CloseMainWindow;
}

// Once shown, this view answers for its window when the user closes it.
void MainViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QWidget *shownIn = window();
    if (shownIn == this || shownIn == m_delegateOf)
        return;
    if (m_delegateOf)
        m_delegateOf->removeEventFilter(this);
    m_delegateOf = shownIn;
    m_delegateOf->installEventFilter(this);
}

bool MainViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_delegateOf && event->type() == QEvent::Close) {
        if (!windowShouldClose()) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
