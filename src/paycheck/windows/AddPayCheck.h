// AddPayCheck: the paycheck window, in which the paychecks of one pay period are entered and saved.
#pragma once

#include "paycheck/YearToDateCaches.h"
#include "paycheck/windows/PaycheckOutlets.h"
#include "store/CompanyRow.h"
#include "store/DataTable.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class LinkLabel;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class SQLiteDatabase;
class UnsavedEdits;
struct PaycheckForm;

// Works on the working rows (T108) of the company that is current when it is
// created: one row per active employee; every edit copies the form into the
// selected employee's row, recalculates it and shows it; Save stores it in the
// paycheck history (T105). Every outlet's objectName is its outlet name.
class AddPayCheck : public QDialog
{
    Q_OBJECT

public:
    explicit AddPayCheck(QWidget *parent = nullptr);
    ~AddPayCheck() override;

    // The selected employee's working row as last calculated; null when none.
    const DataTable::Row *selectedRow() const;

public Q_SLOTS:
    void cboEmployee_Changed();
    void ckManualInput_Clicked();
    void dataChange();
    void Calc_Button();
    void saveData();
    void H1();
    void H2();
    void H3();
    void H4();
    void H5();
    void H6();
    void H7();
    void H8();
    void calendarButtonClicked1();
    void calendarButtonClicked2();
    void calendarButtonClicked3();
    void popupCalendarChanged1();
    void popupCalendarChanged2();
    void popupCalendarChanged3();
    void editInstruction_Clicked();
    void close_clicked();

    // Escape and the title-bar close: an open calendar closes first; unsaved
    // entries are lost only when the user agrees.
    void reject() override;

protected:
    void mousePressEvent(QMouseEvent *event) override; // mouseDown: closes the open calendars

private:
    // Building the window.
    void buildForm();
    // A "?" button: its outlet, what a screen reader calls it, its note.
    struct HelpButton {
        const char *outlet;
        QString accessibleName;
        void (AddPayCheck::*action)();
    };
    // A field (read-only unless an entry) or a label; a screen reader calls the field `accessibleName`.
    QWidget *makeOutlet(const char *name, const QString &accessibleName);
    // The field of a figure, read-only unless an entry; a screen reader calls it `accessibleName`.
    QLineEdit *makeFigure(const char *name, const QString &accessibleName);
    QLineEdit *makeTypedField(const char *name, const QString &accessibleName);
    // Optional line `line` in grid row `row`.
    void addLine(QGridLayout *grid, int row, int line);
    // The optional lines from firstLine up to endLine under their column heads,
    // with the help button beside the heads.
    QGroupBox *makeLinesBox(const QString &title, const std::array<const char *, 5> &heads, int firstLine, int endLine,
                            const HelpButton &help);
    QPushButton *makeHelpButton(const HelpButton &help);
    QToolButton *makeCalendarButton(const char *name, int calendar, const QString &accessibleName);
    void applyNumberFormats();

    // Loading.
    void viewDidLoad();
    void loadPaychecks(); // throws SQLiteError

    // The refresh cycle.
    // False, with the reason shown and Save off, when the paycheck could not be calculated.
    bool refresh(bool copyForm);
    PaycheckForm currentForm() const;
    void copyFormToRow();
    void calculatePaycheck();
    void showPaycheck();
    void showRows();
    void showYearToDate();
    void showDeductionLimits();
    void setPayPeriodDates();

    // Popup calendars 1 to 3.
    void togglePopupCalendar(int calendar);
    void showPopupCalendar(int calendar);
    void hidePopupCalendar(int calendar);
    void takePopupCalendarDate(int calendar);
    void closeOpenCalendars();
    QDateTimeEdit *servedPicker(int calendar) const;

    void openHelpPage();
    void openDeferredSSReport();

    PaycheckOutlets m_outlets{PaycheckOutlets::FieldView::FromStart}; // every outlet by name
    QPushButton *btnSave = nullptr;                                   // saveData
    QComboBox *cboEmployees = nullptr;                                // its index is the row of mdtReadDB
    QLineEdit *txtCheckNo = nullptr;                                  // enabled only in manual-tax mode
    QDateTimeEdit *dtpStartDate = nullptr;                            // pay-period start
    QDateTimeEdit *dtpPayrollDate = nullptr;                          // check date
    QDateTimeEdit *dtpEndDate = nullptr;                              // pay-period end
    QLineEdit *txtMemo = nullptr;                                     // memo of the paycheck
    QCheckBox *ckManualInput = nullptr;                               // taxes as typed
    LinkLabel *lbDeferredSSTax = nullptr;                             // opens the deferred social security report
    QLineEdit *txtSSPayback = nullptr;                                // deferred social security repaid on this check
    std::array<QToolButton *, 3> calendarButtons{};                   // calendarButton1 to 3
    std::array<QCalendarWidget *, 3> popupCalendars{};                // popupCalendar1 to 3, shown on demand
    std::array<bool, 3> calendarDisplayed{};                          // calendarDisplayed1 to 3
    UnsavedEdits *m_edits = nullptr;                                  // entries typed since the last save

    std::optional<YearToDateCaches> m_caches;    // summary1 ... summaryDefer of the employee shown
    std::optional<DataTable> mdtReadDB;          // the working rows as read at load
    std::optional<CompanyRow> tT101;             // the company row; none when the file holds none
    std::shared_ptr<const SQLiteDatabase> db;    // the company that was current at creation
    std::shared_ptr<const SQLiteDatabase> taxDb; // the tax tables, read by every calculation
};
