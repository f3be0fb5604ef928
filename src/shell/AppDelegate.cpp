#include "shell/AppDelegate.h"

#include "platform/Clock.h"
#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "shell/CompanyFileActions.h"
#include "shell/StartupTasks.h"

#include <QCoreApplication>

namespace {

void runScene(const char *storyboard, const char *identifier)
{
    runModalWindow(QString::fromLatin1(storyboard), QString::fromLatin1(identifier));
}

} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("AppDelegate"));
}

void AppDelegate::applicationDidFinishLaunching()
{
    if (StartupTasks::taxYearDiffers(Clock::today()))
        runScene("Main", "Id_Windows_Warning");
}

void AppDelegate::ImportEmployeeClicked()
{
    runScene("Main", "Id_Windows_CSV");
}

void AppDelegate::ExportPayrollData()
{
    runScene("Report", "Id_Windows_Export");
}

void AppDelegate::ExportEmployeeList()
{
    CompanyFileActions::exportEmployeeList();
}

void AppDelegate::AddCompany()
{
    runScene("Wizard", "Id_Windows_AddCompany");
}

void AppDelegate::SelectCompany()
{
    runScene("Main", "SwitchAccountWindow");
}

void AppDelegate::DeleteCompany()
{
    runScene("Main", "DeleteAccountWindow");
}

void AppDelegate::RestoreCompany()
{
    runScene("Main", "RestoreDatabaseWindow");
}

void AppDelegate::BackupCurrentCompany()
{
    CompanyFileActions::copyCompanyFile(CompanyFileActions::CopyVariant::Backup);
}

void AppDelegate::DuplicateCurrentCompany()
{
    CompanyFileActions::copyCompanyFile(CompanyFileActions::CopyVariant::Duplicate);
}

void AppDelegate::OrderChecks()
{
    openWebPage(WebPages::orderCheckPaperAddress());
}

void AppDelegate::QuickStartGuide()
{
    openWebPage(WebPages::quickStartGuideAddress());
}

void AppDelegate::FAQs()
{
    openWebPage(WebPages::faqAddress());
}

void AppDelegate::AboutBrindleway()
{
    runScene("Main", "Id_window_about");
}

void AppDelegate::CheckforUpdate()
{
    openVersionCheckPage();
}

void AppDelegate::Quit()
{
    QCoreApplication::exit(0);
}
