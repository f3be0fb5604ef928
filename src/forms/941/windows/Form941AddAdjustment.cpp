/*
 * Takes the kind, date and amount of one adjustment in a small dialog and passes them to
 * Form941AdjustmentRows, which either stores them or answers with a refusal. The opener sets the
 * year and months first, and the quarter is worked out from them both when the window appears and
 * when Add is clicked. A refusal is shown as a notice over the unchanged entries; success ends the
 * run as accepted.
 */
#include "forms/941/windows/Form941AddAdjustment.h"

#include "forms/941/Form941AdjustmentRows.h"
#include "forms/941/windows/Form941Controls.h"
#include "platform/Clock.h"
#include "store/SQLiteDatabase.h"
#include "widgets/NumberField.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

Form941AddAdjustment::Form941AddAdjustment(QWidget *parent)
    : Form941Window(QStringLiteral("Id_Windows_Add941Adjustment"), tr("Add Adjustment"), parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the window cannot be resized
    auto *form = new QFormLayout;
    flatCombox_AdjustmentType = new QComboBox(this);
    flatCombox_AdjustmentType->setObjectName(QStringLiteral("flatCombox_AdjustmentType"));
    // The order of these titles matters, because add() passes the box's index, not its text, as
    // the kind.
    flatCombox_AdjustmentType->addItems(Form941AdjustmentRows::kindTitles());
    dateTimePicker_AdjustmentDate = new QDateEdit(this);
    dateTimePicker_AdjustmentDate->setObjectName(QStringLiteral("dateTimePicker_AdjustmentDate"));
    dateTimePicker_AdjustmentDate->setCalendarPopup(true);
    dateTimePicker_AdjustmentDate->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    numericTextBox_AdjustmentValue
        = Form941Controls::field(this, QStringLiteral("numericTextBox_AdjustmentValue"), true);
    attachFormatter(numericTextBox_AdjustmentValue, Form941Controls::amountFormatter(this));
    numericTextBox_AdjustmentValue->setText(QStringLiteral("0"));
    form->addRow(tr("Type"), flatCombox_AdjustmentType);
    form->addRow(tr("Date"), dateTimePicker_AdjustmentDate);
    form->addRow(tr("Amount"), numericTextBox_AdjustmentValue);
    layout->addLayout(form);

    layout->addLayout(Form941Controls::closingButtons<Form941AddAdjustment>(
        this, {"btnCancel", tr("Cancel"), &Form941AddAdjustment::cancel},
        {"btnAdd", tr("Add"), &Form941AddAdjustment::add}));
}

Form941AddAdjustment::~Form941AddAdjustment() = default;

// The date starts on today, or on the quarter's last day when today lies outside it.
void Form941AddAdjustment::viewDidAppear()
{
    // The quarter comes from the year and its last month alone. With currentYear 2023 and
    // ThirdMonth 6, opening the window on August 10, 2023 starts the date at 6/30/2023.
    const Form941Period quarter = Form941Period::ending(currentYear, ThirdMonth);
    const QDate today = Clock::now().date();
    dateTimePicker_AdjustmentDate->setDate(quarter.contains(today) ? today : quarter.lastDay());
}

// Called when Add is clicked: the window closes once the adjustment is stored.
void Form941AddAdjustment::add()
{
    const Form941Period quarter = Form941Period::ending(currentYear, ThirdMonth);
    const std::optional<Form941Notice> refusal
        = Form941AdjustmentRows(*db).add(quarter, flatCombox_AdjustmentType->currentIndex(),
                                         dateTimePicker_AdjustmentDate->date(), numericTextBox_AdjustmentValue->text());
    // The optional holds a notice only when nothing was stored, so returning before accept()
    // leaves the typed values there for another try.
    if (refusal) {
        Form941Controls::showNotice(*refusal);
        return;
    }
    accept();
}

// Ends the run as rejected; the entries are dropped, since nothing is written before add().
void Form941AddAdjustment::cancel()
{
    reject();
}
