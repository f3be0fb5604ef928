/*
 * Tests the import of employees from a delimited file, from raw bytes to stored rows.
 * EmployeeImport::read turns bytes into a ParsedFile, check reports the first problem without
 * keeping anything, and importRows stores all the rows or none. A Mapping ties employee fields to
 * file columns, and a StateDirectory over the tax database resolves states. Parameterised tables
 * cover refusals, SSN forms and unreadable files, while single tests cover cancelling, encodings,
 * the round trip with the exported list and saved mappings.
 */
#include "employees/EmployeeImport.h"

#include "employees/StateDirectory.h"
#include "shell/EmployeeListExport.h"
#include "store/CompanyDatabase.h"
#include "store/TaxDatabase.h"
#include "support/CompanyFixture.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

using EmployeeImport::Mapping;

// Columns of the test files: SSN, First, Last, Address, City, State, Zip, Phone.
Mapping standardMapping()
{
    // The index is the employee field and the value is the zero-based file column. -1 means that
    // no column is chosen, which is how the fields not set below, such as the middle name, stay
    // out of the import.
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
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to
        // build a StateDirectory from a null database.
        ASSERT_NE(taxes, nullptr);
    }

    static EmployeeImport::ParsedFile tabFile(const QString &rows)
    {
        // The bytes start with the UTF-8 byte-order mark, so every test using this helper also
        // shows that the mark does not spoil the reading. The delimiter is passed as the word
        // "(tab)", not as a tab character.
        return EmployeeImport::read("\xEF\xBB\xBF" + (titles + rows).toUtf8(), "(tab)", "\"");
    }

    std::optional<EmployeeImport::Message> check(const EmployeeImport::ParsedFile &file,
                                                 const Mapping &mapping = standardMapping(), int startLine = 2) const
    {
        // The temporary StateDirectory lives until the end of the full expression, so it is valid
        // for the whole call. No progress callback is given here, so nothing can cancel the check;
        // tests that cancel call EmployeeImport::check themselves.
        const EmployeeImport::Checked checked
            = EmployeeImport::check(file, mapping, startLine, *db, StateDirectory(taxes.get()));
        EXPECT_FALSE(checked.cancelled);
        return checked.problem;
    }

    EmployeeImport::Outcome import(const EmployeeImport::ParsedFile &file, int startLine = 2,
                                   const EmployeeImport::Progress &progress = {}) const
    {
        return EmployeeImport::importRows(file, standardMapping(), startLine, *db, StateDirectory(taxes.get()),
                                          progress);
    }

    QString employees() const { return query("SELECT COUNT(*) FROM T103").cell(0, 0).text(); }

    // Owned by the fixture because StateDirectory is handed only the bare pointer; it has to
    // outlive each directory built from it.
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
    EXPECT_EQ(problem->information,
              "Row(s) [5] have an SSN that is already in the company. "
              "Row(s) [6] repeat the SSN of an earlier row.");
    EXPECT_EQ(employees(), "1");
    // importRows has to refuse the file by itself, since it does not know whether check was called
    // or what it found.
    EXPECT_TRUE(import(file).refusal);
    EXPECT_EQ(employees(), "1");
}

TEST_F(EmployeeImportTest, EveryRowImportsActiveWithItsStateCodeAndTheWizardsStartingValues)
{
    const EmployeeImport::ParsedFile file = tabFile(goodRows);
    // The text after << is evaluated only when the assertion fails, that is, when check did return
    // a problem, so the optional is not dereferenced while empty.
    ASSERT_FALSE(check(file)) << check(file)->information.toStdString();

    const EmployeeImport::Outcome outcome = import(file);

    EXPECT_FALSE(outcome.refusal);
    EXPECT_EQ(outcome.imported, 3);
    const DataTable rows = query("SELECT LName, State, WHState, F124, F114, F115, F116, F117, F118, F119, pre2019w4, "
                                 "Step2c, Step3, F106, F107, F110, Phone FROM T103 order by SSN");
    ASSERT_EQ(rows.rowCount(), 3);
    // The file has a single state column, yet both State and WHState hold its code. The numbers
    // and the two "Single" values come from no column of the file: they are the starting values
    // that the import fills in.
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
    // This text comes from a trigger that fires only on an insert into T103. So check finds such
    // errors by really trying the inserts, and the count of 0 below shows that it takes them back.
    EXPECT_TRUE(problem->information.contains("refused by the file"));
    EXPECT_EQ(employees(), "0");

    const EmployeeImport::Outcome outcome = import(file);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->message, "Import Failed");
    EXPECT_TRUE(outcome.refusal->information.startsWith("Row 4 could not be imported: refused by the file."));
    EXPECT_EQ(employees(), "0");
    EXPECT_FALSE(db->inTransaction());
}

