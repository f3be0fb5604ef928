// DateBasis: by which paycheck date the company's report periods are chosen (T101.ExtraText3), and the sentences that say so.
#pragma once

#include <QString>

class SQLiteDatabase;

class DateBasis
{
public:
    // The two stored values: the pay-period end date and the pay (check) date.
    static QString payPeriodEnd() { return QStringLiteral("DateEndPeriod"); }
    static QString payDate() { return QStringLiteral("DateSubmitted"); }

    // The stored value as the screens take it: the pay date only for exactly
    // "DateSubmitted", the pay-period end for anything else.
    static QString fromStored(const QString &stored);

    // The company's date basis; throws SQLiteError when the company row cannot be read.
    static QString read(const SQLiteDatabase &db);

    // "Calculate pay check based on Pay Check Date" or "... Pay Period Ending Date".
    static QString sentence(const QString &basis);

    // What the basis does not govern: the tax forms count wages when paid.
    static QString formsSentence()
    {
        return QStringLiteral("Forms 941, 940, W-2 and W-3 always count paychecks by their pay date.");
    }

    // Stores the basis; throws SQLiteError.
    static void save(const SQLiteDatabase &db, const QString &basis);
};
