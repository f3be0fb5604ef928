// LinkLabel: a link: text drawn as a link that a click, Space or Return presses, and that Tab reaches.
#pragma once

#include <QAbstractButton>

// A button drawn as link text, so that it takes the keyboard focus in tab order,
// is pressed with Space or Return as well as with a click (each sends clicked()),
// and offers the press to assistive technology, which names it by its text.
class LinkLabel : public QAbstractButton
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
