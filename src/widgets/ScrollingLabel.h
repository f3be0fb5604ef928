// ScrollingLabel: a word-wrapped label that stands at most a few lines high; a longer text scrolls inside it.
#pragma once

#include <QScrollArea>

class QLabel;

// The label holds the whole text, so a screen reader reads all of it; the box
// is as high as the text up to `shownLines` lines, and scrolls beyond them.
class ScrollingLabel : public QScrollArea
{
    Q_OBJECT

public:
    explicit ScrollingLabel(int shownLines, QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    void setText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    // The height of the lines shown at the most.
    int tallest() const;

    QLabel *m_label = nullptr;
    int m_shownLines = 0;
};
