// Brindleway: payroll for small employers.
#include "platform/Bundle.h"
#include "platform/FileDialogChooser.h"
#include "platform/MessageBoxPresenter.h"
#include "print/PrintDialogPanel.h"
#include "print/PrintFonts.h"
#include "shell/AppDelegate.h"
#include "shell/MainWindow.h"
#include "shell/ProgramScenes.h"
#include "store/Preferences.h"
#include "widgets/ControlRules.h"
#include "widgets/PlainTextLabels.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QTimer>

int main(int argc, char *argv[])
{
    // The application object comes first because widgets, fonts and printer queries need it, and
    // everything below is installed before the first window is built.
    QApplication app(argc, argv);
    QApplication::setApplicationName(Bundle::name());
    QApplication::setApplicationVersion(Bundle::version());
    PlainTextLabels::install(app);
    ControlRules::install(app);
    AlertPresenter::install(std::make_unique<MessageBoxPresenter>());
    FileChooser::install(std::make_unique<FileDialogChooser>());
    PrintPanel::install(std::make_unique<PrintDialogPanel>());
    PrintFonts::registerApplicationFonts();
    // Passing a function rather than a name lets the printer be looked up when it is asked for.
    Preferences::setDefaultPrinterNameSource([] { return QPrinterInfo::defaultPrinterName(); });
    registerProgramScenes();

    // The window takes the delegate by reference, so the delegate is declared first and destroyed
    // after it.
    AppDelegate delegate;
    MainWindow window(delegate);
    window.show();
    // Launching has finished once the event loop runs.
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return app.exec();
}