// One file, mapping and start line that must be refused, with the expected message. The message is
// compared whole but the information only by its start, so its later wording can change without
// touching the table.
struct Refused {
    const char *name;
    QString rows;
    Mapping mapping;
    int startLine;
    const char *message;
    const char *information;
};

// EmployeeImportTest already derives from testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class EmployeeImportRefusalTest : public EmployeeImportTest, public ::testing::WithParamInterface<Refused>
{ };

TEST_P(EmployeeImportRefusalTest, TheTestParseSaysWhatIsWrongAndWhere)
{
    const std::optional<EmployeeImport::Message> problem
        = check(tabFile(GetParam().rows), GetParam().mapping, GetParam().startLine);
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

// Sixty characters are more than the import accepts for an address, so this value must be refused
// rather than cut short.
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
                "Row(s) [1] have a state that is neither"},
        Refused{"ANulInAName", goodRows + "423456789\tDe" + QChar(u'\0') + "e\tFox\t4 Ash St\tParis\tKY\t40361\t\r\n",
                standardMapping(), 2, "CSV Error", "Row(s) [5] hold a control character (such as NUL)"},
        Refused{"AnEscapeInAnAddress", "423456789\tDee\tFox\t4 Ash\x1b St\tParis\tKY\t40361\t\r\n", standardMapping(),
                2, "CSV Error", "Row(s) [2] hold a control character"}),
    RowName());

// An SSN as the file gives it, beside the SSN the company holds (none when empty).
struct SsnCase {
    const char *name;
    QString stored;
    QStringList inFile;
    QString imported;        // the SSN stored for the file's first row; empty when the file is refused
    const char *information; // the refusal's start when refused
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of SsnCase.
// Without it, a failure would print the raw bytes of the struct instead of the case's name.
void PrintTo(const SsnCase &tested, std::ostream *out)
{
    *out << tested.name;
}

class EmployeeImportSsnTest : public EmployeeImportTest, public ::testing::WithParamInterface<SsnCase>
{ };

TEST_P(EmployeeImportSsnTest, AnSsnIsNineDigitsWithDashesAndBlanksDroppedAndComparedSo)
{
    if (!GetParam().stored.isEmpty())
        addEmployee(EmployeeRecord{"Cy", "Ray", GetParam().stored});
    QString rows;
    for (const QString &ssn : GetParam().inFile)
        rows += ssn + "\tAnn\tLee\t1 Main St\tParis\tKY\t40361\t\r\n";
    const EmployeeImport::ParsedFile file = tabFile(rows);

    const std::optional<EmployeeImport::Message> problem = check(file);
    // Runs on the same database right after check. If check left any of its trial rows behind, the
    // import would find those SSNs already in the company and the accepted cases would fail.
    const EmployeeImport::Outcome outcome = import(file);

    // A refused import must leave the count as it was: 1 when the case stored an employee first,
    // otherwise 0.
    const QString before = GetParam().stored.isEmpty() ? "0" : "1";
    if (GetParam().imported.isEmpty()) {
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->information.startsWith(QLatin1String(GetParam().information)))
            << problem->information.toStdString();
        EXPECT_TRUE(outcome.refusal);
        EXPECT_EQ(employees(), before);
        return;
    }
    ASSERT_FALSE(problem) << problem->information.toStdString();
    ASSERT_FALSE(outcome.refusal) << outcome.refusal->information.toStdString();
    EXPECT_EQ(query("SELECT SSN FROM T103 WHERE FName = 'Ann'").cell(0, 0).text(), GetParam().imported);
}

