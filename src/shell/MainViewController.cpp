#include "shell/MainViewController.h"

#include "platform/NotificationCenter.h"
#include "platform/Storyboard.h"
#include "shell/ExitWarningController.h"
#include "shell/SplitviewController.h"
#include "shell/StartupTasks.h"

#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

MainViewController::MainViewController(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainViewController"));
    StartupTasks::prepareCompanyDatabase(prefs);
    StartupTasks::loadGlobals(prefs);
    updateWindowTitle();
    NotificationCenter::defaultCenter().observe(QStringLiteral("SwitchDB"), this,
                                                [this](const QVariant &) { updateAccount(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SplitviewController(this)); // the left menu and the page
}

void MainViewController::updateAccount()
{
    if (StartupTasks::switchAccount(prefs)) {
        NotificationCenter &center = NotificationCenter::defaultCenter();
        for (const char *name : {"updatePayCheckList", "update MISC check table", "Refresh", "EmployeeList_Refresh"})
            center.post(QString::fromLatin1(name));
    }
    updateWindowTitle();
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
