/*
 * Formats and reads dates by letter patterns such as "yyyy-MM-dd". A pattern is first broken into
 * tokens, which are cached per thread; format turns them into text one by one, and parse walks the
 * same tokens with a FieldReader that moves through the input. Names of months and days and the
 * AM/PM texts come from the default QLocale, so changing it changes what is written and accepted.
 * Failure is reported as an empty string or an invalid date, and the helpers for stored values are
 * built on these two calls.
 */
#include "platform/DatePattern.h"

#include "platform/Clock.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QTime>

#include <optional>

namespace {

// One piece of a pattern: a field (letter repeated `count` times) or literal text.
struct Token {
    QChar field; // null for literal text
    int count = 0;
    QString literal;

    // Three or more M stand for a month name, so "MM" is a number and "MMM" is not. parse relies
    // on this both to choose digits or names and to see whether two numbers touch.
    bool isNumber() const
    {
        return !field.isNull() && !(field == QLatin1Char('M') && count >= 3) && field != QLatin1Char('E')
            && field != QLatin1Char('a');
    }
};

// Other characters, letters included, are taken as literal text even without quotes.
bool isField(QChar c)
{
    return QStringLiteral("yMdEahHms").contains(c);
}

void appendLiteral(QList<Token> &tokens, const QString &text)
{
    if (!tokens.isEmpty() && tokens.last().field.isNull())
        tokens.last().literal += text;
    else
        tokens.append(Token{QChar(), 0, text});
}

// For example, "M'/'d" becomes the field M with count 1, the literal "/" and the field d with
// count 1.
QList<Token> tokenize(const QString &pattern)
{
    const QChar quote = QLatin1Char('\'');
    QList<Token> tokens;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == quote) {
            // Two quotes outside quoted text stand for one quote character.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == quote) {
                appendLiteral(tokens, quote);
                i += 2;
                continue;
            }
            QString text;
            // Quoted text runs to the next single quote, and a doubled quote inside it yields one.
            // If the closing quote is missing, the rest of the pattern is literal.
            for (++i; i < pattern.size(); ++i) {
                if (pattern.at(i) != quote) {
                    text += pattern.at(i);
                } else if (i + 1 < pattern.size() && pattern.at(i + 1) == quote) {
                    text += quote;
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            appendLiteral(tokens, text);
            continue;
        }
        qsizetype end = i;
        while (end < pattern.size() && pattern.at(end) == c)
            ++end;
        if (isField(c))
            tokens.append(Token{c, int(end - i), {}});
        else
            appendLiteral(tokens, pattern.mid(i, end - i));
        i = end;
    }
    return tokens;
}

// Screens and stored rows use a handful of patterns, each read for every row
// of a list: each is broken into its tokens once.
const QList<Token> &tokensOf(const QString &pattern)
{
    // One cache per thread needs no lock. A later insertion can move the stored lists, so a caller
    // must finish with the returned reference before another pattern is looked up.
    thread_local QHash<QString, QList<Token>> known;
    auto found = known.find(pattern);
    if (found == known.end())
        found = known.insert(pattern, tokenize(pattern));
    return *found;
}

// The width is a minimum, not a limit: 7 at width 2 gives "07", while 2024 at width 1 stays
// "2024".
QString padded(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString formatField(const Token &token, const QDateTime &moment, const QLocale &locale)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    switch (token.field.toLatin1()) {
    case 'y':
        return token.count == 2 ? padded(date.year() % 100, 2) : padded(date.year(), token.count);
    case 'M':
        if (token.count >= 3)
            return locale.monthName(date.month(), token.count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        return padded(date.month(), token.count);
    case 'd':
        return padded(date.day(), token.count);
    case 'E':
        return locale.dayName(date.dayOfWeek(), token.count <= 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    case 'a':
        return time.hour() < 12 ? locale.amText() : locale.pmText();
    case 'h':
        // Hours 0 and 12 both show as 12, and 15 shows as 3.
        return padded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, token.count);
    case 'H':
        return padded(time.hour(), token.count);
    case 'm':
        return padded(time.minute(), token.count);
    case 's':
        return padded(time.second(), token.count);
    }
    return {};
}

// Reads the fields of one text in turn; any mismatch makes the whole reading fail.
class FieldReader
{
public:
    explicit FieldReader(const QString &text)
        : m_text(text)
    { }

    bool atEnd() const { return m_pos == m_text.size(); }

    bool literal(const QString &expected)
    {
        if (!QStringView(m_text).mid(m_pos).startsWith(expected))
            return false;
        m_pos += expected.size();
        return true;
    }

    // Between `least` and `most` ASCII digits.
    std::optional<int> number(int least, int most)
    {
        int value = 0;
        int digits = 0;
        while (digits < most && m_pos < m_text.size()) {
            const char16_t c = m_text.at(m_pos).unicode();
            if (c < u'0' || c > u'9')
                break;
            value = value * 10 + (c - u'0');
            ++digits;
            ++m_pos;
        }
        // Digits already passed are not given back on failure, so the reading must be abandoned,
        // as parse does.
        if (digits < least)
            return std::nullopt;
        // The digit count is kept because the value alone can't tell "07" from "7", and the
        // two-digit year rule depends on it.
        m_lastDigits = digits;
        return value;
    }

    int lastDigits() const { return m_lastDigits; }

    // The index of the longest of the names that the text continues with, ignoring case.
    std::optional<int> oneOf(const QStringList &names)
    {
        std::optional<int> best;
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names.at(i);
            if (name.isEmpty() || !QStringView(m_text).mid(m_pos).startsWith(name, Qt::CaseInsensitive))
                continue;
            // The longest match has to win: for "June 5", taking "Jun" would leave an "e" that the
            // next token can't match.
            if (!best || name.size() > names.at(*best).size())
                best = i;
        }
        if (best)
            m_pos += names.at(*best).size();
        return best;
    }

private:
    // Only a reference is held, so the text must outlive the reader.
    const QString &m_text;
    qsizetype m_pos = 0;
    int m_lastDigits = 0;
};

