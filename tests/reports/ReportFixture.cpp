#include "ReportFixture.h"

#include "platform/Clock.h"
#include "store/CompanyConnections.h"
#include "store/Globals.h"
#include "support/PreparedCompanyFile.h"

#include <QDateTime>

double StoredPaycheck::gross() const
{
    double total = salary + hourlyPay + overtimePay + vacationPay + sickPay;
    for (const double item : payItems)
        total += item;
    return total;
}

double StoredPaycheck::net() const
{
    double total = gross() - federalTax - socialSecurity - medicare - stateTax - localTax;
    for (const double deduction : deductions)
        total -= deduction;
    return total;
}

void ReportFixture::SetUp()
{
    CompanyConnections::select({home.documents(), QStringLiteral("Reports.dat")});
    reportDateColumn = QStringLiteral("DateEndPeriod");
    Clock::set(QDateTime(QDate(2023, 4, 20), QTime(10, 0)));
    ASSERT_TRUE(PreparedCompanyFile::copyTo(CompanyConnections::path()));
    db = SQLiteDatabase::open(CompanyConnections::path());
    run(QStringLiteral("UPDATE T101 SET CompanyName = 'Brindle Hardware', EIN = '12-3456789', StateID = 'ST-77', "
                       "LocalID = 'LC-9'"));
    int checkNo = 1001;
    for (const QString &endDate : quarterEndDates()) {
        addPaycheck(ann(endDate, checkNo++));
        addPaycheck(carl(endDate, checkNo++));
    }
}

void ReportFixture::TearDown()
{
    db.reset();
    Clock::reset();
}

QStringList ReportFixture::quarterEndDates()
{
    QStringList dates;
    for (QDate day(2023, 1, 13); day.month() <= 3; day = day.addDays(14))
        dates << day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    return dates;
}

StoredPaycheck ReportFixture::ann(const QString &endDate, int checkNo)
{
    StoredPaycheck paycheck;
    paycheck.endDate = endDate;
    paycheck.checkNo = checkNo;
    paycheck.hourlyPay = 1600;
    paycheck.regularHours = 80;
    paycheck.federalTax = 120;
    paycheck.socialSecurity = 99.2;
    paycheck.medicare = 23.2;
    paycheck.stateTax = 40;
    paycheck.futa = 9.6;
    paycheck.suta = 43.2;
    return paycheck;
}

StoredPaycheck ReportFixture::carl(const QString &endDate, int checkNo)
{
    StoredPaycheck paycheck;
    paycheck.firstName = QStringLiteral("Carl");
    paycheck.middleInitial.clear();
    paycheck.lastName = QStringLiteral("Diaz");
    paycheck.ssn = QStringLiteral("222-22-2222");
    paycheck.endDate = endDate;
    paycheck.checkNo = checkNo;
    paycheck.salary = 2500;
    paycheck.federalTax = 250;
    paycheck.socialSecurity = 155;
    paycheck.medicare = 36.25;
    paycheck.stateTax = 75;
    paycheck.futa = 15;
    paycheck.suta = 67.5;
    return paycheck;
}

void ReportFixture::addPaycheck(const StoredPaycheck &p) const
{
    const QDateTime end = QDateTime::fromString(p.endDate, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString start = end.addDays(-13).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    const double gross = p.gross();
    run(QStringLiteral(
            "INSERT INTO T105 (DateEndPeriod, DateStartPeriod, DateSubmitted, FName, MInit, LName, SSN, CheckNo, "
            "S100, S101, S102, S103, S104, S105, S106, S107, S108, S1261, S1262, S1263, S1264, S1265, "
            "S1241, S1242, S1243, S1244, S1245, S1246, S1247, S109, S110, S111, S112, S113, S114, S115, "
            "S118, S119, S120, S121, S122, F121, F122, EmployerSocialSecurity, EmployerMedicare, WHState) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'TX')"),
        {p.endDate,       start,
         p.endDate,       p.firstName,
         p.middleInitial, p.lastName,
         p.ssn,           p.checkNo,
         p.regularHours,  p.overtimeHours,
         p.vacationHours, p.sickHours,
         p.salary,        p.hourlyPay,
         p.overtimePay,   p.vacationPay,
         p.sickPay,       p.payItems[0],
         p.payItems[1],   p.payItems[2],
         p.payItems[3],   p.payItems[4],
         p.deductions[0], p.deductions[1],
         p.deductions[2], p.deductions[3],
         p.deductions[4], p.deductions[5],
         p.deductions[6], p.socialSecurity,
         p.medicare,      p.federalTax,
         p.stateTax,      p.localTax,
         p.futa,          p.suta,
         gross,           gross,
         gross,           gross,
         p.net(),         p.extraFederal,
         p.extraState,    p.socialSecurity,
         p.medicare});
}

void ReportFixture::run(const QString &sql, const SqlParams &values) const
{
    db->execute(sql, values);
}
