/*
 * Judges typed entries with EntryCheck at two moments: when the editing of a single field ends,
 * and over a whole form before it is saved.
 */
#include "paycheck/windows/EntryRefusal.h"

#include "widgets/Alerts.h"
#include "widgets/EntryCheck.h"
#include "widgets/InvalidFieldMark.h"

#include <QLineEdit>

bool refuseInvalidEntry(const QHash<QString, QWidget *> &outlets, const QHash<QString, QString> &texts,
                        const std::vector<EntryCheck::Field> &fields)
{
    for (const EntryCheck::Field &checked : fields) {
        if (QWidget *field = outlets.value(checked.outlet))
            markInvalidField(field, !EntryCheck::isAcceptable(texts.value(checked.outlet), checked.holds));
    }
    // All marks are set before the alert opens, so the user sees each refused field while the
    // message explains only the first.
    const std::optional<EntryProblem> problem = EntryCheck::firstProblem(texts, fields);
    if (!problem)
        return false;
    showAlert(problem->message, problem->information);
    return true;
}

void markRefusedEntryAtOnce(QLineEdit *field, EntryCheck::Holds holds)
{
    // The field is also the connection's context object, so the connection ends with the field and
    // the lambda cannot run on a deleted one.
    QObject::connect(field, &QLineEdit::editingFinished, field,
                     [field, holds] { markInvalidField(field, !EntryCheck::isAcceptable(field->text(), holds)); });
}
