#include "shell/MainViewController.h"

#include "ShellFixtures.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "shell/AppDelegate.h"
#include "shell/MainWindow.h"
#include "shell/SplitviewController.h"
#include "store/CompanyConnections.h"
#include "store/CompanyDatabase.h"
#include "store/Preferences.h"
#include "store/SQLiteDatabase.h"
#include "support/DrivenWindows.h"
#include "support/FaultFixtures.h"
#include "support/StandInScenes.h"
#include "support/TestEnvironment.h"
#include "widgets/UnsavedEdits.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

const QStringList pageNotifications{Notifications::updatePayCheckList, Notifications::updateMiscCheckTable,
                                    Notifications::refresh, Notifications::employeeListRefresh};

// Records the page notifications in the order they are posted.
class RecordedNotifications
{
public:
    RecordedNotifications()
    {
        for (const QString &name : pageNotifications)
            NotificationCenter::defaultCenter().observe(name, &m_receiver,
                                                        [this, name](const QVariant &) { names.append(name); });
    }
    QStringList names;

private:
    QObject m_receiver;
};

class MainViewControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { CompanyConnections::select({}); }

    // The title is set once the current event has been handled.
    static QString shownTitle(QWidget &view)
    {
        QCoreApplication::processEvents();
        return view.window()->windowTitle();
    }

    static void switchTo(const QString &fileName)
    {
        Preferences().setValue(2, "DefaultDatabase", fileName);
        NotificationCenter::defaultCenter().post(Notifications::switchDB);
    }

    TemporaryHome home;
    CapturedConsole console;
};

TEST_F(MainViewControllerTest, FreshStartMakesTheCompanyAndNamesItInTheTitle)
{
    MainViewController view;
    const QString companyFile = Preferences().getValue("DatabaseDir") + "/Company.dat";

    EXPECT_TRUE(QFile::exists(companyFile));
    EXPECT_EQ(CompanyConnections::path(), companyFile);
    EXPECT_EQ(shownTitle(view), "Brindleway | Selected Account: Company");
}

TEST_F(MainViewControllerTest, SwitchDBReopensTheCompanyAndAsksEveryPageToReload)
{
    MainViewController view;
    const QString folder = Preferences().getValue("DatabaseDir");
    ASSERT_TRUE(createCompanyDatabase(folder, "Acme Tools.dat").ok);
    RecordedNotifications notifications;

    switchTo("Acme Tools.dat");

    EXPECT_EQ(notifications.names, pageNotifications);
    EXPECT_EQ(CompanyConnections::path(), folder + "/Acme Tools.dat");
    EXPECT_EQ(shownTitle(view), "Brindleway | Selected Account: Acme Tools");
}

TEST_F(MainViewControllerTest, SwitchDBToAMissingFileOnlyChangesTheTitle)
{
    MainViewController view;
    const QString before = CompanyConnections::path();
    RecordedNotifications notifications;

    switchTo("Gone.dat");

    EXPECT_TRUE(notifications.names.isEmpty());
    EXPECT_EQ(CompanyConnections::path(), before);
    EXPECT_EQ(shownTitle(view), "Brindleway | Selected Account: Gone");
}

TEST_F(MainViewControllerTest, AScreenReaderCanNameEveryMenuRowAndControlOfTheMainWindow)
{
    AppDelegate delegate;
    MainWindow window(delegate);
    window.show();
    EXPECT_EQ(controlsWithoutAccessibleName(window), "");
}

