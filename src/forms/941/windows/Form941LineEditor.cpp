/*
 * Edits groups of saved Form 941 lines through one window class driven by a table of controls. An
 * entry ties an outlet name to a column, a caption, a kind and a reserved mark; the constructor
 * builds widgets from the entries, and loading and saving walk the same list, finding each widget
 * by its outlet name. Form941Item11, Form941Item13 and Form941Part3 supply the identifier, title
 * and table. The quarter must be in strYear and strQuarter before the window appears, because
 * loading and saving both derive the period from them.
 */
#include "forms/941/windows/Form941LineEditor.h"

#include "forms/941/Form941SavedLines.h"
#include "forms/941/windows/Form941Controls.h"
#include "store/SQLiteDatabase.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>

namespace {

using Control = Form941LineEditor::Control;
using Kind = Form941LineEditor::Kind;

// The order here is the order on screen. A closing `true` marks a reserved line: its field is
// shown disabled, yet it is still loaded and written back on Save like the others. The array's
// size must be raised along with a new entry.
const std::array<Control, 6> line11{{
    {"num_11a", T117::i11a, "11a Qualified small business payroll tax credit for increasing research activities"},
    {"num_11b", T117::i11b,
     "11b Nonrefundable portion of credit for qualified sick and family leave wages for leave taken before "
     "April 1, 2021"},
    {"num_11c", T117::i11c, "11c Reserved for future use", Kind::Amount, true},
    {"num_11d", T117::i11d,
     "11d Nonrefundable portion of credit for qualified sick and family leave wages for leave taken after "
     "March 31, 2021, and before October 1, 2021"},
    {"num_11e", T117::i11e, "11e Reserved for future use", Kind::Amount, true},
    {"num_11f", T117::i11f, "11f Reserved for future use", Kind::Amount, true},
}};

const std::array<Control, 7> line13{{
    {"num_13a", T117::i13a,
     "13a Total deposits for this quarter, including overpayment applied from a prior quarter and overpayments "
     "applied from Form 941-X filed in the current quarter"},
    {"num_13b", T117::i13b, "13b Reserved for future use", Kind::Amount, true},
    {"num_13c", T117::i13c,
     "13c Refundable portion of credit for qualified sick and family leave wages for leave taken before "
     "April 1, 2021"},
    {"num_13d", T117::i13d, "13d Reserved for future use", Kind::Amount, true},
    {"num_13e", T117::i13e,
     "13e Refundable portion of credit for qualified sick and family leave wages for leave taken after "
     "March 31, 2021, and before October 1, 2021"},
    {"num_13f", T117::i13f, "13f Reserved for future use", Kind::Amount, true},
    {"num_13h", T117::i13h, "13h Reserved for future use", Kind::Amount, true},
}};

const std::array<Control, 16> part3{{
    {"ck_17", T117::i17,
     "17 If your business has closed or you stopped paying wages, check here and enter the final date you paid "
     "wages",
     Kind::Flag},
    {"num_171", T117::i171, "Final date you paid wages: month", Kind::Text},
    {"num_172", T117::i172, "day", Kind::Text},
    {"num_173", T117::i173, "year", Kind::Text},
    {"ck_18", T117::i18,
     "18 If you're a seasonal employer and you don't have to file a return for every quarter of the year, "
     "check here",
     Kind::Flag},
    {"ck_18b", T117::i18b, "18b Not on the 2023 form", Kind::Flag, true},
    {"num_19", T117::i19,
     "19 Qualified health plan expenses allocable to qualified sick leave wages for leave taken before "
     "April 1, 2021"},
    {"num_20", T117::i20,
     "20 Qualified health plan expenses allocable to qualified family leave wages for leave taken before "
     "April 1, 2021"},
    {"num_21", T117::i21, "21 Reserved for future use", Kind::Amount, true},
    {"num_22", T117::i22, "22 Reserved for future use", Kind::Amount, true},
    {"num_23", T117::i23,
     "23 Qualified sick leave wages for leave taken after March 31, 2021, and before October 1, 2021"},
    {"num_24", T117::i24,
     "24 Qualified health plan expenses allocable to qualified sick leave wages reported on line 23"},
    {"num_25", T117::i25,
     "25 Amounts under certain collectively bargained agreements allocable to qualified sick leave wages "
     "reported on line 23"},
    {"num_26", T117::i26,
     "26 Qualified family leave wages for leave taken after March 31, 2021, and before October 1, 2021"},
    {"num_27", T117::i27,
     "27 Qualified health plan expenses allocable to qualified family leave wages reported on line 26"},
    {"num_28", T117::i28,
     "28 Amounts under certain collectively bargained agreements allocable to qualified family leave wages "
     "reported on line 26"},
}};

// Gives the objectName that the constructor sets and that loadLines() and Save() search for. Since
// all three go through here, the names cannot differ.
QString outletName(const Control &control)
{
    return QLatin1String(control.outlet);
}

} // namespace