// 987-65-4321 loses its dashes and is stored as 987654321. The comparison drops them on both
// sides, so a dashed SSN in the database also matches plain digits in the file. Eight and ten
// digits bracket the required nine, and dots are not dropped as dashes and blanks are. The last
// case has nine Arabic-Indic digits, which Unicode counts as digits, so the test must be for 0 to
// 9 and not for any digit character.
INSTANTIATE_TEST_SUITE_P(
    Forms, EmployeeImportSsnTest,
    ::testing::Values(
        SsnCase{"DashedIsStoredAsNineDigits", "", {"987-65-4321"}, "987654321", ""},
        SsnCase{"BlanksAreDropped", "", {"987 65 4321"}, "987654321", ""},
        SsnCase{"DashedBesideTheStoredDigitsIsThatPerson",
                "987654321",
                {"987-65-4321"},
                "",
                "Row(s) [2] have an SSN that is already in the company."},
        SsnCase{"DigitsBesideAStoredDashedSsnAreThatPerson",
                "987-65-4321",
                {"987654321"},
                "",
                "Row(s) [2] have an SSN that is already in the company."},
        SsnCase{"OnePersonTwiceInTwoForms",
                "",
                {"987654321", "987-65-4321"},
                "",
                "Row(s) [3] repeat the SSN of an earlier row."},
        SsnCase{"LettersAreRefused", "", {"ABC-DE-FGHI"}, "", "Row(s) [2] have an SSN that is not nine digits"},
        SsnCase{"EightDigitsAreRefused", "", {"98765432"}, "", "Row(s) [2] have an SSN that is not nine digits"},
        SsnCase{"TenDigitsAreRefused", "", {"9876543210"}, "", "Row(s) [2] have an SSN that is not nine digits"},
        SsnCase{"OtherSignsAreRefused", "", {"987.65.4321"}, "", "Row(s) [2] have an SSN that is not nine digits"},
        SsnCase{"DigitsOfAnotherScriptAreRefused",
                "",
                {QStringLiteral("\u0669\u0668\u0667\u0666\u0665\u0664\u0663\u0662\u0661")},
                "",
                "Row(s) [2] have an SSN that is not nine digits"}),
    RowName());

TEST_F(EmployeeImportTest, ACancelledImportStoresNothing)
{
    QString rows;
    // The SSNs run from 100000000 to 100002999: nine digits each and no repeats, so cancelling is
    // the only thing that can stop this file.
    for (int row = 0; row < 3000; ++row)
        rows += QStringLiteral("%1\tAnn\tLee\t1 Main St\tParis\tKY\t40361\t\r\n").arg(100000000 + row);
    const EmployeeImport::ParsedFile file = tabFile(rows);
    std::vector<qsizetype> told;
    // Returning false asks for the stop, here at the first report of 1500 rows or more. Reports
    // may come in steps, so the test does not expect one for an exact row.
    const auto stopHalfway = [&told](qsizetype done, qsizetype total) {
        told.push_back(done);
        EXPECT_EQ(total, 3000);
        return done < 1500;
    };

    const EmployeeImport::Checked tested
        = EmployeeImport::check(file, standardMapping(), 2, *db, StateDirectory(taxes.get()), stopHalfway);
    // Cancelling is a result of its own: it comes with neither a problem here nor a refusal from
    // the import below.
    EXPECT_TRUE(tested.cancelled);
    EXPECT_FALSE(tested.problem);
    const EmployeeImport::Outcome outcome = import(file, 2, stopHalfway);

    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.refusal);
    EXPECT_EQ(outcome.imported, 0);
    EXPECT_EQ(employees(), "0");
    EXPECT_FALSE(db->inTransaction());
    ASSERT_FALSE(told.empty());
    // The first report comes with 0 rows done, so a caller can show progress or cancel before any
    // work. Both runs append to told, so this first entry is from check.
    EXPECT_EQ(told.front(), 0);

    const auto goOn = [](qsizetype, qsizetype) { return true; };
    // The same file now goes in whole. A row left by either cancelled run would have made its SSN
    // count as already in the company.
    EXPECT_EQ(import(file, 2, goOn).imported, 3000);
    EXPECT_EQ(employees(), "3000");
}

