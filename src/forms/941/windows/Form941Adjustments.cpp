/*
 * Lists one quarter's stored adjustments with a total for each of three kinds, and lets the user
 * add a row or delete the selected one. The table, the totals and the delete button all follow
 * T941Adjustments, which loadAdjustments() refills from the database when the window appears and
 * again after an add or a delete. Table line n shows element n of that vector, and deleting relies
 * on this match to find the row's key.
 */
#include "forms/941/windows/Form941Adjustments.h"

#include "forms/941/windows/Form941AddAdjustment.h"
#include "forms/941/windows/Form941Controls.h"
#include "platform/Storyboard.h"
#include "store/SQLiteDatabase.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The table's columns from left to right. ColumnCount must stay last: its value, 4, sizes both the
// table and the cells array in loadAdjustments().
enum ListColumn { TypeColumn, DateColumn, ValueColumn, IdColumn, ColumnCount };

} // namespace

Form941Adjustments::Form941Adjustments(QWidget *parent)
    : Form941Window(QStringLiteral("Id_Windows_941Adjustments"), tr("Form 941 Adjustments"), parent)
{
    auto *layout = new QVBoxLayout(this);
    adjustment = new QTableWidget(0, ColumnCount, this);
    adjustment->setObjectName(QStringLiteral("adjustment"));
    adjustment->setAccessibleName(tr("Adjustments"));
    adjustment->setHorizontalHeaderLabels({tr("Type"), tr("Date"), tr("Amount"), tr("Id")});
    // Whole-row, single selection means the selected items belong to one row at most, so
    // deleteSelected() can take the row number from the first of them.
    adjustment->setSelectionBehavior(QAbstractItemView::SelectRows);
    adjustment->setSelectionMode(QAbstractItemView::SingleSelection);
    adjustment->setEditTriggers(QAbstractItemView::NoEditTriggers);
    adjustment->horizontalHeader()->setSectionResizeMode(TypeColumn, QHeaderView::Stretch);
    adjustment->setMinimumSize(640, 220);
    connect(adjustment, &QTableWidget::itemSelectionChanged, this, &Form941Adjustments::selectionChanged);
    layout->addWidget(adjustment);

    auto *totals = new QGridLayout;
    // Each entry pairs the address of a member with its outlet name, so the loop can create the
    // field and store it in the member. The order must agree with kindTitles(), because title i is
    // placed beside total i: title 0 labels the 7a total.
    const std::pair<QLineEdit **, const char *> fields[] = {
        {&numericTextBox_7aTotal, "numericTextBox_7aTotal"},
        {&numericTextBox_7bTotal, "numericTextBox_7bTotal"},
        {&numericTextBox_7cTotal, "numericTextBox_7cTotal"},
    };
    const QStringList captions = Form941AdjustmentRows::kindTitles();
    for (int i = 0; i < 3; ++i) {
        *fields[i].first = Form941Controls::field(this, QLatin1String(fields[i].second), false);
        totals->addWidget(new QLabel(captions.at(i), this), i, 0);
        totals->addWidget(*fields[i].first, i, 1);
    }
    layout->addLayout(totals);

    QPushButton *addButton
        = Form941Controls::button(this, QStringLiteral("btnAdd"), tr("Add"), &Form941Adjustments::add);
    btnDelete
        = Form941Controls::button(this, QStringLiteral("btnDelete"), tr("Delete"), &Form941Adjustments::deleteSelected);
    btnDelete->setEnabled(false);
    QPushButton *closeButton
        = Form941Controls::button(this, QStringLiteral("btnClose"), tr("Close"), &Form941Adjustments::close_);
    layout->addLayout(OutletControls::buttonRow({addButton, btnDelete}, {closeButton}));
}

Form941Adjustments::~Form941Adjustments() = default;

// ThirdMonth alone fixes the quarter; the other two months are only handed on to the add window.
// Year 2022 with ThirdMonth 3 means January to March 2022.
Form941Period Form941Adjustments::period() const
{
    return Form941Period::ending(currentYear, ThirdMonth);
}

// Loading waits until the window appears because the opener sets the year and months after
// construction.
void Form941Adjustments::viewDidAppear()
{
    loadAdjustments();
}

// Reads the quarter's rows, then rebuilds the table, the totals and the button's state from them,
// in that order. A failed read does not stop the rebuild.
void Form941Adjustments::loadAdjustments()
{
    try {
        T941Adjustments = Form941AdjustmentRows(*db).quarterRows(period());
    } catch (const SQLiteError &error) {
        // Emptying the vector makes the code below show no rows and totals of no rows, instead of
        // a list that may no longer match the database.
        T941Adjustments.clear();
        Form941Controls::showFailure(QStringLiteral("The adjustments of the quarter"), error);
    }
    adjustment->setRowCount(int(T941Adjustments.size()));
    for (int row = 0; row < int(T941Adjustments.size()); ++row) {
        const AdjustmentRow &stored = T941Adjustments[size_t(row)];
        const QString cells[ColumnCount]
            = {stored.description, stored.date, FormCents::text(stored.amount), QString::number(stored.id)};
        // The table owns the items and deletes the one a new item replaces, so repeated reloads do
        // not pile up cells.
        for (int column = 0; column < ColumnCount; ++column)
            adjustment->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // The totals are worked out from the rows just listed, with no second read, so they belong to
    // the same list.
    const AdjustmentTotals totals = Form941AdjustmentRows::totals(T941Adjustments, period());
    numericTextBox_7aTotal->setText(FormCents::text(totals.fractionsOfCents));
    numericTextBox_7bTotal->setText(FormCents::text(totals.sickPay));
    numericTextBox_7cTotal->setText(FormCents::text(totals.tipsAndLife));
    // A reloaded list has no row chosen for deleting.
    adjustment->setCurrentItem(nullptr);
    adjustment->clearSelection();
    // Called directly because clearing a selection that is already empty sends no signal, and the
    // button must be off in that case too.
    selectionChanged();
}

void Form941Adjustments::selectionChanged()
{
    btnDelete->setEnabled(!adjustment->selectedItems().isEmpty());
}

// Called when Add is clicked: the add window runs; the list follows what it stored.
void Form941Adjustments::add()
{
    runModalWindowAs<Form941AddAdjustment>(QStringLiteral("Main"), QStringLiteral("Id_Windows_Add941Adjustment"),
                                           [this](Form941AddAdjustment &window) {
                                               // The add window starts with a default quarter of
                                               // its own, so this window's year and months are
                                               // copied in before it runs. Without them the new row
                                               // would be checked against the wrong quarter.
                                               window.currentYear = currentYear;
                                               window.FirstMonth = FirstMonth;
                                               window.SecondMonth = SecondMonth;
                                               window.ThirdMonth = ThirdMonth;
                                           });
    loadAdjustments();
}

// Called when Delete is clicked: deletes the row whose key the selected line shows.
void Form941Adjustments::deleteSelected()
{
    const QList<QTableWidgetItem *> selected = adjustment->selectedItems();
    if (selected.isEmpty() || !db)
        return;
    // The line number can index the vector because the table is never sorted and both are rebuilt
    // together. The key is copied out before the reload replaces the vector.
    const qint64 id = T941Adjustments[size_t(selected.front()->row())].id;
    if (const std::optional<Form941Notice> failure = Form941AdjustmentRows(*db).remove(id))
        Form941Controls::showNotice(*failure);
    // Runs after a failed delete as well, so the list shows what the database holds now.
    loadAdjustments();
}

// Adds and deletes are stored as they happen, so closing as rejected undoes nothing.
void Form941Adjustments::close_()
{
    reject();
}
