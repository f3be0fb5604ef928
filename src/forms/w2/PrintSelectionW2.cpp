#include "forms/w2/PrintSelectionW2.h"

#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"

namespace {

// The company's one row of T116: the first by key.
const QString rowSelection = QStringLiteral(" FROM T116 ORDER BY ID LIMIT 1");

// Makes the row (with the W-2 defaults) when the company has none yet.
void ensureRow(const SQLiteDatabase &db)
{
    if (db.query(QStringLiteral("SELECT ID") + rowSelection).rowCount() > 0)
        return;
    const PrintSelectionW2 defaults;
    db.execute(QStringLiteral("INSERT INTO T116 (F101, F102, F103, F104, F105, F106, F107, F109, F110, F111, F112) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, '', '', '0', '0')"),
               {defaults.PaperType, defaults.CopyType, defaults.printDest, defaults.HTOffDir, defaults.VTOffDir,
                defaults.HTValue, defaults.VTValue});
}

} // namespace

PrintSelectionW2 PrintSelectionW2::load(const SQLiteDatabase &db)
{
    PrintSelectionW2 options;
    const DataTable row = db.query(QStringLiteral("SELECT F101, F102, F103, F104, F105, F106, F107") + rowSelection);
    if (row.rowCount() == 0)
        return options;
    const auto text = [&row](int column) { return row.cell(0, column).text(); };
    options.PaperType = text(0);
    options.CopyType = text(1);
    options.printDest = text(2);
    options.HTOffDir = text(3);
    options.VTOffDir = text(4);
    options.HTValue = text(5);
    options.VTValue = text(6);
    return options;
}

void PrintSelectionW2::save(const SQLiteDatabase &db) const
{
    SQLiteTransaction transaction(db);
    ensureRow(db);
    db.execute(QStringLiteral("UPDATE T116 SET F101 = ?, F102 = ?, F103 = ?, F104 = ?, F105 = ?, F106 = ?, F107 = ? "
                              "WHERE ID = (SELECT ID")
                   + rowSelection + QLatin1Char(')'),
               {PaperType, CopyType, printDest, HTOffDir, VTOffDir, HTValue, VTValue});
    transaction.commit();
}

W3PrintSelection W3PrintSelection::load(const SQLiteDatabase &db)
{
    W3PrintSelection options;
    const DataTable row = db.query(QStringLiteral("SELECT F109, F111, F110, F112") + rowSelection);
    if (row.rowCount() == 0)
        return options;
    options.HTOffDir = row.cell(0, 0).text();
    options.HTValue = row.cell(0, 1).text();
    options.VTOffDir = row.cell(0, 2).text();
    options.VTValue = row.cell(0, 3).text();
    return options;
}

void W3PrintSelection::save(const SQLiteDatabase &db) const
{
    SQLiteTransaction transaction(db);
    ensureRow(db);
    db.execute(QStringLiteral("UPDATE T116 SET F109 = ?, F111 = ?, F110 = ?, F112 = ? WHERE ID = (SELECT ID")
                   + rowSelection + QLatin1Char(')'),
               {HTOffDir, HTValue, VTOffDir, VTValue});
    transaction.commit();
}
