#include "shell/MainWindow.h"

#include "platform/Bundle.h"
#include "shell/AppDelegate.h"
#include "shell/MainViewController.h"

#include <QKeySequence>
#include <QMenuBar>

namespace {

// One menu item: its menu, its title, the action it sends (named after it) and its keys.
struct MenuEntry {
    const char *menu;
    const char *title; // empty: a separator line
    const char *action;
    void (AppDelegate::*slot)();
    QKeySequence keys;
};

} // namespace

MainWindow::MainWindow(AppDelegate &delegate, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(Bundle::name());
    resize(1100, 700);
    setCentralWidget(new MainViewController(this));
    buildMenus(delegate);
}

void MainWindow::buildMenus(AppDelegate &delegate)
{
    const MenuEntry entries[] = {
        {"Brindleway", "About Brindleway", "AboutBrindleway", &AppDelegate::AboutBrindleway, {}},
        {"Brindleway", "Check for Update...", "CheckforUpdate", &AppDelegate::CheckforUpdate, {}},
        {"Brindleway", "", "", nullptr, {}},
        {"Brindleway", "Quit Brindleway", "Quit", &AppDelegate::Quit, QKeySequence::Quit},
        {"File", "New Company...", "AddCompany", &AppDelegate::AddCompany, QKeySequence::New},
        {"File", "Switch Company...", "SelectCompany", &AppDelegate::SelectCompany, QKeySequence::Open},
        {"File", "Delete Company...", "DeleteCompany", &AppDelegate::DeleteCompany, {}},
        {"File", "", "", nullptr, {}},
        {"File", "Back Up Company...", "BackupCurrentCompany", &AppDelegate::BackupCurrentCompany, QKeySequence::Save},
        {"File", "Duplicate Company...", "DuplicateCurrentCompany", &AppDelegate::DuplicateCurrentCompany, {}},
        {"File", "Restore Company...", "RestoreCompany", &AppDelegate::RestoreCompany, {}},
        {"File", "", "", nullptr, {}},
        {"File", "Import Employees...", "ImportEmployeeClicked", &AppDelegate::ImportEmployeeClicked, {}},
        {"File", "Export Employee List...", "ExportEmployeeList", &AppDelegate::ExportEmployeeList, {}},
        {"File", "Export Payroll Data...", "ExportPayrollData", &AppDelegate::ExportPayrollData, {}},
        {"Help", "Quick Start Guide", "QuickStartGuide", &AppDelegate::QuickStartGuide, QKeySequence::HelpContents},
        {"Help", "Questions and Answers", "FAQs", &AppDelegate::FAQs, {}},
        {"Help", "Order Check Paper", "OrderChecks", &AppDelegate::OrderChecks, {}},
    };

    QMenu *menu = nullptr;
    QString menuTitle;
    for (const MenuEntry &entry : entries) {
        if (!menu || menuTitle != QLatin1String(entry.menu)) {
            menuTitle = QString::fromLatin1(entry.menu);
            // Alt and the title's first letter open the menu from the keyboard.
            menu = menuBar()->addMenu(QLatin1Char('&') + menuTitle);
        }
        if (!entry.slot) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromLatin1(entry.title));
        action->setObjectName(QString::fromLatin1(entry.action));
        action->setShortcut(entry.keys);
        connect(action, &QAction::triggered, &delegate, entry.slot);
    }
}
