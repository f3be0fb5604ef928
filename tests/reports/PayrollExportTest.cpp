#include "ReportFixture.h"

#include "reports/PayrollExport.h"

#include <QFile>
#include <QFileInfo>

namespace {

const ReportPeriod firstQuarter{QDate(2023, 1, 1), QDate(2023, 3, 31)};

const QString templateHeader = QStringLiteral(
    "Start Date,End Date,Created Date,Name,SSN,Check No,Salary,Hourly Pay, Hourly Pay Hours,Overtime,Overtime Hours,"
    "Sick,Sick Hours,Vacation,Vacation Hours,Payment Total,Deduction Total,Federal Tax,Social Security Tax,"
    "Medicare Tax,State Tax,Local Tax,Federal Tax Additional,State Tax Additional,Total Tax,Net Pay,Gross Income,"
    "Gross Taxable Income,Gross FICA Taxable Income,Gross SS Taxable Income,Advanced EIC Payment,"
    "Employer Social Security,Employer Medicare,FUTA,SUTA");

class PayrollExportTest : public ReportFixture
{
protected:
    QStringList lines(const std::optional<QString> &ssn = std::nullopt) const
    {
        const QString text = QString::fromUtf8(PayrollExport::build(*db, firstQuarter, ssn).csv.bytes());
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        QStringList all = text.split(QStringLiteral("\r\n"));
        all.removeLast();
        return all;
    }
    // The fields of a line without quoted commas.
    static QStringList fields(const QString &line) { return line.split(QLatin1Char(',')); }
};

TEST_F(PayrollExportTest, WritesTheHeaderAndOneLinePerPaycheckByDateAndName)
{
    const QStringList file = lines();
    ASSERT_EQ(file.size(), 13);
    EXPECT_EQ(file[0], templateHeader);
    EXPECT_EQ(fields(file[0]).size(), 35);
    EXPECT_EQ(file[1],
              QStringLiteral("2022-12-31,2023-01-13,2023-01-13,Ann M Baker, 111-11-1111, 1001,0.00,1600.00,"
                             "80.0,0.00,0.0,0.00,0.0,0.00,0.0,1600.00,0.00,120.00,99.20,23.20,40.00,0.00,"
                             "0.00,0.00,282.40,1317.60,1600.00,1600.00,1600.00,1600.00,0.0,99.20,23.20,9.60,"
                             "43.20"));
    // No middle initial: two blanks between the names.
    EXPECT_TRUE(file[2].contains(QStringLiteral(",Carl  Diaz, 222-22-2222, 1002,2500.00,")));
}

TEST_F(PayrollExportTest, TotalTaxCountsTheAdditionalWithholdingOnce)
{
    StoredPaycheck extra = ann(QStringLiteral("2023-03-30 00:00:00"), 2001);
    extra.federalTax = 130; // 10.00 of it additional
    extra.extraFederal = 10;
    extra.stateTax = 45; // 5.00 of it additional
    extra.extraState = 5;
    extra.deductions[0] = 25;
    addPaycheck(extra);
    run(QStringLiteral("UPDATE T102 SET Enabled = 1 WHERE ID = 1"));
    const QStringList file = lines();
    const QStringList header = fields(file[0]);
    const auto column = [&header](const char *name) { return header.indexOf(QLatin1String(name)); };
    for (qsizetype i = 1; i < file.size(); ++i) {
        const QStringList line = fields(file[i]);
        const double net = line[column("Payment Total")].toDouble() - line[column("Deduction Total")].toDouble()
            - line[column("Total Tax")].toDouble();
        EXPECT_NEAR(net, line[column("Net Pay")].toDouble(), 0.001) << file[i].toStdString();
    }
    EXPECT_EQ(fields(file.last())[column("Total Tax")], QStringLiteral("297.40"));
}

TEST_F(PayrollExportTest, PutsSickAndVacationPayUnderTheirOwnCaptions)
{
    StoredPaycheck paidLeave = ann(QStringLiteral("2023-03-30 00:00:00"), 2001);
    paidLeave.vacationPay = 100;
    paidLeave.vacationHours = 5;
    paidLeave.sickPay = 40;
    paidLeave.sickHours = 2;
    addPaycheck(paidLeave);
    const QStringList file = lines(QStringLiteral("111-11-1111"));
    const QStringList header = fields(file[0]);
    const QStringList line = fields(file.last());
    EXPECT_EQ(line[header.indexOf(QStringLiteral("Sick"))], QStringLiteral("40.00"));
    EXPECT_EQ(line[header.indexOf(QStringLiteral("Sick Hours"))], QStringLiteral("2.0"));
    EXPECT_EQ(line[header.indexOf(QStringLiteral("Vacation"))], QStringLiteral("100.00"));
    EXPECT_EQ(line[header.indexOf(QStringLiteral("Vacation Hours"))], QStringLiteral("5.0"));
}

TEST_F(PayrollExportTest, QuotesANameThatHoldsAComma)
{
    StoredPaycheck junior = ann(QStringLiteral("2023-03-30 00:00:00"), 2001);
    junior.lastName = QStringLiteral("Baker, Jr.");
    addPaycheck(junior);
    EXPECT_TRUE(lines().last().startsWith(QStringLiteral("2023-03-17,2023-03-30,2023-03-30,\"Ann M Baker, Jr.\", ")));
}

TEST_F(PayrollExportTest, ANameIsWrittenAsTextAndANegativeAmountStaysANumber)
{
    StoredPaycheck refund = ann(QStringLiteral("2023-03-30 00:00:00"), 2001);
    refund.firstName = QStringLiteral("=HYPERLINK(\"http://x.example\")");
    refund.deductions[0] = -5;
    addPaycheck(refund);
    run(QStringLiteral("UPDATE T102 SET Enabled = 1, Description = '@Refund' WHERE ID = 1"));
    const QStringList file = lines();
    EXPECT_TRUE(file.last().contains(QStringLiteral(",\"'=HYPERLINK(\"\"http://x.example\"\") M Baker\", ")));
    // The deduction's caption is text; its amount, and its total, stay numbers for the accountant.
    const QStringList header = fields(file.front());
    const qsizetype deduction = header.indexOf(QStringLiteral("'@Refund"));
    ASSERT_GE(deduction, 0);
    EXPECT_EQ(fields(file.last())[deduction], QStringLiteral("-5.00"));
    EXPECT_EQ(fields(file.last())[header.indexOf(QStringLiteral("Deduction Total"))], QStringLiteral("-5.00"));
}

TEST_F(PayrollExportTest, ExportsOneEmployeeBySsn)
{
    const QStringList file = lines(QStringLiteral("222-22-2222"));
    ASSERT_EQ(file.size(), 7);
    for (qsizetype i = 1; i < file.size(); ++i)
        EXPECT_TRUE(file[i].contains(QStringLiteral(" 222-22-2222,")));
}

TEST_F(PayrollExportTest, EnabledPayItemsAndDeductionsGetColumnsUnderShortenedCaptions)
{
    run(QStringLiteral("UPDATE T201 SET Enabled = 1"));
    run(QStringLiteral("UPDATE T102 SET Enabled = 1"));
    run(QStringLiteral("UPDATE T201 SET Description = 'Overtime at time and a half' WHERE ID = 2"));
    const QStringList header = fields(lines()[0]);
    EXPECT_EQ(header.size(), 47);
    EXPECT_EQ(header[9], QStringLiteral("Overtime at tim"));
    EXPECT_EQ(header[10], QStringLiteral("Overtime at tim Hours"));
    EXPECT_EQ(header.mid(15, 6),
              (QStringList{QStringLiteral("Bonus"), QStringLiteral("Commission"), QStringLiteral("Tips"),
                           QStringLiteral("Other 1"), QStringLiteral("Other 2"), QStringLiteral("Payment Total")}));
}

TEST_F(PayrollExportTest, AnEmptyPeriodHasNothingToWrite)
{
    const PayrollExport result = PayrollExport::build(*db, {QDate(2022, 1, 1), QDate(2022, 3, 31)}, std::nullopt);
    EXPECT_EQ(result.paycheckCount, 0);
    EXPECT_TRUE(result.csv.isEmpty());
}

TEST_F(PayrollExportTest, AFileThatCannotBeWrittenGivesTheReasonAndAnOlderOneIsReplaced)
{
    const PayrollExport result = PayrollExport::build(*db, firstQuarter, std::nullopt);
    // A folder that is a plain file cannot take the export, whoever runs the test.
    const QString folder = home.path() + QStringLiteral("/NotAFolder");
    writeFile(folder, "plain");
    EXPECT_FALSE(result.csv.save(folder + QStringLiteral("/Export.csv")).isEmpty());
    EXPECT_EQ(readFile(folder), QByteArray("plain"));
    const QString target = home.documents() + QStringLiteral("/Export.csv");
    writeFile(target, "an older export");
    EXPECT_TRUE(result.csv.save(target).isEmpty());
    EXPECT_EQ(readFile(target), result.csv.bytes());
}

} // namespace
