#include "shell/MenuOutline.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList titles(const std::vector<MenuItem> &items)
{
    QStringList list;
    for (const MenuItem &item : items)
        list.append(item.title);
    return list;
}

MenuTarget page(const char *scene)
{
    return {MenuTarget::Kind::Page, QStringLiteral("Views"), QString::fromLatin1(scene)};
}

} // namespace

TEST(MenuOutlineTest, MenuHoldsFourGroupsEachFollowedByASeparator)
{
    const QStringList expected{"Checks", "Sep", "Company Setup", "Sep", "Employees", "Sep", "Forms and Reports", "Sep"};
    EXPECT_EQ(titles(MenuOutline::topLevelItems()), expected);
    EXPECT_EQ(titles(MenuOutline::children("Checks")),
              (QStringList{"New Check", "Check List", "Misc. Checks", "Check Setup"}));
    EXPECT_EQ(titles(MenuOutline::children("Company Setup")),
              (QStringList{"Company", "Tax Information", "Deductions", "Wage Setup"}));
    EXPECT_EQ(titles(MenuOutline::children("Employees")), (QStringList{"Add Employee", "List Employee"}));
    EXPECT_EQ(titles(MenuOutline::children("Forms and Reports")), (QStringList{"Forms", "Reports", "Tools"}));
    EXPECT_TRUE(MenuOutline::children("Sep").empty());
    EXPECT_TRUE(MenuOutline::children("Check List").empty());
}

TEST(MenuOutlineTest, GroupsNamingNoPagePostTheirFirstPage)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Employees", "List Employee"},
        {"Company Setup", "Company"},
        {"Checks", "Checks"},
        {"Forms and Reports", "Forms and Reports"},
        {"Sep", "Sep"},
        {"New Check", "New Check"},
    };
    for (const auto &[row, posted] : cases)
        EXPECT_EQ(MenuOutline::postedTitle(row), posted) << row;
}

TEST(MenuOutlineTest, EveryTitleLeadsToItsPageOrWindow)
{
    const std::pair<const char *, MenuTarget> cases[] = {
        {"Checks", page("Id_View_CheckLists")},
        {"Check List", page("Id_View_CheckLists")},
        {"Misc. Checks", page("Id_View_TmpMiscList")},
        {"Check Setup", page("Id_View_CheckSetup")},
        {"Company", page("CompanySetup")},
        {"Tax Information", page("Id_View_Taxsetup")},
        {"Deductions", page("Id_View_Deduction")},
        {"Wage Setup", page("Id_View_WageSetup")},
        {"List Employee", page("Id_View_EmployeeList")},
        {"Forms and Reports", page("Id_View_Forms")},
        {"Forms", page("Id_View_Forms")},
        {"Reports", page("Id_View_Reports")},
        {"Tools", page("Id_View_Tools")},
        {"New Check", {MenuTarget::Kind::ModalWindow, "Main", "Id_Window_AddPayCheck"}},
        {"Add Employee", {MenuTarget::Kind::ModalWindow, "Wizard", "Id_Wizard_addEmployee"}},
        {"Sep", {}},
        // Titles that no row carries, and the raw group titles, show the paycheck list.
        {"Employees", page("Id_View_CheckLists")},
        {"check list", page("Id_View_CheckLists")},
        {"", page("Id_View_CheckLists")},
    };
    for (const auto &[title, target] : cases)
        EXPECT_EQ(MenuOutline::targetForTitle(title), target) << title;
}
