#include "support/ListClicks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

namespace ListClicks {

namespace {

QPoint middleOf(QAbstractItemView &list, int row, int column)
{
    const QModelIndex cell = list.model()->index(row, column);
    list.scrollTo(cell);
    return list.visualRect(cell).center();
}

} // namespace

int rowCount(const QAbstractItemView &list)
{
    return list.model()->rowCount();
}

QString text(const QAbstractItemView &list, int row, int column)
{
    return list.model()->index(row, column).data().toString();
}

bool isTicked(const QAbstractItemView &list, int row)
{
    return list.model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void click(QAbstractItemView &list, int row, int column)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, middleOf(list, row, column));
}

void doubleClick(QAbstractItemView &list, int row, int column)
{
    const QPoint middle = middleOf(list, row, column);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, middle);
}

void tick(QAbstractItemView &list, int row)
{
    click(list, row, 0);
}

void waitUntilFilled(const QAbstractItemView &list)
{
    // The deadline only keeps a broken fill from hanging the test.
    const QDeadlineTimer deadline(120000);
    while (list.property("filling").toBool() && !deadline.hasExpired())
        QCoreApplication::processEvents();
}

} // namespace ListClicks
