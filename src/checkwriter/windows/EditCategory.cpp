#include "checkwriter/windows/EditCategory.h"

#include "checkwriter/CheckCategories.h"
#include "checkwriter/windows/CategoryWindow.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "widgets/Alerts.h"

#include <QLineEdit>

EditCategory::EditCategory(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("EditCategoryWindow"));
    setWindowTitle(QStringLiteral("Rename Category"));
    textEditor = CategoryWindow::buildNameForm(this, "textEditor", "saveButton", QStringLiteral("Save"),
                                               [this] { saveButtonClicked(); });
}

void EditCategory::setCategory(qint64 id, const QString &name)
{
    categoryId = id;
    oldName = name;
    textEditor->setText(name);
}

void EditCategory::saveButtonClicked()
{
    const QString name = textEditor->text();
    if (name.isEmpty()) {
        showAlert(QStringLiteral("Name cannot be blank"),
                  QStringLiteral("If you want to delete this category, press the delete button"));
        return;
    }
    if (!CategoryWindow::runChange(
            [this, &name](const SQLiteDatabase &db) { CheckCategories::rename(db, categoryId, name); }))
        return;
    NotificationCenter::defaultCenter().post(Notifications::loadCategoryTable);
    accept();
}
