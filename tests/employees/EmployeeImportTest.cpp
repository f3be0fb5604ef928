#include "employees/EmployeeImport.h"

#include "CompanyFixture.h"
#include "employees/StateDirectory.h"
#include "shell/EmployeeListExport.h"
#include "store/CompanyDatabase.h"
#include "store/TaxDatabase.h"

#include <gtest/gtest.h>

namespace {

using EmployeeImport::Mapping;

// Columns of the test files: SSN, First, Last, Address, City, State, Zip, Phone.
Mapping standardMapping()
{
    Mapping mapping;
    mapping.fill(-1);
    mapping[EmployeeImport::Ssn] = 0;
    mapping[EmployeeImport::FirstName] = 1;
    mapping[EmployeeImport::LastName] = 2;
    mapping[EmployeeImport::Address1] = 3;
    mapping[EmployeeImport::City] = 4;
    mapping[EmployeeImport::State] = 5;
    mapping[EmployeeImport::Zip] = 6;
    mapping[EmployeeImport::Telephone] = 7;
    return mapping;
}

const QString titles = "SSN\tFirst\tLast\tAddress\tCity\tState\tZip\tPhone\r\n";

class EmployeeImportTest : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        taxes = openTaxDatabase();
        ASSERT_NE(taxes, nullptr);
    }

    static EmployeeImport::ParsedFile tabFile(const QString &rows)
    {
        return EmployeeImport::parse(CsvReader::decode("\xEF\xBB\xBF" + (titles + rows).toUtf8()), "(tab)", "\"");
    }

    std::optional<EmployeeImport::Message> check(const EmployeeImport::ParsedFile &file,
                                                 const Mapping &mapping = standardMapping(), int startLine = 2) const
    {
        return EmployeeImport::check(file, mapping, startLine, *db, StateDirectory(taxes.get()));
    }

    EmployeeImport::Outcome import(const EmployeeImport::ParsedFile &file, int startLine = 2) const
    {
        return EmployeeImport::importRows(file, standardMapping(), startLine, *db, StateDirectory(taxes.get()));
    }

    QString employees() const { return query("SELECT COUNT(*) FROM T103").cell(0, 0).text(); }

    std::unique_ptr<SQLiteDatabase> taxes;
};

const QString goodRows = "123456789\tAnn\t\"Smith, Jr.\"\t1 Main St\tParis\tKY\t40361\t555\r\n"
                         "223456789\tBo\tO'Hara\t2 Elm St\tDover\tkentucky\t40362\t\r\n"
                         "323456789\tCy\tLee\t3 Oak St\tAustin\tTexas\t73301\t\r\n";

TEST_F(EmployeeImportTest, AnSsnOfTheCompanyAndOneRepeatedAreListedByLineAndNothingIsImported)
{
    addEmployee({}); // 111-11-1111
    const EmployeeImport::ParsedFile file = tabFile(goodRows
                                                    + "111-11-1111\tDee\tFox\t4 Ash St\tParis\tKY\t40361\t\r\n"
                                                      "223456789\tEd\tKim\t5 Elm St\tDover\tKY\t40362\t\r\n");

    const std::optional<EmployeeImport::Message> problem = check(file);

    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, "CSV Error");
    EXPECT_EQ(problem->information, "Row(s) [5] have an SSN that is already in the company. "
                                    "Row(s) [6] repeat the SSN of an earlier row.");
    EXPECT_EQ(employees(), "1");
    EXPECT_TRUE(import(file).refusal);
    EXPECT_EQ(employees(), "1");
}

TEST_F(EmployeeImportTest, EveryRowImportsActiveWithItsStateCodeAndTheWizardsStartingValues)
{
    const EmployeeImport::ParsedFile file = tabFile(goodRows);
    ASSERT_FALSE(check(file)) << check(file)->information.toStdString();

    const EmployeeImport::Outcome outcome = import(file);

    EXPECT_FALSE(outcome.refusal);
    EXPECT_EQ(outcome.imported, 3);
    const DataTable rows = query("SELECT LName, State, WHState, F124, F114, F115, F116, F117, F118, F119, pre2019w4, "
                                 "Step2c, Step3, F106, F107, F110, Phone FROM T103 order by SSN");
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.array[0],
              (DataTable::Row{"Smith, Jr.", "KY", "KY", qint64(0), qint64(1), qint64(1), qint64(1), qint64(1),
                              qint64(1), qint64(1), qint64(0), qint64(0), 0.0, "Single", qint64(0), "Single", "555"}));
    // A state by name in any letter case is stored as its code; quotes stay as the file gives them.
    EXPECT_EQ(rows.cell(1, 0).text(), "O'Hara");
    EXPECT_EQ(rows.cell(1, 1).text(), "KY");
    EXPECT_EQ(rows.cell(2, 2).text(), "TX");
}

TEST_F(EmployeeImportTest, AFailureAtAnyRowImportsNothingAndNamesTheRow)
{
    run("CREATE TRIGGER refuse BEFORE INSERT ON T103 WHEN NEW.SSN = '323456789' "
        "BEGIN SELECT RAISE(ABORT, 'refused by the file'); END");
    const EmployeeImport::ParsedFile file = tabFile(goodRows);

    const std::optional<EmployeeImport::Message> problem = check(file);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->information.startsWith("Row(s) [4] have errors preventing them from being processed"));
    EXPECT_TRUE(problem->information.contains("refused by the file"));
    EXPECT_EQ(employees(), "0");

    const EmployeeImport::Outcome outcome = import(file);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->message, "Import Failed");
    EXPECT_TRUE(outcome.refusal->information.startsWith("Row 4 could not be imported: refused by the file."));
    EXPECT_EQ(employees(), "0");
    EXPECT_FALSE(db->inTransaction());
}

