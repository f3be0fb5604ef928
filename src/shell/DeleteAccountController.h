// DeleteAccountController: the window that lists the company files and deletes
// the chosen one after a confirmation; it never deletes the current company.
#pragma once

#include "shell/CompanyListDialog.h"

class QPushButton;

class DeleteAccountController : public CompanyListDialog
{
    Q_OBJECT

public:
    explicit DeleteAccountController(QWidget *parent = nullptr);

public Q_SLOTS:
    void deleteClicked();
    void cancelButtonClicked();

private:
    void confirmDelete();
    void deleteSelectedAccount(const QString &name);

    QPushButton *deleteButton = nullptr;
    QPushButton *cancelButton = nullptr;
};
