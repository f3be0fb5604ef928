/*
 * Turns a delimited file into T103 employees. The bytes go through read and parse into a
 * ParsedFile, which is handed with a Mapping first to check and then to importRows; saveMapping
 * stores the mapping separately in T112. The check moves from the mapping through the texts to a
 * trial insert and stops at the first kind of problem. importRows repeats the state, control
 * character and SSN tests but leaves empty values and lengths to check, so it is meant for
 * arguments that passed there. Both build employees through StateCodes and rely on
 * SQLiteTransaction to undo whatever is not committed.
 */
#include "employees/EmployeeImport.h"

#include "employees/EmployeeDirectory.h"
#include "employees/EmployeeRow.h"
#include "employees/StateDirectory.h"
#include "employees/WithholdingSetup.h"
#include "store/CsvWriter.h"
#include "store/FormulaGuard.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace EmployeeImport {

// Entries stand in the order of the Field enum, because fields[field] is looked up by the enum's
// value; moving one alone would send a file's texts to the wrong column. The three entries with
// limit 0 have no missing message and must stay out of requiredOrder, which reads it.
const std::array<FieldInfo, FieldCount> fields{{
    {"SSNPopup", T103::SSN, 11, "SSN Column Empty"},
    {"FirstNamePopup", T103::FName, 50, "First Name Column Empty"},
    {"LastNamePopup", T103::LName, 50, "Last Name Column Empty"},
    {"MiddleNamePopup", T103::MInit, 0, nullptr},
    {"TelephonePopup", T103::Phone, 0, nullptr},
    {"Address1Popup", T103::Address1, 100, "Address Column Empty"},
    {"Address2Popup", T103::Address2, 0, nullptr},
    {"CityPopup", T103::City, 50, "City Column Empty"},
    {"StatePopup", T103::State, 50, "State Column Empty"},
    {"ZipPopup", T103::ZipCode, 50, "Zip Column Empty"},
}};

