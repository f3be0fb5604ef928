#include "employees/windows/FormControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

int addRows(QGridLayout *grid, int firstRow, std::initializer_list<std::pair<QWidget *, QWidget *>> rows)
{
    int row = firstRow;
    for (const auto &[label, control] : rows) {
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    }
    return row;
}

void keepReturnInFields(const QWidget &window)
{
    for (QPushButton *button : window.findChildren<QPushButton *>())
        button->setAutoDefault(false);
}
