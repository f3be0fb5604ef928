// SplitviewController: the main window's split view: the left menu and the page it chose.
#pragma once

#include <QSplitter>

class LeftMenuController;

class SplitviewController : public QSplitter
{
    Q_OBJECT

public:
    explicit SplitviewController(QWidget *parent = nullptr);

    LeftMenuController *leftMenu() const;
    QWidget *container() const { return m_container; }

    // The page the right pane shows; null when it shows none.
    QWidget *shownPage() const;

    // Reacts to a title posted with "selectionChangedNotification". The page
    // shown first asks about edits not saved; kept, it stays with its menu row.
    void handleSelectionChange(const QVariant &object);

    // True when the page shown may give way: it holds no unsaved edits, or the
    // user agreed to lose them.
    bool mayLeaveShownPage() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void embedPage(QWidget *page);
    void placeDivider();

    QWidget *m_container = nullptr; // the right pane: holds nothing but the page shown
    QString m_shownTitle;           // the menu title of the page shown
};