namespace {

// The required fields in the order they are asked for and tested, and the
// order of the length test.
constexpr std::array<Field, 7> requiredOrder{Ssn, FirstName, LastName, Address1, City, State, Zip};
constexpr std::array<Field, 7> lengthOrder{FirstName, LastName, Ssn, Address1, City, State, Zip};

QString rowList(const std::vector<int> &lines)
{
    QStringList numbers;
    for (const int line : lines)
        numbers.append(QString::number(line));
    return QLatin1Char('[') + numbers.join(QStringLiteral(", ")) + QLatin1Char(']');
}

Message rowsMessage(const QString &message, const std::vector<int> &lines, const QString &what)
{
    return {message, QStringLiteral("Row(s) ") + rowList(lines) + what};
}

QString fieldOf(const CsvReader::Record &row, const Mapping &mapping, Field field)
{
    // QStringList::value returns an empty string for a position outside the list, so an unmapped
    // field (-1) and a row too short for the column both read as empty instead of failing.
    return row.fields.value(mapping[size_t(field)]);
}

bool mapped(const Mapping &mapping, Field field)
{
    return mapping[size_t(field)] >= 0;
}

// The SSN of a row as nine digits; empty when it is none.
QString ssnOf(const CsvReader::Record &row, const Mapping &mapping)
{
    // An empty string can stand for "no SSN" because ssnDigits returns exactly nine digits or
    // nothing.
    return ssnDigits(fieldOf(row, mapping, Ssn)).value_or(QString());
}

bool holdsControlCharacter(const CsvReader::Record &row, const Mapping &mapping)
{
    // Looks at mapped fields alone: a control character in a column that is not imported does not
    // refuse the row.
    for (int field = 0; field < FieldCount; ++field) {
        if (!mapped(mapping, Field(field)))
            continue;
        const QString text = fieldOf(row, mapping, Field(field));
        if (!std::all_of(text.begin(), text.end(), CsvWriter::canHold))
            return true;
    }
    return false;
}

// Where each of the ten fields stands among the employee's texts.
std::size_t positionOf(Field field)
{
    // Worked out once, on the first call, since importing asks for these positions several times
    // per row. value() throws if EmployeeRow has no position for a column, so a mismatch between
    // the two tables shows at once instead of filling the wrong text.
    static const std::array<std::size_t, FieldCount> positions = [] {
        std::array<std::size_t, FieldCount> found{};
        for (std::size_t each = 0; each < found.size(); ++each)
            found[each] = EmployeeRow::positionOf(fields[each].column).value();
        return found;
    }();
    return positions[std::size_t(field)];
}

// The wizard's starting values for a new employee (active, every tax
// collected, the 2020 Form W-4 with nothing claimed, the state's first filing
// status and county), living and withholding in the state of the code.
EmployeeRow::Values startingValues(const QString &stateCode, const std::optional<WithholdingSetup> &setup)
{
    // Gives each EmployeeRow field a plain default by its kind first; the inserts after the loop
    // then replace some of them, so they have to stay below it.
    EmployeeRow::Values values;
    for (const EmployeeRow::Field &field : EmployeeRow::fields) {
        QString text;
        switch (field.kind) {
        case EmployeeRow::Kind::Number:
            text = QStringLiteral("0");
            break;
        case EmployeeRow::Kind::Flag:
            // The range test depends on F114 to F119 being consecutive in T103::Column: a flag
            // column placed between them would start as "1" too.
            text = field.column >= T103::F114 && field.column <= T103::F119 ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case EmployeeRow::Kind::Title:
        case EmployeeRow::Kind::Text:
        case EmployeeRow::Kind::State:
            break;
        }
        values.insert(QLatin1String(field.outlet), text);
    }
    values.insert(EmployeeRow::outletOf(T103::F106), QStringLiteral("Single"));
    // The emptiness test guards front(), which must not be called on an empty list. Without a
    // setup, or when the state offers no statuses, F110 starts as "Single", like F106 above.
    const bool statuses = setup && setup->filingStatusOffered && !setup->filingStatuses.isEmpty();
    values.insert(EmployeeRow::outletOf(T103::F110),
                  statuses ? setup->filingStatuses.front() : QStringLiteral("Single"));
    // Without a county setup the text is "0". With one it is the first county, or an empty string
    // if the list is empty, since value(0) does not fail.
    values.insert(EmployeeRow::outletOf(T103::F109),
                  setup && setup->county ? setup->counties.value(0) : QStringLiteral("0"));
    values.insert(EmployeeRow::outletOf(T103::State), stateCode);
    values.insert(EmployeeRow::outletOf(T103::WHState), stateCode);
    return values;
}

// The state codes of the state texts of a file, and the starting values of a
// new employee of each code, each asked of the tax tables once.
class StateCodes
{
public:
    explicit StateCodes(const StateDirectory &states)
        : m_states(states)
    { }

    // The code of the row's state, given by code or name; empty when it is no state.
    QString codeOf(const CsvReader::Record &row, const Mapping &mapping)
    {
        // The trimmed text is the key, so " NY" and "NY" share an entry, while "NY" and "ny" are
        // looked up separately. A text that is no state is remembered too, as an empty code, and
        // does not go back to the tables for each row that repeats it.
        const QString text = fieldOf(row, mapping, State).trimmed();
        const auto known = m_codes.constFind(text);
        if (known != m_codes.constEnd())
            return *known;
        return *m_codes.insert(text, m_states.codeOf(text).value_or(QString()));
    }

    // The employee of a row whose state has the code: the starting values with
    // the mapped fields as the file gives them (the state as its code) and the
    // SSN as its nine digits.
    EmployeeRow::Texts employeeOf(const CsvReader::Record &row, const Mapping &mapping, const QString &code)
    {
        // Must be a copy: the texts are overwritten below, and a reference would change the
        // remembered starting values for the next employee of the same state. Fields that are not
        // mapped keep their starting text.
        EmployeeRow::Texts texts = startingTextsOf(code);
        for (int field = 0; field < FieldCount; ++field) {
            // State is left out because the starting texts already hold its code; copying the
            // file's text would put "New York" where "NY" belongs.
            if (field != State && mapped(mapping, Field(field)))
                texts[positionOf(Field(field))] = fieldOf(row, mapping, Field(field));
        }
        // Replaces the SSN text the loop has just copied, so "123-45-6789" is stored as
        // "123456789". It has to come after the loop.
        texts[positionOf(Ssn)] = ssnOf(row, mapping);
        return texts;
    }

private:
    // The reference points into the hash and holds only until another code is inserted, so callers
    // copy it straight away, as employeeOf does.
    const EmployeeRow::Texts &startingTextsOf(const QString &code)
    {
        const auto known = m_startingTexts.constFind(code);
        if (known != m_startingTexts.constEnd())
            return *known;
        // Each step passes on "nothing": a code without a name or a state row ends with no setup,
        // and startingValues then uses its fallbacks instead of failing.
        const std::optional<QString> name = m_states.nameOfCode(code);
        const std::optional<DataTable::Row> row = name ? m_states.stateRow(*name) : std::nullopt;
        const std::optional<WithholdingSetup> setup = row ? WithholdingSetup::forState(*row, m_states) : std::nullopt;
        return *m_startingTexts.insert(code, EmployeeRow::textsOf(startingValues(code, setup)));
    }

