// MenuOutline: the rows of the main window's left menu and where each title leads.
#pragma once

#include <QString>

#include <vector>

struct MenuItem {
    enum class Kind { Group, Page, Separator };

    Kind kind = Kind::Page;
    QString title; // "Sep" for a separator
    QString icon;  // file name in the resources folder; empty for a separator
};

// What a title posted with "selectionChangedNotification" asks for.
struct MenuTarget {
    enum class Kind { Nothing, Page, ModalWindow };

    Kind kind = Kind::Nothing;
    QString storyboard;
    QString identifier;

    bool operator==(const MenuTarget &) const = default;
};

class MenuOutline
{
public:
    // The top-level rows in order: four groups, each followed by a separator.
    static const std::vector<MenuItem> &topLevelItems();

    // The page rows of a group, in order; none for any other title.
    static std::vector<MenuItem> children(const QString &groupTitle);

    // The title a click on a row posts: the two groups whose own title names no
    // page post the title of their first page.
    static QString postedTitle(const QString &rowTitle);

    // The storyboard of the pages and their scene identifiers, in creation order.
    static QString pageStoryboard();
    static const std::vector<QString> &pageScenes();

    // The page scene shown for a title; the paycheck list for a title no row carries.
    static QString pageSceneForTitle(const QString &title);

    // The reaction to a posted title: nothing for "Sep", a modal window for
    // "New Check" and "Add Employee", else the mapped page.
    static MenuTarget targetForTitle(const QString &title);
};
