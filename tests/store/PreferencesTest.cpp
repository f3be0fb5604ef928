#include "store/Preferences.h"

#include "platform/Clock.h"
#include "support/CoreTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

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
        return (QStringLiteral("<settings><ExecutableDir>") + databases + QStringLiteral("</ExecutableDir><DatabaseDir>")
                + databases + QStringLiteral("</DatabaseDir><DefaultDatabase>") + defaultDatabase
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

    EXPECT_EQ(console.lines, QStringList({QStringLiteral("Settings Location: ") + folder(), QStringLiteral("File unavailable")}));
    EXPECT_EQ(readBytes(file()), defaultBytes());
    EXPECT_TRUE(QFileInfo(folder() + QStringLiteral("/Databases")).isDir());
    EXPECT_EQ(prefs.getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Company.dat"));
    EXPECT_EQ(prefs.getValue(QStringLiteral("DatabaseDir")), folder() + QStringLiteral("/Databases"));
    EXPECT_EQ(prefs.getValue(QStringLiteral("UsingYear")), QStringLiteral("2023"));
    EXPECT_EQ(prefs.getValue(QStringLiteral("DesigneeName")), QString());
    EXPECT_EQ(prefs.getValue(QStringLiteral("NoSuchKey")), QString());
}

TEST_F(PreferencesTest, LaterInstanceReadsTheFileAndMakesNothing)
{
    Preferences first;
    QDir(folder() + QStringLiteral("/Databases")).removeRecursively();
    CapturedConsole console;
    const Preferences second;
    EXPECT_EQ(console.lines, QStringList({QStringLiteral("Settings Location: ") + folder(), QStringLiteral("FILE AVAILABLE")}));
    EXPECT_EQ(second.getValue(QStringLiteral("DefaultDatabase")), QStringLiteral("Company.dat"));
    EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("/Databases")));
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
    prefs.setValue(2, QStringLiteral("defaultdatabase"), QStringLiteral("x"));   // names compare exactly
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_EQ(prefs.getValue(QStringLiteral("NoSuchKey")), QString());
}

TEST_F(PreferencesTest, AnEmptiedOrBrokenFileReadsEmptyAndIsNeverRewritten)
{
    Preferences{};
    for (const QByteArray &content : {QByteArray(), QByteArray("<settings><DefaultDatabase>A.dat"), QByteArray("garbage")}) {
        writeBytes(file(), content);
        Preferences prefs;
        EXPECT_EQ(prefs.getValue(QStringLiteral("DefaultDatabase")), QString()) << content.constData();
        prefs.setValue(2, QStringLiteral("DefaultDatabase"), QStringLiteral("B.dat"));
        EXPECT_EQ(readBytes(file()), content);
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
    writeBytes(file(), "<settings>\n  <DefaultDatabase kind=\"x\">A.dat</DefaultDatabase>\n  <Extra><Inner>v</Inner></Extra>\n</settings>");
    Preferences prefs;
    EXPECT_EQ(prefs.getValue(QStringLiteral("Extra")), QStringLiteral("v"));
    prefs.setValue(2, QStringLiteral("DefaultDatabase"), QStringLiteral("B.dat"));
    EXPECT_EQ(readBytes(file()),
              QByteArray("<settings>\n  <DefaultDatabase>B.dat</DefaultDatabase>\n  <Extra><Inner>v</Inner></Extra>\n</settings>"));
}
