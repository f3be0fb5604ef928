// Check: one printable check, a saved paycheck or a written check, as both check lists and the pages use it.
#pragma once

#include <QDateTime>
#include <QString>

// A plain value with no link to the database once made. Two checks are equal
// when their serial numbers are: the serial number is the record's key.
struct Check {
    qint64 checkNumber = 0;  // the printed check number
    QString payee;           // as listed, sorted and printed (paychecks: first and last name)
    qint64 serialNumber = 0; // the record key: T104's CheckID or T105's Id
    double amount = 0.0;     // dollars
    QString memo;
    QString note1;     // empty for paychecks
    QString note2;     // empty for paychecks
    QDateTime date;    // the check date printed on the face; invalid when unreadable
    QString payeeName; // the payee address block: its first line
    QString address1;
    QString address2;
    QString address3;
    QDateTime createdDate; // when the check was entered
    qint64 category = 0;   // check-writer category id (paychecks: 1)

    bool operator==(const Check &other) const { return serialNumber == other.serialNumber; }

    // "1001 checkId: 7 Payee: Office rent"
    QString debugDescription() const;
};
