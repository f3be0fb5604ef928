// TickDelegate: draws a list's tick boxes from the model's check state and flips them on a click.
#pragma once

#include <QStyledItemDelegate>

// The box stands in the middle of its cell; a click anywhere in the cell
// flips it (Qt::CheckStateRole) and makes its row the view's current one (the
// view is the delegate's parent), so no widget is made for any row.
class TickDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether the box at `index` is ticked (Qt::CheckStateRole).
    static bool isTicked(const QModelIndex &index);
    // Ticks or unticks it, as a click does; whether the model took it.
    static bool flip(QAbstractItemModel &model, const QModelIndex &index);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    // The box's rectangle, centred in the cell.
    static QRect boxRect(const QStyleOptionViewItem &option);
};
