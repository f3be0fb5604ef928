// DisplayCheck: the paycheck detail window: one saved paycheck as it was paid; its memo and check number can be changed.
#pragma once

#include "store/DataTable.h"

#include <QDialog>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class SQLiteDatabase;

// The opener sets minitCheckID before the window is shown; the window reads the
// paycheck each time it is shown, through the connection of the company that
// was current when it was made. Each successful save posts "updatePayCheckList".
class DisplayCheck : public QDialog
{
    Q_OBJECT

public:
    explicit DisplayCheck(QWidget *parent = nullptr);
    ~DisplayCheck() override;

    qint64 minitCheckID = 0; // the paycheck's Id in T105

public Q_SLOTS:
    void Memo_Save();
    void saveCheckNo();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // One field of a line: its outlet, its paycheck column and the heading of its column.
    struct LineField {
        const char *outlet;
        int column;
        const char *heading;
    };
    // One line of earnings or deductions: shown when the paycheck used it.
    struct Line {
        QLabel *caption = nullptr;
        std::vector<QWidget *> widgets;                     // the caption and the fields, shown or hidden together
        std::vector<std::pair<QLineEdit *, QString>> named; // each field and its column's heading
    };

    void buildForm();
    QWidget *buildFigures();
    QLineEdit *addField(const char *outlet, int column, bool disabled);
    Line &addLine(QGridLayout *grid, const char *captionOutlet, const QString &caption,
                  std::initializer_list<LineField> fields);
    static void nameFields(const Line &line);
    static void addHeadings(QGridLayout *grid, std::initializer_list<std::pair<const char *, int>> headings);
    void loadPaycheck();
    void fillFields();
    void showRowsInUse();
    void showTotals();
    void hideOptionalRows();
    // Runs a save that returns false when it refused (and said why); a failure is
    // shown. Posts "updatePayCheckList" after a save.
    bool runSave(const QString &what, const std::function<bool(const SQLiteDatabase &)> &save);

    std::shared_ptr<const SQLiteDatabase> db; // the company current when the paycheck was first shown
    std::optional<DataTable::Row> mdtReadDB;
    std::vector<std::pair<QLineEdit *, int>> m_fields; // each field and its paycheck column
    std::vector<Line> m_lines;                         // salary, regular, overtime, sick, vacation, items, deductions
    QWidget *deductionsBox = nullptr;                  // hidden when the paycheck took no deduction
    QLabel *lbEmployeeName = nullptr;
    QLabel *lbLoadProblem = nullptr;
    QLineEdit *txtCheckNo = nullptr;
    QLineEdit *txtMemo = nullptr;
    QDateEdit *dtpStartDate = nullptr;
    QDateEdit *dtpPayrollDate = nullptr;
    QDateEdit *dtpEndDate = nullptr;
    std::vector<std::pair<const char *, QLineEdit *>> m_totals;
};
