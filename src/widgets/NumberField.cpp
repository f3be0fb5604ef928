#include "widgets/NumberField.h"

#include "widgets/InvalidFieldMark.h"
#include "widgets/OnlyDoubleFormatter.h"

#include <QLineEdit>
#include <QPointer>

namespace {

// The check of one field: it knows the text the field held before the edit,
// so a paste meets the same rule as typing (OnlyDoubleFormatter::isEditValid).
class FieldEditCheck : public QValidator
{
public:
    explicit FieldEditCheck(QLineEdit *field)
        : QValidator(field)
        , m_shown(field->text())
    {
        connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { m_shown = text; });
    }

    State validate(QString &input, int &) const override
    {
        return OnlyDoubleFormatter::isEditValid(m_shown, input) ? Acceptable : Invalid;
    }

private:
    QString m_shown; // the field's text since its last change
};

} // namespace

void attachFormatter(QLineEdit *field, OnlyDoubleFormatter *formatter)
{
    field->setValidator(new FieldEditCheck(field));
    // A refused edit leaves the text as it was; the mark shows that it was refused.
    QObject::connect(field, &QLineEdit::inputRejected, field, [field] { markInvalidField(field, true); });
    QObject::connect(field, &QLineEdit::textEdited, field, [field] { markInvalidField(field, false); });
    const QPointer<OnlyDoubleFormatter> guard(formatter);
    QObject::connect(field, &QLineEdit::editingFinished, field, [field, guard] {
        if (!guard)
            return;
        const QString committed = guard->committedText(field->text());
        if (committed != field->text())
            field->setText(committed);
    });
}
