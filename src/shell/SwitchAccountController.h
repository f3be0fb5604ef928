// SwitchAccountController: the window that lists the company files and makes the
// chosen one the current company.
#pragma once

#include "shell/CompanyListDialog.h"

class QPushButton;

class SwitchAccountController : public CompanyListDialog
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

    QPushButton *openButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;
};
