// MiscCheckListViewController: the page that lists the written checks, previews one, and edits, copies, deletes and prints them.
#pragma once

#include "checks/Check.h"
#include "checks/CheckSelection.h"

#include <QDate>
#include <QWidget>

#include <memory>
#include <optional>

class CheckListParts;
class CheckListRows;
class DateField;
class ListTable;
class SQLiteError;
class PageView;
class QLabel;
class QLineEdit;

// The table, its ticks (kept by the checks' serial numbers, in ticking order)
// and the preview are the check lists' own; every reload clears the ticks. The
// page reloads on "update MISC check table" and each time it is shown, and draws
// its preview again on "update check table" and "update all"; a long list fills
// while the page keeps answering.
class MiscCheckListViewController : public QWidget
{
    Q_OBJECT

public:
    explicit MiscCheckListViewController(QWidget *parent = nullptr);

    void addCheck();
    void editButtonClicked();
    void duplicateButtonClicked();
    void deleteCheck();
    void selectAllButtonClicked();
    void dateAfterChanged();
    void helpButtonClicked();
    void printButtonClicked();
    void printNoStubButtonClicked();
    void updateTable();
    void updateCheck();
    void updateSelectionLabel();

    // The ticked checks, in ticking order.
    CheckSelection selection() const;
    // The check at a position of the list.
    const Check &shownCheck(int position) const;

    QDate checksAfterDate;

    // Outlets.
    ListTable *checkListView = nullptr;
    PageView *boxView = nullptr;
    QLabel *MiddleBoxLabel = nullptr;
    DateField *checksAfter = nullptr;
    QLineEdit *note1 = nullptr;
    QLineEdit *note2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void reload(bool selectAll);
    void showReadProblem(const SQLiteError &error);
    // The one ticked check for the button, Edit or Duplicate, or the alert for none or several.
    std::optional<Check> singleTicked(const QString &button, const QString &severalText) const;
    static void openEditor(const char *flag, qint64 serialNumber);
    void printChecks(bool withStub);

    std::shared_ptr<CheckListRows> m_checks;
    CheckListParts *m_parts = nullptr; // the list, the selection line and the preview
};