    // Held by reference, so the directory must outlive this object; both users create it as a
    // local inside the call that received the directory.
    const StateDirectory &m_states;
    QHash<QString, QString> m_codes;
    QHash<QString, EmployeeRow::Texts> m_startingTexts;
};

// Tells the progress every so many rows and after the last; false when it asked to stop.
class ProgressReport
{
public:
    ProgressReport(const Progress &progress, qsizetype total)
        : m_progress(progress)
        , m_total(total)
    { }

    // Callers ask before each row with the number already done, and once more after the loop with
    // the total. For 600 rows the progress hears 0, 250, 500 and 600; the last is no multiple of
    // 250 and passes by the comparison with m_total. An empty progress function means go on.
    bool goOn(qsizetype done) const
    {
        constexpr qsizetype rowsPerReport = 250;
        if (!m_progress || (done % rowsPerReport != 0 && done != m_total))
            return true;
        return m_progress(done, m_total);
    }

private:
    // A reference, not a copy: the function passed in must outlive the report.
    const Progress &m_progress;
    qsizetype m_total;
};

std::optional<Message> unmappedField(const Mapping &mapping)
{
    // Stops at the first required field without a column, so the user is told of one field at a
    // time, in this order.
    for (const Field field : requiredOrder) {
        if (!mapped(mapping, field))
            return Message{QLatin1String(fields[field].missingMessage),
                           QStringLiteral("This is a required field. Please select an option")};
    }
    return std::nullopt;
}

std::vector<int> malformedNamesAndAddresses(const std::vector<const CsvReader::Record *> &rows, const Mapping &mapping)
{
    std::vector<int> lines;
    for (const CsvReader::Record *row : rows) {
        // Emptiness is judged on the trimmed text but length on the text as it stands: a city of
        // blanks counts as empty, and one of 48 letters with 3 trailing blanks counts as 51 and is
        // over its limit of 50. A row with both faults is listed once.
        const bool empty = std::any_of(requiredOrder.begin(), requiredOrder.end(),
                                       [&](Field field) { return fieldOf(*row, mapping, field).trimmed().isEmpty(); });
        const bool tooLong = std::any_of(lengthOrder.begin(), lengthOrder.end(), [&](Field field) {
            return fieldOf(*row, mapping, field).size() > fields[field].limit;
        });
        if (empty || tooLong)
            lines.push_back(row->line);
    }
    return lines;
}

// Grouped by column: a row is named once for each field that is too long.
std::vector<int> longValues(const std::vector<const CsvReader::Record *> &rows, const Mapping &mapping)
{
    std::vector<int> lines;
    // Covers the optional fields too, which the test of names and addresses passes over. It also
    // binds Address1: 60 characters are within that field's own limit of 100 but are refused here.
    for (int field = 0; field < FieldCount; ++field) {
        if (!mapped(mapping, Field(field)))
            continue;
        for (const CsvReader::Record *row : rows) {
            if (fieldOf(*row, mapping, Field(field)).size() > longValueLimit)
                lines.push_back(row->line);
        }
    }
    return lines;
}

// The company's SSNs as nine digits where they are, else as stored with dashes and blanks dropped.
QSet<QString> companySsns(const SQLiteDatabase &db)
{
    QSet<QString> ssns;
    for (QString ssn : EmployeeDirectory::storedSsns(db)) {
        // Brings stored SSNs to the form ssnDigits gives those of the file, so a stored
        // "123-45-6789" matches a file's "123456789". Other characters stay, and such an entry
        // matches no row.
        ssn.removeIf([](QChar c) { return c == u'-' || c.isSpace(); });
        ssns.insert(ssn);
    }
    return ssns;
}

std::optional<Message> repeatedSsns(const std::vector<const CsvReader::Record *> &rows, const Mapping &mapping,
                                    const SQLiteDatabase &db)
{
    std::vector<int> inCompany;
    std::vector<int> repeated;
    const QSet<QString> stored = companySsns(db);
    QSet<QString> seen;
    for (const CsvReader::Record *row : rows) {
        // Relies on rowProblem having refused rows without a nine-digit SSN; otherwise their empty
        // strings would count as repeats of each other.
        const QString ssn = ssnOf(*row, mapping);
        if (stored.contains(ssn))
            inCompany.push_back(row->line);
        else if (seen.contains(ssn))
            repeated.push_back(row->line);
        seen.insert(ssn);
    }
    QStringList parts;
    if (!inCompany.empty())
        parts.append(QStringLiteral("Row(s) %1 have an SSN that is already in the company.").arg(rowList(inCompany)));
    if (!repeated.empty())
        parts.append(QStringLiteral("Row(s) %1 repeat the SSN of an earlier row.").arg(rowList(repeated)));
    if (parts.isEmpty())
        return std::nullopt;
    return Message{QStringLiteral("CSV Error"), parts.join(QLatin1Char(' '))};
}

std::optional<Message> startLineProblem(const ParsedFile &file, int startLine)
{
    if (startLine >= 1 && !rowsFrom(file, startLine).empty())
        return std::nullopt;
    const int last = file.rows.empty() ? 0 : file.rows.back().line;
    return Message{
        QStringLiteral("Start Line"),
        QStringLiteral("The start line must be a line of the file that holds a row, from 1 to %1.").arg(last)};
}

// The rows that fail when inserted as the import will insert them, in a
// transaction that is always rolled back; none when the progress stopped it.
std::optional<std::vector<std::pair<int, QString>>> failingRows(const std::vector<const CsvReader::Record *> &rows,
                                                                const Mapping &mapping, const SQLiteDatabase &db,
                                                                StateCodes &codes, const Progress &progress)
{
    std::vector<std::pair<int, QString>> failures;
    const ProgressReport report(progress, qsizetype(rows.size()));
    // There is no commit on any path, so leaving the function, by a stop as well as at the end,
    // undoes the inserts. Until then the rows stay in place, and each one is tried beside those
    // before it.
    const SQLiteTransaction trial(db);
    for (qsizetype done = 0; done < qsizetype(rows.size()); ++done) {
        if (!report.goOn(done))
            return std::nullopt;
        const CsvReader::Record &row = *rows[std::size_t(done)];
        // A failure that ended the transaction itself ends the trial too: nothing may stay written.
        if (!db.inTransaction()) {
            // SQLite rolls the whole transaction back by itself on some errors, such as a full
            // disk, and an insert made after that would be committed on its own.
            failures.emplace_back(row.line, QStringLiteral("the trial was ended by the row before"));
            break;
        }
        try {
            // The same call with the same arguments as in importRows; a change to one has to be
            // made to the other, or the trial no longer tests what will be stored.
            EmployeeRow::save(db, 0, codes.employeeOf(row, mapping, codes.codeOf(row, mapping)),
                              EmployeeRow::Quotes::Keep);
        } catch (const SQLiteError &error) {
            // Collected instead of returned, so one test names the failing rows together;
            // importRows, in contrast, stops at the first.
            failures.emplace_back(row.line, error.message());
        }
    }
    if (!report.goOn(qsizetype(rows.size())))
        return std::nullopt;
    return failures;
}

// The rows whose lines the test names.
template <typename Refused>
std::vector<int> linesOf(const std::vector<const CsvReader::Record *> &rows, Refused refused)
{
    std::vector<int> lines;
    for (const CsvReader::Record *row : rows) {
        if (refused(*row))
            lines.push_back(row->line);
    }
    return lines;
}

// Each test lists its rows and returns before the next one runs, so the order decides which
// message a row with several faults gets. The column count comes first because a short row reads
// as empty fields and would otherwise be reported as malformed.
std::optional<Message> rowProblem(const std::vector<const CsvReader::Record *> &rows, const ParsedFile &file,
                                  const Mapping &mapping, StateCodes &codes)
{
    const QString error = QStringLiteral("CSV Error");
    if (const std::vector<int> unfit
        = linesOf(rows, [&](const CsvReader::Record &row) { return row.fields.size() != file.columnTitles.size(); });
        !unfit.empty())
        return rowsMessage(QStringLiteral("CSV"), unfit,
                           QStringLiteral(" do not match the amount of columns as the other rows"));
    if (const std::vector<int> control
        = linesOf(rows, [&](const CsvReader::Record &row) { return holdsControlCharacter(row, mapping); });
        !control.empty())
        return rowsMessage(error, control,
                           QStringLiteral(" hold a control character (such as NUL) that no name or address can "
                                          "hold. Remove it from the file and test again"));
    if (const std::vector<int> malformed = malformedNamesAndAddresses(rows, mapping); !malformed.empty())
        return rowsMessage(error, malformed,
                           QStringLiteral(" have malformed data values in the name and/or address boxes. Common "
                                          "mistakes are having empty values, too many characters, or improper values "
                                          "(Ex: Words in the dollar amount)"));
    if (const std::vector<int> tooLong = longValues(rows, mapping); !tooLong.empty())
        return rowsMessage(error, tooLong,
                           QStringLiteral(" have malformed data values in certain columns. The error is likely one "
                                          "entry having too many characters, please check the max char limit for each "
                                          "box"));
    // The codes found here stay in `codes`, and the trial insert later takes them from there.
    // Empty states were already refused as malformed.
    if (const std::vector<int> unknownStates
        = linesOf(rows, [&](const CsvReader::Record &row) { return codes.codeOf(row, mapping).isEmpty(); });
        !unknownStates.empty())
        return rowsMessage(error, unknownStates,
                           QStringLiteral(" have a state that is neither a state's two-letter code nor its name"));
    if (const std::vector<int> badSsns
        = linesOf(rows, [&](const CsvReader::Record &row) { return ssnOf(row, mapping).isEmpty(); });
        !badSsns.empty())
        return rowsMessage(error, badSsns,
                           QStringLiteral(" have an SSN that is not nine digits (dashes and blanks aside)"));
    return std::nullopt;
}

ParsedFile unreadableFile(const QString &information)
{
    // The rows and titles stay empty, so the file has nothing to map when `unreadable` is set.
    ParsedFile file;
    file.unreadable = Message{QStringLiteral("Invalid CSV File"), information};
    return file;
}

} // namespace

