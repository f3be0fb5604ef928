// CheckListViewController: the paycheck list page: the saved paychecks, their ticks, preview, view, delete and printing.
#pragma once

#include "checks/Check.h"
#include "checks/CheckSelection.h"

#include <QWidget>

#include <memory>

class CheckListParts;
class CheckListRows;
class DateField;
class ListTable;
class SQLiteError;
class QLabel;
class QPushButton;

// Reloads whenever it is shown and on "updatePayCheckList"; every reload clears
// the ticks. The preview is drawn again, ticks kept, on "update check table" and
// "update all". The actions work on the ticked paychecks, in ticking order. A
// long list fills while the page keeps answering; a new day starts it again.
class CheckListViewController : public QWidget
{
    Q_OBJECT

public:
    explicit CheckListViewController(QWidget *parent = nullptr);

    ListTable *table() const { return checkListView; }
    // The ticked paychecks, in ticking order.
    CheckSelection selection() const;

public Q_SLOTS:
    void updateTable();
    void updateCheck();
    void updateSelectionLabel();
    void AddPayCheck();
    void ViewPayCheck();
    void deleteChecks();
    void RefreshPayCheck();
    void selectUnselect();
    void printPayCheck();
    void printStubOnly();
    void helpClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    // Reads the list again; every check is ticked when `selectAll`, none otherwise.
    void reload(bool selectAll);
    void showLoadProblem(const SQLiteError &error);
    void printSelectedChecks(bool stubOnly);
    static void openDetail(qint64 paycheckId);

    std::shared_ptr<CheckListRows> m_paychecks;
    CheckListParts *m_parts = nullptr; // the list, the selection line and the preview
    ListTable *checkListView = nullptr;
    QLabel *lbLoadProblem = nullptr;  // why the list could not be read
    DateField *checksAfter = nullptr; // paychecks paid on this day or later
    QPushButton *newButton = nullptr;
    QPushButton *editButton = nullptr; // View
    QPushButton *deleteButton = nullptr;
    QPushButton *selectAllButton = nullptr;
    QPushButton *refreshButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *printNoStubButton = nullptr;
    QPushButton *helpButton = nullptr;
};
