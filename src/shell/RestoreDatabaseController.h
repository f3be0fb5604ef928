// RestoreDatabaseController: the window that copies a back-up of a company file
// into the company folder and offers to make it the current company.
#pragma once

#include "store/Preferences.h"

#include <QDialog>

class QPushButton;

class RestoreDatabaseController : public QDialog
{
    Q_OBJECT

public:
    explicit RestoreDatabaseController(QWidget *parent = nullptr);

public Q_SLOTS:
    void findFileClicked();
    void helpButtonClicked();
    void closeButtonClicked();

private:
    void restoreFromBackup();

    QPushButton *findFileButton = nullptr;
    QPushButton *helpButton = nullptr;
    QPushButton *closeButton = nullptr;
    Preferences prefs; // target of DefaultDatabase
};
