#include "paycheck/PaycheckSaver.h"

#include "paycheck/PaycheckFields.h"
#include "platform/Console.h"
#include "platform/DatePattern.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "store/BankSetupRow.h"
#include "store/CompanyColumns.h"
#include "store/Globals.h"
#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"

#include <QRegularExpression>

namespace {

namespace Row = PaycheckRow;

// The years a pay date may fall in; outside them a date is a typing mistake.
constexpr int firstPayYear = 2000;
constexpr int lastPayYear = 2099;

QString columnName(int column)
{
    return CompanyColumns::name(Row::columnNames[column]);
}

// "UPDATE T108 SET <the 56 saved columns> = ? ... WHERE SSN = ?"
QString workingRowUpdate()
{
    QStringList assignments;
    for (const PaycheckFields::SavedColumn &saved : PaycheckFields::savedColumns)
        assignments.append(QStringLiteral("[%1] = ?").arg(columnName(saved.column)));
    return QStringLiteral("UPDATE T108 SET ") + assignments.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE SSN = ?");
}

// "INSERT INTO T105 (<125 columns>) SELECT <125 columns> FROM T108 WHERE SSN = ?"
QString historyCopy()
{
    QStringList columns;
    for (int i = 0; i < Row::Count; ++i)
        columns.append(QStringLiteral("[%1]").arg(columnName(i)));
    const QString list = columns.join(QStringLiteral(", "));
    return QStringLiteral("INSERT INTO T105 (") + list + QStringLiteral(") SELECT ") + list
        + QStringLiteral(" FROM T108 WHERE SSN = ?");
}

PaycheckSaver::Notice failure(const SQLiteError &error)
{
    Console::print(error.describe());
    return {QStringLiteral("Failed!"),
            QStringLiteral("The paycheck is not saved: %1. Nothing in the paycheck history was changed; "
                           "the form keeps what you entered.")
                .arg(error.message())};
}

PaycheckSaver::Plan refusal(const QString &message, const QString &information)
{
    return {PaycheckSaver::Notice{message, information}, std::nullopt, std::nullopt, std::nullopt};
}

QString rowText(const DataTable::Row &row, int column)
{
    return size_t(column) < row.size() ? row[column].text() : QString();
}

} // namespace

QString PaycheckSaver::memo(const QString &text)
{
    return substringTo(removeQuotes(text), 250);
}

qint64 PaycheckSaver::nextCheckNumber(const QString &checkNo)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = false;
    const qint64 number = wholeNumber.match(checkNo).hasMatch() ? checkNo.toLongLong(&ok) : 0;
    return (ok ? number : 1000) + 1;
}

bool PaycheckSaver::checkNumberExists(const QString &checkNo) const
{
    if (checkNo.isEmpty())
        return true;
    return m_db.query(QStringLiteral("SELECT CheckNo FROM T105 WHERE CheckNo = ?"), {checkNo}).rowCount() > 0;
}

QString PaycheckSaver::currentCheckNumber() const
{
    const std::optional<BankSetupRow> setup = BankSetupRow::find(m_db);
    return setup ? setup->text(T100::CurrentCheckNo) : QString();
}

void PaycheckSaver::updateWorkingRow(const Entry &entry) const
{
    SqlParams values;
    for (const PaycheckFields::SavedColumn &saved : PaycheckFields::savedColumns) {
        switch (saved.source) {
        case PaycheckFields::Source::Field:
            values.emplace_back(entry.texts.value(PaycheckFields::outletName(saved.outlet)));
            break;
        case PaycheckFields::Source::RowCell:
            values.emplace_back(rowText(entry.row, saved.column));
            break;
        case PaycheckFields::Source::Memo:
            values.emplace_back(memo(entry.texts.value(QStringLiteral("txtMemo"))));
            break;
        case PaycheckFields::Source::EditTime:
            values.emplace_back(DatePattern::formatStored(entry.now));
            break;
        }
    }
    values.emplace_back(rowText(entry.row, Row::SSN));
    m_db.execute(workingRowUpdate(), values);
}

PaycheckSaver::Plan PaycheckSaver::prepare(const Entry &entry) const
{
    try {
        // Storing after a failed write would copy a working row without these figures.
        updateWorkingRow(entry);
        Plan plan = checkPaycheck(entry);
        if (!plan.refusal)
            plan.taxYearQuestion
                = taxYearQuestion(DatePattern::parseStored(rowText(entry.row, Row::DateSubmitted)).date());
        return plan;
    } catch (const SQLiteError &error) {
        return {failure(error), std::nullopt, std::nullopt, std::nullopt};
    }
}

