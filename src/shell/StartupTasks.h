// StartupTasks: the data work of program start and of a company switch, apart from any window.
#pragma once

#include "store/CompanyDatabase.h"

#include <QDate>
#include <QString>

#include <optional>

class Preferences;
class SQLiteDatabase;

class StartupTasks
{
public:
    // Removes what interrupted writes left in the company folder and the
    // settings folder. First run: when the company file named by the settings
    // is missing, copies the default signature and logo into the company
    // folder, creates the file from the template with one sample employee.
    // Then, always, brings the file's schema to the current version. Returns
    // what creating or upgrading came to, so that a file that cannot be read is
    // reported, not passed over.
    static CompanyFileResult prepareCompanyDatabase(const Preferences &prefs);

    // The company the settings name made current, appVersion from the bundle,
    // and reportDateColumn from the company.
    static void loadGlobals(const Preferences &prefs);

    // After "SwitchDB": re-reads the settings; when the company file they name
    // exists, upgrades it and takes its folder, name and report-date column.
    // What the upgrade came to when the file existed (the pages must then
    // reload); none when it did not.
    static std::optional<CompanyFileResult> switchAccount(Preferences &prefs);

    // The main window's title for the company file the settings name (WindowTitle::forCompany).
    static QString windowTitle(const Preferences &prefs);

    // True when the year of `today` is not the year of the program's tax tables.
    static bool taxYearDiffers(const QDate &today);

    // The sample employee's social security number (the one placeholder the
    // first run inserts).
    static QString sampleEmployeeSSN();

private:
    static void copyDefaultImages(const QString &folder);
    static void insertSampleEmployee(const SQLiteDatabase &db);
    static void loadCompanyGlobals(const Preferences &prefs);
    static void readReportDateColumn();
};
