#include "support/CheckCompany.h"

#include "checks/Functions.h"
#include "platform/Bundle.h"
#include "store/CompanyDatabase.h"
#include "support/PreparedCompanyFile.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString fileName = QStringLiteral("Check Test.dat");

const std::vector<std::pair<T100::Column, SqlValue>> bankSetup = {
    {T100::BankName, "First Harbor Bank"},
    {T100::BankInfo1, "100 Harbor Street"},
    {T100::BankInfo2, "Portland, ME 04101"},
    {T100::BankInfo3, "(207) 555-0100"},
    {T100::TransitCode, "52-7410/2110"},
    {T100::BankRouteNo, "123456780"},
    {T100::BankAccountNo, "987654321"},
    {T100::Company1, "Brindle Works LLC"},
    {T100::Company2, "12 Mill Road"},
    {T100::Company3, "Bangor, ME 04401"},
    {T100::Company4, "(207) 555-0199"},
    {T100::BlankBankStock, 1},
    {T100::CheckPosition, "Top"},
    {T100::NoDisplayMicr, "Y"},
};

using namespace PaycheckRow;

const CheckCompany::PaycheckValues standardPaycheck = {
    {DateEndPeriod, "2023-03-04 00:00:00"},
    {DateStartPeriod, "2023-02-26 00:00:00"},
    {DateSubmitted, "2023-03-07 14:30:00"},
    {LName, "Baker"},
    {FName, "Ann"},
    {MInit, "Q"},
    {SSN, "123-45-6789"},
    {Address1, "7 Elm Street"},
    {Address2, ""},
    {City, "Augusta"},
    {ZipCode, "04330"},
    {State, "ME"},
    {HourlyRate, 32.5},
    {OvertimeRate, 48.75},
    {RegularHours, 40.0},
    {OvertimeHours, 2.0},
    {RegularPay, 1300.0},
    {OvertimePay, 97.5},
    {SocialSecurityTax, 86.64},
    {MedicareTax, 20.26},
    {FederalIncomeTax, 150.0},
    {StateIncomeTax, 40.35},
    {LocalTax, 0.0},
    {GrossPay, 1397.5},
    {NetPay, 1000.25},
    {FilingStatus, "Single"},
    {Allowances, 0},
    {PaycheckRow::PayFrequency, "Weekly"},
    {Salaried, 0},
    {CheckNo, 1001},
    {RegularCaption, "Regular"},
    {OvertimeCaption, "Overtime"},
    {SickCaption, ""},
    {VacationCaption, ""},
    {S1231, "Dental Insurance 0"},
    {S1241, 100.0},
    {printPTOStub, 0},
    {deferamt, 0.0},
};

// A signature to see on the sample checks (the bundle's own signs nothing): a
// PNG file without extension, as the setup page stores it.
void writeSignature(const QString &path)
{
    QImage image(240, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 30, 110), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stroke(QPointF(10, 45));
    stroke.cubicTo(40, -10, 60, 70, 90, 30);
    stroke.cubicTo(110, 5, 130, 60, 160, 35);
    stroke.cubicTo(180, 20, 200, 50, 230, 25);
    painter.drawPath(stroke);
    painter.end();
    image.save(path, "PNG");
}

} // namespace

CheckCompany::CheckCompany()
    : m_previous{CompanyConnections::folder(), CompanyConnections::fileName()}
{
    const QString path = m_dir.filePath(fileName);
    EXPECT_TRUE(PreparedCompanyFile::copyTo(path));
    CompanyConnections::select({m_dir.path(), fileName});
    m_db = openDatabase(path);
    for (const auto &[column, value] : bankSetup)
        setCompany(column, value);
    QFile::copy(Bundle::resourcePath(QStringLiteral("logo.png")), m_dir.filePath(QStringLiteral("logo")));
    writeSignature(m_dir.filePath(QStringLiteral("signature")));
}

CheckCompany::~CheckCompany()
{
    CompanyConnections::select(m_previous);
}

void CheckCompany::setCompany(T100::Column column, const SqlValue &value) const
{
    m_db->execute(QStringLiteral("UPDATE T100 SET %1 = ?").arg(CompanyColumns::name(T100::columnNames[column])),
                  {value});
}

DataTable CheckCompany::layoutTable() const
{
    return m_db->query(QStringLiteral("SELECT * FROM T200 order by ID"));
}

DataTable CheckCompany::companyTable() const
{
    return m_db->query(QStringLiteral("Select * from T100"));
}

qint64 CheckCompany::savePaycheck(const PaycheckValues &values) const
{
    std::map<int, SqlValue> cells;
    for (const auto &[column, value] : standardPaycheck)
        cells.insert_or_assign(column, value);
    for (const auto &[column, value] : values)
        cells.insert_or_assign(column, value);
    QStringList names;
    QStringList marks;
    SqlParams parameters;
    for (const auto &[column, value] : cells) {
        names << CompanyColumns::name(PaycheckRow::columnNames[std::size_t(column)]);
        marks << QStringLiteral("?");
        parameters.push_back(value);
    }
    m_db->execute(QStringLiteral("INSERT INTO T105 (%1) VALUES (%2)")
                      .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                  parameters);
    return m_db->query(QStringLiteral("SELECT max(Id) FROM T105")).cell(0, 0).toInteger();
}

Check CheckCompany::paycheck(qint64 id) const
{
    // The paycheck list's statement, for one paycheck.
    const DataTable rows = m_db->query(
        QStringLiteral("SELECT Id, CheckNo, FName || ' ' || LName, DateEndPeriod, S122, Memo, '', '', DateSubmitted, "
                       "FName || ' ' || LName, Address1, Address2, City || ', ' || State || ' ' || ZipCode, SSN, 1 "
                       "FROM T105 WHERE Id = ?"),
        {id});
    EXPECT_EQ(rows.rowCount(), 1);
    return rows.rowCount() == 1 ? Functions::checkFromPaycheckRow(rows.array.front()) : Check();
}
