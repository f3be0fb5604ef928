#include "widgets/NumberField.h"

#include "widgets/OnlyDoubleFormatter.h"

#include <QLineEdit>
#include <QPointer>

void attachFormatter(QLineEdit *field, OnlyDoubleFormatter *formatter)
{
    field->setValidator(formatter);
    const QPointer<OnlyDoubleFormatter> guard(formatter);
    QObject::connect(field, &QLineEdit::editingFinished, field, [field, guard] {
        if (!guard)
            return;
        const QString committed = guard->committedText(field->text());
        if (committed != field->text())
            field->setText(committed);
    });
}
