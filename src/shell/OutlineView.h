// OutlineView: the left menu's outline; every click, Return or Space on a row, or its selection by assistive technology, announces the row's title.
#pragma once

#include <QTreeWidget>

class OutlineView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit OutlineView(QWidget *parent = nullptr);

    // The title a click on the current row posts: its cell's text, with the two
    // groups that name no page of their own turned into their first page.
    QString selectedTitle() const;

    // Makes current the first row whose click posts `title`; posts nothing.
    void selectPostedTitle(const QString &title);

    // Typing letters does not move the selection.
    void keyboardSearch(const QString &search) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // The arrow keys move between rows; Return, Enter or Space chooses the row, as a click does.
    void keyPressEvent(QKeyEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    // Announces the current row's title.
    void postCurrentTitle() const;
    // A row that assistive technology selected without making it current (the
    // mouse, the keyboard and the program make the row current as they select
    // it) becomes current and is announced.
    void chooseRowSelectedFromOutside();

    // The title a click on the row posts.
    QString postedTitleOf(QTreeWidgetItem *row) const;
};
