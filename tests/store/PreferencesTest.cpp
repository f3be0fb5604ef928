#include "store/Preferences.h"

#include "platform/Clock.h"
#include "support/CoreTestEnvironment.h"
#include "support/FaultFixtures.h"
#include "support/RowName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A fresh home with no settings yet, the clock in 2023, no printer unless a test sets one.
class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override { Clock::set(QDateTime(QDate(2023, 5, 1), QTime(9, 30))); }
    void TearDown() override
    {
        Clock::reset();
        Preferences::setDefaultPrinterNameSource({});
    }

    QString folder() const { return home.documents() + QStringLiteral("/Tenbrookwares/Brindleway"); }
    QString file() const { return folder() + QStringLiteral("/settings.xml"); }

    // The default document, with `defaultDatabase` and `printer` as given.
    QByteArray defaultBytes(const QString &defaultDatabase = QStringLiteral("Company.dat"),
                            const QString &printer = {}) const
    {
        const QString databases = folder() + QStringLiteral("/Databases");
        return (QStringLiteral("<settings><ExecutableDir>") + databases
                + QStringLiteral("</ExecutableDir><DatabaseDir>") + databases
                + QStringLiteral("</DatabaseDir><DefaultDatabase>") + defaultDatabase
                + QStringLiteral("</DefaultDatabase><DefaultPrinter>") + printer
                + QStringLiteral("</DefaultPrinter><PName></PName><FName></FName><Address></Address><City></City>"
                                 "<State></State><PTIN></PTIN><EIN></EIN><Phone></Phone><Zip></Zip>"
                                 "<UsingYear>2023</UsingYear><SelectYear></SelectYear><DesigneeName></DesigneeName>"
                                 "<DesigneeEIN></DesigneeEIN><DesigneePhone></DesigneePhone><DesigneeYes></DesigneeYes>"
                                 "</settings>"))
            .toUtf8();
    }

    TemporaryHome home;
};

} // namespace

