// PaycheckSaver: stores the selected working row as a saved paycheck, with the tests and questions of a save.
#pragma once

#include "store/DataTable.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

class SQLiteDatabase;

class PaycheckSaver
{
public:
    explicit PaycheckSaver(const SQLiteDatabase &db) : m_db(db) {}

    // What the save takes from the window: the calculated working row and the
    // texts of the fields as shown (by outlet name, txtCheckNo and txtMemo too).
    struct Entry {
        DataTable::Row row;
        QHash<QString, QString> texts;
        QDateTime now;
    };

    // Writes the shown figures into the working row of T108, then tests the
    // dates and the check number, asks before overwriting a saved paycheck of
    // the same pay-period end day or saving before a later one, and stores the
    // paycheck in T105 with the next check number in T100, all in one
    // transaction; posts "updatePayCheckList". Every refusal and failure is
    // shown to the user; true only when the paycheck was stored.
    bool save(const Entry &entry) const;

    // True when the text is empty or a saved paycheck has that check number.
    bool checkNumberExists(const QString &checkNo) const;

    // The company's next check number (T100 currentCheckNo) as text.
    QString currentCheckNumber() const;

    // The memo as stored: quotes made blanks, at most 250 characters.
    static QString memo(const QString &text);

    // The number after the saved check number; 1001 when it is not a whole number.
    static qint64 nextCheckNumber(const QString &checkNo);

private:
    struct SavedMatch {
        QString endDay;   // first 10 characters of its DateEndPeriod
        QString id;
        QString checkNo;
    };

    void updateWorkingRow(const Entry &entry) const;
    bool checkAndStorePaycheck(const Entry &entry) const;
    std::optional<SavedMatch> earliestSavedFrom(const QString &ssn, const QString &endText) const;
    // Deletes the replaced paycheck, copies the working row into T105 and
    // advances the check number, in one transaction; posts "updatePayCheckList".
    bool copyRowToHistory(const Entry &entry, const std::optional<QString> &replacedId) const;
    void advanceCheckNumber(const QString &savedCheckNo) const;

    const SQLiteDatabase &m_db;
};