// Alt and a menu's first letter open it, so the keyboard alone reaches every command.
TEST_F(MainViewControllerTest, AltAndAMenusFirstLetterOpenIt)
{
    AppDelegate delegate;
    MainWindow window(delegate);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    for (const QAction *entry : window.menuBar()->actions()) {
        const QString title = entry->menu()->title().remove(QLatin1Char('&'));
        QTest::keyClick(&window, title.front().toLower().toLatin1(), Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(entry->menu()->isVisible()) << title.toStdString();
        entry->menu()->hide();
    }
    EXPECT_EQ(window.menuBar()->actions().size(), 3);
}

// A company file that cannot be read is said once at start, with its name and
// the reason, never passed over; the file stays as it was.
TEST_F(MainViewControllerTest, ACompanyFileThatCannotBeReadIsReportedOnceAtStart)
{
    const std::pair<const char *, std::function<void(const QString &)>> cases[] = {
        {"an empty file", [](const QString &path) { writeFile(path, {}); }},
        {"a letter", [](const QString &path) { writeFile(path, QByteArray("Dear Sir,\n").repeated(100)); }},
        {"a database of something else",
         [](const QString &path) {
             writeFile(path, {});
             SQLiteDatabase::open(path)->execute("CREATE TABLE notes (t TEXT)");
         }},
    };
    const QString companyFile = Preferences().getValue("DatabaseDir") + "/Company.dat";
    for (const auto &[what, make] : cases) {
        SCOPED_TRACE(what);
        QFile::remove(companyFile);
        make(companyFile);
        const QByteArray before = readFile(companyFile);
        const OutsideWrites outside;
        RecordedAlerts alerts;

        MainViewController view;

        ASSERT_EQ(alerts.messages(), QStringList{"Company File Error"});
        const QString information = alerts.alerts()[0].informativeText;
        EXPECT_TRUE(information.contains("The file " + companyFile + " is not a company file of this program."))
            << information.toStdString();
        EXPECT_TRUE(information.endsWith("Choose another company with Switch Company, or bring back a back-up with "
                                         "Restore Company, in the File menu."))
            << information.toStdString();
        EXPECT_EQ(readFile(companyFile), before);
        EXPECT_EQ(outside.changes(), QStringList());
        EXPECT_EQ(shownTitle(view), "Brindleway | Selected Account: Company");
    }
}

// A setting that would put the company outside a folder is replaced by the
// default one, the user is told once, and the default company opens.
TEST_F(MainViewControllerTest, ACompanyOutsideAFolderIsToldOnceAndTheDefaultCompanyOpens)
{
    {
        MainViewController firstStart;
    }
    const QString programFolder = Preferences::settingsFolder();
    const QString databases = programFolder + "/Databases";
    const QString gone = home.path() + "/Shared/Payroll";
    makeCompanyFile(programFolder + "/other.dat");
    struct Case {
        const char *what;
        QString from, to; // the setting as the first start wrote it, and as the case has it
        QString message;
        QString information;
    };
    const Case cases[] = {
        {"a company folder that is gone", "<DatabaseDir>" + databases + "</DatabaseDir>",
         "<DatabaseDir>" + gone + "</DatabaseDir>", "Company Folder Not Found",
         "The company folder " + gone + " does not exist. The program's own company folder " + databases
             + " is used in its place."},
        {"a company file in the folder above", "<DefaultDatabase>Company.dat</DefaultDatabase>",
         "<DefaultDatabase>../other.dat</DefaultDatabase>", "Company File Name Refused",
         "The company file name \"../other.dat\" holds a folder part; a company is one file inside the company "
         "folder. The company Company.dat is opened in its place."},
    };
    const QByteArray settings = readFile(Preferences::settingsFilePath());
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        writeFile(Preferences::settingsFilePath(), QString::fromUtf8(settings).replace(test.from, test.to).toUtf8());
        const std::map<QString, QByteArray> companies = companyFileBytes(databases);
        const QByteArray other = readFile(programFolder + "/other.dat");
        const OutsideWrites outside;
        RecordedAlerts alerts;

        MainViewController view;

        ASSERT_EQ(alerts.messages(), QStringList{test.message});
        EXPECT_EQ(alerts.alerts()[0].informativeText, test.information);
        EXPECT_EQ(CompanyConnections::path(), databases + "/Company.dat");
        EXPECT_EQ(shownTitle(view), "Brindleway | Selected Account: Company");
        EXPECT_EQ(companyFileBytes(databases), companies);
        EXPECT_EQ(readFile(programFolder + "/other.dat"), other);
        EXPECT_EQ(outside.changes(), QStringList());
        EXPECT_FALSE(QFileInfo::exists(gone));
    }
}

