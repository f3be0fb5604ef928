#include "checks/CheckSetup.h"

#include "store/BankSetupRow.h"
#include "store/CompanyColumns.h"
#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"

#include <QRegularExpression>

#include <array>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A decimal number with an optional sign and point, nothing around it.
bool isNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return number.match(text).hasMatch();
}

bool isCheckNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,18}$"));
    return digits.match(text).hasMatch() && text.toLongLong() >= 1;
}

// The columns the save writes and their values, the check number first.
std::vector<std::pair<T100::Column, QString>> columnValues(const CheckSetupValues &values)
{
    return {
        {T100::CurrentCheckNo, values.currentCheckNumber},
        {T100::BankName, values.bankName},
        {T100::BankInfo1, values.bankInfo1},
        {T100::BankInfo2, values.bankInfo2},
        {T100::BankInfo3, values.bankInfo3},
        {T100::TransitCode, values.transitCode},
        {T100::BankRouteNo, values.routingNumber},
        {T100::BankAccountNo, values.accountNumber},
        {T100::OffsetLeft, values.offsetLeft},
        {T100::OffsetRight, values.offsetRight},
        {T100::OffsetDown, values.offsetDown},
        {T100::OffsetUp, values.offsetUp},
        {T100::Logo, values.logo},
        {T100::Signature, values.signature},
        {T100::Company1, values.company1},
        {T100::Company2, values.company2},
        {T100::Company3, values.company3},
        {T100::Company4, values.company4},
        {T100::BlankBankStock, values.blankStock ? QStringLiteral("1") : QStringLiteral("0")},
        {T100::CheckPosition, values.checkPosition.isEmpty() ? QStringLiteral("Top") : values.checkPosition},
        {T100::CheckRoute, values.checkRoute},
        {T100::CheckMargin, values.checkMargin},
        {T100::MaskSSN, values.maskSSN ? QStringLiteral("1") : QStringLiteral("0")},
    };
}

} // namespace

namespace CheckSetup {

CheckSetupValues load(const SQLiteDatabase &db)
{
    const std::optional<BankSetupRow> row = BankSetupRow::find(db);
    if (!row)
        throw SQLiteError(SQLiteError::Kind::Step, QStringLiteral("The bank and check setup row is missing."));
    const auto text = [&row](T100::Column column) { return row->text(column); };
    CheckSetupValues values;
    values.bankName = text(T100::BankName);
    values.bankInfo1 = text(T100::BankInfo1);
    values.bankInfo2 = text(T100::BankInfo2);
    values.bankInfo3 = text(T100::BankInfo3);
    values.transitCode = text(T100::TransitCode);
    values.routingNumber = text(T100::BankRouteNo);
    values.accountNumber = text(T100::BankAccountNo);
    values.currentCheckNumber = text(T100::CurrentCheckNo);
    values.offsetLeft = text(T100::OffsetLeft);
    values.offsetRight = text(T100::OffsetRight);
    values.offsetUp = text(T100::OffsetUp);
    values.offsetDown = text(T100::OffsetDown);
    values.logo = text(T100::Logo);
    values.signature = text(T100::Signature);
    values.company1 = text(T100::Company1);
    values.company2 = text(T100::Company2);
    values.company3 = text(T100::Company3);
    values.company4 = text(T100::Company4);
    values.blankStock = parseBool(text(T100::BlankBankStock));
    values.checkPosition = text(T100::CheckPosition);
    const QString mask = text(T100::MaskSSN);
    values.maskSSN = (mask.isEmpty() ? QStringLiteral("0") : mask).toInt() != 0;
    values.checkRoute = text(T100::CheckRoute);
    values.checkMargin = text(T100::CheckMargin);
    const Cell number = row->cell(T100::CurrentCheckNo);
    values.previewCheckNumber = number.isInteger() ? number.toInteger() : 1000;
    return values;
}

Problem problem(const CheckSetupValues &values)
{
    if (!isCheckNumber(values.currentCheckNumber.trimmed()))
        return {QStringLiteral("The current check number must be a whole number of at least 1."), Entry::CheckNumber};
    const std::array<std::tuple<const QString *, const char *, Entry>, 5> distances{{
        {&values.offsetLeft, "left offset", Entry::OffsetLeft},
        {&values.offsetRight, "right offset", Entry::OffsetRight},
        {&values.offsetUp, "upward offset", Entry::OffsetUp},
        {&values.offsetDown, "downward offset", Entry::OffsetDown},
        {&values.checkMargin, "check margin", Entry::CheckMargin},
    }};
    for (const auto &[text, name, entry] : distances) {
        if (!isNumber(text->trimmed()))
            return {QStringLiteral("The %1 must be a number of inches, such as 0 or 0.25.").arg(QLatin1String(name)),
                    entry};
    }
    return {};
}

void save(const SQLiteDatabase &db, const CheckSetupValues &values, bool writeCheckNumber)
{
    QString assignments;
    SqlParams parameters;
    for (const auto &[column, value] : columnValues(values)) {
        if (column == T100::CurrentCheckNo && !writeCheckNumber)
            continue;
        if (!assignments.isEmpty())
            assignments += QLatin1String(", ");
        assignments += CompanyColumns::name(T100::columnNames[column]) + QLatin1String(" = ?");
        parameters.push_back(column == T100::CurrentCheckNo ? SqlValue(value.trimmed().toLongLong()) : SqlValue(value));
    }
    db.execute(QStringLiteral("UPDATE T100 SET ") + assignments, parameters);
}

QString heading(const QString &companyFileName)
{
    return QStringLiteral("Check/Account Setup (")
        + companyFileName.chopped(std::min<qsizetype>(3, companyFileName.size())) + QLatin1Char(')');
}

} // namespace CheckSetup
