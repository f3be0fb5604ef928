#include "shell/MenuOutline.h"

#include <QHash>

namespace {

const QString separatorTitle = QStringLiteral("Sep");
const QString groupIcon = QStringLiteral("74.png");
const QString checkListScene = QStringLiteral("Id_View_CheckLists");

MenuItem group(const char *title)
{
    return {MenuItem::Kind::Group, QString::fromUtf8(title), groupIcon};
}

MenuItem page(const char *title, const char *icon)
{
    return {MenuItem::Kind::Page, QString::fromUtf8(title), QString::fromUtf8(icon)};
}

MenuItem separator()
{
    return {MenuItem::Kind::Separator, separatorTitle, QString()};
}

const QHash<QString, std::vector<MenuItem>> &groupChildren()
{
    static const QHash<QString, std::vector<MenuItem>> children{
        {QStringLiteral("Checks"),
         {page("New Check", "money_dollar.png"), page("Check List", "page_white_stack.png"),
          page("Misc. Checks", "money.png"), page("Check Setup", "wrench_orange.png")}},
        {QStringLiteral("Company Setup"),
         {page("Company", "house.png"), page("Tax Information", "script_add.png"),
          page("Deductions", "money_delete.png"), page("Wage Setup", "money_add.png")}},
        {QStringLiteral("Employees"), {page("Add Employee", "user_add.png"), page("List Employee", "user_edit.png")}},
        {QStringLiteral("Forms and Reports"),
         {page("Forms", "page_white_copy.png"), page("Reports", "report.png"), page("Tools", "page_white_wrench.png")}},
    };
    return children;
}

} // namespace

const std::vector<MenuItem> &MenuOutline::topLevelItems()
{
    static const std::vector<MenuItem> items{
        group("Checks"),    separator(), group("Company Setup"),     separator(),
        group("Employees"), separator(), group("Forms and Reports"), separator(),
    };
    return items;
}

std::vector<MenuItem> MenuOutline::children(const QString &groupTitle)
{
    return groupChildren().value(groupTitle);
}

QString MenuOutline::postedTitle(const QString &rowTitle)
{
    if (rowTitle == QLatin1String("Employees"))
        return QStringLiteral("List Employee");
    if (rowTitle == QLatin1String("Company Setup"))
        return QStringLiteral("Company");
    return rowTitle;
}

QString MenuOutline::pageStoryboard()
{
    return QStringLiteral("Views");
}

const std::vector<QString> &MenuOutline::pageScenes()
{
    static const std::vector<QString> scenes{
        checkListScene,
        QStringLiteral("Id_View_TmpMiscList"),
        QStringLiteral("CompanySetup"),
        QStringLiteral("Id_View_Taxsetup"),
        QStringLiteral("Id_View_Deduction"),
        QStringLiteral("Id_View_WageSetup"),
        QStringLiteral("Id_View_EmployeeList"),
        QStringLiteral("Id_View_CheckSetup"),
        QStringLiteral("Id_View_Forms"),
        QStringLiteral("Id_View_Reports"),
        QStringLiteral("Id_View_Tools"),
    };
    return scenes;
}

QString MenuOutline::pageSceneForTitle(const QString &title)
{
    static const QHash<QString, QString> scenes{
        {QStringLiteral("Checks"), checkListScene},
        {QStringLiteral("Check List"), checkListScene},
        {QStringLiteral("Company"), QStringLiteral("CompanySetup")},
        {QStringLiteral("Misc. Checks"), QStringLiteral("Id_View_TmpMiscList")},
        {QStringLiteral("Deductions"), QStringLiteral("Id_View_Deduction")},
        {QStringLiteral("Tax Information"), QStringLiteral("Id_View_Taxsetup")},
        {QStringLiteral("Wage Setup"), QStringLiteral("Id_View_WageSetup")},
        {QStringLiteral("Check Setup"), QStringLiteral("Id_View_CheckSetup")},
        {QStringLiteral("List Employee"), QStringLiteral("Id_View_EmployeeList")},
        {QStringLiteral("Forms and Reports"), QStringLiteral("Id_View_Forms")},
        {QStringLiteral("Forms"), QStringLiteral("Id_View_Forms")},
        {QStringLiteral("Reports"), QStringLiteral("Id_View_Reports")},
        {QStringLiteral("Tools"), QStringLiteral("Id_View_Tools")},
    };
    return scenes.value(title, checkListScene);
}

MenuTarget MenuOutline::targetForTitle(const QString &title)
{
    if (title == separatorTitle)
        return {};
    if (title == QLatin1String("New Check"))
        return {MenuTarget::Kind::ModalWindow, QStringLiteral("Main"), QStringLiteral("Id_Window_AddPayCheck")};
    if (title == QLatin1String("Add Employee"))
        return {MenuTarget::Kind::ModalWindow, QStringLiteral("Wizard"), QStringLiteral("Id_Wizard_addEmployee")};
    return {MenuTarget::Kind::Page, pageStoryboard(), pageSceneForTitle(title)};
}
