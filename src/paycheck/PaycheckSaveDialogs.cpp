#include "paycheck/PaycheckSaveDialogs.h"

#include "widgets/Alerts.h"

namespace {

bool tell(const std::optional<PaycheckSaver::Notice> &notice)
{
    if (notice)
        showAlert(notice->message, notice->information);
    return notice.has_value();
}

} // namespace

bool savePaycheckWithDialogs(const PaycheckSaver &saver, const PaycheckSaver::Entry &entry)
{
    const PaycheckSaver::Plan plan = saver.prepare(entry);
    if (tell(plan.refusal))
        return false;
    if (plan.question
        && !confirmAlert(plan.question->message, plan.question->information, QStringLiteral("Cancel"),
                         plan.question->confirmButton))
        return false;
    return !tell(saver.store(entry, plan.replacedId));
}
