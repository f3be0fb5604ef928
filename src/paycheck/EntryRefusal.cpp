#include "paycheck/EntryRefusal.h"

#include "paycheck/EntryCheck.h"
#include "widgets/Alerts.h"
#include "widgets/InvalidFieldMark.h"

#include <QLineEdit>

bool refuseInvalidEntry(const QHash<QString, QWidget *> &outlets, const QHash<QString, QString> &texts,
                        const std::vector<std::pair<QString, QString>> &fieldsWithCaptions)
{
    for (const auto &[outlet, caption] : fieldsWithCaptions) {
        if (QWidget *field = outlets.value(outlet))
            markInvalidField(field, !EntryCheck::isAcceptable(texts.value(outlet)));
    }
    const std::optional<EntryProblem> problem = EntryCheck::firstProblem(texts, fieldsWithCaptions);
    if (!problem)
        return false;
    showAlert(problem->message, problem->information);
    return true;
}

void markRefusedEntryAtOnce(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::editingFinished, field,
                     [field] { markInvalidField(field, !EntryCheck::isAcceptable(field->text())); });
}
