// CategoryEditor: the list of the check writer's categories, from which they are added, renamed and deleted.
#pragma once

#include "checkwriter/CheckCategories.h"

#include <QDialog>

#include <optional>
#include <vector>

class QListWidget;

// Posts "updateCategories" whenever it closes, so the check editor rebuilds its pop-up.
class CategoryEditor : public QDialog
{
    Q_OBJECT

public:
    explicit CategoryEditor(QWidget *parent = nullptr);

    void loadList();
    void addButtonClicked();
    void editButtonClicked();
    void deleteCategory();

    QListWidget *categoryTable = nullptr;
    std::vector<CheckCategories::Category> categoryDataTable; // the rows shown

    // Every way of closing ends here: Close, Escape and the title bar's close.
    void done(int result) override;

private:
    std::optional<CheckCategories::Category> selectedRow() const;
};
