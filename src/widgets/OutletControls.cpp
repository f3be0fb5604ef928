#include "widgets/OutletControls.h"

#include <QHBoxLayout>

QString OutletControls::spokenCaption(const QString &caption)
{
    // "&Save" is read "Save"; "&&" stands for one "&".
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        spoken += caption[i];
    }
    return spoken;
}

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