struct Refused {
    const char *name;
    QString rows;
    Mapping mapping;
    int startLine;
    const char *message;
    const char *information;
};

class EmployeeImportRefusalTest : public EmployeeImportTest, public ::testing::WithParamInterface<Refused>
{
};

TEST_P(EmployeeImportRefusalTest, TheTestParseSaysWhatIsWrongAndWhere)
{
    const std::optional<EmployeeImport::Message> problem =
        check(tabFile(GetParam().rows), GetParam().mapping, GetParam().startLine);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, GetParam().message);
    EXPECT_TRUE(problem->information.startsWith(QLatin1String(GetParam().information)))
        << problem->information.toStdString();
}

Mapping without(EmployeeImport::Field field)
{
    Mapping mapping = standardMapping();
    mapping[field] = -1;
    return mapping;
}

const QString long60 = QString(60, u'x');

INSTANTIATE_TEST_SUITE_P(
    Files, EmployeeImportRefusalTest,
    ::testing::Values(
        Refused{"NoSsnColumn", goodRows, without(EmployeeImport::Ssn), 2, "SSN Column Empty",
                "This is a required field. Please select an option"},
        Refused{"NoCityColumn", goodRows, without(EmployeeImport::City), 2, "City Column Empty", ""},
        Refused{"StartLineBeyondTheFile", goodRows, standardMapping(), 9, "Start Line", "The start line must be"},
        Refused{"ARowOfOtherWidth", goodRows + "4\tDee\tFox\r\n", standardMapping(), 2, "CSV",
                "Row(s) [5] do not match the amount of columns as the other rows"},
        Refused{"AnUnclosedQuote", "4\t\"Dee\tFox\t1\tParis\tKY\t1\t\r\n", standardMapping(), 2, "CSV",
                "Row 2 cannot be read"},
        Refused{"BlankFirstNameOrLongSsn",
                "4\t \tFox\t1 Main\tParis\tKY\t1\t\r\n123456789012\tEd\tFox\t1 Main\tParis\tKY\t1\t\r\n",
                standardMapping(), 2, "CSV Error", "Row(s) [2, 3] have malformed data values in the name"},
        Refused{"LongAddressIsALongValue", "4\tDee\tFox\t" + long60 + "\tParis\tKY\t1\t\r\n", standardMapping(), 2,
                "CSV Error", "Row(s) [2] have malformed data values in certain columns"},
        Refused{"UnknownState", "4\tDee\tFox\t1 Main\tParis\tKentuky\t1\t\r\n", standardMapping(), 2, "CSV Error",
                "Row(s) [2] have a state that is neither"},
        Refused{"TheTitleLineIsARowFromLineOne", goodRows, standardMapping(), 1, "CSV Error",
                "Row(s) [1] have a state that is neither"}),
    [](const ::testing::TestParamInfo<Refused> &tested) { return tested.param.name; });

TEST_F(EmployeeImportTest, TheExportedEmployeeListImportsIntoAnEmptyCompanyUnchanged)
{
    DataTable exported;
    exported.addRow(
        {"Ann", "Smith, Jr.", "Q", "012345678", "1 Main St, Apt 2", "", "Paris", "40361", "KY", "5025550100"});
    exported.addRow({"Bo", "O\"Hara", "", "223456789", "Line\nTwo", "c/o \"Ma\"", "Dover", "40362", "TX", ""});
    const EmployeeImport::ParsedFile file =
        EmployeeImport::parse(CsvReader::decode(EmployeeListExport::csvText(exported)), ",", "\"");
    // The export's columns: first, last, middle, SSN, address 1 and 2, city, ZIP, state, phone.
    const Mapping mapping{3, 0, 1, 2, 9, 4, 5, 6, 8, 7};
    ASSERT_FALSE(EmployeeImport::check(file, mapping, 2, *db, StateDirectory(taxes.get())));

    ASSERT_FALSE(EmployeeImport::importRows(file, mapping, 2, *db, StateDirectory(taxes.get())).refusal);

    EXPECT_EQ(query(EmployeeListExport::employeeQuery() + " order by SSN").array, exported.array);
}

TEST_F(EmployeeImportTest, AWindows1252FileKeepsItsAccents)
{
    const QByteArray bytes = "SSN,First,Last,Address,City,State,Zip,Phone\r\n"
                             "4,Jos\xE9,Pe\xF1"
                             "a,1 Main,Paris,KY,1,\r\n";
    const EmployeeImport::ParsedFile file = EmployeeImport::parse(CsvReader::decode(bytes), ",", "\"");
    ASSERT_FALSE(import(file).refusal);
    EXPECT_EQ(query("SELECT FName, LName FROM T103").array.front(),
              (DataTable::Row{QStringLiteral("Jos\u00e9"), QStringLiteral("Pe\u00f1a")}));
}

TEST_F(EmployeeImportTest, AMappingIsSavedRowByRowUnderItsName)
{
    run("INSERT INTO T112 (ID, Field1) VALUES (7, 'older')");
    const QStringList columns{"SSN", "First", "Last", "Address", "City", "State", "Zip", "Phone"};
    EmployeeImport::saveMapping(*db, "payroll", without(EmployeeImport::Telephone), columns);
    const DataTable rows = query("SELECT ID, Field1, Field2, Field4, Field5 FROM T112 WHERE ID > 7 order by ID");
    ASSERT_EQ(rows.rowCount(), 7);
    EXPECT_EQ(rows.array.front(), (DataTable::Row{qint64(8), "payroll", "1", "1", "SSN"}));
    EXPECT_EQ(rows.array.back(), (DataTable::Row{qint64(14), "payroll", "7", "10", "Zip"}));
}

} // namespace
