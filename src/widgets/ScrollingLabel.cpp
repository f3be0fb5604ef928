#include "widgets/ScrollingLabel.h"

#include <QLabel>

#include <algorithm>

ScrollingLabel::ScrollingLabel(int shownLines, QWidget *parent)
    : QScrollArea(parent)
    , m_label(new QLabel)
    , m_shownLines(shownLines)
{
    m_label->setWordWrap(true);
    setWidget(m_label);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label is read, not worked: Tab passes by it as it did before it scrolled.
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMaximumHeight(tallest());
}

void ScrollingLabel::setText(const QString &text)
{
    m_label->setText(text);
    updateGeometry();
}

int ScrollingLabel::tallest() const
{
    const QMargins margins = m_label->contentsMargins();
    return m_shownLines * m_label->fontMetrics().lineSpacing() + margins.top() + margins.bottom()
        + 2 * m_label->margin() + 2 * frameWidth();
}

int ScrollingLabel::heightForWidth(int width) const
{
    return std::min(m_label->heightForWidth(width - 2 * frameWidth()) + 2 * frameWidth(), tallest());
}

QSize ScrollingLabel::sizeHint() const
{
    const int width = m_label->sizeHint().width() + 2 * frameWidth();
    return {width, heightForWidth(width)};
}

QSize ScrollingLabel::minimumSizeHint() const
{
    const int width = m_label->minimumSizeHint().width() + 2 * frameWidth();
    return {width, heightForWidth(width)};
}
