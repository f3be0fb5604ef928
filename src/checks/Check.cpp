#include "checks/Check.h"

QString Check::debugDescription() const
{
    return QStringLiteral("%1 checkId: %2 Payee: %3").arg(checkNumber).arg(serialNumber).arg(payee);
}
