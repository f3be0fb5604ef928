// DeleteAccountController: the window that lists the company files and deletes
// the chosen one after a confirmation; it never deletes the current company.
#pragma once

#include "store/Preferences.h"

#include <QDialog>

class CompanyFileTable;
class QPushButton;

class DeleteAccountController : public QDialog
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

    CompanyFileTable *accountsTable = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *cancelButton = nullptr;
    Preferences prefs;  // the settings as they were when the window opened
};