TEST_F(PreferencesTest, FirstStartMakesTheFolderTheDefaultFileAndTheDatabasesFolder)
{
    CapturedConsole console;
    const Preferences prefs;

    EXPECT_EQ(console.lines,
              QStringList({QStringLiteral("Settings Location: ") + folder(), QStringLiteral("File unavailable")}));
    EXPECT_EQ(readBytes(file()), defaultBytes());
    EXPECT_TRUE(QFileInfo(folder() + QStringLiteral("/Databases")).isDir());
    EXPECT_EQ(prefs.getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Company.dat"));
    EXPECT_EQ(prefs.getValue(QStringLiteral("DatabaseDir")), folder() + QStringLiteral("/Databases"));
    EXPECT_EQ(prefs.getValue(QStringLiteral("UsingYear")), QStringLiteral("2023"));
    EXPECT_EQ(prefs.getValue(QStringLiteral("DesigneeName")), QString());
    EXPECT_EQ(prefs.getValue(QStringLiteral("NoSuchKey")), QString());
}

TEST_F(PreferencesTest, LaterInstanceReadsTheFileAndChangesNothing)
{
    Preferences first;
    const QByteArray before = readBytes(file());
    CapturedConsole console;
    const Preferences second;
    EXPECT_EQ(console.lines,
              QStringList({QStringLiteral("Settings Location: ") + folder(), QStringLiteral("FILE AVAILABLE")}));
    EXPECT_EQ(second.getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Company.dat"));
    EXPECT_TRUE(second.repairs().empty());
    EXPECT_EQ(readBytes(file()), before);
}

// Every open would fail in a company folder that is gone; the program's own is made again.
TEST_F(PreferencesTest, AMissingDefaultCompanyFolderIsMadeAgain)
{
    Preferences{};
    QDir(folder() + QStringLiteral("/Databases")).removeRecursively();
    const QByteArray before = readBytes(file());
    const Preferences prefs;
    EXPECT_TRUE(QFileInfo(folder() + QStringLiteral("/Databases")).isDir());
    EXPECT_TRUE(prefs.repairs().empty());
    EXPECT_EQ(readBytes(file()), before);
}

TEST_F(PreferencesTest, SetValueReplacesTheSettingInPlaceAndSavesAtOnce)
{
    Preferences prefs;
    EXPECT_TRUE(prefs.setValue(2, QStringLiteral("DefaultDatabase"), QStringLiteral("Acme & Sons.dat")));
    EXPECT_EQ(readBytes(file()), defaultBytes(QStringLiteral("Acme &amp; Sons.dat")));
    EXPECT_EQ(prefs.getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Acme & Sons.dat"));
    EXPECT_EQ(Preferences().getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Acme & Sons.dat"));

    // The position does not choose the setting; emptying writes open and close tags.
    prefs.setValue(7, QStringLiteral("DefaultDatabase"), QString());
    EXPECT_EQ(readBytes(file()), defaultBytes(QString()));
}

TEST_F(PreferencesTest, SetValueOfAnUnknownKeyLeavesTheFileAlone)
{
    Preferences prefs;
    const QByteArray before = readBytes(file());
    // Nothing to write is no failure.
    EXPECT_TRUE(prefs.setValue(2, QStringLiteral("NoSuchKey"), QStringLiteral("x")));
    prefs.setValue(2, QStringLiteral("defaultdatabase"), QStringLiteral("x")); // names compare exactly
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_EQ(prefs.getValue(QStringLiteral("NoSuchKey")), QString());
}

// An unreadable file would leave every setting empty and the company folder
// with it the root of the file system; it is kept aside for the user instead.
TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndTheDefaultsAreWrittenAgain)
{
    Preferences{};
    const QByteArray defaults = defaultBytes();
    struct Case {
        const char *what;
        QByteArray content;
    };
    const Case cases[] = {
        {"emptied", QByteArray()},
        {"truncated", defaults.left(defaults.size() / 2)},
        {"not XML", QByteArray("garbage")},
        {"another document", QByteArray("<preferences><DatabaseDir>/tmp</DatabaseDir></preferences>")},
        {"nested 100,000 deep",
         QByteArray("<settings>") + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000)
             + QByteArray("</settings>")},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        QFile::remove(file() + QStringLiteral(".damaged"));
        writeBytes(file(), test.content);
        const OutsideWrites outside;
        CapturedConsole console;
        const Preferences prefs;

        ASSERT_EQ(prefs.repairs().size(), 1u);
        EXPECT_EQ(prefs.repairs()[0].kind, SettingsRepair::Kind::DamagedFileReset);
        EXPECT_EQ(prefs.repairs()[0].detail, file() + QStringLiteral(".damaged"));
        EXPECT_EQ(readBytes(file() + QStringLiteral(".damaged")), test.content);
        EXPECT_EQ(readBytes(file()), defaults);
        EXPECT_EQ(prefs.getValue(QStringLiteral("DatabaseDir")), folder() + QStringLiteral("/Databases"));
        EXPECT_TRUE(console.lines.contains(QStringLiteral("The settings file cannot be read; it is kept as ") + file()
                                           + QStringLiteral(".damaged")));
        EXPECT_EQ(outside.changes(), QStringList());
    }
}

TEST_F(PreferencesTest, AnEarlierDamagedCopyStaysWhenTheFileIsDamagedAgain)
{
    Preferences{};
    writeBytes(file(), "first");
    Preferences{};
    writeBytes(file(), "second");
    const Preferences prefs;
    EXPECT_EQ(prefs.repairs()[0].detail, file() + QStringLiteral(".damaged-2"));
    EXPECT_EQ(readBytes(file() + QStringLiteral(".damaged")), "first");
    EXPECT_EQ(readBytes(file() + QStringLiteral(".damaged-2")), "second");
}

// The only copy of the user's settings is never written over.
TEST_F(PreferencesTest, AnUnreadableFileThatCannotBeSetAsideIsLeftAsItIs)
{
    Preferences{};
    writeBytes(file(), "<settings><DatabaseDir>");
    std::optional<Preferences> prefs;
    {
        const FilePermissionsBind permissionsBind;
        const ReadOnlyPath readOnlyFolder(folder());
        prefs.emplace();
    }
    ASSERT_EQ(prefs->repairs().size(), 1u);
    EXPECT_EQ(prefs->repairs()[0].kind, SettingsRepair::Kind::DamagedFileKept);
    EXPECT_EQ(readBytes(file()), "<settings><DatabaseDir>");
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".damaged")));
    EXPECT_EQ(prefs->getValue(QStringLiteral("DatabaseDir")), folder() + QStringLiteral("/Databases"));
}

