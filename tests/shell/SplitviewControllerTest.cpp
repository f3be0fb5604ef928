#include "shell/SplitviewController.h"

#include "ShellFixtures.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "shell/DrawOnTableCellView.h"
#include "shell/LeftMenuController.h"
#include "shell/MenuOutline.h"
#include "shell/OutlineView.h"
#include "support/DrivenWindows.h"
#include "support/StandInScenes.h"
#include "support/TestEnvironment.h"
#include "widgets/UnsavedEdits.h"

#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The pages of storyboard "Views" as plain widgets named after their scenes;
// `missing` stays unregistered, as a page whose subsystem has not landed.
class StandInPages
{
public:
    explicit StandInPages(const QString &missing)
    {
        for (const QString &scene : MenuOutline::pageScenes()) {
            Storyboard::unregisterScene("Views", scene);
            if (scene == missing)
                continue;
            Storyboard::registerScene("Views", scene, [scene](QWidget *parent) {
                auto *page = new QWidget(parent);
                page->setObjectName(scene);
                return page;
            });
        }
    }
    ~StandInPages()
    {
        for (const QString &scene : MenuOutline::pageScenes())
            Storyboard::unregisterScene("Views", scene);
    }
};

class SplitviewControllerTest : public ::testing::Test
{
protected:
    SplitviewControllerTest()
    {
        split.resize(900, 600);
        split.show();
    }

    static void post(const QVariant &object)
    {
        NotificationCenter::defaultCenter().post(Notifications::selectionChanged, object);
    }

    QString shownScene() const { return split.shownPage() ? split.shownPage()->objectName() : QString(); }

    OutlineView *outline() const { return split.leftMenu()->outlineView(); }

    // The outline row whose cell shows the title (the first separator for "Sep").
    QTreeWidgetItem *row(const QString &title) const
    {
        for (QTreeWidgetItemIterator it(outline()); *it; ++it) {
            if (cell(*it)->textField()->text() == title)
                return *it;
        }
        return nullptr;
    }

    DrawOnTableCellView *cell(QTreeWidgetItem *item) const
    {
        return qobject_cast<DrawOnTableCellView *>(outline()->itemWidget(item, 0));
    }

    void click(const QString &title)
    {
        QTreeWidgetItem *item = row(title);
        ASSERT_NE(item, nullptr) << title.toStdString();
        QTest::mouseClick(outline()->viewport(), Qt::LeftButton, {}, outline()->visualItemRect(item).center());
    }

    CapturedConsole console;
    StandInPages pages{"Id_View_CheckSetup"};
    StandInScenes paycheckWindow{"Main", {"Id_Window_AddPayCheck"}};
    StandInScenes employeeWizard{"Wizard", {"Id_Wizard_addEmployee"}};
    DrivenWindows runs;
    SplitviewController split;
};

TEST_F(SplitviewControllerTest, FirstDisplayOpensEveryGroupAndShowsTheCheckList)
{
    for (const char *group : {"Checks", "Company Setup", "Employees", "Forms and Reports"})
        EXPECT_TRUE(row(group)->isExpanded()) << group;
    EXPECT_EQ(outline()->currentItem(), row("Forms and Reports"));
    EXPECT_EQ(shownScene(), "Id_View_CheckLists");

    DrawOnTableCellView *separator = cell(row("Sep"));
    EXPECT_TRUE(separator->needDraw);
    EXPECT_TRUE(separator->textField()->isHidden());
    EXPECT_TRUE(separator->imageView()->isHidden());
    DrawOnTableCellView *page = cell(row("Check List"));
    EXPECT_FALSE(page->needDraw);
    EXPECT_FALSE(page->imageView()->pixmap().isNull());
}

TEST_F(SplitviewControllerTest, AScreenReaderCanNameEveryMenuRowAndControl)
{
    EXPECT_EQ(controlsWithoutAccessibleName(split), "");
    EXPECT_EQ(row("New Check")->data(0, Qt::AccessibleTextRole).toString(), "New Check");
}

TEST_F(SplitviewControllerTest, EachTitleShowsItsPageAndAPageKeepsItsState)
{
    QWidget *checkList = split.shownPage();
    const std::pair<const char *, const char *> cases[] = {
        {"Tools", "Id_View_Tools"},
        {"Company", "CompanySetup"},
        {"List Employee", "Id_View_EmployeeList"},
        {"Forms and Reports", "Id_View_Forms"},
        {"Misc. Checks", "Id_View_TmpMiscList"},
        {"No such row", "Id_View_CheckLists"},
    };
    for (const auto &[title, scene] : cases) {
        post(QString::fromLatin1(title));
        EXPECT_EQ(shownScene(), scene) << title;
        EXPECT_EQ(split.container()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 1) << title;
    }
    EXPECT_EQ(split.shownPage(), checkList);
}

TEST_F(SplitviewControllerTest, APageWithChangesNotSavedAsksBeforeAnotherPageIsShown)
{
    RecordedAlerts alerts;
    click("Tools");
    QWidget *tools = split.shownPage();
    (new UnsavedEdits(tools))->markEdited();

    alerts.answer(0); // Cancel: the page and its menu row stay
    click("Company");
    EXPECT_EQ(alerts.messages(), QStringList{"Are you sure you want to close without saving?"});
    EXPECT_EQ(split.shownPage(), tools);
    EXPECT_EQ(outline()->currentItem(), row("Tools"));

    alerts.answer(1); // Don't Save
    click("Company");
    EXPECT_EQ(shownScene(), "CompanySetup");
    EXPECT_EQ(outline()->currentItem(), row("Company"));
    // A page without changes gives way without a question.
    post("Tools");
    EXPECT_EQ(alerts.messages().size(), 2);
}