std::optional<PaycheckSaver::SavedMatch> PaycheckSaver::earliestSavedFrom(const QString &ssn,
                                                                          const QString &endText) const
{
    const DataTable found = m_db.query(QStringLiteral("SELECT DateEndPeriod, Id, CheckNo FROM T105 WHERE SSN = ? "
                                                      "AND strftime('%Y%m%d', DateEndPeriod) >= strftime('%Y%m%d', ?) "
                                                      "ORDER BY DateEndPeriod ASC"),
                                       {ssn, endText});
    if (found.rowCount() == 0)
        return std::nullopt;
    return SavedMatch{DatePattern::storedDay(found.cell(0, 0).text()), found.cell(0, 1).text(),
                      found.cell(0, 2).text()};
}

PaycheckSaver::Plan PaycheckSaver::checkPaycheck(const Entry &entry) const
{
    const QString endText = rowText(entry.row, Row::DateEndPeriod);
    const QDateTime end = DatePattern::parseStored(endText);
    const QDateTime start = DatePattern::parseStored(rowText(entry.row, Row::DateStartPeriod));
    if (!end.isValid() || !start.isValid() || start > end)
        return refusal(QStringLiteral("Check Date Error"),
                       QStringLiteral("The check ending date is earlier than starting date. Please correct the date."));
    const QDateTime paid = DatePattern::parseStored(rowText(entry.row, Row::DateSubmitted));
    if (!paid.isValid() || paid.date().year() < firstPayYear || paid.date().year() > lastPayYear)
        return refusal(QStringLiteral("Pay Date Error"),
                       QStringLiteral("The pay date must be from 01/01/%1 to 12/31/%2. Please correct the date.")
                           .arg(firstPayYear)
                           .arg(lastPayYear));
    if (checkNumberExists(entry.texts.value(QStringLiteral("txtCheckNo"))))
        return refusal(QStringLiteral("Duplicate check number error"),
                       QStringLiteral("The check number you just added already exists in the check list. "
                                      "Please change the current check number or delete the previous check."));

    const std::optional<SavedMatch> saved = earliestSavedFrom(rowText(entry.row, Row::SSN), endText);
    if (!saved)
        return {};

    const QString endDay = DatePattern::storedDay(endText);
    if (saved->endDay == endDay)
        return {std::nullopt,
                Question{QStringLiteral("The check with ending date ") + endDay
                             + QStringLiteral(" exists. Do you want to overwrite the existing check?"),
                         QStringLiteral("Clicking \"Overwirte Check\" will overwrite existing check."),
                         QStringLiteral("Overwrite Check")},
                saved->id, std::nullopt};

    const QString question = QStringLiteral("There are existing checks (Check No: ") + saved->checkNo
        + QStringLiteral(") with ending date after ") + endDay + QStringLiteral(". ") + QLatin1Char('\n')
        + QStringLiteral("This may cause Brindleway to create a check that is out of sequential order. ")
        + QLatin1Char('\n') + QStringLiteral("This may cause calculation problems for taxes and deductions with ")
        + QLatin1Char('\n') + QStringLiteral("wagebase and cutoff limits. Do you want to continue save this check?");
    return {std::nullopt,
            Question{question, QStringLiteral("Clicking \"Save Confirmation\" will overwrite existing check."),
                     QStringLiteral("Save Confirmation")},
            std::nullopt, std::nullopt};
}

std::optional<PaycheckSaver::Question> PaycheckSaver::taxYearQuestion(const QDate &payDate)
{
    if (payDate.year() == taxTableYear)
        return std::nullopt;
    return Question{QStringLiteral("The pay date %1 is not in %2, the tax year of the tax tables.")
                        .arg(payDate.toString(QStringLiteral("MM/dd/yyyy")))
                        .arg(taxTableYear),
                    QStringLiteral("The taxes of this paycheck are figured from the %1 tax tables and may not be right "
                                   "for a paycheck paid in %2. Clicking \"Save Anyway\" will save it as shown.")
                        .arg(taxTableYear)
                        .arg(payDate.year()),
                    QStringLiteral("Save Anyway")};
}

void PaycheckSaver::advanceCheckNumber(const QString &savedCheckNo) const
{
    m_db.execute(QStringLiteral("UPDATE T100 SET currentCheckNo = ?"), {nextCheckNumber(savedCheckNo)});
}

std::optional<PaycheckSaver::Notice> PaycheckSaver::store(const Entry &entry,
                                                          const std::optional<QString> &replacedId) const
{
    // The replaced paycheck, the copy and the next check number go together or not at all.
    try {
        SQLiteTransaction transaction(m_db);
        if (replacedId)
            m_db.execute(QStringLiteral("DELETE FROM T105 WHERE Id = ?"), {*replacedId});
        m_db.execute(historyCopy(), {rowText(entry.row, Row::SSN)});
        advanceCheckNumber(entry.texts.value(QStringLiteral("txtCheckNo")));
        transaction.commit();
    } catch (const SQLiteError &error) {
        return failure(error);
    }
    NotificationCenter::defaultCenter().post(Notifications::updatePayCheckList);
    return std::nullopt;
}
