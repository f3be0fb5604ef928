#include "checks/CheckAmount.h"

#include "platform/NumberText.h"

#include <QStringList>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double largestAmount = 1e14;
constexpr qint64 centsPerDollar = 100;

// ICU's en_US spell-out rules, made once: making them costs more than
// spelling a check's amount; null when they cannot be had.
const icu::RuleBasedNumberFormat *spellOutRules()
{
    static const std::unique_ptr<const icu::RuleBasedNumberFormat> rules = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto made
            = std::make_unique<const icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("en_US"), status);
        return U_FAILURE(status) ? nullptr : std::move(made);
    }();
    return rules.get();
}

// The whole number in words by the spell-out rules ("one thousand two hundred
// thirty-four"); the digits when the rules cannot be had.
QString spellOut(qint64 whole)
{
    const icu::RuleBasedNumberFormat *rules = spellOutRules();
    if (!rules)
        return QString::number(whole);
    icu::UnicodeString words;
    rules->format(static_cast<int64_t>(whole), words);
    return QString::fromUtf16(words.getBuffer(), words.length());
}

// Each word capitalised behind one blank; only a compound's first letter ("Thirty-four").
QString capitalizedWords(const QString &words)
{
    QString result;
    const QStringList pieces = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &piece : pieces)
        result += QLatin1Char(' ') + piece.left(1).toUpper() + piece.mid(1);
    return result;
}

} // namespace

namespace CheckAmount {

qint64 cents(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    const double bounded = std::clamp(amount, -largestAmount, largestAmount);
    return std::llround(bounded * double(centsPerDollar));
}

QString figures(double amount)
{
    return QStringLiteral("**") + NumberText::twoDecimals(double(cents(amount)) / double(centsPerDollar));
}

} // namespace CheckAmount

QString amountInWords(double amount)
{
    const qint64 allCents = CheckAmount::cents(amount);
    const qint64 whole = allCents / centsPerDollar; // toward zero, as the fraction keeps the sign
    const qint64 rest = allCents % centsPerDollar;
    return capitalizedWords(spellOut(whole)) + QStringLiteral(" and ") + QString::number(rest) + QStringLiteral("/100");
}
