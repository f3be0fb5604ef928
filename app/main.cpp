// Brindleway: payroll for small employers.
#include "checks/windows/CheckScenes.h"
#include "checkwriter/windows/CheckWriterScenes.h"
#include "company/windows/CompanyScenes.h"
#include "employees/windows/EmployeeScenes.h"
#include "forms/940/windows/Form940Scenes.h"
#include "forms/941/windows/Form941Scenes.h"
#include "forms/w2/windows/W2Scenes.h"
#include "paycheck/windows/PaycheckScenes.h"
#include "platform/Bundle.h"
#include "platform/FileDialogChooser.h"
#include "platform/MessageBoxPresenter.h"
#include "print/PrintDialogPanel.h"
#include "print/PrintFonts.h"
#include "reports/windows/ReportScenes.h"
#include "shell/AppDelegate.h"
#include "shell/MainWindow.h"
#include "shell/ShellScenes.h"
#include "store/Preferences.h"
#include "widgets/PlainTextLabels.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QTimer>

namespace {

// Every window of the program, by storyboard and scene identifier.
void registerScenes()
{
    registerShellScenes();
    registerPaycheckScenes();
    registerForm940Scenes();
    register941Scenes();
    registerReportScenes();
    registerCompanyScenes();
    registerCheckScenes();
    registerW2Scenes();
    registerEmployeeScenes();
    registerCheckWriterScenes();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Bundle::name());
    QApplication::setApplicationVersion(Bundle::version());
    PlainTextLabels::install(app);
    AlertPresenter::install(std::make_unique<MessageBoxPresenter>());
    FileChooser::install(std::make_unique<FileDialogChooser>());
    PrintPanel::install(std::make_unique<PrintDialogPanel>());
    PrintFonts::registerApplicationFonts();
    Preferences::setDefaultPrinterNameSource([] { return QPrinterInfo::defaultPrinterName(); });
    registerScenes();

    AppDelegate delegate;
    MainWindow window(delegate);
    window.show();
    // Launching has finished once the event loop runs.
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return app.exec();
}
