// ChoiceButtons: radio buttons made under their outlet names, and the groups in which one button at a time is on.
#pragma once

#include <QString>

#include <initializer_list>

class QAbstractButton;
class QObject;
class QRadioButton;
class QWidget;

namespace ChoiceButtons {

// A radio button of `parent` named `outlet` (so tests find it by that name).
QRadioButton *radio(QWidget *parent, const QString &outlet, const QString &caption);

// One choice, owned by `owner`: turning one of the buttons on turns the others off.
void oneChoice(QObject *owner, std::initializer_list<QAbstractButton *> buttons);

} // namespace ChoiceButtons
