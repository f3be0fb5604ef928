// CsvReader: the records of a delimited text file (RFC 4180 quoting with a chosen delimiter and qualifier).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

// A field that begins with the qualifier runs to the next single qualifier; a
// doubled qualifier inside it is one qualifier, and delimiters and line breaks
// inside it belong to the field. Records end at CR LF, LF or CR; blank lines
// are skipped. Fields are kept as they are (not trimmed). An empty delimiter
// never parts a line; an empty qualifier quotes nothing.
class CsvReader
{
public:
    // The most a record and a line of the file may hold; reading stops at the
    // first record or line beyond them, so a file of millions of columns or one
    // endless line is never held in memory.
    struct Limits {
        qsizetype fieldsPerRecord = std::numeric_limits<qsizetype>::max();
        qsizetype lineLength = std::numeric_limits<qsizetype>::max(); // characters between line breaks
    };

    CsvReader(const QString &delimiter, const QString &qualifier); // no limits
    CsvReader(const QString &delimiter, const QString &qualifier, const Limits &limits);

    struct Record {
        int line = 0; // the file line on which the record begins, from 1
        QStringList fields;
    };

    struct Result {
        std::vector<Record> records;
        // The line of a record whose quoted field is never closed; reading
        // stops there, so it and what follows are not among the records.
        std::optional<int> unclosedQuoteLine;
        // The line of the first record with more fields than the limit, and
        // the first line longer than the limit; reading stops there as well.
        std::optional<int> tooManyFieldsLine;
        std::optional<int> tooLongLine;
    };

    Result read(const QString &text) const;

    // The text of a file, or why it has none.
    struct Decoded {
        enum class Refusal {
            None,
            Utf16WithoutMark, // every other byte NUL: UTF-16, but which byte order is a guess
            InvalidUtf16,     // a UTF-16 byte-order mark before bytes that are no UTF-16 text
        };
        QString text;
        Refusal refusal = Refusal::None;
    };

    // UTF-16 by its byte-order mark (little- or big-endian); else UTF-8 (with
    // or without its byte-order mark) when the bytes are valid UTF-8, else
    // Windows-1252, as spreadsheets on other systems save it; never with
    // replacement characters.
    static Decoded decode(const QByteArray &bytes);

private:
    QString m_delimiter;
    QString m_qualifier;
    Limits m_limits;
};
