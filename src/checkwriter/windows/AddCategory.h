// AddCategory: the window that adds a check category under the name typed.
#pragma once

#include <QDialog>

class QLineEdit;

class AddCategory : public QDialog
{
    Q_OBJECT

public:
    explicit AddCategory(QWidget *parent = nullptr);

    void addButtonClicked();

    QLineEdit *textField = nullptr;
};
