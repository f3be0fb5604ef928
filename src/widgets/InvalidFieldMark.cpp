#include "widgets/InvalidFieldMark.h"

#include "widgets/InvalidFieldColor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace {

constexpr auto markedProperty = "invalidFieldMarked";
constexpr auto watchedProperty = "invalidFieldMarkWatched";

void clearIfMarked(QWidget *field)
{
    if (isMarkedInvalid(field))
        markInvalidField(field, false);
}

// Connects the field's edits to clearing its mark, once per field. The line
// edits inside a spin box, a date picker or an editable pop-up count as the field's own.
void clearAtNextEdit(QWidget *field)
{
    if (field->property(watchedProperty).toBool())
        return;
    field->setProperty(watchedProperty, true);
    QList<QLineEdit *> lines = field->findChildren<QLineEdit *>();
    if (auto *line = qobject_cast<QLineEdit *>(field))
        lines.append(line);
    for (QLineEdit *line : lines)
        QObject::connect(line, &QLineEdit::textEdited, field, [field] { clearIfMarked(field); });
    if (auto *popUp = qobject_cast<QComboBox *>(field))
        QObject::connect(popUp, &QComboBox::activated, field, [field] { clearIfMarked(field); });
}

} // namespace

void markInvalidField(QWidget *field, bool invalid)
{
    field->setStyleSheet(invalid ? QStringLiteral("background-color: %1;").arg(invalidFieldColor().name()) : QString());
    field->setProperty(markedProperty, invalid);
    if (invalid)
        clearAtNextEdit(field);
}

bool isMarkedInvalid(const QWidget *field)
{
    return field->property(markedProperty).toBool();
}

void clearInvalidMarks(QWidget &window)
{
    for (QWidget *field : window.findChildren<QWidget *>())
        clearIfMarked(field);
}