// Tried as a new user would: the settings file was cut short (a full disk, a
// crash while copying it back), and the program is started again.
TEST_F(MainViewControllerTest, ATruncatedSettingsFileIsSaidOnceAndTheDefaultCompanyOpens)
{
    StandInScenes exitDialog{"Main", {"Id_Window_Exit"}};
    AppDelegate delegate;
    const QString databases = Preferences::settingsFolder() + "/Databases";
    {
        MainWindow firstStart(delegate);
        ASSERT_TRUE(createCompanyDatabase(databases, "Acme.dat").ok);
        ASSERT_TRUE(upgradeCompanyDatabase(databases + "/Acme.dat").ok);
        switchTo("Acme.dat");
        EXPECT_EQ(shownTitle(firstStart), "Brindleway | Selected Account: Acme");
    }
    const QString settingsFile = Preferences::settingsFilePath();
    const QByteArray truncated = readFile(settingsFile).left(120);
    writeFile(settingsFile, truncated);
    const std::map<QString, QByteArray> companies = companyFileBytes(databases);
    const OutsideWrites outside;
    RecordedAlerts alerts;

    MainWindow window(delegate);
    window.show();

    ASSERT_EQ(alerts.messages(), QStringList{"Settings Reset"});
    EXPECT_EQ(alerts.alerts()[0].informativeText,
              "The settings file could not be read, so the default settings were written in its place and the "
              "default company is opened. The damaged file is kept as "
                  + settingsFile + ".damaged.");
    EXPECT_EQ(readFile(settingsFile + ".damaged"), truncated);
    EXPECT_EQ(CompanyConnections::path(), databases + "/Company.dat");
    EXPECT_EQ(shownTitle(window), "Brindleway | Selected Account: Company");
    EXPECT_EQ(CompanyHome::savedDefaultDatabase(), "Company.dat");
    EXPECT_EQ(companyFileBytes(databases), companies);
    EXPECT_EQ(outside.changes(), QStringList());
}

// The exit dialog's answer decides; quitting from the menu never asks.
class MainWindowCloseTest : public MainViewControllerTest
{
protected:
    void SetUp() override
    {
        MainViewControllerTest::SetUp();
        windows.drive("Id_Window_Exit", [this](QDialog &dialog) { dialog.done(m_answer); });
    }

    StandInScenes exitDialog{"Main", {"Id_Window_Exit"}};
    DrivenWindows windows;
    AppDelegate delegate;
    int m_answer = 0; // the exit dialog's response
};

TEST_F(MainWindowCloseTest, ClosingAsksTheExitDialogAndHonoursItsAnswer)
{
    MainWindow window(delegate);
    window.show();

    m_answer = 0;
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());

    m_answer = 1;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(windows.identifiers(), (QStringList{"Id_Window_Exit", "Id_Window_Exit"}));
}

TEST_F(MainWindowCloseTest, APageWithChangesNotSavedIsAskedAboutBeforeTheExitDialog)
{
    RecordedAlerts alerts;
    StandInScenes firstPage{"Views", {"Id_View_CheckLists"}};
    MainWindow window(delegate);
    window.show();
    QWidget *page = window.findChild<SplitviewController *>()->shownPage();
    ASSERT_NE(page, nullptr);
    (new UnsavedEdits(page))->markEdited();

    alerts.answer(0); // Cancel
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(alerts.messages(), QStringList{"Are you sure you want to close without saving?"});
    EXPECT_TRUE(windows.identifiers().isEmpty());

    alerts.answer(1); // Don't Save
    m_answer = 1;
    EXPECT_TRUE(window.close());
    EXPECT_EQ(windows.identifiers(), QStringList{"Id_Window_Exit"});
}

TEST_F(MainWindowCloseTest, QuittingFromTheMenuDoesNotAsk)
{
    MainWindow window(delegate);
    window.show();
    auto *quit = window.findChild<QAction *>("Quit");
    ASSERT_NE(quit, nullptr);

    QMetaObject::invokeMethod(
        &window, [quit] { quit->trigger(); }, Qt::QueuedConnection);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(windows.identifiers().isEmpty());
    EXPECT_TRUE(window.isVisible());
}

} // namespace