std::optional<QString> ssnDigits(const QString &text)
{
    constexpr qsizetype digitsOfAnSsn = 9;
    QString digits;
    // "123-45-6789" and "123 45 6789" both give "123456789"; "123.45.6789" fails at the first dot
    // and "12345678" on its length.
    for (const QChar c : text) {
        if (c == u'-' || c.isSpace())
            continue;
        // Compared with '0' to '9' and not by QChar::isDigit, which also accepts the digits of
        // other scripts.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        digits += c;
    }
    if (digits.size() != digitsOfAnSsn)
        return std::nullopt;
    return digits;
}

QString delimiterOf(const QString &entry)
{
    // Any other entry is used as the delimiter exactly as typed, without trimming.
    return entry == QLatin1String("(tab)") ? QStringLiteral("\t") : entry;
}

ParsedFile read(const QByteArray &bytes, const QString &delimiterEntry, const QString &qualifier)
{
    const CsvReader::Decoded decoded = CsvReader::decode(bytes);
    // Both refusals return before parse, so undecodable bytes end as a message and not as rows of
    // wrong text.
    switch (decoded.refusal) {
    case CsvReader::Decoded::Refusal::None:
        break;
    case CsvReader::Decoded::Refusal::Utf16WithoutMark:
        return unreadableFile(QStringLiteral(
            "The file is UTF-16 text without the byte-order mark that says how to read it. Save it again as UTF-8 "
            "(or as UTF-16 with its byte-order mark) and choose it again."));
    case CsvReader::Decoded::Refusal::InvalidUtf16:
        return unreadableFile(QStringLiteral("The file begins as UTF-16 text but is not UTF-16 throughout. Save it "
                                             "again as UTF-8 and choose it again."));
    }
    return parse(decoded.text, delimiterEntry, qualifier);
}

