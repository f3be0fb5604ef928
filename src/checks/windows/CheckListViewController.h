// CheckListViewController: the paycheck list page: the saved paychecks, their ticks, preview, view, delete and printing.
#pragma once

#include "checks/Check.h"

#include <QWidget>

class CheckListTable;
class PageView;
class QDateEdit;
class QLabel;
class QPushButton;

// Reloads whenever it is shown and on "updatePayCheckList"; every reload clears
// the ticks. The actions work on the ticked paychecks, in ticking order.
class CheckListViewController : public QWidget
{
    Q_OBJECT

public:
    explicit CheckListViewController(QWidget *parent = nullptr);

    CheckListTable *table() const { return checkListView; }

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
    void printSelectedChecks(bool stubOnly);
    // The selection's first check, or the "No Checks Selected" alert naming the action.
    bool requireSelection(const QString &action) const;
    static void openDetail(qint64 paycheckId);

    CheckListTable *checkListView = nullptr;
    PageView *boxView = nullptr;        // the preview of the first ticked paycheck
    QLabel *MiddleBoxLabel = nullptr;   // the selection line
    QLabel *lbLoadProblem = nullptr;    // why the list could not be read
    QDateEdit *checksAfter = nullptr;   // paychecks paid on this day or later
    QPushButton *newButton = nullptr;
    QPushButton *editButton = nullptr;  // View
    QPushButton *deleteButton = nullptr;
    QPushButton *selectAllButton = nullptr;
    QPushButton *refreshButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *printNoStubButton = nullptr;
    QPushButton *helpButton = nullptr;
};
