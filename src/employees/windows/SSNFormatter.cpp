#include "employees/windows/SSNFormatter.h"

#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int ssnDigits = 9;

bool isDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

SSNFormatter::SSNFormatter(QObject *parent)
    : QValidator(parent)
{ }

QValidator::State SSNFormatter::validate(QString &input, int &) const
{
    return input.size() <= ssnDigits && isDigits(input) ? Acceptable : Invalid;
}

QString SSNFormatter::committedText(const QString &text)
{
    if (text.isEmpty() || !isDigits(text))
        return text;
    return text.rightJustified(ssnDigits, QLatin1Char('0'));
}

void SSNFormatter::attach(QLineEdit *field)
{
    field->setValidator(new SSNFormatter(field));
    QObject::connect(field, &QLineEdit::editingFinished, field, [field] {
        const QString committed = committedText(field->text());
        if (committed != field->text())
            field->setText(committed);
    });
}
