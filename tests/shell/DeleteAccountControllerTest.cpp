#include "shell/DeleteAccountController.h"

#include "ShellFixtures.h"
#include "shell/CompanyFileTable.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int cancelAnswer = 0;
constexpr int deleteAnswer = 1;

class DeleteAccountControllerTest : public ::testing::Test
{
protected:
    CompanyHome home;
    RecordedAlerts alerts;
    std::unique_ptr<DeleteAccountController> window;
    CompanyFileTable *table = nullptr;

    void SetUp() override
    {
        makeCompanyFile(home.path("Acme.dat"));
        writeFile(home.path("Acme.txt"), "notes");
        window = std::make_unique<DeleteAccountController>();
        window->show();
        table = window->findChild<CompanyFileTable *>("accountsTable");
    }

    void clickDelete() { QTest::mouseClick(window->findChild<QPushButton *>("deleteButton"), Qt::LeftButton); }

    void deleteRow(const QString &name)
    {
        const QList<QTableWidgetItem *> found = table->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        table->selectRow(found.front()->row());
        clickDelete();
    }
};

TEST_F(DeleteAccountControllerTest, CurrentCompanyIsListedButNotDeleted)
{
    deleteRow("Company");

    ASSERT_EQ(alerts.messages(), QStringList{"Cannot delete this account"});
    EXPECT_EQ(alerts.alerts().front().informativeText,
              "This account is currently selected and open. Switch to a different account before deleting this one");
    EXPECT_TRUE(QFile::exists(home.path("Company.dat")));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DeleteAccountControllerTest, CancelInTheConfirmationKeepsFileAndWindow)
{
    alerts.answer(cancelAnswer);

    deleteRow("Acme");

    ASSERT_EQ(alerts.messages(), QStringList{"Are you sure you want to delete this account?"});
    EXPECT_EQ(alerts.alerts().front().buttons, (QStringList{"Cancel", "Delete"}));
    EXPECT_TRUE(QFile::exists(home.path("Acme.dat")));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DeleteAccountControllerTest, DeleteRemovesOnlyTheChosenFile)
{
    const QByteArray settings = CompanyHome::settingsBytes();
    alerts.answer(deleteAnswer);

    deleteRow("Acme");

    EXPECT_FALSE(QFile::exists(home.path("Acme.dat")));
    EXPECT_TRUE(QFile::exists(home.path("Acme.txt")));
    EXPECT_TRUE(QFile::exists(home.path("Company.dat")));
    EXPECT_EQ(CompanyHome::settingsBytes(), settings);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(alerts.alerts().size(), 1u);
}

TEST_F(DeleteAccountControllerTest, NoSelectionAsksToSelectAnAccount)
{
    clickDelete();

    ASSERT_EQ(alerts.messages(), QStringList{"Select an account"});
    EXPECT_EQ(alerts.alerts().front().informativeText, "Click on the account you want to delete");
}

TEST_F(DeleteAccountControllerTest, RemovalThatFailsIsReported)
{
    CapturedConsole console;
    alerts.answer(deleteAnswer);
    QFile::remove(home.path("Acme.dat"));

    deleteRow("Acme");

    ASSERT_EQ(alerts.alerts().size(), 2u);
    EXPECT_EQ(alerts.alerts().back().messageText, "The account was not deleted");
    ASSERT_FALSE(console.lines.isEmpty());
    EXPECT_TRUE(console.lines.back().startsWith("Error: "));
    EXPECT_FALSE(window->isVisible());
}

} // namespace
