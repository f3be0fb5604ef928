// Brindleway: payroll for small employers.
#include "platform/Bundle.h"
#include "platform/MessageBoxPresenter.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Bundle::name());
    QApplication::setApplicationVersion(Bundle::version());
    AlertPresenter::install(std::make_unique<MessageBoxPresenter>());

    QMainWindow window;
    window.setWindowTitle(Bundle::name());
    window.resize(1100, 700);
    window.show();
    return app.exec();
}
