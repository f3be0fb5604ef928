#include "store/CsvWriter.h"

#include "store/FileWrite.h"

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
    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
                             || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!needsQuotes)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvWriter::save(const QString &path) const
{
    return FileWrite::save(path, FileWrite::Target::Replace, bytes());
}
