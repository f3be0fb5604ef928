#include "store/CompanyDatabase.h"

#include "platform/Bundle.h"
#include "store/CompanyConnections.h"
#include "store/Preferences.h"
#include "store/SQLiteTransaction.h"
#include "support/CoreTestEnvironment.h"
#include "support/FaultFixtures.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Declared schema of an upgraded company file, table by table in file order:
// name:type per column, types I INTEGER, R REAL, T TEXT, F FLOAT, V VARCHAR(255);
// "*" marks the primary key, "=0" a default of 0.
const QString paycheckRowBefore = QStringLiteral(
    "DateEndPeriod:T DateStartPeriod:T DateSubmitted:T EID:I LName:T FName:T MInit:T SSN:T F99:T Address1:T "
    "Address2:T City:T ZipCode:T State:T Phone:T F100:R F101:R F102:R F103:R F104:R F105:R S100:R S101:R "
    "S102:R S103:R S104:R S105:R S106:R S107:R S108:R S109:R S110:R S111:R S112:R S113:R S114:R S115:R "
    "S116:R S117:R S118:R S119:R S120:R S121:R S122:R F106:T F107:I F108:T F109:T F110:T F111:T F112:I "
    "F113:I F114:I F115:I F116:I F117:I F118:I F119:I F120:R F121:R F122:R S1231:T S1241:R S1232:T S1242:R "
    "S1233:T S1243:R S1234:T S1244:R S1235:T S1245:R S1251:T S1261:R S1252:T S1262:R S1253:T S1263:R "
    "S1254:T S1264:R S1255:T S1265:R S127:T F1231:R F1232:R F1233:R F1234:R F1235:R F124:I F125:I "
    "IsW2StatutoryEmployee:I IsW2RetirementPlan:I DoesReceiveAdvanceEIC:I EmployerSocialSecurity:R "
    "EmployerMedicare:R AdvanceEIC:R CheckNo:I DateLastEdit:T s1236:T s1246:R s1237:T s1247:R F1236:R "
    "F1237:R HourlyPay1:T HourlyPay2:T HourlyPay3:T HourlyPay4:T SickRate:R VacationRate:R PTOAcchours:R "
    "VacAccHours:R printPTOStub:I PTOAccRate:R VacAccRate:R PTOCapHours:R VacCapHours:R Memo:T");
const QString upgradeColumns
    = QStringLiteral("Step2c:I Step3:F Step4a:F pre2019w4:I Step4b:F WHState:V deferamt:F allowance3:I");

