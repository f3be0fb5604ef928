// CheckListTable: the table of a check list with its tick boxes, sorting and selection, shared by both check lists.
#pragma once

#include "checks/CheckSelection.h"
#include "checks/Checkbook.h"
#include "checks/windows/SelectButtonsTableViewCell.h"

#include <QTableWidget>

#include <vector>

// Thirteen columns: the tick box, then check number, payee, serial number,
// amount, memo, the two notes, date, payee name and the three address lines.
// A click on a column's header sorts by it (again: the other way). Every reload
// (new checks, a sort, select all) clears the ticks; the ticks are drawn from
// the selection, keyed by each row's serial number.
class CheckListTable : public QTableWidget, private SelectButtonDelegate
{
    Q_OBJECT

public:
    explicit CheckListTable(QWidget *parent = nullptr);

    // Shows the checks sorted by the current order; the selection is emptied,
    // or holds every check when `selectAll`.
    void setChecks(std::vector<Check> checks, bool selectAll = false);

    const std::vector<Check> &shownChecks() const { return m_shown; }
    const CheckSelection &selection() const { return m_selection; }

    // The ticked checks to print, in ticking order; with none ticked, the user
    // is told to tick one and the list is empty.
    std::vector<Check> checksToPrint() const;
    bool allSelected() const { return m_selectAll; }

    // The check of the highlighted row (the table's own selection); none without one.
    const Check *highlightedCheck() const;

    // The tick box of a row, as the user clicks it.
    SelectButtonsTableViewCell *tickCell(int row) const;

Q_SIGNALS:
    // A tick changed; `firstChanged` when the first selected check is another now.
    void selectionChanged(bool firstChanged);
    void checkDoubleClicked(const Check &check);

private:
    void selectButtonToggled(int row, bool isOn, const Check &check) override;
    void sortByColumn(int column);
    void fillRows();

    Checkbook m_checkbook;
    std::vector<Check> m_shown;
    CheckSelection m_selection;
    bool m_selectAll = false;
    Checkbook::CheckOrder m_order = Checkbook::CheckOrder::serialNumber;
    bool m_ascending = false;
    int m_sortColumn = -1;
};
