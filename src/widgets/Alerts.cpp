#include "widgets/Alerts.h"

#include "store/CompanyConnections.h"

#include <QTimer>
#include <QWidget>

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

void closeWithAlert(QWidget *window, const QString &message, const QString &information)
{
    showAlert(message, information);
    QTimer::singleShot(0, window, [window] { window->close(); });
}

QString unopenedCompanyFileText()
{
    return QStringLiteral("The company file %1 could not be opened.").arg(CompanyConnections::path());
}

void showUnopenedCompanyFile()
{
    showAlert(QStringLiteral("Company File Error"), unopenedCompanyFileText());
}

std::shared_ptr<const SQLiteDatabase> companyFileOrClose(QWidget *window)
{
    try {
        return CompanyConnections::current();
    } catch (const SQLiteError &) {
        showUnopenedCompanyFile();
        QTimer::singleShot(0, window, [window] { window->close(); });
    }
    return nullptr;
}