struct UnreadableCase {
    const char *name;
    QByteArray bytes;
    const char *information;
};

void PrintTo(const UnreadableCase &tested, std::ostream *out)
{
    *out << tested.name;
}

// Reading works on bytes alone, so these cases do without the company fixture and its databases.
class EmployeeImportUnreadableTest : public ::testing::TestWithParam<UnreadableCase>
{ };

TEST_P(EmployeeImportUnreadableTest, AFileThatCannotBeMappedIsRefusedWithWhyAndWhere)
{
    const EmployeeImport::ParsedFile file = EmployeeImport::read(GetParam().bytes, ",", "\"");
    ASSERT_TRUE(file.unreadable);
    EXPECT_EQ(file.unreadable->message, "Invalid CSV File");
    EXPECT_TRUE(file.unreadable->information.startsWith(QLatin1String(GetParam().information)))
        << file.unreadable->information.toStdString();
    // A refused file keeps nothing, not even the titles and rows read before the faulty line, so a
    // caller cannot map half a file.
    EXPECT_TRUE(file.rows.empty());
    EXPECT_TRUE(file.columnTitles.isEmpty());
}

QByteArray utf16LittleEndian(const QString &text)
{
    // utf16() gives the code units in the byte order of the host, so the result is little-endian
    // on a little-endian machine. size() counts code units of two bytes each, and the constructor
    // copies them, so the text may be a temporary.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, EmployeeImportUnreadableTest,
    ::testing::Values(
        UnreadableCase{"Utf16WithoutItsMark", utf16LittleEndian("SSN,First,Last\r\n123456789,Ann,Lee\r\n"),
                       "The file is UTF-16 text without the byte-order mark"},
        UnreadableCase{"ATitleLineOfTooManyColumns", QByteArray(EmployeeImport::maximumColumns, ',') + "\n1,2\n",
                       "Line 1 has more than 200 columns"},
        UnreadableCase{"ALaterRowOfTooManyColumns",
                       "SSN,First\n1,2\n\n" + QByteArray(EmployeeImport::maximumColumns, ',') + "\n",
                       "Line 4 has more than 200 columns"},
        UnreadableCase{"ALineTooLong", "SSN,First\n1," + QByteArray(EmployeeImport::maximumLineLength, 'x') + "\n",
                       "Line 2 is longer than 1048576 characters"}),
    RowName());

TEST_F(EmployeeImportTest, AUtf16FileWithItsMarkIsReadInEitherByteOrder)
{
    const QString text = titles + "123456789\tJos\u00e9\tPe\u00f1a\t1 Main\tParis\tKY\t1\t\r\n";
    QByteArray bigEndian = "\xFE\xFF";
    for (const QChar c : text)
        bigEndian.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    for (const QByteArray &bytes : {"\xFF\xFE" + utf16LittleEndian(text), bigEndian}) {
        const EmployeeImport::ParsedFile file = EmployeeImport::read(bytes, "(tab)", "\"");
        EXPECT_FALSE(file.unreadable);
        ASSERT_FALSE(check(file)) << check(file)->information.toStdString();
        // rows holds the title line too, so one data row makes two entries and the data is at
        // index 1.
        ASSERT_EQ(file.rows.size(), 2u);
        EXPECT_EQ(file.rows[1].fields.mid(0, 3), (QStringList{"123456789", "Jos\u00e9", "Pe\u00f1a"}));
    }
}

