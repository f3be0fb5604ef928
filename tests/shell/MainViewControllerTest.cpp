#include "shell/MainViewController.h"

#include "ShellWindowFixtures.h"
#include "platform/NotificationCenter.h"
#include "platform/Storyboard.h"
#include "shell/AppDelegate.h"
#include "shell/MainWindow.h"
#include "store/CompanyDatabase.h"
#include "store/Globals.h"
#include "store/Preferences.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QStringList pageNotifications{"updatePayCheckList", "update MISC check table", "Refresh", "EmployeeList_Refresh"};

// Records the page notifications in the order they are posted.
class RecordedNotifications
{
public:
    RecordedNotifications()
    {
        for (const QString &name : pageNotifications)
            NotificationCenter::defaultCenter().observe(name, &m_receiver, [this, name](const QVariant &) { names.append(name); });
    }
    QStringList names;

private:
    QObject m_receiver;
};

class MainViewControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        databaseDir.clear();
        defaultDatabase.clear();
    }

    // The title is set once the current event has been handled.
    static QString shownTitle(QWidget &view)
    {
        QCoreApplication::processEvents();
        return view.window()->windowTitle();
    }

    static void switchTo(const QString &fileName)
    {
        Preferences().setValue(2, "DefaultDatabase", fileName);
        NotificationCenter::defaultCenter().post("SwitchDB");
    }

    TemporaryHome home;
    CapturedConsole console;
};

TEST_F(MainViewControllerTest, FreshStartMakesTheCompanyAndNamesItInTheTitle)
{
    MainViewController view;
    const QString companyFile = Preferences().getValue("DatabaseDir") + "/Company.dat";

    EXPECT_TRUE(QFile::exists(companyFile));
    EXPECT_EQ(currentDatabasePath(), companyFile);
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
    EXPECT_EQ(currentDatabasePath(), folder + "/Acme Tools.dat");
    EXPECT_EQ(shownTitle(view), "Brindleway | Selected Account: Acme Tools");
}

TEST_F(MainViewControllerTest, SwitchDBToAMissingFileOnlyChangesTheTitle)
{
    MainViewController view;
    const QString before = currentDatabasePath();
    RecordedNotifications notifications;

    switchTo("Gone.dat");

    EXPECT_TRUE(notifications.names.isEmpty());
    EXPECT_EQ(currentDatabasePath(), before);
    EXPECT_EQ(shownTitle(view), "Brindleway | Selected Account: Gone");
}

TEST_F(MainViewControllerTest, AScreenReaderCanNameEveryMenuRowAndControlOfTheMainWindow)
{
    AppDelegate delegate;
    MainWindow window(delegate);
    window.show();
    EXPECT_EQ(controlsWithoutAccessibleName(window), "");
}

// The exit dialog's answer decides; quitting from the menu never asks.
class MainWindowCloseTest : public MainViewControllerTest
{
protected:
    void SetUp() override
    {
        MainViewControllerTest::SetUp();
        m_previous = ModalRunner::install([this](QDialog &dialog) {
            m_runs.append(dialog.objectName());
            return m_answer;
        });
    }
    void TearDown() override { ModalRunner::install(std::move(m_previous)); }

    StandInScenes exitDialog{"Main", {"Id_Window_Exit"}};
    AppDelegate delegate;
    QStringList m_runs;
    int m_answer = 0;  // the exit dialog's response
    ModalRunner::Run m_previous;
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
    EXPECT_EQ(m_runs, (QStringList{"Id_Window_Exit", "Id_Window_Exit"}));
}

TEST_F(MainWindowCloseTest, QuittingFromTheMenuDoesNotAsk)
{
    MainWindow window(delegate);
    window.show();
    auto *quit = window.findChild<QAction *>("Quit");
    ASSERT_NE(quit, nullptr);

    QMetaObject::invokeMethod(&window, [quit] { quit->trigger(); }, Qt::QueuedConnection);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(m_runs.isEmpty());
    EXPECT_TRUE(window.isVisible());
}

} // namespace
