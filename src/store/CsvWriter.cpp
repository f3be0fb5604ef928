/*
 * Builds CSV text in memory line by line, each field passing through field(), and hands the bytes
 * to FileWrite only in save().
 */
#include "store/CsvWriter.h"

#include "store/FileWrite.h"
#include "store/FormulaGuard.h"

void CsvWriter::addLine(const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            m_text += QLatin1Char(',');
        m_text += field(fields[i]);
    }
    m_text += QStringLiteral("\r\n");
}

QString CsvWriter::field(const QString &text)
{
    // Guarding comes before quoting, so the apostrophe lands inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
    const QString guarded = FormulaGuard::guarded(text);
    const bool needsQuotes = guarded.contains(QLatin1Char(',')) || guarded.contains(QLatin1Char('"'))
        || guarded.contains(QLatin1Char('\n')) || guarded.contains(QLatin1Char('\r'));
    if (!needsQuotes)
        return guarded;
    QString quoted = guarded;
    // Inner quotes are doubled before the outer pair is added, which must stay single.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool CsvWriter::canHold(QChar c)
{
    return c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

QString CsvWriter::save(const QString &path) const
{
    return FileWrite::save(path, FileWrite::Target::Replace, bytes());
}