TEST_F(EmployeeImportTest, TheExportedEmployeeListImportsIntoAnEmptyCompanyUnchanged)
{
    DataTable exported;
    exported.addRow(
        {"Ann", "Smith, Jr.", "Q", "012345678", "1 Main St, Apt 2", "", "Paris", "40361", "KY", "5025550100"});
    // A quote, a line break and a comma inside fields must survive quoting by the export and
    // unquoting by read. The line break also makes this one record span two lines of the text.
    exported.addRow({"Bo", "O\"Hara", "", "223456789", "Line\nTwo", "c/o \"Ma\"", "Dover", "40362", "TX", ""});
    // Texts a spreadsheet would take for formulas travel with an apostrophe and come back as they were.
    exported.addRow({"=HYPERLINK(\"http://x.example\",\"y\")", "+1+1", "-2+3", "323456789", "@SUM(A1:A2)",
                     "'=already quoted", "-5", "40363", "KY", "\t=1"});
    const EmployeeImport::ParsedFile file = EmployeeImport::read(EmployeeListExport::csvText(exported), ",", "\"");
    // The export's columns: first, last, middle, SSN, address 1 and 2, city, ZIP, state, phone.
    const Mapping mapping{3, 0, 1, 2, 9, 4, 5, 6, 8, 7};
    ASSERT_FALSE(check(file, mapping));

    ASSERT_FALSE(EmployeeImport::importRows(file, mapping, 2, *db, StateDirectory(taxes.get())).refusal);

    // The rows were added in ascending order of SSN, so the sorted query can be compared as a
    // whole. The SSN 012345678 also shows that a leading zero is kept.
    EXPECT_EQ(query(EmployeeListExport::employeeQuery() + " order by SSN").array, exported.array);
}

TEST_F(EmployeeImportTest, AWindows1252FileKeepsItsAccents)
{
    // The literal is split after \xF1 because a hex escape takes every hex digit that follows, and
    // the "a" of the name would become part of it. E9 followed by a comma is not valid UTF-8, so
    // the bytes have to be read as Windows-1252, where E9 and F1 are the accented letters expected
    // below.
    const QByteArray bytes = "SSN,First,Last,Address,City,State,Zip,Phone\r\n"
                             "444444444,Jos\xE9,Pe\xF1"
                             "a,1 Main,Paris,KY,1,\r\n";
    const EmployeeImport::ParsedFile file = EmployeeImport::read(bytes, ",", "\"");
    ASSERT_FALSE(import(file).refusal);
    EXPECT_EQ(query("SELECT FName, LName FROM T103").array.front(),
              (DataTable::Row{QStringLiteral("Jos\u00e9"), QStringLiteral("Pe\u00f1a")}));
}

TEST_F(EmployeeImportTest, AMappingIsSavedRowByRowUnderItsName)
{
    // An older row with ID 7 shows that new rows continue from the highest ID, here at 8, and lets
    // the query below pick out only the new ones.
    run("INSERT INTO T112 (ID, Field1) VALUES (7, 'older')");
    const QStringList columns{"SSN", "First", "Last", "Address", "City", "State", "Zip", "Phone"};
    EmployeeImport::saveMapping(*db, "payroll", without(EmployeeImport::Telephone), columns);
    const DataTable rows = query("SELECT ID, Field1, Field2, Field4, Field5 FROM T112 WHERE ID > 7 order by ID");
    // standardMapping sets eight fields and one is taken out, so seven rows are saved, with IDs 8
    // to 14. A field without a column gets no row.
    ASSERT_EQ(rows.rowCount(), 7);
    EXPECT_EQ(rows.array.front(), (DataTable::Row{qint64(8), "payroll", "1", "1", "SSN"}));
    // Field4 is the field's place counted from 1: Zip is the tenth entry of a Mapping although
    // only seven rows are saved. Its column, 6 from zero, is the seventh of the file, and Field5
    // keeps that column's title.
    EXPECT_EQ(rows.array.back(), (DataTable::Row{qint64(14), "payroll", "7", "10", "Zip"}));
}

} // namespace
