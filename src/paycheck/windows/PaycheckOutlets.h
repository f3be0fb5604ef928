// PaycheckOutlets: the outlets of a paycheck entry window (the paycheck and the manual
// year-to-date windows) by outlet name: their texts and the optional lines shown.
#pragma once

#include "paycheck/PaycheckDisplay.h"

#include <QHash>
#include <QString>

class QDateTimeEdit;
class QLineEdit;
class QWidget;

class PaycheckOutlets
{
public:
    // Where a line edit shows a text set into it: from its first character (the
    // paycheck window's figures), or with the cursor after the text, where the
    // user goes on typing (the manual window's entries).
    enum class FieldView { FromStart, CursorAtEnd };

    explicit PaycheckOutlets(FieldView view)
        : m_view(view)
    { }

    // Names the widget `outlet`, holds it under that name and hands it back.
    template <typename Widget> Widget *add(Widget *widget, const QString &outlet)
    {
        widget->setObjectName(outlet);
        m_outlets.insert(outlet, widget);
        return widget;
    }

    // A line edit of `parent` named `outlet`; a screen reader calls it `accessibleName`.
    QLineEdit *addField(QWidget *parent, const QString &outlet, const QString &accessibleName);
    // A DateField of `parent` named `outlet`, showing "MM/dd/yyyy"; a screen
    // reader calls it `accessibleName`.
    QDateTimeEdit *addDatePicker(QWidget *parent, const QString &outlet, const QString &accessibleName);

    // The accessible name of the field at `position` of optional line `line`:
    // the line's name and its column head ("Overtime Hours").
    static QString lineFieldName(int line, int position);

    QWidget *value(const QString &outlet) const { return m_outlets.value(outlet); }
    const QHash<QString, QWidget *> &all() const { return m_outlets; }

    // Sets the text of a line edit or a label; other outlets are passed over. A
    // line edit that has the focus keeps its cursor.
    void setText(const QString &outlet, const QString &text) const;
    void setVisible(const QString &outlet, bool visible) const;

    // The text of every line edit, by outlet name.
    QHash<QString, QString> fieldTexts() const;

    // Hides every optional line of the form.
    void hideOptionalRows() const;
    // Shows the lines of the layout, hides the other optional lines and sets the
    // captions; a control already as it should be is left alone.
    void showRowLayout(const RowLayout &layout) const;

private:
    QHash<QString, QWidget *> m_outlets; // every outlet by name
    FieldView m_view;
};