const std::vector<std::pair<QString, QString>> &upgradedSchema()
{
    static const std::vector<std::pair<QString, QString>> schema{
        {"T100",
         "Id:I* BankName:T BankInfo1:T BankInfo2:T BankInfo3:T TransitCode:T BankRouteNo:T BankAccountNo:T "
         "Spare1:T CurrentCheckNo:I Spare2:T Spare3:T OffsetLeft:R OffsetRight:R OffsetUp:R OffsetDown:R "
         "Logo:T Signature:T Company1:T Company2:T Company3:T Company4:T BlankBankStock:I ExField1:T "
         "ExField2:I ExField3:T ExField4:T ExField5:T checkinterval:R nodisplaymicr:I"},
        {"T101",
         "ID:I* CompanyName:T TradeName:T ContactNameFirst:T ContactNameMiddle:T ContactNameLast:T Address1:T "
         "Address2:T City:T State:T ZipCode:T PhoneNumber:T FaxNumber:T Email:T EIN:T StateID:T LocalID:T "
         "S116:R S117:R FedW3ControlNumber:T FedW3EstablishNumber:T S127:T S128:T ExtraText1:T ExtraText2:R "
         "ExtraNumber1:R ExtraNumber2:R ExtraText3:T ExtraText4:T"},
        {"T102",
         "ID:I* Description:T AnnualLimit:R Taxable:I FICATaxable:I PctofIncome:I Enabled:I W2Box10:I "
         "W2Box12:I W2Code:T ExField1:I ExField2:T ExField3:T ExField4:T"},
        {"T103",
         "EID:I* LName:T FName:T MInit:T SSN:T F99:T Address1:T Address2:T City:T ZipCode:T State:T Phone:T "
         "F100:R F101:R F102:R F103:R F104:R F105:R F106:T F107:I F108:T F109:T F110:T F111:T F112:I F113:I "
         "F114:I F115:I F116:I F117:I F118:I F119:I F120:R F121:R F122:R F1231:R F1232:R F1233:R F1234:R "
         "F1235:R F124:I F125:I IsW2StatutoryEmployee:I IsW2RetirementPlan:I DoesReceiveAdvanceEIC:I F1236:R "
         "F1237:R HourlyPay1:T HourlyPay2:T HourlyPay3:T HourlyPay4:T SickRate:R VacationRate:R "
         "printPTOStub:I PTOAccRate:R VacAccRate:R PTOCapHours:R VacCapHours:R "
             + upgradeColumns},
        {"T104",
         "CheckID:I* CheckNo:I Payee:T CheckDate:T Amount:R Memo:T Note1:T Note2:T AddDate:T payeeAddress1:T "
         "payeeAddress2:T payeeAddress3:T payeeAddress4:T ExField1:T ExField2:I"},
        {"T105", paycheckRowBefore + " Id:I* " + upgradeColumns},
        {"T107", paycheckRowBefore + " " + upgradeColumns},
        {"T108", paycheckRowBefore + " " + upgradeColumns},
        {"T109", paycheckRowBefore + " " + upgradeColumns},
        {"T111", "id:I* Field1:T"},
        {"T112", "ID:I* Field1:T Field2:T Field4:T Field5:T"},
        {"T116", "ID:I* F101:T F102:T F103:T F104:T F105:T F106:T F107:T F108:T F109:T F110:T F111:T F112:T"},
        {"T117",
         "ID:I* F9098:T F9099:T F9100:R F9101:R F9102:I F9103:I F9104:T F9105:R F9106:I ERNumber1:I "
         "ERNumber2:I ERText1:T ERText2:T ERText3:T i5a1:F=0 i5a2:F=0 i5f:F=0 i11a:F=0 i11b:F=0 i11c:F=0 "
         "i13a:F=0 i13b:F=0 i13c:F=0 i13d:F=0 i13f:F=0 i17:I=0 i171:V i172:V i173:V i18:I=0 i19:F=0 i20:F=0 "
         "i21:F=0 i22:F=0 i23:F=0 i24:F=0 i25:F=0 i11d:F=0 i11e:F=0 i11f:F=0 i11g:F=0 i13e:F=0 i13g:F=0 "
         "i13h:F=0 i13i:F=0 i18b:I=0 i26:F=0 i27:F=0 i28:F=0"},
        {"T118", "Id:I* F4001:T F4002:T F4003:T F4004:T F4005:T F4006:R"},
        {"T200",
         "ID:I ItemName:T ItemText:T FontName:T FontSize:R FontStyle:I ItemKind:T LineSize:I PosX:R PosY:R "
         "PosXEnd:R PosYEnd:R Visible:I"},
        {"T201", "ID:I* Description:T Enabled:I"},
        {"AccrualTimeJournal", "Id:I* SSN:T EmployeeName:T Type:T TypeDesc:T Hours:R Date:T Memo:T"},
        {"DBVersion", "ID:I* version:R"},
    };
    return schema;
}

// The check layout items, by row: the names the check drawing looks rows up by.
const QStringList layoutItems{"Amount",
                              "Amount Line",
                              "Bank Information",
                              "Bank Transit Code",
                              "Check Number",
                              "Check Number Text",
                              "Company Name",
                              "Date",
                              "Date Text",
                              "Dollar",
                              "Logo",
                              "Memo",
                              "Memo Line",
                              "Memo Text",
                              "Order Of",
                              "Pay To Line",
                              "Pay To The Text",
                              "Payee Address",
                              "Payee Name",
                              "Signature",
                              "Signature Line",
                              "Text Amount",
                              "Custom Text 0",
                              "Custom Text 1",
                              "Custom Text 2",
                              "Custom Line 0",
                              "Custom Line 1",
                              "Custom Line 2",
                              "Text Dollars",
                              "Stub Check Date",
                              "Stub Check No",
                              "Stub Check Amount",
                              "Stub Check Note1",
                              "Stub Check Note2",
                              "Custom Stub Text",
                              "Pay To",
                              "Stub Company Name",
                              "Stub Memo",
                              "Company Name2"};

