#include "checkwriter/windows/CategoryWindow.h"

#include "platform/Console.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

namespace CategoryWindow {

void keepReturnInFields(QDialog *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->setAutoDefault(false);
}

QLineEdit *buildNameForm(QDialog *window, const char *fieldOutlet, const char *saveOutlet, const QString &saveCaption,
                         const std::function<void()> &save)
{
    auto *field = new QLineEdit(window);
    field->setObjectName(QLatin1String(fieldOutlet));
    field->setAccessibleName(QStringLiteral("Category name"));
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(field);
    layout->addLayout(OutletControls::buttonRow(
        {},
        {OutletControls::button(window, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), &QDialog::reject),
         OutletControls::button(window, QLatin1String(saveOutlet), saveCaption, save)}));
    keepReturnInFields(window);
    return field;
}

bool runChange(const std::function<void(const SQLiteDatabase &db)> &change)
{
    try {
        change(*CompanyConnections::current());
        return true;
    } catch (const SQLiteError &error) {
        Console::print(QStringLiteral("Error: ") + error.describe());
        showAlert(QStringLiteral("The category was not changed"), error.describe());
        return false;
    }
}

} // namespace CategoryWindow
