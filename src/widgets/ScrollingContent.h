// ScrollingContent: the body of a window that may be taller than the screen: whole when there is room, scrolling within the window when there is not.
#pragma once

#include <QScrollArea>

// Holds `content` (and owns it) without a frame. It asks for the content's
// whole size, so a window is as tall as its content where the screen has room;
// made smaller (fitOnScreen), it scrolls up and down while the window's buttons
// outside it stay in view. It keeps the content's width, so that only the
// height ever scrolls. Tab stops at the controls inside, never at the area.
class ScrollingContent : public QScrollArea
{
    Q_OBJECT

public:
    ScrollingContent(QWidget *content, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
