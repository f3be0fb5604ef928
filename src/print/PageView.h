// PageView: a page scene on screen at 1 point = 1 pixel, with hit-testing of its items.
#pragma once

#include "print/PageScene.h"

#include <QWidget>

class PageItem;

class PageView : public QWidget
{
    Q_OBJECT

public:
    explicit PageView(QWidget *parent = nullptr);

    // Shows the scene (the view takes it) on white, and takes its size.
    void setScene(PageScene scene);
    const PageScene &scene() const { return m_scene; }

    // The topmost item that is drawn under the point of the view (pixels from
    // its top-left corner), looking into groups; null when there is none.
    PageItem *itemAt(const QPointF &position) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PageScene m_scene{QSizeF(0, 0)};
};