ParsedFile parse(const QString &text, const QString &delimiterEntry, const QString &qualifier)
{
    // Both limits go into the reader, which reports an excess by the number of the line. Either
    // one ends in an unreadable file, even if other rows were read.
    CsvReader::Result read
        = CsvReader(delimiterOf(delimiterEntry), qualifier, {maximumColumns, maximumLineLength}).read(text);
    if (read.tooLongLine)
        return unreadableFile(QStringLiteral("Line %1 is longer than %2 characters, far longer than a line of "
                                             "employees. Please check that this is the file you mean to import.")
                                  .arg(*read.tooLongLine)
                                  .arg(maximumLineLength));
    if (read.tooManyFieldsLine)
        return unreadableFile(QStringLiteral("Line %1 has more than %2 columns, more than can be mapped. Please "
                                             "check the delimiter and the file.")
                                  .arg(*read.tooManyFieldsLine)
                                  .arg(maximumColumns));
    ParsedFile file;
    file.rows = std::move(read.records);
    for (CsvReader::Record &row : file.rows) {
        // Has to run before the titles are copied from the first row, so that they lose the
        // apostrophe too.
        for (QString &field : row.fields)
            field = FormulaGuard::unguarded(field);
    }
    file.unclosedQuoteLine = read.unclosedQuoteLine;
    // An empty file is not an error here: it has no titles and no rows, and check refuses it later
    // through the start line.
    if (!file.rows.empty())
        file.columnTitles = file.rows.front().fields;
    return file;
}

