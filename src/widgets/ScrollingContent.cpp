#include "widgets/ScrollingContent.h"

#include <QScrollBar>

ScrollingContent::ScrollingContent(QWidget *content, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Tab goes to the controls inside, and the area scrolls to the one it reaches.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
}

QSize ScrollingContent::sizeHint() const
{
    return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
}

QSize ScrollingContent::minimumSizeHint() const
{
    // As wide as the content with room for the scroll bar; a few lines high.
    const int width = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width();
    return {width, qMin(widget()->sizeHint().height(), 8 * fontMetrics().height())};
}
