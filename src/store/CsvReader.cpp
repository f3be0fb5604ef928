/*
 * Turns the bytes of a delimited text file into records in two steps. decode() settles the
 * encoding, trying byte-order marks first, then UTF-8, then Windows-1252, and gives either text or
 * a refusal. read() walks that text once, character by character, carrying the open field, the
 * open record and whether it is inside quotes. Breaking a limit or leaving a quote open ends the
 * walk early, with the line noted beside the records already finished. A reader's settings stay
 * unchanged during read(), so one reader can serve several texts.
 */
#include "store/CsvReader.h"

#include <QStringDecoder>

#include <algorithm>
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
        // Byte 0x80 takes entry 0, the euro sign, while 0xE9 lies outside the table and becomes
        // U+00E9 directly.
        text += code >= 0x80 && code <= 0x9F ? QChar(windows1252High[code - 0x80]) : QChar(code);
    }
    return text;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// True when NUL bytes alternate with others at the start of the file, as in
// UTF-16 text of Latin letters that lacks its byte-order mark.
bool looksLikeUnmarkedUtf16(const QByteArray &bytes)
{
    // The sample bounds the work on a large file: at most the first 2048 bytes are looked at.
    constexpr qsizetype samplePairs = 1024;
    const qsizetype pairs = std::min(bytes.size() / 2, samplePairs);
    if (pairs < 2)
        return false;
    qsizetype nulFirst = 0;
    qsizetype nulSecond = 0;
    for (qsizetype pair = 0; pair < pairs; ++pair) {
        const bool first = bytes.at(2 * pair) == '\0';
        const bool second = bytes.at(2 * pair + 1) == '\0';
        nulFirst += first && !second ? 1 : 0;
        nulSecond += second && !first ? 1 : 0;
    }
    // Half of the sampled pairs must have their NUL on the same side. The bytes 'a' 0 'b' 0 make
    // two pairs with nulSecond 2, and 2 * 2 >= 2 holds. A pair of two NULs counts for neither
    // side.
    return std::max(nulFirst, nulSecond) * 2 >= pairs;
}

// Qt's decoder puts a replacement character for a last odd byte and lets a
// lone surrogate through: both are no UTF-16 text.
CsvReader::Decoded decodeUtf16(const QByteArray &body, QStringDecoder::Encoding encoding)
{
    QStringDecoder utf16(encoding, QStringDecoder::Flag::Stateless);
    QString text = utf16.decode(body);
    if (body.size() % 2 != 0 || utf16.hasError() || !text.isValidUtf16())
        return {{}, CsvReader::Decoded::Refusal::InvalidUtf16};
    return {std::move(text), CsvReader::Decoded::Refusal::None};
}

} // namespace

CsvReader::CsvReader(const QString &delimiter, const QString &qualifier)
    : CsvReader(delimiter, qualifier, Limits{})
{ }

CsvReader::CsvReader(const QString &delimiter, const QString &qualifier, const Limits &limits)
    : m_delimiter(delimiter)
    , m_qualifier(qualifier)
    , m_limits(limits)
{ }

CsvReader::Decoded CsvReader::decode(const QByteArray &bytes)
{
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    static const QByteArray utf16LittleEndianMark("\xFF\xFE");
    static const QByteArray utf16BigEndianMark("\xFE\xFF");
    // The marks are tested before the NUL pattern, since marked UTF-16 of Latin letters shows that
    // pattern too and would be refused as unmarked.
    if (bytes.startsWith(utf16LittleEndianMark))
        return decodeUtf16(bytes.mid(utf16LittleEndianMark.size()), QStringDecoder::Utf16LE);
    if (bytes.startsWith(utf16BigEndianMark))
        return decodeUtf16(bytes.mid(utf16BigEndianMark.size()), QStringDecoder::Utf16BE);
    if (looksLikeUnmarkedUtf16(bytes))
        return {{}, Decoded::Refusal::Utf16WithoutMark};
    const QByteArray body = bytes.startsWith(utf8Mark) ? bytes.mid(utf8Mark.size()) : bytes;
    // Stateless makes a sequence cut off at the end of the bytes an error, so such a file falls
    // through to Windows-1252 as a whole.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return {std::move(text), Decoded::Refusal::None};
    return {fromWindows1252(body), Decoded::Refusal::None};
}

CsvReader::Result CsvReader::read(const QString &text) const
{
    Result result;
    Record record;
    QString field;
    int line = 1;
    qsizetype lineStart = 0; // where the current line of the file begins
    bool quoted = false;     // inside a quoted field
    bool fieldStart = true;  // nothing of the current field read yet
    bool recordStarted = false;
    const qsizetype size = text.size();
    const auto at = [&text](qsizetype position, const QString &mark) {
        // An empty mark must never match: every position starts with it, and stepping over its
        // zero characters would keep the loop in place forever.
        return !mark.isEmpty() && QStringView(text).sliced(position).startsWith(mark);
    };
    // A CR LF pair is one line break.
    const auto breakLength = [&text, size](qsizetype position) {
        return text.at(position) == u'\r' && position + 1 < size && text.at(position + 1) == u'\n' ? 2 : 1;
    };
    const auto endRecord = [&] {
        record.fields.append(field);
        // A line holding only an empty quoted field also counts as blank, as its quotes are gone
        // by now.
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
        // Noted at the record's first character, because a quoted field may carry the record over
        // several lines before it ends.
        if (!recordStarted) {
            record.line = line;
            recordStarted = true;
        }
        const QChar c = text.at(position);
        // The line break itself is not counted. With a limit of 3, "abc" passes, as the break
        // stands at offset 3, but the "d" of "abcd" stops the reading.
        if (position - lineStart >= m_limits.lineLength && !isLineBreak(c)) {
            result.tooLongLine = line;
            return result;
        }
        if (quoted) {
            if (at(position, m_qualifier)) {
                position += m_qualifier.size();
                // A second qualifier straight after the first stands for one in the text;
                // otherwise the quotes close. Text after the closing one still joins the field, so
                // "a"b reads as ab.
                if (at(position, m_qualifier)) {
                    field += m_qualifier;
                    position += m_qualifier.size();
                } else {
                    quoted = false;
                }
            } else if (isLineBreak(c)) {
                // Whichever break the file uses, the field gets a single line feed.
                field += u'\n';
                position += breakLength(position);
                ++line;
                lineStart = position;
            } else {
                field += c;
                ++position;
            }
            continue;
        }
        // A qualifier opens quotes only at the start of a field; later in an unquoted field it is
        // an ordinary character.
        if (fieldStart && at(position, m_qualifier)) {
            quoted = true;
            fieldStart = false;
            position += m_qualifier.size();
        } else if (at(position, m_delimiter)) {
            // The field after this delimiter is one more.
            if (record.fields.size() + 2 > m_limits.fieldsPerRecord) {
                result.tooManyFieldsLine = record.line;
                return result;
            }
            record.fields.append(field);
            field.clear();
            fieldStart = true;
            position += m_delimiter.size();
        } else if (isLineBreak(c)) {
            position += breakLength(position);
            endRecord();
            ++line;
            lineStart = position;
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
    // Stores a last line that has no line break. After a final break no record is open, so nothing
    // is added.
    if (recordStarted)
        endRecord();
    return result;
}