TEST_F(SplitviewControllerTest, SeparatorsAndObjectsThatAreNoTextChangeNothing)
{
    post("Tools");
    post("Sep");
    post(42);
    post(QVariant());
    EXPECT_EQ(shownScene(), "Id_View_Tools");
    EXPECT_TRUE(runs.runs().empty());
}

TEST_F(SplitviewControllerTest, NewCheckAndAddEmployeeRunTheirWindowsEachTimeAndKeepThePage)
{
    post("New Check");
    post("New Check");
    post("Add Employee");
    EXPECT_EQ(runs.identifiers(),
              (QStringList{"Id_Window_AddPayCheck", "Id_Window_AddPayCheck", "Id_Wizard_addEmployee"}));
    EXPECT_EQ(shownScene(), "Id_View_CheckLists");
}

TEST_F(SplitviewControllerTest, APageNotYetRegisteredShowsAnEmptyPaneAndOneConsoleLine)
{
    console.lines.clear();
    post("Check Setup");
    EXPECT_EQ(split.shownPage(), nullptr);
    ASSERT_EQ(console.lines.size(), 1);
    EXPECT_TRUE(console.lines.front().contains("Id_View_CheckSetup"));

    post("Deductions");
    EXPECT_EQ(shownScene(), "Id_View_Deduction");
}

TEST_F(SplitviewControllerTest, ClickingARowPostsItsTitle)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Employees", "Id_View_EmployeeList"}, {"Company Setup", "CompanySetup"},
        {"Reports", "Id_View_Reports"},        {"Sep", "Id_View_Reports"},
        {"Checks", "Id_View_CheckLists"},      {"Wage Setup", "Id_View_WageSetup"},
    };
    for (const auto &[title, scene] : cases) {
        click(QString::fromLatin1(title));
        EXPECT_EQ(shownScene(), scene) << title;
    }
    click("New Check");
    click("New Check");
    EXPECT_EQ(runs.identifiers(), (QStringList{"Id_Window_AddPayCheck", "Id_Window_AddPayCheck"}));
    EXPECT_EQ(shownScene(), "Id_View_WageSetup");
}

TEST_F(SplitviewControllerTest, TheArrowKeysMoveAndReturnOrSpaceChoosesTheRow)
{
    outline()->setFocus();
    outline()->setCurrentItem(row("Checks"));
    // Passing "New Check" opens nothing; choosing a row opens its page or window.
    QTest::keyClick(outline(), Qt::Key_Down);
    QTest::keyClick(outline(), Qt::Key_Down);
    EXPECT_EQ(outline()->currentItem(), row("Check List"));
    EXPECT_TRUE(runs.identifiers().isEmpty());
    EXPECT_EQ(shownScene(), "Id_View_CheckLists");

    QTest::keyClick(outline(), Qt::Key_Down);
    QTest::keyClick(outline(), Qt::Key_Return);
    EXPECT_EQ(shownScene(), "Id_View_TmpMiscList");
    outline()->setCurrentItem(row("Wage Setup"));
    QTest::keyClick(outline(), Qt::Key_Space);
    EXPECT_EQ(shownScene(), "Id_View_WageSetup");
    outline()->setCurrentItem(row("New Check"));
    QTest::keyClick(outline(), Qt::Key_Enter);
    EXPECT_EQ(runs.identifiers(), QStringList{"Id_Window_AddPayCheck"});

    // The line between two groups is passed over, both ways.
    outline()->setCurrentItem(row("Check Setup"));
    QTest::keyClick(outline(), Qt::Key_Down);
    EXPECT_EQ(outline()->currentItem(), row("Company Setup"));
    QTest::keyClick(outline(), Qt::Key_Up);
    EXPECT_EQ(outline()->currentItem(), row("Check Setup"));
}

TEST_F(SplitviewControllerTest, ARowSelectedByAssistiveTechnologyIsChosen)
{
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(outline());
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface *deductions = nullptr;
    for (int i = 0; i < menu->childCount(); ++i) {
        if (QAccessibleInterface *cell = menu->child(i); cell && cell->text(QAccessible::Name) == "Deductions")
            deductions = cell;
    }
    ASSERT_NE(deductions, nullptr);
    ASSERT_NE(deductions->actionInterface(), nullptr);
    deductions->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(shownScene(), "Id_View_Deduction");
    EXPECT_EQ(outline()->currentItem(), row("Deductions"));
}

TEST_F(SplitviewControllerTest, TypingDoesNotMoveTheSelection)
{
    outline()->setFocus();
    QTest::keyClicks(outline(), "Tools");
    EXPECT_EQ(outline()->currentItem(), row("Forms and Reports"));
}

TEST_F(SplitviewControllerTest, DividerStaysAtTheLeftPanesWidth)
{
    EXPECT_EQ(split.sizes().front(), 180);
    split.resize(1300, 700);
    EXPECT_EQ(split.sizes().front(), 180);
}

} // namespace
