#include "forms/940/Form940Exemptions.h"

#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"

#include <QRegularExpression>

Form940Exemptions::Kind Form940Exemptions::kindOf(const QString &description, bool w2Box10, const QString &w2Code)
{
    static const QRegularExpression dependentCare(QStringLiteral("\\bdependent\\s+care\\b|\\b129\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
    // Group-term life insurance (4b) is not among them: "insurance" alone does not tell.
    static const QRegularExpression fringeBenefit(
        QStringLiteral("\\b(125|cafeteria|health|medical|dental|vision|hsa|fsa|flexible\\s+spending)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (w2Box10 || dependentCare.match(description).hasMatch())
        return Kind::DependentCare;
    const QString code = w2Code.trimmed().toUpper();
    if (code == QLatin1String("DD") || code == QLatin1String("W") || fringeBenefit.match(description).hasMatch())
        return Kind::FringeBenefit;
    return Kind::Unknown;
}

Form940Exemptions Form940Exemptions::read(const SQLiteDatabase &db)
{
    const DataTable rows =
        db.query(QStringLiteral("SELECT ID, Description, FICATaxable, Enabled, W2Box10, W2Code FROM T102 ORDER BY ID"));
    Form940Exemptions exemptions;
    for (const DataTable::Row &row : rows.array) {
        const qint64 id = row[0].toInteger();
        if (id < 1 || id > T102::DeductionCount || parseBool(row[2].text()) || !parseBool(row[3].text()))
            continue;
        exemptions.m_kinds[size_t(id - 1)] = kindOf(row[1].text(), parseBool(row[4].text()), row[5].text());
    }
    return exemptions;
}

std::optional<Form940Exemptions::Kind> Form940Exemptions::exemption(int n) const
{
    if (n < 1 || n > T102::DeductionCount)
        return std::nullopt;
    return m_kinds[size_t(n - 1)];
}
