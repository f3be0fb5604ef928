#include "paycheck/PaycheckForm.h"

#include "paycheck/LastPaycheckDates.h"
#include "paycheck/PaycheckFields.h"
#include "platform/DatePattern.h"

QString PaycheckForm::text(const char *outlet) const
{
    return texts.value(PaycheckFields::outletName(outlet));
}

void PaycheckForm::copyToRow(DataTable::Row &row) const
{
    const QString endText = DatePattern::formatStored(endDate);
    const QString startText = DatePattern::formatStored(startDate);
    const QString payrollText = DatePattern::formatStored(payrollDate);
    LastPaycheckDates::lastEndDate = endText;
    LastPaycheckDates::lastStartDate = startText;
    LastPaycheckDates::lastPayrollDate = payrollText;

    if (row.size() < size_t(PaycheckRow::Count))
        row.resize(PaycheckRow::Count);
    row[PaycheckRow::DateEndPeriod] = Cell(endText);
    row[PaycheckRow::DateStartPeriod] = Cell(startText);
    row[PaycheckRow::DateSubmitted] = Cell(payrollText);
    for (const PaycheckFields::EntryField &field : PaycheckFields::entries)
        row[field.column] = Cell(text(field.outlet));
}