std::vector<const CsvReader::Record *> rowsFrom(const ParsedFile &file, int startLine)
{
    // The pointers lead into file.rows, so they hold only while the file exists and its rows are
    // not changed.
    std::vector<const CsvReader::Record *> rows;
    for (const CsvReader::Record &row : file.rows) {
        if (row.line >= startLine)
            rows.push_back(&row);
    }
    return rows;
}

Checked check(const ParsedFile &file, const Mapping &mapping, int startLine, const SQLiteDatabase &db,
              const StateDirectory &states, const Progress &progress)
{
    // Comes before any look at the rows: a required field without a column reads as empty, and
    // every row would be called malformed.
    if (std::optional<Message> unmapped = unmappedField(mapping))
        return {unmapped};
    if (file.unclosedQuoteLine)
        return {Message{QStringLiteral("CSV"),
                        QStringLiteral("Row %1 cannot be read: a quoted field that begins on it is never closed, so "
                                       "it and the rows after it are not read.")
                            .arg(*file.unclosedQuoteLine)}};
    if (std::optional<Message> start = startLineProblem(file, startLine))
        return {start};
    const std::vector<const CsvReader::Record *> rows = rowsFrom(file, startLine);
    // One object serves both the row tests and the trial, so a state text is looked up once for
    // the whole check.
    StateCodes codes(states);
    if (std::optional<Message> problem = rowProblem(rows, file, mapping, codes))
        return {problem};
    if (std::optional<Message> repeated = repeatedSsns(rows, mapping, db))
        return {repeated};

    // Last because it writes: by now each row is known to have a state code and an SSN of its own.
    // No value means that the progress stopped it; an empty list means that the file passed.
    const std::optional<std::vector<std::pair<int, QString>>> failures
        = failingRows(rows, mapping, db, codes, progress);
    if (!failures)
        return {std::nullopt, true};
    if (failures->empty())
        return {};
    std::vector<int> lines;
    for (const auto &failure : *failures)
        lines.push_back(failure.first);
    // The error text goes in with the last arg call, because a "%1" inside it would be taken for a
    // place marker by a call that followed.
    return {rowsMessage(QStringLiteral("CSV Error"), lines,
                        QStringLiteral(" have errors preventing them from being processed (row %1: %2)")
                            .arg(failures->front().first)
                            .arg(failures->front().second))};
}

