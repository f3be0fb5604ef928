#include "widgets/ChoiceButtons.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace ChoiceButtons {

QRadioButton *radio(QWidget *parent, const QString &outlet, const QString &caption)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(outlet);
    return button;
}

void oneChoice(QObject *owner, std::initializer_list<QAbstractButton *> buttons)
{
    auto *group = new QButtonGroup(owner);
    for (QAbstractButton *button : buttons)
        group->addButton(button);
}

} // namespace ChoiceButtons
