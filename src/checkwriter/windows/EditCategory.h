// EditCategory: the window that renames one check category.
#pragma once

#include <QDialog>

class QLineEdit;

// The category editor hands over the category's id and name before the run;
// the rename goes by the id, so a second category of the same name keeps its own.
class EditCategory : public QDialog
{
    Q_OBJECT

public:
    explicit EditCategory(QWidget *parent = nullptr);

    // Shows the category to rename.
    void setCategory(qint64 id, const QString &name);
    void saveButtonClicked();

    QLineEdit *textEditor = nullptr;
    qint64 categoryId = 0;
    QString oldName;
};