// Makes the controls in table order, one grid row for each entry. No quarter is known yet, so no
// stored values are read here.
Form941LineEditor::Form941LineEditor(const QString &identifier, const QString &title, std::span<const Control> controls,
                                     QWidget *parent)
    : Form941Window(identifier, title, parent)
    , m_controls(controls.begin(), controls.end())
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the window cannot be resized
    auto *grid = new QGridLayout;
    // One formatter serves all the amount fields; text fields are left without it, so a date part
    // is not treated as an amount.
    OnlyDoubleFormatter *amounts = Form941Controls::amountFormatter(this);
    int row = 0;
    for (const Control &control : m_controls) {
        if (control.kind == Kind::Flag) {
            // A box carries its own caption, so a click on the words ticks it.
            auto *box = new QCheckBox(QLatin1String(control.caption), this);
            box->setObjectName(outletName(control));
            box->setEnabled(!control.reserved);
            // A flag spans both grid columns, as it needs no separate caption label.
            grid->addWidget(box, row++, 0, 1, 2);
            continue;
        }
        QLineEdit *field = Form941Controls::field(this, outletName(control), true);
        // A reserved field is disabled, not left out, because loadLines() and Save() look up every
        // entry and use the result at once.
        field->setEnabled(!control.reserved);
        if (control.kind == Kind::Amount)
            attachFormatter(field, amounts);
        else
            field->setAlignment(Qt::AlignLeft);
        auto *caption = new QLabel(QLatin1String(control.caption), this);
        caption->setWordWrap(true);
        caption->setMinimumWidth(420);
        caption->setEnabled(!control.reserved);
        grid->addWidget(caption, row, 0);
        // The row number moves on only after the caption and its field are both placed, which
        // keeps them side by side.
        grid->addWidget(field, row++, 1);
    }
    layout->addLayout(grid);
    layout->addLayout(Form941Controls::closingButtons<Form941LineEditor>(
        this, {"btnCancel", tr("Cancel"), &Form941LineEditor::cancelClicked},
        {"btnSave", tr("Save"), &Form941LineEditor::Save}));
}

Form941LineEditor::~Form941LineEditor() = default;

// The opener sets strYear and strQuarter after construction, so this is where the stored lines can
// first be read.
void Form941LineEditor::viewDidAppear()
{
    loadLines();
}

// Fills the controls from the quarter's saved row. They stay as the constructor made them in three
// cases: the year and quarter give no period, the read fails, or the quarter has no row. Only the
// failed read shows a message.
void Form941LineEditor::loadLines()
{
    const std::optional<Form941Period> period = Form941Period::from(strYear, strQuarter);
    if (!period)
        return;
    std::optional<SavedLinesRow> row;
    try {
        row = Form941SavedLines(*db).row(*period);
    } catch (const SQLiteError &error) {
        Form941Controls::showFailure(QStringLiteral("The saved lines of the quarter"), error);
        return;
    }
    if (!row)
        return;
    for (const Control &control : m_controls) {
        // The kind settles both the widget type to search for and the way the column is read. The
        // type must be the one the constructor created: asking findChild for a check box under a
        // line edit's name gives null.
        switch (control.kind) {
        case Kind::Flag:
            findChild<QCheckBox *>(outletName(control))->setChecked(row->flag(control.column));
            break;
        case Kind::Text:
            findChild<QLineEdit *>(outletName(control))->setText(row->text(control.column));
            break;
        case Kind::Amount:
            // An amount is turned into text here, while Save() sends the field's text back
            // unconverted and leaves its reading to update().
            findChild<QLineEdit *>(outletName(control))->setText(FormCents::text(row->amount(control.column)));
            break;
        }
    }
}

// Called when Save is clicked: the window closes once the row holds what it shows.
void Form941LineEditor::Save()
{
    const std::optional<Form941Period> period = Form941Period::from(strYear, strQuarter);
    // Checked before anything is collected, because without a database or a period there is no row
    // to write to. The window stays open after the notice.
    if (!db || !period) {
        Form941Controls::showNotice(
            {QStringLiteral("Not saved"), QStringLiteral("This window has no quarter of a company to save to.")});
        return;
    }
    // Gathers one value for every entry, reserved ones included, and hands them over in a single
    // update() call. Flags go as 1 or 0 and the other kinds as typed: a ticked ck_17 with month 6
    // gives 1 for i17 and "6" for i171.
    std::vector<Form941SavedLines::Assignment> assignments;
    for (const Control &control : m_controls) {
        if (control.kind == Kind::Flag)
            assignments.emplace_back(control.column, findChild<QCheckBox *>(outletName(control))->isChecked() ? 1 : 0);
        else
            assignments.emplace_back(control.column, findChild<QLineEdit *>(outletName(control))->text());
    }
    // A returned notice means the update failed, so accept() is skipped and the entries stay on
    // screen.
    if (const std::optional<Form941Notice> failure = Form941SavedLines(*db).update(*period, assignments)) {
        Form941Controls::showNotice(*failure);
        return;
    }
    accept();
}

// Nothing is written before Save(), so rejecting leaves the stored row as it was.
void Form941LineEditor::cancelClicked()
{
    reject();
}

Form941Item11::Form941Item11(QWidget *parent)
    : Form941LineEditor(QStringLiteral("Id_Windows_941_Credit"), tr("Line 11: Nonrefundable Credits"), line11, parent)
{ }

Form941Item13::Form941Item13(QWidget *parent)
    : Form941LineEditor(QStringLiteral("Id_Windows_941_Deposit"), tr("Line 13: Deposits and Refundable Credits"),
                        line13, parent)
{
    // The total of line 13 is the return's own figure.
    QLineEdit *total = Form941Controls::field(this, QStringLiteral("num_13g"), false);
    // The field is in no layout, so if it were not hidden it would appear over the window's top
    // left corner. It is not in line13 either, so loading and saving pass it by.
    total->hide();
}

// Check boxes, date parts and amounts all come from the kinds given in part3, so this window needs
// no handling of its own.
Form941Part3::Form941Part3(QWidget *parent)
    : Form941LineEditor(QStringLiteral("Id_Windows_Part3"), tr("Part 3: Tell Us About Your Business"), part3, parent)
{ }
