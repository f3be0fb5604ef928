#include "checkwriter/windows/AddCategory.h"

#include "checkwriter/CheckCategories.h"
#include "checkwriter/windows/CategoryWindow.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "widgets/Alerts.h"

#include <QLineEdit>

AddCategory::AddCategory(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AddCategoryWindow"));
    setWindowTitle(QStringLiteral("Add Category"));
    textField = CategoryWindow::buildNameForm(this, "textField", "addButton", QStringLiteral("Add"),
                                              [this] { addButtonClicked(); });
}

void AddCategory::addButtonClicked()
{
    const QString name = textField->text();
    if (name.isEmpty()) {
        showAlert(QStringLiteral("Name cannot be blank"), QStringLiteral("You must name your new category something"));
        return;
    }
    if (!CategoryWindow::runChange([&name](const SQLiteDatabase &db) { CheckCategories::add(db, name); }))
        return;
    NotificationCenter::defaultCenter().post(Notifications::loadCategoryTable);
    accept();
}
