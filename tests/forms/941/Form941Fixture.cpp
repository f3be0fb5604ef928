#include "Form941Fixture.h"

#include "paycheck/PaycheckQueries.h"
#include "paycheck/PaycheckSaver.h"
#include "paycheck/StagingTables.h"
#include "platform/Clock.h"
#include "platform/DatePattern.h"
#include "store/CompanyColumns.h"
#include "store/CompanyConnections.h"
#include "store/Globals.h"
#include "support/PreparedCompanyFile.h"

namespace {

namespace Row = PaycheckRow;

QString stored(const QDate &day, const QString &time)
{
    return day.toString(Qt::ISODate) + QLatin1Char(' ') + time;
}

QString orDefault(const QString &value, const QString &fallback)
{
    return value.isEmpty() ? fallback : value;
}

} // namespace

const std::array<QDate, 7> &secondQuarterPayDates()
{
    static const std::array<QDate, 7> days{QDate(2023, 4, 7), QDate(2023, 4, 21), QDate(2023, 5, 5), QDate(2023, 5, 19),
                                           QDate(2023, 6, 2), QDate(2023, 6, 16), QDate(2023, 6, 30)};
    return days;
}

PaycheckFigures biweekly(const QString &ssn, const QDate &payDate, const QString &gross, const QString &incomeTax,
                         const QString &socialSecurity, const QString &medicare)
{
    PaycheckFigures p;
    p.ssn = ssn;
    p.periodStart = payDate.addDays(-13);
    p.periodEnd = payDate;
    p.payDate = payDate;
    p.gross = gross;
    p.incomeTax = incomeTax;
    p.socialSecurity = socialSecurity;
    p.medicare = medicare;
    return p;
}

void Form941Fixture::payThreeEmployees() const
{
    addEmployee("111-11-1111", "Ann");
    addEmployee("222-22-2222", "Ben");
    addEmployee("333-33-3333", "Cara");
    for (const QDate &day : secondQuarterPayDates()) {
        savePaycheck(biweekly("111-11-1111", day, "2000.00", "180.00", "124.00", "29.00"));
        savePaycheck(biweekly("222-22-2222", day, "1500.00", "120.00", "93.00", "21.75"));
        savePaycheck(biweekly("333-33-3333", day, "1234.57", "98.76", "76.54", "17.90"));
    }
}

void Form941Fixture::SetUp()
{
    CompanyConnections::select({home.documents(), QStringLiteral("Quarter.dat")});
    reportDateColumn = QStringLiteral("DateSubmitted");
    Clock::set(QDateTime(QDate(2023, 7, 10), QTime(9, 30)));
    ASSERT_TRUE(PreparedCompanyFile::copyTo(CompanyConnections::path()));
    db = SQLiteDatabase::open(CompanyConnections::path());
    run(QStringLiteral("UPDATE T101 SET CompanyName = 'Brindle Bakery', EIN = '12-3456789', State = 'TX'"));
}

void Form941Fixture::TearDown()
{
    db.reset();
    reportDateColumn = QStringLiteral("DateEndPeriod");
    Clock::reset();
}

int Form941Fixture::count(const QString &table) const
{
    // Only the test's own fixed table names come here.
    return int(query(QStringLiteral("SELECT count(*) FROM ") + table).cell(0, 0).toInteger());
}

void Form941Fixture::addEmployee(const QString &ssn, const QString &firstName, const QString &filingStatus) const
{
    run(QStringLiteral("INSERT INTO T103 (LName, FName, MInit, SSN, State, WHState, F106, F114, F115, F116, F117, "
                       "F118, F119, F124, F125) VALUES ('Baker', ?, '', ?, 'TX', 'TX', ?, 1, 1, 1, 1, 1, 1, 0, 0)"),
        {firstName, ssn, filingStatus});
}

void Form941Fixture::savePaycheck(const PaycheckFigures &p) const
{
    StagingTables::rebuildWorkingRows(*db);
    const DataTable working = PaycheckQueries::workingRows(*db);
    PaycheckSaver::Entry entry;
    for (const DataTable::Row &row : working.array) {
        if (row.at(Row::SSN).text() == p.ssn)
            entry.row = row;
    }
    ASSERT_FALSE(entry.row.empty()) << p.ssn.toStdString();
    entry.row[Row::DateStartPeriod] = Cell(stored(p.periodStart, QStringLiteral("00:00:00")));
    entry.row[Row::DateEndPeriod] = Cell(stored(p.periodEnd, p.time));
    entry.row[Row::DateSubmitted] = Cell(stored(p.payDate, p.time));
    entry.row[Row::S118] = Cell(p.gross);
    entry.row[Row::S119] = Cell(p.gross);
    entry.row[Row::S120] = Cell(orDefault(p.medicareWages, p.gross));
    entry.row[Row::S121] = Cell(orDefault(p.socialSecurityWages, p.gross));
    entry.row[Row::S122] = Cell(QStringLiteral("0"));
    const PaycheckSaver saver(*db);
    entry.texts = {{"txtCheckNo", saver.currentCheckNumber()},
                   {"txtPayRegular", p.gross},
                   {"txtIncomeTax", p.incomeTax},
                   {"txtSSTax", p.socialSecurity},
                   {"txtMedicareTax", p.medicare},
                   {"txtEmployerSocialSecurity", orDefault(p.employerSocialSecurity, p.socialSecurity)},
                   {"txtEmployerMedicare", orDefault(p.employerMedicare, p.medicare)},
                   {"txtUDPay3Val", orDefault(p.tips, QStringLiteral("0"))},
                   {"txtMemo", QStringLiteral("Pay Check")}};
    entry.now = Clock::now();
    const PaycheckSaver::Plan plan = saver.prepare(entry);
    ASSERT_FALSE(plan.refusal) << plan.refusal->information.toStdString();
    const std::optional<PaycheckSaver::Notice> failure = saver.store(entry, plan.replacedId);
    ASSERT_FALSE(failure) << failure->information.toStdString();
}
