// CsvReader: the records of a delimited text file (RFC 4180 quoting with a chosen delimiter and qualifier).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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
    CsvReader(const QString &delimiter, const QString &qualifier);

    struct Record {
        int line = 0; // the file line on which the record begins, from 1
        QStringList fields;
    };

    struct Result {
        std::vector<Record> records;
        // The line of a record whose quoted field is never closed; reading
        // stops there, so it and what follows are not among the records.
        std::optional<int> unclosedQuoteLine;
    };

    Result read(const QString &text) const;

    // The text of a file: UTF-8 (with or without its byte-order mark) when the
    // bytes are valid UTF-8, else Windows-1252, as spreadsheets on other
    // systems save it; never with replacement characters.
    static QString decode(const QByteArray &bytes);

private:
    QString m_delimiter;
    QString m_qualifier;
};