Outcome importRows(const ParsedFile &file, const Mapping &mapping, int startLine, const SQLiteDatabase &db,
                   const StateDirectory &states, const Progress &progress)
{
    const auto refused = [](int line, const QString &why) {
        return Outcome{
            0,
            Message{QStringLiteral("Import Failed"),
                    QStringLiteral("Row %1 could not be imported: %2. No employee was imported.").arg(line).arg(why)}};
    };
    // A start line past the last row gives no rows here and ends as an import of 0 employees, not
    // as a refusal; check is what reports such a line.
    const std::vector<const CsvReader::Record *> rows = rowsFrom(file, startLine);
    const ProgressReport report(progress, qsizetype(rows.size()));
    const Outcome cancelled{0, std::nullopt, true};
    StateCodes codes(states);
    // Opened before the stored SSNs are read and before the first insert. The early returns below
    // leave it uncommitted, and that is what takes back the rows already saved and makes "No
    // employee was imported" true.
    SQLiteTransaction transaction(db);
    // The rows imported before a row count too, so an SSN the file repeats is caught.
    QSet<QString> ssns = companySsns(db);
    for (qsizetype done = 0; done < qsizetype(rows.size()); ++done) {
        if (!report.goOn(done))
            return cancelled;
        const CsvReader::Record &row = *rows[std::size_t(done)];
        const QString code = codes.codeOf(row, mapping);
        if (code.isEmpty())
            return refused(row.line, QStringLiteral("its state is no state's code or name"));
        if (holdsControlCharacter(row, mapping))
            return refused(row.line, QStringLiteral("it holds a control character (such as NUL)"));
        const QString ssn = ssnOf(row, mapping);
        if (ssn.isEmpty())
            return refused(row.line, QStringLiteral("its SSN is not nine digits"));
        if (ssns.contains(ssn))
            return refused(row.line, QStringLiteral("its SSN is already in the company"));
        // Added before the save, which is enough since a failed save ends the import anyway.
        ssns.insert(ssn);
        try {
            EmployeeRow::save(db, 0, codes.employeeOf(row, mapping, code), EmployeeRow::Quotes::Keep);
        } catch (const SQLiteError &error) {
            return refused(row.line, error.message());
        }
    }
    // The last chance to stop: with all rows inserted but not committed, a false answer still
    // cancels everything.
    if (!report.goOn(qsizetype(rows.size())))
        return cancelled;
    try {
        // A failing commit becomes a refusal with 0 imported, like a failing row, so the caller
        // handles both the same way.
        transaction.commit();
    } catch (const SQLiteError &error) {
        return {0,
                Message{QStringLiteral("Import Failed"),
                        QStringLiteral("The employees could not be saved: %1. No employee was imported.")
                            .arg(error.message())}};
    }
    // The row count is the number imported, because a row that could not be saved has already
    // ended the function.
    return {int(rows.size()), std::nullopt};
}

void saveMapping(const SQLiteDatabase &db, const QString &name, const Mapping &mapping, const QStringList &titles)
{
    SQLiteTransaction transaction(db);
    const DataTable last = db.query(QStringLiteral("select  *  from T112 order by id DESC limit 1"));
    // Read inside the transaction that inserts. An empty table starts at 1; with 12 as the
    // greatest ID, three mapped fields get 13, 14 and 15, and an unmapped field uses up no ID.
    qint64 id = last.rowCount() == 0 ? 1 : last.cell(0, T112::ID).text().toLongLong() + 1;
    for (int field = 0; field < FieldCount; ++field) {
        const int column = mapping[size_t(field)];
        if (column < 0)
            continue;
        // Positions count from 0 in the code and from 1 in the table: LastName (field 2) mapped to
        // column 4 is stored with Field2 "5" and Field4 "3". A column beyond the titles gets an
        // empty title.
        db.execute(
            QStringLiteral("INSERT INTO T112 (ID, Field1, Field2, Field4, Field5) VALUES (?, ?, ?, ?, ?)"),
            {QString::number(id), name, QString::number(column + 1), QString::number(field + 1), titles.value(column)});
        ++id;
    }
    transaction.commit();
}

} // namespace EmployeeImport
