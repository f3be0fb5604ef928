#include "widgets/Alerts.h"

Alert makeAlert(const QString &message, const QString &information)
{
    Alert alert(message, information);
    alert.addButton(QStringLiteral("OK"));
    return alert;
}

void showAlert(const QString &message, const QString &information)
{
    makeAlert(message, information).runModal();
}

bool confirmAlert(const QString &message, const QString &information, const QString &decline, const QString &agree)
{
    constexpr int agreeAnswer = 1; // the second button
    Alert alert(message, information);
    alert.addButton(decline);
    alert.addButton(agree);
    return alert.runModal() == agreeAnswer;
}
