#include "widgets/InvalidFieldMark.h"

#include "widgets/InvalidFieldColor.h"

#include <QWidget>

void markInvalidField(QWidget *field, bool invalid)
{
    field->setStyleSheet(invalid ? QStringLiteral("background-color: %1;").arg(invalidFieldColor().name())
                                 : QString());
}
