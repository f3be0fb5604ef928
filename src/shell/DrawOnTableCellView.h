// DrawOnTableCellView: the cell of a left-menu row: its title and icon, or a separator line.
#pragma once

#include <QWidget>

class QLabel;

class DrawOnTableCellView : public QWidget
{
    Q_OBJECT

public:
    explicit DrawOnTableCellView(QWidget *parent = nullptr);

    QLabel *textField() const { return m_textField; }
    QLabel *imageView() const { return m_imageView; }

    bool needDraw = false; // the cell shows a separator

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_textField = nullptr; // the row's title ("Sep", hidden, on a separator)
    QLabel *m_imageView = nullptr; // the row's icon
};
