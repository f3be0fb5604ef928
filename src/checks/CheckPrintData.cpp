#include "checks/CheckPrintData.h"

#include "store/CompanyColumns.h"

QString CheckPrintData::problem() const
{
    if (companyTable.rowCount() < 1 || int(companyTable.array.front().size()) < T100::Count)
        return QStringLiteral("The bank and check setup of this company is missing. Open Check Setup, enter the bank "
                              "and save it, then print again.");
    if (layoutTable.rowCount() < T200::RowCount)
        return QStringLiteral("The check layout of this company is incomplete. Open the check layout designer and "
                              "restore its defaults, then print again.");
    return {};
}