QStringList monthNames(const QLocale &locale)
{
    QStringList names;
    for (const auto form : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (int month = 1; month <= 12; ++month)
            names.append(locale.monthName(month, form));
    }
    return names; // index % 12 + 1 is the month
}

QStringList dayNames(const QLocale &locale)
{
    QStringList names;
    for (const auto form : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (int day = 1; day <= 7; ++day)
            names.append(locale.dayName(day, form));
    }
    return names;
}

// A two-digit year in the century that puts it within 80 years before and 20 after today.
int windowedYear(int twoDigits)
{
    // With today in 2025, low is 1945 and the first guess falls in the 1900s: 60 gives 1960, while
    // 30 gives 1930, which is below low and becomes 2030.
    const int low = Clock::today().year() - 80;
    int year = low - low % 100 + twoDigits;
    if (year < low)
        year += 100;
    return year;
}

} // namespace

namespace DatePattern {

QString format(const QDateTime &moment, const QString &pattern)
{
    if (!moment.isValid())
        return {};
    const QLocale locale;
    QString text;
    for (const Token &token : tokensOf(pattern))
        text += token.field.isNull() ? token.literal : formatField(token, moment, locale);
    return text;
}

QString format(const QDate &date, const QString &pattern)
{
    // An invalid date makes an invalid QDateTime, so the result is an empty string.
    return format(QDateTime(date, QTime(0, 0)), pattern);
}

QDateTime parse(const QString &text, const QString &pattern)
{
    const QLocale locale;
    const QList<Token> &tokens = tokensOf(pattern);
    FieldReader reader(text);
    // Fields that the pattern lacks keep these values, so a pattern with only a date reads as
    // midnight.
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool twelveHourClock = false;
    bool afternoon = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens.at(i);
        if (token.field.isNull()) {
            if (!reader.literal(token.literal))
                return {};
            continue;
        }
        if (token.isNumber()) {
            // A number field directly followed by another has exactly its width.
            const bool abutting = i + 1 < tokens.size() && tokens.at(i + 1).isNumber();
            const int natural = token.field == QLatin1Char('y') ? 4 : 2;
            // In "yyyyMMdd" the year takes exactly four digits and the month two, or "20240315"
            // could not be split. A number with no number after it is looser: a single M before
            // "/" accepts both "3" and "12".
            const auto value
                = reader.number(abutting ? token.count : 1, abutting ? token.count : std::max(token.count, natural));
            if (!value)
                return {};
            switch (token.field.toLatin1()) {
            case 'y':
                // Only two digits under "yy" are moved into a century. Four digits typed there are
                // kept, and "24" under "yyyy" means the year 24.
                year = token.count == 2 && reader.lastDigits() == 2 ? windowedYear(*value) : *value;
                break;
            case 'M':
                month = *value;
                break;
            case 'd':
                day = *value;
                break;
            case 'h':
                hour = *value;
                twelveHourClock = true;
                break;
            case 'H':
                hour = *value;
                twelveHourClock = false;
                break;
            case 'm':
                minute = *value;
                break;
            case 's':
                second = *value;
                break;
            }
            continue;
        }
        switch (token.field.toLatin1()) {
        case 'M': {
            const auto found = reader.oneOf(monthNames(locale));
            if (!found)
                return {};
            // The list holds twelve long names, then twelve short ones: index 17 is the short name
            // of June, and 17 % 12 + 1 = 6.
            month = *found % 12 + 1;
            break;
        }
        case 'E':
            // The weekday must be a known name, but it is not compared with the date.
            if (!reader.oneOf(dayNames(locale)))
                return {};
            break;
        case 'a': {
            const auto found = reader.oneOf({locale.amText(), locale.pmText()});
            if (!found)
                return {};
            afternoon = *found == 1;
            break;
        }
        }
    }
    // Text left over after the last token makes the whole reading fail.
    if (!reader.atEnd())
        return {};
    if (twelveHourClock) {
        if (hour > 12)
            return {};
        // This waits until the loop has ended because the AM/PM mark usually follows the hour. 12
        // AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        hour = hour % 12 + (afternoon ? 12 : 0);
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // Ranges are checked here rather than field by field, so February 30 or minute 75 is refused
    // at this point.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

QDate parseDate(const QString &text, const QString &pattern)
{
    return parse(text, pattern).date();
}

QString formatStored(const QDateTime &moment)
{
    return format(moment, QString::fromLatin1(storedDateTime));
}

QDateTime parseStored(const QString &text)
{
    const QDateTime moment = parse(text, QString::fromLatin1(storedDateTime));
    // The second form accepts text such as "3/5/2024 02:30:00 PM". If it fails as well, the result
    // is invalid.
    return moment.isValid() ? moment : parse(text, QStringLiteral("M'/'d'/'yyyy' 'hh':'mm':'ss' 'a"));
}

QString storedDay(const QString &text)
{
    return text.left(storedDayLength);
}

QDate storedDate(const QString &text)
{
    const QDateTime moment = parseStored(text);
    // When the full text can't be read, its leading day part is tried alone, so a date with no
    // readable time can still give its day.
    return moment.isValid() ? moment.date() : parseDate(storedDay(text), QStringLiteral("yyyy-MM-dd"));
}

// Year first with padded parts makes text order equal date order for four-digit years:
// "2024-03-05" sorts before "2024-11-01".
QString dayBound(const QDate &day)
{
    return format(day, QStringLiteral("yyyy-MM-dd"));
}

} // namespace DatePattern
