#include "store/Helpers.h"

#include "platform/Console.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cstdio>

namespace {

// The position after the first `count` user-perceived characters (clamped).
qsizetype graphemeOffset(const QString &text, int count)
{
    if (count <= 0)
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int i = 0; i < count; ++i) {
        if (finder.toNextBoundary() < 0)
            return text.size();
    }
    return finder.position();
}

} // namespace

QString removeQuotes(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('"'), QLatin1Char(' '));
    result.replace(QLatin1Char('\''), QLatin1Char(' '));
    return result;
}

QString removeSpecialCharacters(const QString &text)
{
    static const QString allowed = QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLKMNOPQRSTUVWXYZ1234567890");
    QString result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end >= 0; end = finder.toNextBoundary()) {
        // A letter followed by a combining accent is one character of two units: removed.
        if (end - start == 1 && allowed.contains(text.at(start)))
            result += text.at(start);
        start = end;
    }
    return result;
}

bool parseBool(const QString &text)
{
    const QString lower = text.toLower();
    return lower == QLatin1String("1") || lower == QLatin1String("true") || lower == QLatin1String("y")
        || lower == QLatin1String("yes") || lower == QLatin1String("-1");
}

QString formatFloat(const QString &format, double value)
{
    // The format becomes part of a printf format: only flags, width and precision
    // may reach it, so no text can make printf read or write what it should not.
    static const QRegularExpression safe(QStringLiteral("^[-+ #0]*[0-9]{0,2}(\\.[0-9]{0,2})?$"));
    QString conversion = format;
    if (!safe.match(format).hasMatch()) {
        Console::print(QStringLiteral("formatFloat: refused format \"%1\"").arg(format));
        conversion.clear();
    }
    const QByteArray printfFormat = QByteArrayLiteral("%") + conversion.toLatin1() + 'f';
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, printfFormat.constData(), value);
    return QString::fromLatin1(buffer);
}

QString substringTo(const QString &text, int count)
{
    return text.left(graphemeOffset(text, count));
}

QString substringFrom(const QString &text, int count)
{
    return text.mid(graphemeOffset(text, count));
}

QString zeroIfEmpty(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}
