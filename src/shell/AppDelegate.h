// AppDelegate: the tax-year check at launch and the actions of the application menu.
#pragma once

#include <QObject>

class AppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject *parent = nullptr);

    // Once launching has finished: warns when the calendar year is not the tax
    // tables' year.
    void applicationDidFinishLaunching();

public Q_SLOTS:
    void ImportEmployeeClicked();
    void ExportPayrollData();
    void ExportEmployeeList();
    void AddCompany();
    void SelectCompany();
    void DeleteCompany();
    void RestoreCompany();
    void BackupCurrentCompany();
    void DuplicateCurrentCompany();
    void OrderChecks();
    void QuickStartGuide();
    void FAQs();
    void AboutBrindleway();
    void CheckforUpdate();

    // Quits without the exit dialog, which only closing the main window asks.
    void Quit();
};
