// MiscCheckListViewController: the page that lists the written checks, previews one, and edits, copies, deletes and prints them.
#pragma once

#include "checks/Check.h"

#include <QDate>
#include <QWidget>

#include <optional>

class CheckListTable;
class DateField;
class PageView;
class QLabel;
class QLineEdit;

// The table, its ticks (kept by the checks' serial numbers, in ticking order)
// and the preview are the check lists' own; every reload clears the ticks. The
// page reloads on "update MISC check table" and each time it is shown.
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

    QDate checksAfterDate;

    // Outlets.
    CheckListTable *checkListView = nullptr;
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
    // The one ticked check for Edit or Duplicate, or the alert for none or several.
    std::optional<Check> singleTicked(const QString &noneText, const QString &severalText) const;
    static void openEditor(const char *flag, const Check &check);
    void printChecks(bool withStub);
};
