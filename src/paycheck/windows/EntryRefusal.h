// EntryRefusal: refuses a save whose form holds an entry no paycheck can hold, marking the field and telling the user.
#pragma once

#include "widgets/EntryCheck.h"

#include <QHash>
#include <QString>

#include <vector>

class QLineEdit;
class QWidget;

// Marks every field checked whose text EntryCheck refuses (and unmarks the
// others), then shows why the first of them is refused. True when refused.
bool refuseInvalidEntry(const QHash<QString, QWidget *> &outlets, const QHash<QString, QString> &texts,
                        const std::vector<EntryCheck::Field> &fields);

// From now on, the field is marked as soon as its editing ends with a text that
// EntryCheck refuses for what it holds, and unmarked when it ends with one it
// takes. Attach the formatter first: the check sees the committed text.
void markRefusedEntryAtOnce(QLineEdit *field, EntryCheck::Holds holds = EntryCheck::Holds::OnePaycheck);
