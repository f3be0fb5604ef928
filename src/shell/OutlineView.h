// OutlineView: the left menu's outline; every click announces the selected row's title.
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

private:
    // The title a click on the row posts.
    QString postedTitleOf(QTreeWidgetItem *row) const;
};
