// BenchCompany: the benchmarks' company: employees with a year of weekly paychecks, copied from one calculated paycheck.
#pragma once

#include "CompanyFile.h"

#include <QDateTime>
#include <QString>

namespace BenchCompany {

// The pay date of every employee's first weekly paycheck: Sunday, January 1, 2023.
QDateTime firstCheck();

// The SSN of employee `employee`: "900-000000" on.
QString ssnOf(int employee);

// `employees` hourly employees with names and addresses of their own, each paid
// `paychecks` weekly paychecks from firstCheck(): one paycheck is calculated per
// employee and saved again for every week, in one transaction.
void fill(const CompanyFile &company, int employees, int paychecks);

} // namespace BenchCompany
