#include "checks/MicrLine.h"

namespace {

// Above this the number is written without zero-filling.
constexpr qint64 largestZeroFilledNumber = 99999998;

} // namespace

bool MicrLine::isMicrText(const QString &text)
{
    const QString allowed = QLatin1String(micrCharacters);
    for (const QChar character : text) {
        if (!allowed.contains(character))
            return false;
    }
    return true;
}

QString micrCheckNumberText(qint64 checkNumber)
{
    const QString number = checkNumber <= largestZeroFilledNumber
        ? QString::asprintf("%09lld", static_cast<long long>(checkNumber))
        : QString::number(checkNumber);
    return QLatin1Char('c') + number + QLatin1Char('c');
}

MicrLineText micrLine(const QString &routing, const QString &account, qint64 checkNumber, const QString &checkRoute)
{
    return {micrCheckNumberText(checkNumber), checkRoute.isEmpty() ? QStringLiteral(" ") : QStringLiteral("  "),
            QLatin1Char('a') + routing + QLatin1Char('a') + account};
}
