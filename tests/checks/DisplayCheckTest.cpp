#include "checks/windows/DisplayCheck.h"

#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "support/CheckCompany.h"
#include "support/TestEnvironment.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class DisplayCheckTest : public ::testing::Test
{
protected:
    // The window of the paycheck, shown as its opener shows it.
    std::unique_ptr<DisplayCheck> open(qint64 paycheckId)
    {
        auto window = std::make_unique<DisplayCheck>();
        window->minitCheckID = paycheckId;
        window->show();
        return window;
    }

    static bool visible(const QWidget &window, const char *outlet)
    {
        return window.findChild<QWidget *>(QLatin1String(outlet))->isVisible();
    }

    QString stored(const char *column) const
    {
        return company.db()
            .query(QStringLiteral("SELECT %1 FROM T105 WHERE Id = ?").arg(QLatin1String(column)), {id})
            .cell(0, 0)
            .text();
    }

    RecordedAlerts alerts;
    CapturedConsole console;
    CheckCompany company;
    qint64 id = company.savePaycheck({{PaycheckRow::S1231, "Dental 4"}, {PaycheckRow::S1241, 12.5}});
    qint64 other = company.savePaycheck({{PaycheckRow::CheckNo, 1002}});
    PostCounter posted{Notifications::updatePayCheckList};
};

} // namespace

TEST_F(DisplayCheckTest, ShowsThePaycheckAsSavedWithTheLinesItUsed)
{
    const auto window = open(id);
    EXPECT_EQ(shownText(*window, "txtCheckNo"), "1001");
    EXPECT_TRUE(shownText(*window, "lbEmployeeName").startsWith(QStringLiteral("Ann ")));
    EXPECT_EQ(shownText(*window, "lbNetPay"), "1000.25");
    EXPECT_EQ(shownText(*window, "lbUD1"), "Dental  (%)");
    EXPECT_TRUE(visible(*window, "txtUD1Val"));
    EXPECT_FALSE(visible(*window, "txtUD2Val"));
    EXPECT_FALSE(visible(*window, "txtSalaryAnnual"));
    EXPECT_TRUE(visible(*window, "txtHrsRegular"));
}

TEST_F(DisplayCheckTest, AnEmployeeNameOfMarkupIsShownAsTyped)
{
    const QTemporaryDir folder;
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath("picture.png")));
    const QString image = QStringLiteral("<img src=\"%1\">").arg(folder.filePath("picture.png"));
    const qint64 marked = company.savePaycheck(
        {{PaycheckRow::FName, "<b>Bold</b>"}, {PaycheckRow::LName, image}, {PaycheckRow::CheckNo, 1003}});

    const auto window = open(marked);

    const auto *name = window->findChild<QLabel *>(QStringLiteral("lbEmployeeName"));
    EXPECT_TRUE(name->text().startsWith("<b>Bold</b> "));
    EXPECT_TRUE(name->text().endsWith(image));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_LT(name->sizeHint().height(), picture.height()) << "the picture was loaded";
}

TEST_F(DisplayCheckTest, ACheckNumberAnyPaycheckHoldsIsRefusedAndAFreeOneIsSaved)
{
    const auto window = open(id);
    clickOutlet<QPushButton>(*window, QStringLiteral("btnSaveCheckNo"));
    EXPECT_EQ(alerts.messages(), QStringList{"Duplicate check number error"});
    typeInto(*window, QStringLiteral("txtCheckNo"), QStringLiteral("1002"));
    clickOutlet<QPushButton>(*window, QStringLiteral("btnSaveCheckNo"));
    EXPECT_EQ(alerts.messages().size(), 2);
    EXPECT_EQ(stored("CheckNo"), "1001");
    EXPECT_EQ(posted.count, 0);

    typeInto(*window, QStringLiteral("txtCheckNo"), QStringLiteral("1500"));
    clickOutlet<QPushButton>(*window, QStringLiteral("btnSaveCheckNo"));
    EXPECT_EQ(alerts.messages().size(), 2);
    EXPECT_EQ(stored("CheckNo"), "1500");
    EXPECT_EQ(posted.count, 1);
}

TEST_F(DisplayCheckTest, ALongMemoIsStoredAs250CharactersAndTheFieldKeepsWhatWasTyped)
{
    const auto window = open(id);
    window->findChild<QLineEdit *>(QStringLiteral("txtMemo"))->setText(QString(300, QLatin1Char('m')));
    clickOutlet<QPushButton>(*window, QStringLiteral("btnSaveMemo"));
    EXPECT_EQ(stored("Memo"), QString(250, QLatin1Char('m')));
    EXPECT_EQ(shownText(*window, "txtMemo").size(), 300);
    EXPECT_EQ(posted.count, 1);
}

TEST_F(DisplayCheckTest, AFailedSaveIsShownAndPostsNothing)
{
    const auto window = open(id);
    company.db().execute(QStringLiteral("DELETE FROM T105 WHERE Id = ?"), {id});
    clickOutlet<QPushButton>(*window, QStringLiteral("btnSaveMemo"));
    typeInto(*window, QStringLiteral("txtCheckNo"), QStringLiteral("1700"));
    clickOutlet<QPushButton>(*window, QStringLiteral("btnSaveCheckNo"));
    EXPECT_EQ(alerts.messages(), (QStringList{"The memo could not be saved", "The check number could not be saved"}));
    EXPECT_EQ(posted.count, 0);
}
