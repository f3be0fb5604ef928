// The window checks' row walk (silentRows): every row of a list or outline that
// a screen reader would read as nothing, the children of rows too.
#include "support/SilentRows.h"
#include "support/TestEnvironment.h"

#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

TEST(SilentRowsTest, FindsTheBlankRowsAndChildrenOfAnOutline)
{
    QWidget window;
    auto *outline = new QTreeView(&window);
    outline->setObjectName(QStringLiteral("outline"));
    QStandardItemModel model;
    auto *pay = new QStandardItem(QStringLiteral("Pay"));
    pay->appendRow(new QStandardItem(QStringLiteral("Wages")));
    pay->appendRow(new QStandardItem(QString())); // a blank child
    model.appendRow(pay);
    model.appendRow(new QStandardItem(QStringLiteral(" "))); // blanks only
    auto *ticked = new QStandardItem(QString());
    ticked->setData(QStringLiteral("Ticked"), Qt::AccessibleTextRole); // named for the reader alone
    model.appendRow(ticked);
    outline->setModel(&model);

    std::vector<std::pair<int, int>> silent; // parent row (-1 at the top) and row
    for (const QModelIndex &index : silentRows(*outline))
        silent.emplace_back(index.parent().row(), index.row());
    std::sort(silent.begin(), silent.end());
    EXPECT_EQ(silent, (std::vector<std::pair<int, int>>{{-1, 1}, {0, 1}}));
    EXPECT_TRUE(silentRows(QTreeView()).empty()); // no model
    EXPECT_EQ(controlsWithoutAccessibleName(window), "outline row 1, outline row 1");
}
