/*
 * Keeps the widgets of an entry form in a hash keyed by outlet name, so the window can fill, read,
 * hide and show them by string. Creation goes through add, which fills the hash; later calls look
 * the widget up and cast it to find out what it can do. A name that was not added gives null and
 * is passed over silently. The hash holds plain pointers, so the widgets must outlive the calls
 * made here.
 */
#include "paycheck/windows/PaycheckOutlets.h"

#include "paycheck/PaycheckFields.h"
#include "widgets/DateField.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

QLineEdit *PaycheckOutlets::addField(QWidget *parent, const QString &outlet, const QString &accessibleName)
{
    auto *field = add(new QLineEdit(parent), outlet);
    field->setAccessibleName(accessibleName);
    return field;
}

QDateTimeEdit *PaycheckOutlets::addDatePicker(QWidget *parent, const QString &outlet, const QString &accessibleName)
{
    auto *picker = add(new DateField(parent), outlet);
    picker->setAccessibleName(accessibleName);
    return picker;
}

// Neither index is checked: both must lie within the tables. Lines before FirstDeductionLine take
// the earnings heads, the rest the deduction heads.
QString PaycheckOutlets::lineFieldName(int line, int position)
{
    const auto &heads
        = line < PaycheckFields::FirstDeductionLine ? PaycheckFields::earningsHeads : PaycheckFields::deductionHeads;
    return QLatin1String(PaycheckFields::lineNames[size_t(line)]) + QLatin1Char(' ')
        + QLatin1String(heads[size_t(position)]);
}

void PaycheckOutlets::setText(const QString &outlet, const QString &text) const
{
    QWidget *widget = m_outlets.value(outlet);
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        if (field->text() == text)
            return;
        // The field the user is in keeps its cursor: a refresh must not move it.
        const int cursor = field->cursorPosition();
        field->setText(text);
        // The cursor is clamped to the new length: at 5 in "12345", it lands at 3 after "1.5" is
        // set.
        if (field->hasFocus())
            field->setCursorPosition(std::min(cursor, int(text.size())));
        else if (m_view == FieldView::FromStart)
            field->setCursorPosition(0);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(text);
    }
}

void PaycheckOutlets::setVisible(const QString &outlet, bool visible) const
{
    if (QWidget *widget = m_outlets.value(outlet))
        widget->setVisible(visible);
}

QHash<QString, QString> PaycheckOutlets::fieldTexts() const
{
    QHash<QString, QString> texts;
    for (auto it = m_outlets.cbegin(); it != m_outlets.cend(); ++it) {
        // Date pickers are left out, since a QDateTimeEdit is not itself a QLineEdit.
        if (const auto *field = qobject_cast<const QLineEdit *>(it.value()))
            texts.insert(it.key(), field->text());
    }
    return texts;
}

void PaycheckOutlets::hideOptionalRows() const
{
    for (const PaycheckFields::OptionalRow &line : PaycheckFields::optionalRows) {
        for (const char *outlet : line)
            setVisible(PaycheckFields::outletName(outlet), false);
    }
}

void PaycheckOutlets::showRowLayout(const RowLayout &layout) const
{
    // Each control is hidden or shown once: hiding the field that has the focus
    // and showing it again would send the focus to another control.
    for (int line = 0; line < int(PaycheckFields::optionalRows.size()); ++line) {
        const bool shown
            = std::find(layout.shownLines.cbegin(), layout.shownLines.cend(), line) != layout.shownLines.cend();
        for (const char *outlet : PaycheckFields::optionalRows[size_t(line)])
            setVisible(PaycheckFields::outletName(outlet), shown);
    }
    // Captions go through setText, so an unchanged field keeps its cursor here too.
    for (const auto &[outlet, text] : layout.captions)
        setText(outlet, text);
}
