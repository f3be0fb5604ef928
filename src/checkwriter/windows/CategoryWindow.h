// CategoryWindow: what the check writer's windows share: buttons that Return leaves alone, a name field with its buttons, a change that says what failed.
#pragma once

#include "store/SQLiteDatabase.h"

#include <functional>

class QDialog;
class QLineEdit;

namespace CategoryWindow {

// Return in a field of the check writer's windows presses no button.
void keepReturnInFields(QDialog *window);

// A name field above a row of Cancel and the window's own save button, both under their outlet names.
QLineEdit *buildNameForm(QDialog *window, const char *fieldOutlet, const char *saveOutlet, const QString &saveCaption,
                         const std::function<void()> &save);

// Runs `change` on the company file; false, after telling the user and the
// console what failed, when the file cannot be opened or a statement fails.
bool runChange(const std::function<void(const SQLiteDatabase &db)> &change);

} // namespace CategoryWindow
