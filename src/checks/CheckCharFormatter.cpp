#include "checks/CheckCharFormatter.h"

#include "checks/MicrLine.h"

CheckCharFormatter::CheckCharFormatter(QObject *parent)
    : QValidator(parent)
{ }

bool CheckCharFormatter::isPartialStringValid(const QString &text)
{
    return MicrLine::isMicrText(text);
}

QValidator::State CheckCharFormatter::validate(QString &input, int &) const
{
    return isPartialStringValid(input) ? Acceptable : Invalid;
}
