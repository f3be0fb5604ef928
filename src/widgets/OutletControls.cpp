#include "widgets/OutletControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QScrollArea>

#include <algorithm>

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

void OutletControls::nameForRow(QAbstractButton &button, const QString &rowCaption)
{
    QString caption = spokenCaption(button.text());
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    button.setAccessibleName(caption + QLatin1Char(' ') + spokenCaption(rowCaption));
}

namespace {

// The layout's items in reading order: a grid's by row, then column.
QList<QLayoutItem *> itemsInReadingOrder(const QLayout &layout)
{
    QList<QLayoutItem *> items;
    for (int i = 0; i < layout.count(); ++i)
        items.append(layout.itemAt(i));
    if (const auto *grid = qobject_cast<const QGridLayout *>(&layout)) {
        const auto place = [grid](QLayoutItem *item) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(item), &row, &column, &rowSpan, &columnSpan);
            return std::pair(row, column);
        };
        std::stable_sort(items.begin(), items.end(),
                         [&place](QLayoutItem *a, QLayoutItem *b) { return place(a) < place(b); });
    }
    return items;
}

// The controls that take Tab, in the layout's reading order.
void collectInLayoutOrder(const QLayout &layout, QList<QWidget *> &controls)
{
    for (QLayoutItem *item : itemsInReadingOrder(layout)) {
        if (const QLayout *inner = item->layout()) {
            collectInLayoutOrder(*inner, controls);
        } else if (QWidget *widget = item->widget()) {
            if (widget->focusPolicy() & Qt::TabFocus)
                controls.append(widget);
            // A box's controls, or those of a scroll area's content.
            const auto *area = qobject_cast<const QScrollArea *>(widget);
            const QWidget *holder = area && area->widget() ? area->widget() : widget;
            if (const QLayout *own = holder->layout())
                collectInLayoutOrder(*own, controls);
        }
    }
}

} // namespace

void OutletControls::tabInLayoutOrder(const QLayout &layout)
{
    QList<QWidget *> controls;
    collectInLayoutOrder(layout, controls);
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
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
    // Tab takes them from left to right, whichever was made first.
    QPushButton *previous = nullptr;
    for (const auto &side : {leading, trailing}) {
        for (QPushButton *button : side) {
            if (previous)
                QWidget::setTabOrder(previous, button);
            previous = button;
        }
    }
    return row;
}

void OutletControls::showWizardStep(QPushButton &back, QPushButton &forward, QPushButton &save, bool first, bool last)
{
    save.setEnabled(last);
    forward.setEnabled(true);
    if (last && forward.hasFocus())
        save.setFocus(Qt::TabFocusReason);
    if (first && back.hasFocus())
        forward.setFocus(Qt::TabFocusReason);
    back.setEnabled(!first);
    forward.setEnabled(!last);
}