// The company is one file inside a folder that exists; a setting that says
// otherwise is replaced and saved, and the user is told.
TEST_F(PreferencesTest, ACompanyOutsideAFolderIsBroughtBackToTheDefaultOne)
{
    Preferences{};
    const QByteArray defaults = defaultBytes();
    const QString databases = folder() + QStringLiteral("/Databases");
    writeBytes(home.path() + QStringLiteral("/notes.txt"), "not a folder");
    struct Case {
        const char *what;
        QString from; // the default setting as the file holds it
        QString to;   // the setting the case puts in its place
        SettingsRepair::Kind kind;
        QString detail; // part of the repair's detail
    };
    const QString folderSetting = QStringLiteral("<DatabaseDir>") + databases + QStringLiteral("</DatabaseDir>");
    const QString nameSetting = QStringLiteral("<DefaultDatabase>Company.dat</DefaultDatabase>");
    const QString gone = home.path() + QStringLiteral("/Shared/Payroll");
    const Case cases[] = {
        {"no company folder", folderSetting, QString(), SettingsRepair::Kind::CompanyFolderReplaced, QString()},
        {"an empty one", folderSetting, QStringLiteral("<DatabaseDir></DatabaseDir>"),
         SettingsRepair::Kind::CompanyFolderReplaced, QString()},
        {"a relative one", folderSetting, QStringLiteral("<DatabaseDir>Databases</DatabaseDir>"),
         SettingsRepair::Kind::CompanyFolderReplaced, QStringLiteral("Databases")},
        {"a folder that is gone", folderSetting,
         QStringLiteral("<DatabaseDir>") + gone + QStringLiteral("</DatabaseDir>"),
         SettingsRepair::Kind::CompanyFolderReplaced, gone},
        {"a file", folderSetting,
         QStringLiteral("<DatabaseDir>") + home.path() + QStringLiteral("/notes.txt</DatabaseDir>"),
         SettingsRepair::Kind::CompanyFolderReplaced, home.path() + QStringLiteral("/notes.txt")},
        {"no company file", nameSetting, QString(), SettingsRepair::Kind::CompanyFileReplaced,
         QStringLiteral("No company file name was given.")},
        {"a folder part", nameSetting, QStringLiteral("<DefaultDatabase>../other.dat</DefaultDatabase>"),
         SettingsRepair::Kind::CompanyFileReplaced, QStringLiteral("\"../other.dat\" holds a folder part")},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        writeBytes(file(), QString::fromUtf8(defaults).replace(test.from, test.to).toUtf8());
        const OutsideWrites outside;
        const Preferences prefs;

        ASSERT_EQ(prefs.repairs().size(), 1u);
        EXPECT_EQ(prefs.repairs()[0].kind, test.kind);
        EXPECT_TRUE(prefs.repairs()[0].detail.contains(test.detail)) << prefs.repairs()[0].detail.toStdString();
        EXPECT_EQ(prefs.getValue(QStringLiteral("DatabaseDir")), databases);
        EXPECT_EQ(prefs.getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Company.dat"));
        EXPECT_EQ(Preferences().getValue(QStringLiteral("DatabaseDir")), databases); // saved
        EXPECT_EQ(outside.changes(), QStringList());
        EXPECT_FALSE(QFileInfo::exists(gone));
    }
}

TEST_F(PreferencesTest, ReloadSeesAnotherInstancesChangeAndKeepsItsCopyWhenTheFileBreaks)
{
    Preferences first;
    Preferences second;
    first.setValue(2, QStringLiteral("DefaultDatabase"), QStringLiteral("Other.dat"));
    EXPECT_EQ(second.getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Company.dat"));
    second.reload();
    EXPECT_EQ(second.getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Other.dat"));

    writeBytes(file(), QByteArray());
    second.reload();
    EXPECT_EQ(second.getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Other.dat"));
}

TEST_F(PreferencesTest, SavingWritesTheWholeDocumentOfTheLastSaver)
{
    Preferences first;
    Preferences second;
    first.setValue(2, QStringLiteral("DefaultDatabase"), QStringLiteral("First.dat"));
    second.setValue(5, QStringLiteral("PName"), QStringLiteral("Pat Preparer"));
    const Preferences third;
    EXPECT_EQ(third.getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Company.dat"));
    EXPECT_EQ(third.getValue(QStringLiteral("PName")), QStringLiteral("Pat Preparer"));
}

TEST_F(PreferencesTest, DefaultPrinterIsRecordedFromTheInstalledSourceOrLeftEmpty)
{
    {
        const Preferences prefs;
        EXPECT_EQ(prefs.getValue(QStringLiteral("DefaultPrinter")), QString());
        EXPECT_EQ(readBytes(file()), defaultBytes());
    }
    QFile::remove(file());
    Preferences::setDefaultPrinterNameSource([] { return QStringLiteral("Office_Laser"); });
    const Preferences prefs;
    EXPECT_EQ(readBytes(file()), defaultBytes(QStringLiteral("Company.dat"), QStringLiteral("Office_Laser")));
}

TEST_F(PreferencesTest, FailedSaveIsReportedAndTheChangeStaysInMemory)
{
    Preferences prefs;
    // A folder where the file should be: the save cannot replace it.
    QFile::remove(file());
    ASSERT_TRUE(QDir().mkpath(file()));
    CapturedConsole console;
    EXPECT_FALSE(prefs.setValue(2, QStringLiteral("DefaultDatabase"), QStringLiteral("Kept.dat")));
    EXPECT_FALSE(prefs.save());
    ASSERT_EQ(console.lines.size(), 2);
    EXPECT_TRUE(console.lines.first().startsWith(QStringLiteral("Sync from preferences error: ")));
    EXPECT_EQ(prefs.getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Kept.dat"));
}

TEST_F(PreferencesTest, AHandEditedFileKeepsItsOtherContentWhenASettingChanges)
{
    Preferences{};
    const QByteArray companyFolder = "<DatabaseDir>" + folder().toUtf8() + "/Databases</DatabaseDir>";
    writeBytes(
        file(),
        "<settings>\n  " + companyFolder
            + "<DefaultDatabase kind=\"x\">A.dat</DefaultDatabase>\n  <Extra><Inner>v</Inner></Extra>\n</settings>");
    Preferences prefs;
    EXPECT_EQ(prefs.getValue(QStringLiteral("Extra")), QStringLiteral("v"));
    prefs.setValue(2, QStringLiteral("DefaultDatabase"), QStringLiteral("B.dat"));
    EXPECT_EQ(readBytes(file()),
              "<settings>\n  " + companyFolder
                  + "<DefaultDatabase>B.dat</DefaultDatabase>\n  <Extra><Inner>v</Inner></Extra>\n</settings>");
}

// A settings file of an earlier version has no designee keys; the designee's
// values are added rather than dropped.
TEST_F(PreferencesTest, DesigneeValuesAreAddedToAnOlderFile)
{
    Preferences{};
    QByteArray older = readBytes(file());
    for (const char *key : {"DesigneeName", "DesigneeEIN", "DesigneePhone", "DesigneeYes"}) {
        older.replace(QByteArray("<") + key + "></" + key + ">", QByteArray());
        older.replace(QByteArray("<") + key + "/>", QByteArray());
    }
    ASSERT_FALSE(older.contains("Designee"));
    writeFile(file(), older);
    Preferences prefs;
    ASSERT_EQ(prefs.getValue(QStringLiteral("DesigneeName")), QString());
    EXPECT_TRUE(prefs.setValue(14, QStringLiteral("DesigneeName"), QStringLiteral("Pat Lee")));
    EXPECT_EQ(Preferences().getValue(QStringLiteral("DesigneeName")), QStringLiteral("Pat Lee"));
}

// The write's bytes meet the full disk only at the flush: the file must stay as
// it was, not be emptied, and the failure be said.
TEST_F(PreferencesTest, AFullDiskKeepsTheSettingsFileAndSaysWhy)
{
    const SmallDisk disk(folder());
    if (!disk.skipReason().isEmpty())
        GTEST_SKIP() << disk.skipReason().toStdString();
    Preferences{};
    const QByteArray before = readBytes(file());
    ASSERT_EQ(before, defaultBytes());
    disk.fill();
    Preferences prefs;
    CapturedConsole console;

    EXPECT_FALSE(prefs.setValues({{5, QStringLiteral("PName"), QStringLiteral("Pat Lee")},
                                  {6, QStringLiteral("FName"), QStringLiteral("Lee & Co")}}));

    EXPECT_EQ(prefs.saveError(), QStringLiteral("No space left on device"));
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("Sync from preferences error: No space left on device")});
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_EQ(folderEntries(folder()), (QStringList{".filler", "Databases", "settings.xml"}));
    const Preferences next;
    EXPECT_TRUE(next.repairs().empty());
    EXPECT_EQ(next.getValue(QStringLiteral("DatabaseDir")), folder() + QStringLiteral("/Databases"));
}

// A raw carriage return would read back as a line feed; tabs and line feeds in
// text read back as they are.
TEST_F(PreferencesTest, LineBreaksAndTabsInASettingReadBackAsStored)
{
    Preferences prefs;
    const QString typed = QStringLiteral("Pat\rLee\r\nand\tCo\nAustin");
    ASSERT_TRUE(prefs.setValue(5, QStringLiteral("PName"), typed));
    EXPECT_EQ(Preferences().getValue(QStringLiteral("PName")), typed);
}

namespace {

// A settings file edited by hand with XML namespaces. "%1" stands for the
// default company folder, so that nothing but the namespaces is out of order.
struct NamespacedFile {
    const char *name;
    const char *document;
    bool readable;                                             // false: refused as a damaged file
    std::vector<std::pair<const char *, const char *>> values; // settings read, PName and DatabaseDir apart
};

void PrintTo(const NamespacedFile &file, std::ostream *out)
{
    *out << file.name;
}

class NamespacedSettingsTest : public PreferencesTest, public ::testing::WithParamInterface<NamespacedFile>
{
protected:
    QByteArray document() const
    {
        return QString::fromUtf8(GetParam().document).arg(folder() + QStringLiteral("/Databases")).toUtf8();
    }

    void expectValues(const Preferences &prefs) const
    {
        EXPECT_EQ(prefs.getValue(QStringLiteral("DatabaseDir")), folder() + QStringLiteral("/Databases"));
        for (const auto &[key, value] : GetParam().values)
            EXPECT_EQ(prefs.getValue(QLatin1String(key)), QLatin1String(value)) << key;
    }
};

// A file that reads keeps its namespace declarations when written back, so it
// reads again with every value; one whose root is no plain "settings" is kept
// aside as a damaged file is.
TEST_P(NamespacedSettingsTest, AWriteKeepsWhatWasReadOrTheFileIsKeptAside)
{
    Preferences{};
    const QByteArray before = document();
    writeBytes(file(), before);
    Preferences prefs;

    if (!GetParam().readable) {
        ASSERT_EQ(prefs.repairs().size(), 1u);
        EXPECT_EQ(prefs.repairs()[0].kind, SettingsRepair::Kind::DamagedFileReset);
        EXPECT_EQ(prefs.repairs()[0].detail, file() + QStringLiteral(".damaged"));
        EXPECT_EQ(readBytes(file() + QStringLiteral(".damaged")), before);
        EXPECT_EQ(readBytes(file()), defaultBytes());
        return;
    }
    EXPECT_TRUE(prefs.repairs().empty());
    expectValues(prefs);
    ASSERT_TRUE(prefs.setValue(5, QStringLiteral("PName"), QStringLiteral("Dana Brindle")));

    EXPECT_EQ(readBytes(file()), QByteArray(before).replace("<PName>Pat Lee</PName>", "<PName>Dana Brindle</PName>"));
    const Preferences next;
    EXPECT_TRUE(next.repairs().empty());
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".damaged")));
    EXPECT_EQ(next.getValue(QStringLiteral("PName")), QStringLiteral("Dana Brindle"));
    expectValues(next);
}

INSTANTIATE_TEST_SUITE_P(
    HandEdited, NamespacedSettingsTest,
    ::testing::Values(NamespacedFile{"default namespace",
                                     "<settings xmlns=\"urn:example:settings\"><DatabaseDir>%1</DatabaseDir>"
                                     "<DefaultDatabase>Acme.dat</DefaultDatabase><PName>Pat Lee</PName></settings>",
                                     true,
                                     {{"DefaultDatabase", "Acme.dat"}}},
                      NamespacedFile{"prefixed elements",
                                     "<settings xmlns:n=\"urn:example:notes\"><DatabaseDir>%1</DatabaseDir>"
                                     "<DefaultDatabase n:by=\"hand\">Acme.dat</DefaultDatabase><PName>Pat Lee</PName>"
                                     "<n:Note>Call &amp; ask</n:Note><n:Old><n:Year>2022</n:Year></n:Old></settings>",
                                     true,
                                     {{"DefaultDatabase", "Acme.dat"}, {"n:Note", "Call & ask"}, {"n:Old", "2022"}}},
                      NamespacedFile{
                          "namespace on a child only",
                          "<settings><DatabaseDir>%1</DatabaseDir><DefaultDatabase>Acme.dat</DefaultDatabase>"
                          "<PName>Pat Lee</PName><FName xmlns=\"urn:example:firm\">Lee Tax</FName>"
                          "<Extra xmlns:x=\"urn:example:extra\"><x:Inner x:kind=\"a\">v</x:Inner></Extra></settings>",
                          true,
                          {{"DefaultDatabase", "Acme.dat"}, {"FName", "Lee Tax"}, {"Extra", "v"}}},
                      NamespacedFile{"prefixed root",
                                     "<s:settings xmlns:s=\"urn:example:settings\"><s:DatabaseDir>%1</s:DatabaseDir>"
                                     "<s:PName>Pat Lee</s:PName></s:settings>",
                                     false,
                                     {}}),
    RowName());

} // namespace
