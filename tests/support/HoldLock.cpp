// A second program for the lock tests: holds a company file in an exclusive
// transaction for a while, as a back-up tool or another copy of the program may.
// Usage: brindleway_hold_lock <file> <milliseconds>; prints "locked" once it holds the lock.
#include "store/SQLiteDatabase.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    try {
        const auto db = SQLiteDatabase::open(arguments[1]);
        db->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        std::puts("locked");
        std::fflush(stdout);
        QThread::msleep(arguments[2].toULong());
        db->execute(QStringLiteral("COMMIT"));
    } catch (const SQLiteError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.describe()));
        return 1;
    }
    return 0;
}
