// SwitchAccountController: the window that lists the company files and makes the
// chosen one the current company.
#pragma once

#include "store/Preferences.h"

#include <QDialog>

class CompanyFileTable;
class QPushButton;

class SwitchAccountController : public QDialog
{
    Q_OBJECT

public:
    explicit SwitchAccountController(QWidget *parent = nullptr);

public Q_SLOTS:
    void openClicked();
    void tableViewDoubleClick();
    void cancelButtonClicked();
    void helpButtonClicked();

private:
    void openSelectedAccount();
    void switchToSelectedAccount(const QString &name);

    CompanyFileTable *accountsTable = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;
    Preferences prefs;  // the settings as they were when the window opened
};
