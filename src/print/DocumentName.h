// DocumentName: what a printed document is called: its print job, and the file that Print to File proposes.
#pragma once

#include <QDate>
#include <QString>

class DocumentName
{
public:
    // "Paychecks 2026-12-27": what is printed, then today's date by the program's clock.
    static QString dated(const QString &what);
    // "Form 940 2023".
    static QString ofYear(const QString &what, int year);
    // "Form 941 2023 Q2".
    static QString ofQuarter(const QString &what, int year, int quarter);
    // A report of the period from `from` to `to` (both included), named as
    // briefly as the period allows: a whole year ("Employer Yearly Summary
    // 2023"), a quarter ("Employee Detail 2023 Q1"), a month ("Employee
    // Summary 2023-05"), else its two days ("... 2023-01-15 to 2023-02-10").
    static QString ofPeriod(const QString &what, const QDate &from, const QDate &to);
};
