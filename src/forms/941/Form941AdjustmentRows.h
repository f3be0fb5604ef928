// Form941AdjustmentRows: the quarter's adjustments of lines 7 to 9 (table T118): reading, classing, adding, deleting.
#pragma once

#include "forms/941/Form941Notice.h"
#include "forms/941/Form941Period.h"
#include "forms/FormCents.h"
#include "store/DataTable.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class SQLiteDatabase;

// The line of the return an adjustment goes to, by its type code.
enum class AdjustmentLine { FractionsOfCents, SickPay, TipsAndLife, None };

// One T118 row: Id, F4001 (date, month/day/year without leading zeros), F4002
// (type code), F4003 (description), F4004 (year), F4005 (month), F4006 (amount).
struct AdjustmentRow {
    qint64 id = 0;
    QString date;
    QString code;
    QString description;
    QString year;
    QString month;
    FormCents::Cents amount = 0;

    AdjustmentLine line() const;
    // The day of F4001; invalid when it does not read as month/day/year.
    QDate day() const;
    // The fraction-of-cents row that the return's calculation writes itself.
    bool isAutomatic() const;
};

// The totals of lines 7, 8 and 9.
struct AdjustmentTotals {
    FormCents::Cents fractionsOfCents = 0;
    FormCents::Cents sickPay = 0;
    FormCents::Cents tipsAndLife = 0;
    FormCents::Cents sum() const { return fractionsOfCents + sickPay + tipsAndLife; }
};

class Form941AdjustmentRows
{
public:
    explicit Form941AdjustmentRows(const SQLiteDatabase &db)
        : m_db(db)
    { }

    // The titles of the kinds a user adds, in the order of the type list:
    // "7 Current quarter fractions of cents", "8 Currnt quarter sick pay",
    // "9 Currnt quarter adjustments for tips and group-term life insurance".
    static QStringList kindTitles();
    // The type code a kind is stored with: "7a", "7b", "7c".
    static QString kindCode(int kind);
    // "7a" and "7a_Cents" go to line 7, "7b" and "7b_SickPay" to line 8, "7c"
    // and "7c_Tips" to line 9; other codes to no line.
    static AdjustmentLine lineOf(const QString &code);

    // The rows stored with the quarter's year and months (F4004, F4005), in Id
    // order; throws SQLiteError.
    std::vector<AdjustmentRow> quarterRows(const Form941Period &period) const;

    // Whether a row counts for the quarter: stored in it and dated in it. One
    // rule for lines 7 to 10, the adjustments list's totals and Schedule B.
    static bool counts(const AdjustmentRow &row, const Form941Period &period);
    static AdjustmentTotals totals(const std::vector<AdjustmentRow> &rows, const Form941Period &period);

    // Adds an adjustment of the kind (a position in kindTitles) dated `day`. A
    // day outside the quarter (it would change another, perhaps filed, return)
    // or an amount that is not a number is refused; a failed insert is told.
    std::optional<Form941Notice> add(const Form941Period &period, int kind, const QDate &day,
                                     const QString &amountText) const;

    // Deletes the row; a failure, or no such row, is told.
    std::optional<Form941Notice> remove(qint64 id) const;

    // Stores the quarter's computed fractions of cents in its own row (type
    // "7a_Cents", dated the quarter's last day), made when the quarter has none.
    // Rows written before that type existed ("7a" with the automatic
    // description) become "7a_Cents" first. One transaction; throws SQLiteError.
    void storeFractionsOfCents(const Form941Period &period, FormCents::Cents amount) const;

    static const QString automaticCode;        // "7a_Cents"
    static const QString automaticDescription; // "7 Current quarter is fractions of cents"

private:
    const SQLiteDatabase &m_db;
};
