#include "widgets/ReadOnlyField.h"

#include <QLineEdit>
#include <QPalette>

void makeReadOnlyField(QLineEdit *field)
{
    field->setReadOnly(true);
    field->setFrame(false);
    field->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
}
