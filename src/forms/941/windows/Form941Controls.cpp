/*
 * Creates the text fields the return's windows share, sets up their amount formatter and shows
 * their notices and read failures. A field belongs to the parent passed in, and its outlet name
 * becomes the objectName by which a window can find it later.
 */
#include "forms/941/windows/Form941Controls.h"

#include "platform/Console.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"

#include <QLineEdit>

namespace Form941Controls {

QLineEdit *field(QWidget *parent, const QString &outlet, bool editable)
{
    auto *control = new QLineEdit(parent);
    control->setObjectName(outlet);
    control->setAlignment(Qt::AlignRight);
    if (!editable) {
        // Shown, not typed: read only on the window's colour, and legible, as a disabled field is not.
        control->setReadOnly(true);
        // Tab and mouse clicks pass over the field, so the focus moves only among entries.
        control->setFocusPolicy(Qt::NoFocus);
        QPalette palette = control->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        control->setPalette(palette);
    }
    return control;
}

// Starts from an editable field and undoes the right alignment meant for amounts.
QLineEdit *textField(QWidget *parent, const QString &outlet)
{
    QLineEdit *control = field(parent, outlet, true);
    control->setAlignment(Qt::AlignLeft);
    control->setMinimumWidth(240);
    return control;
}

OnlyDoubleFormatter *amountFormatter(QObject *owner)
{
    auto *formatter = new OnlyDoubleFormatter(owner);
    formatter->setMaximumFractionDigits(4);
    formatter->setMinimumIntegerDigits(1);
    return formatter;
}

void showNotice(const Form941Notice &notice)
{
    showAlert(notice.message, notice.information);
}

// The console gets the full description and the user the shorter message. `what` must be able to
// start the sentence "... could not be read", so this suits failed reads, not failed saves.
void showFailure(const QString &what, const SQLiteError &error)
{
    Console::print(error.describe());
    // Both texts go in through one arg() call, so a "%1" or "%2" inside either of them is left as
    // it stands.
    showAlert(QStringLiteral("Failed!"), QStringLiteral("%1 could not be read: %2.").arg(what, error.message()));
}

} // namespace Form941Controls
