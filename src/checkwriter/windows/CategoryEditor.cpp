#include "checkwriter/windows/CategoryEditor.h"

#include "checkwriter/windows/CategoryWindow.h"
#include "checkwriter/windows/EditCategory.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "store/CompanyConnections.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QListWidget>
#include <QVBoxLayout>

CategoryEditor::CategoryEditor(QWidget *parent)
    : QDialog(parent)
{
    using OutletControls::button;
    setObjectName(QStringLiteral("CategoryEditorWindow"));
    setWindowTitle(QStringLiteral("Categories"));
    categoryTable = new QListWidget(this);
    categoryTable->setObjectName(QStringLiteral("categoryTable"));
    categoryTable->setAccessibleName(QStringLiteral("Categories"));
    categoryTable->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(categoryTable, &QListWidget::itemDoubleClicked, this, &CategoryEditor::editButtonClicked);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(categoryTable);
    layout->addLayout(OutletControls::buttonRow(
        {button(this, QStringLiteral("addButton"), QStringLiteral("Add"), &CategoryEditor::addButtonClicked),
         button(this, QStringLiteral("editButton"), QStringLiteral("Rename"), &CategoryEditor::editButtonClicked),
         button(this, QStringLiteral("deleteButton"), QStringLiteral("Delete"), &CategoryEditor::deleteCategory)},
        {button(this, QStringLiteral("closeButton"), QStringLiteral("Close"), &QDialog::accept)}));
    CategoryWindow::keepReturnInFields(this);
    NotificationCenter::defaultCenter().observe(Notifications::loadCategoryTable, this,
                                                [this](const QVariant &) { loadList(); });
    loadList();
}

void CategoryEditor::loadList()
{
    categoryDataTable.clear();
    categoryTable->clear();
    try {
        categoryDataTable = CheckCategories::stored(*CompanyConnections::current());
    } catch (const SQLiteError &error) {
        Console::print(QStringLiteral("Error: ") + error.describe());
        showAlert(QStringLiteral("The categories could not be read"), error.describe());
    }
    for (const CheckCategories::Category &category : categoryDataTable)
        categoryTable->addItem(category.name);
}

std::optional<CheckCategories::Category> CategoryEditor::selectedRow() const
{
    const int row = categoryTable->currentRow();
    if (row < 0 || std::size_t(row) >= categoryDataTable.size() || categoryTable->selectedItems().isEmpty())
        return std::nullopt;
    return categoryDataTable[std::size_t(row)];
}

void CategoryEditor::addButtonClicked()
{
    runModalWindow(QStringLiteral("Main"), QStringLiteral("AddCategoryWindow"));
}

void CategoryEditor::editButtonClicked()
{
    const std::optional<CheckCategories::Category> category = selectedRow();
    if (!category) {
        showAlert(QStringLiteral("Select a category to edit"),
                  QStringLiteral("Click on a category before clicking the Rename button"));
        return;
    }
    runModalWindowAs<EditCategory>(
        QStringLiteral("Main"), QStringLiteral("EditCategoryWindow"),
        [&category](EditCategory &window) { window.setCategory(category->id, category->name); });
}

void CategoryEditor::deleteCategory()
{
    const std::optional<CheckCategories::Category> category = selectedRow();
    if (!category) {
        showAlert(QStringLiteral("No category selected"),
                  QStringLiteral("Click on a category before clicking the delete button"));
        return;
    }
    if (!confirmAlert(
            QStringLiteral("Are you sure you want to delete category ") + category->name + QStringLiteral("?"),
            QStringLiteral("Clicking \"Confirm\" will set all current checks with this category to \"no category\""),
            QStringLiteral("Cancel"), QStringLiteral("Confirm")))
        return;
    Console::print(QString::number(category->id) + QLatin1Char(' ') + category->name);
    if (CategoryWindow::runChange([&category](const SQLiteDatabase &db) { CheckCategories::remove(db, category->id); }))
        loadList();
}

void CategoryEditor::done(int result)
{
    QDialog::done(result);
    NotificationCenter::defaultCenter().post(Notifications::updateCategories);
}
