// EntryRefusal: refuses a save whose form holds an entry no paycheck can hold, marking the field and telling the user.
#pragma once

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

class QWidget;

// Clears the marks of the fields checked, then marks the first field whose text
// EntryCheck refuses with invalidFieldColor and shows why. True when refused.
bool refuseInvalidEntry(const QHash<QString, QWidget *> &outlets, const QHash<QString, QString> &texts,
                        const std::vector<std::pair<QString, QString>> &fieldsWithCaptions);
