// PaycheckSaver: stores the selected working row as a saved paycheck, and says what a save must refuse or ask first.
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
    explicit PaycheckSaver(const SQLiteDatabase &db)
        : m_db(db)
    { }

    // What the save takes from the window: the calculated working row and the
    // texts of the fields as shown (by outlet name, txtCheckNo and txtMemo too).
    struct Entry {
        DataTable::Row row;
        QHash<QString, QString> texts;
        QDateTime now;
    };

    // What the user is told when a save is refused or fails ("OK" only).
    struct Notice {
        QString message;
        QString information;
    };

    // A question to ask before storing: "Cancel" declines, `confirmButton` agrees.
    struct Question {
        QString message;
        QString information;
        QString confirmButton;
    };

    // The outcome of prepare(): a refusal, or the paycheck to store, perhaps
    // after one or two questions (the tax year first), and the saved paycheck it replaces.
    struct Plan {
        std::optional<Notice> refusal;
        std::optional<Question> question;
        std::optional<QString> replacedId;
        std::optional<Question> taxYearQuestion;
    };

    // Writes the shown figures into the working row of T108, then tests the
    // dates and the check number, and says whether storing must first ask:
    // before saving a paycheck paid outside the tax year of the tax tables
    // (its taxes come from those tables), and before overwriting a saved
    // paycheck of the same pay-period end day or saving before a later one. A
    // pay date before 2000 or after 2099 is refused. A failed write is a refusal.
    Plan prepare(const Entry &entry) const;

    // Stores the working row in T105 (in place of `replacedId`) with the next
    // check number in T100, in one transaction, and posts "updatePayCheckList".
    // Nothing when stored; the failure to tell otherwise, with nothing changed.
    std::optional<Notice> store(const Entry &entry, const std::optional<QString> &replacedId) const;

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
        QString endDay; // first 10 characters of its DateEndPeriod
        QString id;
        QString checkNo;
    };

    void updateWorkingRow(const Entry &entry) const;
    Plan checkPaycheck(const Entry &entry) const;
    static std::optional<Question> taxYearQuestion(const QDate &payDate);
    std::optional<SavedMatch> earliestSavedFrom(const QString &ssn, const QString &endText) const;
    void advanceCheckNumber(const QString &savedCheckNo) const;

    const SQLiteDatabase &m_db;
};
