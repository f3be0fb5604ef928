#include "employees/EmployeeRow.h"

#include "store/CompanyColumns.h"
#include "support/CompanyFixture.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

// The columns an employee's record never writes.
const QStringList neverWritten{"F99",        "F103",       "F104",       "F105",       "F108",    "F111",
                               "HourlyPay1", "HourlyPay2", "HourlyPay3", "HourlyPay4", "deferamt"};

class EmployeeRowTest : public CompanyFixture
{
protected:
    // A complete entry: every number, flag and title given.
    static EmployeeRow::Values entry()
    {
        EmployeeRow::Values values;
        for (const EmployeeRow::Field &field : EmployeeRow::fields) {
            QString text;
            switch (field.kind) {
            case EmployeeRow::Kind::Text:
                text = QStringLiteral("text");
                break;
            case EmployeeRow::Kind::Number:
                text = QStringLiteral("2");
                break;
            case EmployeeRow::Kind::Flag:
                text = QStringLiteral("1");
                break;
            case EmployeeRow::Kind::Title:
                text = QStringLiteral("Married");
                break;
            case EmployeeRow::Kind::State:
                text = QStringLiteral("KY");
                break;
            }
            values.insert(QLatin1String(field.outlet), text);
        }
        values.insert("txtSSN", "  123456789 ");
        return values;
    }

    DataTable row(const QString &columns) const { return query(QStringLiteral("SELECT %1 FROM T103").arg(columns)); }
};

TEST_F(EmployeeRowTest, InsertWritesTheFiftyFourColumnsAndLeavesTheOthersToTheSchema)
{
    ASSERT_EQ(EmployeeRow::save(*db, 0, entry()), EmployeeRow::SaveResult::Saved);

    const DataTable stored = query("SELECT * FROM T103");
    ASSERT_EQ(stored.rowCount(), 1);
    EXPECT_GT(stored.cell(0, T103::EID).toInteger(), 0);
    for (const EmployeeRow::Field &field : EmployeeRow::fields)
        EXPECT_FALSE(stored.cell(0, field.column).text().isEmpty()) << field.outlet;
    const DataTable untouched = row(neverWritten.join(", "));
    for (int column = 0; column < int(neverWritten.size()); ++column)
        EXPECT_EQ(untouched.cell(0, column).text(), "") << neverWritten[column].toStdString();
    EXPECT_EQ(stored.cell(0, T103::SSN).text(), "123456789");
}

TEST_F(EmployeeRowTest, UpdateChangesOnlyTheFiftyFourColumns)
{
    addEmployee({});
    run("UPDATE T103 SET F99 = 'a', F103 = 3, F104 = 4, F105 = 5, F108 = 'b', F111 = 'Resident', "
        "HourlyPay1 = 'c', HourlyPay2 = 'd', HourlyPay3 = 'e', HourlyPay4 = 'f', deferamt = 7");
    const qint64 eid = query("SELECT EID FROM T103").cell(0, 0).toInteger();
    const DataTable before = row(neverWritten.join(", "));

    ASSERT_EQ(EmployeeRow::save(*db, eid, entry()), EmployeeRow::SaveResult::Saved);

    EXPECT_EQ(row(neverWritten.join(", ")).array, before.array);
    EXPECT_EQ(row("FName, F106, F100, WHState").array.front(), (DataTable::Row{"text", "Married", 2.0, "KY"}));
}

TEST_F(EmployeeRowTest, UpdateOfAnEmployeeNoLongerThereWritesNothingAndSaysSo)
{
    EXPECT_EQ(EmployeeRow::save(*db, 4711, entry()), EmployeeRow::SaveResult::NoRow);
    EXPECT_EQ(query("SELECT COUNT(*) FROM T103").cell(0, 0).text(), "0");
}

struct Conversion {
    const char *name;
    const char *outlet;
    QString typed;
    const char *column;
    Cell stored;
};

class EmployeeRowConversionTest : public EmployeeRowTest, public ::testing::WithParamInterface<Conversion>
{ };

TEST_P(EmployeeRowConversionTest, EachKindIsStoredInItsForm)
{
    EmployeeRow::Values values = entry();
    values.insert(QLatin1String(GetParam().outlet), GetParam().typed);
    ASSERT_EQ(EmployeeRow::save(*db, 0, values), EmployeeRow::SaveResult::Saved);
    EXPECT_EQ(row(QLatin1String(GetParam().column)).cell(0, 0), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EmployeeRowConversionTest,
    ::testing::Values(Conversion{"EmptyNumberIsZero", "txtNumofAllowanceState", "", "F112", Cell(qint64(0))},
                      Conversion{"WholeNumberIsAnInteger", "txtNumOfAllowances", "15", "F107", Cell(qint64(15))},
                      Conversion{"DecimalIsAReal", "txtPayHourly", "12.5", "F100", Cell(12.5)},
                      Conversion{"ExponentIsAReal", "numStep3", "2e3", "Step3", Cell(2000.0)},
                      Conversion{"QuotesBecomeBlanks", "txtLName", "O'Hara \"Jr\"", "LName", Cell("O Hara  Jr ")},
                      Conversion{"TitleKeepsItsQuote", "cboEmploymentCounty", "Queen Anne's", "F109",
                                 Cell("Queen Anne's")},
                      Conversion{"NoFilingStatusIsSingle", "cboMaritalStatus", "", "F106", Cell("Single")},
                      Conversion{"FlagOffIsZero", "chkSalary", "0", "F125", Cell(qint64(0))}),
    RowName());

TEST_F(EmployeeRowTest, LoadShowsEachStoredValueInItsTextForm)
{
    addEmployee({});
    run("UPDATE T103 SET F107 = 15, F100 = 12.5, F101 = 15, F102 = NULL");
    const qint64 eid = query("SELECT EID FROM T103").cell(0, 0).toInteger();

    const std::optional<EmployeeRow::Values> values = EmployeeRow::load(*db, eid);

    ASSERT_TRUE(values);
    EXPECT_EQ(values->value("txtNumOfAllowances"), "15");
    EXPECT_EQ(values->value("txtPayHourly"), "12.5");
    EXPECT_EQ(values->value("txtOvertime"), "15.0");
    EXPECT_EQ(values->value("txtSalaryAnnual"), "");
    EXPECT_EQ(values->value("cboWHState"), "TX");
    EXPECT_FALSE(EmployeeRow::load(*db, eid + 1));
}

TEST(EmployeeRowRequiredTest, BlanksAloneAreNoEntry)
{
    EmployeeRow::Values values{{"txtFName", "Ann"},          {"txtLName", "Lee"},  {"txtSSN", "123456789"},
                               {"txtAddress1", "1 Main St"}, {"txtCity", "Paris"}, {"txtZipCode", "40361"}};
    EXPECT_FALSE(EmployeeRow::missingRequiredField(values));
    for (const char *outlet : {"txtFName", "txtLName", "txtSSN", "txtAddress1", "txtCity", "txtZipCode"}) {
        EmployeeRow::Values blank = values;
        blank.insert(QLatin1String(outlet), "   \n");
        EXPECT_EQ(EmployeeRow::missingRequiredField(blank), QLatin1String(outlet)) << outlet;
    }
}

} // namespace
