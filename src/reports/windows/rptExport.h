// rptExport: the payroll export window: the paychecks of a period, for one or all employees, into a CSV file.
#pragma once

#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QPushButton;
class SQLiteDatabase;

class rptExport : public QDialog
{
    Q_OBJECT

public:
    explicit rptExport(QWidget *parent = nullptr);

    // The Export button's work: the save panel, the export, what came of it.
    void chooseExportFile();
    // Writes the chosen period and employee to the file and says what came of
    // it; true when the file was written.
    bool writeExportFile(const QString &path);

    QComboBox *cboEmployee = nullptr; // "All", then the employees with saved paychecks
    QDateEdit *datePickerFrom = nullptr;
    QDateEdit *datePickerTo = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void HelpClicked();

    std::shared_ptr<const SQLiteDatabase> db; // the company current when the window opened
    std::vector<QString> SSNList;             // the SSN of each item after "All"
};
