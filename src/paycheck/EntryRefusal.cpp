#include "paycheck/EntryRefusal.h"

#include "paycheck/EntryCheck.h"
#include "widgets/Alerts.h"
#include "widgets/InvalidFieldColor.h"

#include <QWidget>

bool refuseInvalidEntry(const QHash<QString, QWidget *> &outlets, const QHash<QString, QString> &texts,
                        const std::vector<std::pair<QString, QString>> &fieldsWithCaptions)
{
    for (const auto &[outlet, caption] : fieldsWithCaptions) {
        if (QWidget *field = outlets.value(outlet))
            field->setStyleSheet(QString());
    }
    const std::optional<EntryProblem> problem = EntryCheck::firstProblem(texts, fieldsWithCaptions);
    if (!problem)
        return false;
    if (QWidget *field = outlets.value(problem->outlet))
        field->setStyleSheet(QStringLiteral("background-color: %1;").arg(invalidFieldColor().name()));
    showAlert(problem->message, problem->information);
    return true;
}
