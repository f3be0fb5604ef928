#include "widgets/OutletControls.h"

#include <QHBoxLayout>

QHBoxLayout *OutletControls::buttonRow(std::initializer_list<QPushButton *> leading,
                                       std::initializer_list<QPushButton *> trailing)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *button : leading)
        row->addWidget(button);
    row->addStretch();
    for (QPushButton *button : trailing)
        row->addWidget(button);
    return row;
}
