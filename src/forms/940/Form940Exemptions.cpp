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
    const DataTable rows = db.query(QStringLiteral("SELECT * FROM T102 ORDER BY ID"));
    Form940Exemptions exemptions;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const auto text = [&rows, row](T102::Column column) { return rows.cell(row, column).text(); };
        const qint64 id = rows.cell(row, T102::ID).toInteger();
        if (id < 1 || id > T102::DeductionCount || parseBool(text(T102::FICATaxable))
            || !parseBool(text(T102::Enabled)))
            continue;
        exemptions.m_kinds[size_t(id - 1)]
            = kindOf(text(T102::Description), parseBool(text(T102::W2Box10)), text(T102::W2Code));
    }
    return exemptions;
}

std::optional<Form940Exemptions::Kind> Form940Exemptions::exemption(int n) const
{
    if (n < 1 || n > T102::DeductionCount)
        return std::nullopt;
    return m_kinds[size_t(n - 1)];
}
