// CsvWriter: the text of a CSV file, one line of fields at a time, and its one safe write.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Fields are separated by "," and every line, the last one included, ends with
// CR LF. A field that a spreadsheet would read as a formula gets an apostrophe
// before it (FormulaGuard; plain numbers stay numbers). A field that holds a
// comma, a double quote or a line break is put in double quotes, its quotes
// doubled (RFC 4180); every other field is written exactly as given. The file
// is UTF-8 without a byte-order mark.
class CsvWriter
{
public:
    void addLine(const QStringList &fields);
    bool isEmpty() const { return m_text.isEmpty(); }
    QByteArray bytes() const { return m_text.toUtf8(); }

    // The field as the file holds it.
    static QString field(const QString &text);

    // NUL and the other control characters (tab and line breaks aside) have no
    // place in a CSV field: spreadsheet programs stop reading or garble the line.
    static bool canHold(QChar c);

    // Writes the text to the path in one step: a temporary file that replaces the
    // target only when whole (an existing file is replaced). Returns the reason
    // of a failure, or an empty text when the file was written.
    QString save(const QString &path) const;

private:
    QString m_text;
};
