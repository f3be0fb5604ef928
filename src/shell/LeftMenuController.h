// LeftMenuController: the left pane: the menu outline and the eleven pages it leads to.
#pragma once

#include <QPointer>
#include <QWidget>

#include <map>

class OutlineView;
class QTreeWidgetItem;
struct MenuItem;

class LeftMenuController : public QWidget
{
    Q_OBJECT

public:
    explicit LeftMenuController(QWidget *parent = nullptr);

    // The page shown for a menu title (the paycheck list for a title no row
    // carries); null while that page's scene is not registered.
    QWidget *controllerForTitle(const QString &title);

    OutlineView *outlineView() const { return leftoutlineView; }

    // Takes back a page that the right pane no longer shows, so it keeps its state.
    void keepPage(QWidget *page);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildRows();
    QTreeWidgetItem *addRow(QTreeWidgetItem *parentRow, const MenuItem &item);
    QWidget *pageForScene(const QString &scene);
    void expandGroupsAndShowFirstPage();

    OutlineView *leftoutlineView = nullptr;       // the menu
    std::map<QString, QPointer<QWidget>> m_pages; // page by scene identifier, made once
    bool m_shown = false;                         // the first display has run
};
