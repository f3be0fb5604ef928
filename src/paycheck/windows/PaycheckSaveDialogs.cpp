/*
 * Drives a PaycheckSaver through its two steps, prepare and store, with the dialogs in between. A
 * refusal or a declined question ends the run before store is reached.
 */
#include "paycheck/windows/PaycheckSaveDialogs.h"

#include "widgets/Alerts.h"

namespace {

// The result is true when something was shown, which the caller takes as the signal to stop.
bool tell(const std::optional<PaycheckSaver::Notice> &notice)
{
    if (notice)
        showAlert(notice->message, notice->information);
    return notice.has_value();
}

// True when there is no question, or the user agreed.
bool agreed(const std::optional<PaycheckSaver::Question> &question)
{
    return !question
        || confirmAlert(question->message, question->information, QStringLiteral("Cancel"), question->confirmButton);
}

} // namespace

bool savePaycheckWithDialogs(const PaycheckSaver &saver, const PaycheckSaver::Entry &entry)
{
    const PaycheckSaver::Plan plan = saver.prepare(entry);
    if (tell(plan.refusal))
        return false;
    if (!agreed(plan.taxYearQuestion) || !agreed(plan.question))
        return false;
    return !tell(saver.store(entry, plan.replacedId));
}