QString describeColumns(const SQLiteDatabase &database, const QString &table)
{
    static const std::map<QString, QString> shortTypes{
        {"INTEGER", "I"}, {"REAL", "R"}, {"TEXT", "T"}, {"FLOAT", "F"}, {"VARCHAR(255)", "V"}};
    QStringList columns;
    for (const DataTable::Row &row : database.query(QStringLiteral("PRAGMA table_info(%1)").arg(table)).array) {
        const auto type = shortTypes.find(row.at(2).text());
        QString column = row.at(1).text() + ':' + (type == shortTypes.end() ? row.at(2).text() : type->second);
        if (row.at(5).toInteger() != 0)
            column += '*';
        if (!row.at(4).text().isEmpty())
            column += '=' + row.at(4).text();
        columns.append(column);
    }
    return columns.join(' ');
}

QStringList tablesOf(const SQLiteDatabase &database)
{
    QStringList names;
    for (const DataTable::Row &row :
         database.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")).array)
        names.append(row.at(0).text());
    return names;
}

// "name on table (columns)" for every index of the file, by name.
QStringList indexesOf(const QString &path)
{
    const auto database = openDatabase(path);
    QStringList indexes;
    for (const DataTable::Row &index :
         database->query(QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' ORDER BY name"))
             .array) {
        QStringList columns;
        for (const DataTable::Row &column :
             database->query(QStringLiteral("PRAGMA index_info(%1)").arg(index.at(0).text())).array)
            columns.append(column.at(2).text());
        indexes.append(index.at(0).text() + " on " + index.at(1).text() + " (" + columns.join(", ") + ')');
    }
    return indexes;
}

// Every row of every table, as text, table by table.
QString rowsOf(const QString &path)
{
    const auto database = openDatabase(path);
    QString text;
    for (const QString &table : tablesOf(*database)) {
        text += table + '\n';
        for (const DataTable::Row &row : database->query(QStringLiteral("SELECT * FROM %1").arg(table)).array) {
            for (const Cell &cell : row)
                text += cell.text() + '|';
            text += '\n';
        }
    }
    return text;
}

QString storedVersion(const QString &path)
{
    const auto database = openDatabase(path);
    return database ? database->query(QStringLiteral("SELECT version FROM DBVersion")).cell(0, 0).text() : QString();
}

class CompanyDatabaseTest : public ::testing::Test
{
public:
    void TearDown() override { Bundle::setResourcesDir(testResourcesDir()); }

    // A new company file, straight from the template (schema version 3).
    QString newCompany(const QString &name = QStringLiteral("Company.dat"))
    {
        const CompanyFileResult result = createCompanyDatabase(folder.path(), name);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        return folder.filePath(name);
    }

    QString upgradedCompany()
    {
        const QString path = newCompany();
        const CompanyFileResult result = upgradeCompanyDatabase(path);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        return path;
    }

    static void run(const QString &path, const QStringList &statements)
    {
        const auto database = openDatabase(path);
        ASSERT_TRUE(database);
        for (const QString &statement : statements)
            database->execute(statement);
    }

    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

// ---- the schema and rows of a new company ----

TEST_F(CompanyDatabaseTest, UpgradedNewCompanyHasExactlyTheSchemaTablesAndColumns)
{
    const auto database = openDatabase(upgradedCompany());
    ASSERT_TRUE(database);
    QStringList expectedTables;
    for (const auto &[table, columns] : upgradedSchema()) {
        expectedTables.append(table);
        EXPECT_EQ(describeColumns(*database, table).toStdString(), columns.toStdString()) << table.toStdString();
    }
    EXPECT_EQ(tablesOf(*database), expectedTables);
}

TEST_F(CompanyDatabaseTest, NewCompanyHoldsTheStartingRows)
{
    const auto database = openDatabase(upgradedCompany());
    ASSERT_TRUE(database);

    const DataTable setup = database->query(
        QStringLiteral("SELECT CurrentCheckNo, OffsetLeft, OffsetRight, OffsetUp, OffsetDown, checkinterval, ExField1, "
                       "nodisplaymicr, Logo, Signature FROM T100"));
    ASSERT_EQ(setup.rowCount(), 1);
    EXPECT_EQ(setup.cell(0, 0), Cell(qint64(1001)));
    for (int offset = 1; offset <= 5; ++offset)
        EXPECT_EQ(setup.cell(0, offset), Cell(0.0)) << "offset " << offset; // a real, as the check pages need
    EXPECT_EQ(setup.cell(0, 6).text(), "Top");
    EXPECT_EQ(setup.cell(0, 7).text(), "Y");
    EXPECT_EQ(setup.cell(0, 8).text(), Bundle::resourcePath("logo.png"));
    EXPECT_EQ(setup.cell(0, 9).text(), Bundle::resourcePath("signature.png"));

    const DataTable company = database->query(QStringLiteral("SELECT S127, ExtraText2, ExtraText3 FROM T101"));
    ASSERT_EQ(company.rowCount(), 1);
    EXPECT_EQ(company.cell(0, 0).text(), "Weekly");
    EXPECT_EQ(company.cell(0, 1), Cell(0.6));
    EXPECT_EQ(company.cell(0, 2).text(), "DateEndPeriod");

    // Table order is the order readers take deductions and wage kinds in.
    const DataTable deductions = database->query(QStringLiteral("SELECT ID, Description FROM T102"));
    ASSERT_EQ(deductions.rowCount(), 7);
    const DataTable wageKinds = database->query(QStringLiteral("SELECT ID, Description, Enabled FROM T201"));
    ASSERT_EQ(wageKinds.rowCount(), 9);
    for (int row = 0; row < 9; ++row) {
        if (row < 7) {
            EXPECT_EQ(deductions.cell(row, 0), Cell(row + 1));
            EXPECT_FALSE(deductions.cell(row, 1).text().isEmpty());
        }
        EXPECT_EQ(wageKinds.cell(row, 0), Cell(row + 1));
        EXPECT_FALSE(wageKinds.cell(row, 1).text().isEmpty());
    }
    EXPECT_EQ(wageKinds.cell(6, 1).text(), "Tips"); // pay item 3 is reported as tips

    EXPECT_EQ(storedVersion(folder.filePath("Company.dat")), "9.0");
    for (const char *table :
         {"T103", "T104", "T105", "T107", "T108", "T111", "T112", "T116", "T117", "T118", "AccrualTimeJournal"})
        EXPECT_EQ(database->query(QStringLiteral("SELECT * FROM %1").arg(table)).rowCount(), 0) << table;
}

TEST_F(CompanyDatabaseTest, DefaultCheckLayoutHasEveryItemOnTheFaceAboveTheMicrBand)
{
    const auto database = openDatabase(newCompany());
    ASSERT_TRUE(database);
    const DataTable layout = database->query(QStringLiteral("SELECT * FROM T200 order by ID"));
    ASSERT_EQ(layout.rowCount(), 39);
    for (int row = 0; row < layout.rowCount(); ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(layout.array[row].size(), 13u);
        EXPECT_EQ(layout.cell(row, 0), Cell(row));
        EXPECT_EQ(layout.cell(row, 1).text(), layoutItems[row]);
        EXPECT_FALSE(layout.cell(row, 3).text().isEmpty());
        EXPECT_TRUE(layout.cell(row, 7).isInteger());
        for (int position = 8; position <= 11; ++position)
            ASSERT_EQ(layout.cell(row, position).kind(), Cell::Kind::Real);
        const double x = layout.cell(row, 8).text().toDouble();
        const double y = layout.cell(row, 9).text().toDouble();
        const double xEnd = layout.cell(row, 10).text().toDouble();
        const double yEnd = layout.cell(row, 11).text().toDouble();
        EXPECT_LE(0.0, x);
        EXPECT_LT(x, xEnd);
        EXPECT_LE(xEnd, 8.5);
        EXPECT_LE(0.0, y);
        EXPECT_LT(y, yEnd);
        // The MICR line hangs from 3.08 inches; a line item is its thickness high.
        const double thickness = layout.cell(row, 7).toInteger() / 72.0;
        EXPECT_LE(std::max(yEnd, y + thickness), 3.0);
        const QString visible = layout.cell(row, 12).text();
        EXPECT_TRUE(visible == "1" || visible == "0");
    }
}

// Numbers written as text are stored as numbers, and flags as integers, never as reals.
TEST_F(CompanyDatabaseTest, ColumnAffinityStoresTextNumbersAsNumbers)
{
    const auto database = openDatabase(upgradedCompany());
    ASSERT_TRUE(database);
    database->execute(QStringLiteral("UPDATE T100 SET OffsetLeft = ?, checkinterval = ?, BlankBankStock = ?"),
                      {"2", "0.25", "1"});
    database->execute(QStringLiteral("INSERT INTO T104 (CheckID, Amount, ExField2) VALUES (1, ?, ?)"), {"1250", "3"});
    database->execute(QStringLiteral("INSERT INTO T105 (SSN, S122, F114, Step3) VALUES ('1', ?, ?, ?)"),
                      {"12.50", "1", "2000"});
    const DataTable setup
        = database->query(QStringLiteral("SELECT OffsetLeft, checkinterval, BlankBankStock FROM T100"));
    EXPECT_EQ(setup.cell(0, 0), Cell(2.0));
    EXPECT_EQ(setup.cell(0, 1), Cell(0.25));
    EXPECT_EQ(setup.cell(0, 2), Cell(1));
    const DataTable check = database->query(QStringLiteral("SELECT Amount, ExField2 FROM T104"));
    EXPECT_EQ(check.cell(0, 0), Cell(1250.0));
    EXPECT_EQ(check.cell(0, 1), Cell(3));
    const DataTable paycheck = database->query(QStringLiteral("SELECT S122, F114, Step3 FROM T105"));
    EXPECT_EQ(paycheck.cell(0, 0), Cell(12.5));
    EXPECT_EQ(paycheck.cell(0, 1).text(), "1");
    EXPECT_EQ(paycheck.cell(0, 2), Cell(2000.0));
}

// ---- creating ----

// A company is one file inside the company folder, under a name the settings
// can hold; any other name is refused for its real cause, and nothing is made.
TEST_F(CompanyDatabaseTest, CreateRefusesANameThatIsNoFileNameInTheFolder)
{
    struct Case {
        const char *what;
        QString name;
        const char *reason; // part of the error
    };
    const Case cases[] = {
        {"a folder part", QStringLiteral("elsewhere/deeper/Acme.dat"), "holds a folder part"},
        {"the parent folder", QStringLiteral("../other.dat"), "holds a folder part"},
        {"a control character", QStringLiteral("\u0001Acme.dat"), "U+0001"},
        {"thousands of characters", QString(3000, QLatin1Char('a')) + QStringLiteral(".dat"), "at most 255 bytes"},
    };
    // The company folder inside the test's own, so that nothing may appear beside it.
    const QString companies = folder.filePath(QStringLiteral("Companies"));
    ASSERT_TRUE(QDir().mkpath(companies));
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        CapturedConsole console;
        const CompanyFileResult result = createCompanyDatabase(companies, test.name);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QLatin1String(test.reason))) << result.error.toStdString();
        EXPECT_FALSE(result.error.contains(QLatin1String("no such table"))) << result.error.toStdString();
        ASSERT_EQ(console.lines.size(), 1);
        EXPECT_TRUE(console.lines[0].startsWith("Create Database Error: "));
        EXPECT_EQ(entries(), QStringList{"Companies"});
        EXPECT_TRUE(QDir(companies).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

// The temporary file is named apart from the company, so that the longest
// name a file can have still gets a temporary file with a name of its own.
TEST_F(CompanyDatabaseTest, CreateTakesANameAsLongAsAFileNameCanBe)
{
    const QString name = QString(251, QLatin1Char('a')) + QStringLiteral(".dat");
    const CompanyFileResult result = createCompanyDatabase(folder.path(), name);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(entries(), QStringList{name});
    EXPECT_EQ(storedVersion(folder.filePath(name)), "3.0");
}

TEST_F(CompanyDatabaseTest, CreateNeverTouchesAnExistingFile)
{
    const QString path = folder.filePath("Company.dat");
    writeFile(path, "the user's own data");
    CapturedConsole console;
    const CompanyFileResult result = createCompanyDatabase(folder.path(), QStringLiteral("Company.dat"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    ASSERT_EQ(console.lines.size(), 1);
    EXPECT_TRUE(console.lines[0].startsWith("Create Database Error: "));
    EXPECT_EQ(readFile(path), "the user's own data");
    EXPECT_EQ(entries(), QStringList{"Company.dat"});
}

// A creation that fails tells its caller and leaves no partial file behind.
TEST_F(CompanyDatabaseTest, FailedCreationLeavesNoFile)
{
    struct Case {
        const char *what;
        std::function<void(const QString &resources)> makeTemplate;
        bool folderExists;
    };
    const Case cases[] = {
        {"no template", [](const QString &) {}, true},
        {"template is not a database",
         [](const QString &resources) { writeFile(resources + "/Template.db", "not an SQLite file, just text"); },
         true},
        {"template lacks T100",
         [](const QString &resources) {
             SQLiteDatabase::open(resources + "/Template.db")
                 ->execute(QStringLiteral("CREATE TABLE DBVersion (ID INTEGER PRIMARY KEY, version REAL)"));
         },
         true},
        {"no company folder", [](const QString &) {}, false},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        QTemporaryDir resources;
        QTemporaryDir companies;
        Bundle::setResourcesDir(resources.path());
        test.makeTemplate(resources.path());
        const QString folderPath = test.folderExists ? companies.path() : companies.filePath("missing");

        CapturedConsole console;
        const CompanyFileResult result = createCompanyDatabase(folderPath, QStringLiteral("Company.dat"));
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        ASSERT_EQ(console.lines.size(), 1);
        EXPECT_TRUE(console.lines[0].startsWith("Create Database Error: "));
        EXPECT_TRUE(QDir(companies.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST_F(CompanyDatabaseTest, SettingsNameTheFolderAndTheCurrentCompany)
{
    TemporaryHome home;
    const Preferences settings;
    const CompanyLocation company = CompanyConnections::namedBySettings(settings);
    const QString fileName = settings.getValue("DefaultDatabase");
    ASSERT_FALSE(fileName.isEmpty());
    ASSERT_TRUE(createCompanyDatabase(company.folder, company.fileName).ok);
    ASSERT_TRUE(upgradeCompanyDatabase(company.path()).ok);
    EXPECT_EQ(storedVersion(settings.getValue("DatabaseDir") + '/' + fileName), "9.0");
}

// ---- opening ----

TEST_F(CompanyDatabaseTest, OpeningAMissingFileGivesNothingSilentlyAndCreatesNoFile)
{
    CapturedConsole console;
    EXPECT_FALSE(openDatabase(folder.filePath("Missing.dat")));
    EXPECT_TRUE(console.lines.isEmpty());
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(CompanyDatabaseTest, OpeningAFolderGivesNothingWithTheMessage)
{
    QDir(folder.path()).mkdir("Folder.dat");
    CapturedConsole console;
    EXPECT_FALSE(openDatabase(folder.filePath("Folder.dat")));
    EXPECT_EQ(console.lines,
              QStringList{"Unable to open database. Verify that you created the directory described "
                          "in the Getting Started section."});
}

// ---- upgrading ----

TEST_F(CompanyDatabaseTest, UpgradeFromVersionThreeAddsEveryColumnAndCopiesTheState)
{
    const QString path = newCompany();
    run(path,
        {"INSERT INTO T103 (SSN, State) VALUES ('111-11-1111', 'KY')",
         "INSERT INTO T103 (SSN, State) VALUES ('222-22-2222', 'OH')",
         "INSERT INTO T105 (SSN, State) VALUES ('111-11-1111', 'KY')"});
    ASSERT_TRUE(upgradeCompanyDatabase(path).ok);

    EXPECT_EQ(storedVersion(path), "9.0");
    const auto database = openDatabase(path);
    const DataTable employees = database->query(QStringLiteral("SELECT State, WHState FROM T103 ORDER BY SSN"));
    ASSERT_EQ(employees.rowCount(), 2);
    EXPECT_EQ(employees.cell(0, 1).text(), "KY");
    EXPECT_EQ(employees.cell(1, 1).text(), "OH");
    EXPECT_EQ(database->query(QStringLiteral("SELECT WHState FROM T105")).cell(0, 0).text(), "KY");
}

TEST_F(CompanyDatabaseTest, SecondUpgradeChangesNothing)
{
    const QString path = upgradedCompany();
    const QByteArray before = readFile(path);
    CapturedConsole console;
    EXPECT_TRUE(upgradeCompanyDatabase(path).ok);
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(console.lines.isEmpty());
}

// A file whose step-2 column is already there skips that step's columns and
// updates, still records 5.0, and goes on with the later steps.
TEST_F(CompanyDatabaseTest, StepWhoseColumnIsPresentOnlyWritesItsVersion)
{
    const QString path = newCompany();
    QStringList statements;
    for (const char *table : {"T103", "T105", "T107", "T108", "T109"}) {
        for (const char *column : {"Step2c INTEGER", "Step3 FLOAT", "Step4a FLOAT", "pre2019w4 INTEGER", "Step4b FLOAT",
                                   "WHState VARCHAR(255)"})
            statements.append(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, column));
    }
    statements.append("UPDATE DBVersion SET version = 4.0");
    statements.append("INSERT INTO T103 (SSN, State, WHState) VALUES ('1', 'KY', 'IN')");
    run(path, statements);

    ASSERT_TRUE(upgradeCompanyDatabase(path).ok);
    EXPECT_EQ(storedVersion(path), "9.0");
    const auto database = openDatabase(path);
    EXPECT_EQ(database->query(QStringLiteral("SELECT WHState FROM T103")).cell(0, 0).text(), "IN");
    EXPECT_EQ(describeColumns(*database, "T103"), upgradedSchema()[3].second);
}

// A step that fails part way through leaves nothing of itself and the last good
// version; the next upgrade runs it again.
TEST_F(CompanyDatabaseTest, FailedStepIsUndoneAndRetriedAtTheNextUpgrade)
{
    struct Case {
        const char *what;
        const char *missingTable; // dropped before the first upgrade
        QString versionAfterFailure;
        const char *restoreTable; // how the table comes back before the retry
    };
    const Case cases[] = {
        // Step 1 alters T103 to T108, then fails on T109.
        {"failure in the first step's last table", "T109", "3.0", "CREATE TABLE T109 AS SELECT * FROM T108 WHERE 0"},
        // Steps 1 and 2 succeed; step 3 finds no T117.
        {"failure in a later step", "T117", "5.0",
         "CREATE TABLE T117 (ID INTEGER PRIMARY KEY, F9098 TEXT, F9099 TEXT, F9100 REAL, F9101 REAL, "
         "F9102 INTEGER, F9103 INTEGER, F9104 TEXT, F9105 REAL, F9106 INTEGER, ERNumber1 INTEGER, "
         "ERNumber2 INTEGER, ERText1 TEXT, ERText2 TEXT, ERText3 TEXT)"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        const QString path = newCompany(QString(test.missingTable) + ".dat");
        run(path, {QStringLiteral("DROP TABLE %1").arg(test.missingTable)});

        CapturedConsole console;
        const CompanyFileResult failed = upgradeCompanyDatabase(path);
        EXPECT_FALSE(failed.ok);
        EXPECT_TRUE(failed.error.contains(test.missingTable)) << failed.error.toStdString();
        EXPECT_EQ(console.lines.size(), 1);
        EXPECT_EQ(storedVersion(path), test.versionAfterFailure);
        {
            const auto database = openDatabase(path);
            const QString employee = describeColumns(*database, "T103");
            EXPECT_EQ(employee.contains("Step2c"), test.versionAfterFailure != "3.0");
            EXPECT_FALSE(employee.contains("deferamt")); // no step after the failed one ran
        }

        run(path, {test.restoreTable});
        const CompanyFileResult retried = upgradeCompanyDatabase(path);
        EXPECT_TRUE(retried.ok) << retried.error.toStdString();
        EXPECT_EQ(storedVersion(path), "9.0");
        const auto database = openDatabase(path);
        EXPECT_EQ(describeColumns(*database, "T103"), upgradedSchema()[3].second);
        EXPECT_TRUE(describeColumns(*database, "T109").endsWith(upgradeColumns));
    }
}

TEST_F(CompanyDatabaseTest, UpgradeBlockedByAnotherWriterChangesNothingAndSucceedsLater)
{
    const QString path = newCompany();
    const QByteArray before = readFile(path);
    CapturedConsole console;
    {
        const ShortBusyTimeout shortWait;
        const auto other = SQLiteDatabase::open(path);
        SQLiteTransaction writer(*other);
        const CompanyFileResult blocked = upgradeCompanyDatabase(path);
        EXPECT_FALSE(blocked.ok);
        EXPECT_TRUE(blocked.error.contains("locked")) << blocked.error.toStdString();
    }
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(upgradeCompanyDatabase(path).ok);
    EXPECT_EQ(storedVersion(path), "9.0");
}

// Files that cannot be upgraded are reported to the caller and left as they are.
TEST_F(CompanyDatabaseTest, UpgradeOfAnUnusableFileReportsItAndWritesNothing)
{
    struct Case {
        const char *what;
        std::function<QString(CompanyDatabaseTest &)> make;
        const char *reason; // part of the error
    };
    const Case cases[] = {
        {"not a database",
         [](CompanyDatabaseTest &t) {
             const QString path = t.folder.filePath("Text.dat");
             writeFile(path, QByteArray("This is a letter, not a company file.\n").repeated(40));
             return path;
         },
         "Text.dat is not a company file"},
        {"an empty file",
         [](CompanyDatabaseTest &t) {
             const QString path = t.folder.filePath("Empty.dat");
             writeFile(path, {});
             return path;
         },
         "Empty.dat is not a company file"},
        {"no version table",
         [](CompanyDatabaseTest &t) {
             const QString path = t.newCompany("NoVersion.dat");
             run(path, {"DROP TABLE DBVersion"});
             return path;
         },
         "DBVersion"},
        {"no version row",
         [](CompanyDatabaseTest &t) {
             const QString path = t.newCompany("NoRow.dat");
             run(path, {"DELETE FROM DBVersion"});
             return path;
         },
         "version"},
        {"no employee table",
         [](CompanyDatabaseTest &t) {
             const QString path = t.newCompany("NoEmployees.dat");
             run(path, {"DROP TABLE T103"});
             return path;
         },
         "T103"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        const QString path = test.make(*this);
        const QByteArray before = readFile(path);
        CapturedConsole console;
        const CompanyFileResult result = upgradeCompanyDatabase(path);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(test.reason)) << result.error.toStdString();
        EXPECT_EQ(console.lines.size(), 1);
        EXPECT_EQ(readFile(path), before);
    }
}

TEST_F(CompanyDatabaseTest, UpgradeOfAMissingFileReportsItAndCreatesNoFile)
{
    CapturedConsole console;
    EXPECT_FALSE(upgradeCompanyDatabase(folder.filePath("Missing.dat")).ok);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(CompanyDatabaseTest, UpgradeOfAReadOnlyFileOrFolderReportsWhichAndWritesNothing)
{
    const QString path = newCompany();
    const QByteArray before = readFile(path);
    for (const QString &readOnly : {path, folder.path()}) {
        SCOPED_TRACE(readOnly.toStdString());
        const FilePermissionsBind permissionsBind;
        const ReadOnlyPath readOnlyPath(readOnly);
        const CompanyFileResult result = upgradeCompanyDatabase(path);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(readOnly + " is read-only")) << result.error.toStdString();
        EXPECT_FALSE(result.error.contains("Another program")) << result.error.toStdString();
        EXPECT_EQ(readFile(path), before);
    }
    EXPECT_EQ(storedVersion(path), "3.0");
}

// ---- the indexes ----

// An older file has none of the indexes the lists, forms and reports read by;
// its upgrade gives it those a new file has, and changes no table or row.
TEST_F(CompanyDatabaseTest, AnOlderFileGetsTheNewFilesIndexesAndKeepsItsTablesAndRows)
{
    const QStringList newFiles = indexesOf(upgradedCompany());
    EXPECT_TRUE(newFiles.contains("T105_DateSubmitted on T105 (DateSubmitted)")) << newFiles.join('\n').toStdString();
    EXPECT_TRUE(newFiles.contains("T103_LName on T103 (LName)")) << newFiles.join('\n').toStdString();

    const QString path = newCompany(QStringLiteral("Older.dat"));
    QStringList drops;
    for (const QString &index : newFiles)
        drops.append("DROP INDEX " + index.section(' ', 0, 0));
    run(path,
        drops
            + QStringList{"INSERT INTO T103 (SSN, LName) VALUES ('1', 'Baker')",
                          "INSERT INTO T105 (SSN, DateSubmitted, CheckNo) VALUES ('1', '2023-03-07 14:30:00', 1001)"});
    ASSERT_TRUE(indexesOf(path).isEmpty());
    ASSERT_TRUE(upgradeCompanyDatabase(path).ok);
    const QString rows = rowsOf(path);
    EXPECT_EQ(indexesOf(path), newFiles);
    EXPECT_EQ(storedVersion(path), "9.0");

    // The tables as the upgrade of a file with its indexes leaves them.
    const QString withIndexes = newCompany(QStringLiteral("Newer.dat"));
    run(withIndexes,
        {"INSERT INTO T103 (SSN, LName) VALUES ('1', 'Baker')",
         "INSERT INTO T105 (SSN, DateSubmitted, CheckNo) VALUES ('1', '2023-03-07 14:30:00', 1001)"});
    ASSERT_TRUE(upgradeCompanyDatabase(withIndexes).ok);
    EXPECT_EQ(rows, rowsOf(withIndexes));
}

// A file that cannot be written still opens without its indexes, reading more slowly.
TEST_F(CompanyDatabaseTest, AReadOnlyFileWithoutItsIndexesStillOpensAndIsNotWritten)
{
    const QString path = upgradedCompany();
    run(path, {"DROP INDEX T105_DateSubmitted"});
    const QByteArray before = readFile(path);
    CapturedConsole console;
    {
        const FilePermissionsBind permissionsBind;
        const ReadOnlyPath readOnlyPath(path);
        EXPECT_TRUE(upgradeCompanyDatabase(path).ok);
    }
    EXPECT_EQ(readFile(path), before);
    ASSERT_EQ(console.lines.size(), 1);
    EXPECT_TRUE(console.lines.front().contains("was not given its indexes")) << console.lines.front().toStdString();
}

} // namespace
