#include "store/CsvReader.h"

#include <QStringDecoder>

#include <array>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five it leaves undefined keep their C1
// code points, as Windows itself reads them. Every other byte is its Latin-1 character.
constexpr std::array<char16_t, 32> windows1252High{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text += code >= 0x80 && code <= 0x9F ? QChar(windows1252High[code - 0x80]) : QChar(code);
    }
    return text;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

} // namespace

CsvReader::CsvReader(const QString &delimiter, const QString &qualifier)
    : m_delimiter(delimiter)
    , m_qualifier(qualifier)
{}

QString CsvReader::decode(const QByteArray &bytes)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(byteOrderMark) ? bytes.mid(byteOrderMark.size()) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(body);
}

CsvReader::Result CsvReader::read(const QString &text) const
{
    Result result;
    Record record;
    QString field;
    int line = 1;
    bool quoted = false;    // inside a quoted field
    bool fieldStart = true; // nothing of the current field read yet
    bool recordStarted = false;
    const qsizetype size = text.size();
    const auto at = [&text](qsizetype position, const QString &mark) {
        return !mark.isEmpty() && QStringView(text).sliced(position).startsWith(mark);
    };
    // A CR LF pair is one line break.
    const auto breakLength = [&text, size](qsizetype position) {
        return text.at(position) == u'\r' && position + 1 < size && text.at(position + 1) == u'\n' ? 2 : 1;
    };
    const auto endRecord = [&] {
        record.fields.append(field);
        const bool blank = record.fields.size() == 1 && record.fields.front().isEmpty();
        if (!blank)
            result.records.push_back(record);
        record = Record();
        field.clear();
        fieldStart = true;
        recordStarted = false;
    };

    qsizetype position = 0;
    while (position < size) {
        if (!recordStarted) {
            record.line = line;
            recordStarted = true;
        }
        const QChar c = text.at(position);
        if (quoted) {
            if (at(position, m_qualifier)) {
                position += m_qualifier.size();
                if (at(position, m_qualifier)) {
                    field += m_qualifier;
                    position += m_qualifier.size();
                } else {
                    quoted = false;
                }
            } else if (isLineBreak(c)) {
                field += u'\n';
                position += breakLength(position);
                ++line;
            } else {
                field += c;
                ++position;
            }
            continue;
        }
        if (fieldStart && at(position, m_qualifier)) {
            quoted = true;
            fieldStart = false;
            position += m_qualifier.size();
        } else if (at(position, m_delimiter)) {
            record.fields.append(field);
            field.clear();
            fieldStart = true;
            position += m_delimiter.size();
        } else if (isLineBreak(c)) {
            position += breakLength(position);
            endRecord();
            ++line;
        } else {
            field += c;
            fieldStart = false;
            ++position;
        }
    }
    if (quoted) {
        result.unclosedQuoteLine = record.line;
        return result;
    }
    if (recordStarted)
        endRecord();
    return result;
}
