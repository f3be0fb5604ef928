// CheckSetup: the bank and check setup row of T100 as the setup page shows and saves it.
#pragma once

#include <QString>

class SQLiteDatabase;

// Every value as the page shows it: texts as stored, the two boxes as states.
struct CheckSetupValues {
    QString bankName;
    QString bankInfo1;
    QString bankInfo2;
    QString bankInfo3;
    QString transitCode;
    QString routingNumber;
    QString accountNumber;
    QString currentCheckNumber;
    QString offsetLeft;
    QString offsetRight;
    QString offsetUp;
    QString offsetDown;
    QString logo;      // path of the chosen logo image
    QString signature; // path of the chosen signature image
    QString company1;
    QString company2;
    QString company3;
    QString company4;
    bool blankStock = false;
    QString checkPosition; // "Top", "Middle", "Bottom" or "3-per-page"
    bool maskSSN = false;
    QString checkRoute;
    QString checkMargin;
    // The check number the preview shows on load: the stored integer, else 1000.
    qint64 previewCheckNumber = 1000;
};

namespace CheckSetup {

// The company's row; throws SQLiteError when the read fails or there is no row.
CheckSetupValues load(const SQLiteDatabase &db);

// Why the values cannot be saved, in words for the user, and the entry at
// fault; an empty message when they can. The check number must be a whole
// number of at least 1 (the paycheck window and the check writer count on from
// it); offsets and the margin must be numbers.
enum class Entry { None, CheckNumber, OffsetLeft, OffsetRight, OffsetUp, OffsetDown, CheckMargin };
struct Problem {
    QString message;
    Entry entry = Entry::None;
};
Problem problem(const CheckSetupValues &values);

// Writes the row. `writeCheckNumber` is false when the user left the number as
// it was loaded, so that a number the paycheck window advanced since is kept.
// Throws SQLiteError.
void save(const SQLiteDatabase &db, const CheckSetupValues &values, bool writeCheckNumber);

// "Check/Account Setup (" + the company file name without its last three characters + ")".
QString heading(const QString &companyFileName);

} // namespace CheckSetup
