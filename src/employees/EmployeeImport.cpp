#include "employees/EmployeeImport.h"

#include "employees/EmployeeDirectory.h"
#include "employees/StateDirectory.h"
#include "employees/WithholdingSetup.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"

#include <QSet>

#include <algorithm>

namespace EmployeeImport {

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
    return row.fields.value(mapping[size_t(field)]);
}

bool mapped(const Mapping &mapping, Field field)
{
    return mapping[size_t(field)] >= 0;
}

QString ssnOf(const CsvReader::Record &row, const Mapping &mapping)
{
    return fieldOf(row, mapping, Ssn).trimmed();
}

std::optional<Message> unmappedField(const Mapping &mapping)
{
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

std::optional<Message> repeatedSsns(const std::vector<const CsvReader::Record *> &rows, const Mapping &mapping,
                                    const SQLiteDatabase &db)
{
    std::vector<int> inCompany;
    std::vector<int> repeated;
    QSet<QString> seen;
    for (const CsvReader::Record *row : rows) {
        const QString ssn = ssnOf(*row, mapping);
        if (EmployeeDirectory::ssnExists(db, ssn))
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

// Each row inserted as the import will insert it, in a transaction that is always rolled back.
std::vector<std::pair<int, QString>> failingRows(const std::vector<const CsvReader::Record *> &rows,
                                                 const Mapping &mapping, const SQLiteDatabase &db,
                                                 const StateDirectory &states)
{
    std::vector<std::pair<int, QString>> failures;
    const SQLiteTransaction trial(db);
    for (const CsvReader::Record *row : rows) {
        // A failure that ended the transaction itself ends the trial too: nothing may stay written.
        if (!db.inTransaction()) {
            failures.emplace_back(row->line, QStringLiteral("the trial was ended by the row before"));
            break;
        }
        const QString code = states.codeOf(fieldOf(*row, mapping, State).trimmed()).value_or(QString());
        try {
            EmployeeRow::save(db, 0, employeeOf(*row, mapping, code, std::nullopt), EmployeeRow::Quotes::Keep);
        } catch (const SQLiteError &error) {
            failures.emplace_back(row->line, error.message());
        }
    }
    return failures;
}

std::optional<WithholdingSetup> setupOf(const StateDirectory &states, const QString &code)
{
    const std::optional<QString> name = states.nameOfCode(code);
    const std::optional<DataTable::Row> row = name ? states.stateRow(*name) : std::nullopt;
    return row ? WithholdingSetup::forState(*row, states) : std::nullopt;
}

} // namespace

QString delimiterOf(const QString &entry)
{
    return entry == QLatin1String("(tab)") ? QStringLiteral("\t") : entry;
}

ParsedFile parse(const QString &text, const QString &delimiterEntry, const QString &qualifier)
{
    CsvReader::Result read = CsvReader(delimiterOf(delimiterEntry), qualifier).read(text);
    ParsedFile file;
    file.rows = std::move(read.records);
    file.unclosedQuoteLine = read.unclosedQuoteLine;
    if (!file.rows.empty())
        file.columnTitles = file.rows.front().fields;
    return file;
}

std::vector<const CsvReader::Record *> rowsFrom(const ParsedFile &file, int startLine)
{
    std::vector<const CsvReader::Record *> rows;
    for (const CsvReader::Record &row : file.rows) {
        if (row.line >= startLine)
            rows.push_back(&row);
    }
    return rows;
}

std::optional<Message> check(const ParsedFile &file, const Mapping &mapping, int startLine, const SQLiteDatabase &db,
                             const StateDirectory &states)
{
    if (std::optional<Message> unmapped = unmappedField(mapping))
        return unmapped;
    if (file.unclosedQuoteLine)
        return Message{QStringLiteral("CSV"),
                       QStringLiteral("Row %1 cannot be read: a quoted field that begins on it is never closed, so "
                                      "it and the rows after it are not read.")
                           .arg(*file.unclosedQuoteLine)};
    if (std::optional<Message> start = startLineProblem(file, startLine))
        return start;
    const std::vector<const CsvReader::Record *> rows = rowsFrom(file, startLine);

    std::vector<int> unfit;
    for (const CsvReader::Record *row : rows) {
        if (row->fields.size() != file.columnTitles.size())
            unfit.push_back(row->line);
    }
    if (!unfit.empty())
        return rowsMessage(QStringLiteral("CSV"), unfit,
                           QStringLiteral(" do not match the amount of columns as the other rows"));

    if (const std::vector<int> malformed = malformedNamesAndAddresses(rows, mapping); !malformed.empty())
        return rowsMessage(QStringLiteral("CSV Error"), malformed,
                           QStringLiteral(" have malformed data values in the name and/or address boxes. Common "
                                          "mistakes are having empty values, too many characters, or improper values "
                                          "(Ex: Words in the dollar amount)"));
    if (const std::vector<int> tooLong = longValues(rows, mapping); !tooLong.empty())
        return rowsMessage(QStringLiteral("CSV Error"), tooLong,
                           QStringLiteral(" have malformed data values in certain columns. The error is likely one "
                                          "entry having too many characters, please check the max char limit for each "
                                          "box"));

    std::vector<int> unknownStates;
    for (const CsvReader::Record *row : rows) {
        if (!states.codeOf(fieldOf(*row, mapping, State).trimmed()))
            unknownStates.push_back(row->line);
    }
    if (!unknownStates.empty())
        return rowsMessage(QStringLiteral("CSV Error"), unknownStates,
                           QStringLiteral(" have a state that is neither a state's two-letter code nor its name"));

    if (std::optional<Message> repeated = repeatedSsns(rows, mapping, db))
        return repeated;

    const std::vector<std::pair<int, QString>> failures = failingRows(rows, mapping, db, states);
    if (!failures.empty()) {
        std::vector<int> lines;
        for (const auto &failure : failures)
            lines.push_back(failure.first);
        return rowsMessage(QStringLiteral("CSV Error"), lines,
                           QStringLiteral(" have errors preventing them from being processed (row %1: %2)")
                               .arg(failures.front().first)
                               .arg(failures.front().second));
    }
    return std::nullopt;
}

EmployeeRow::Values employeeOf(const CsvReader::Record &row, const Mapping &mapping, const QString &stateCode,
                               const std::optional<WithholdingSetup> &setup)
{
    EmployeeRow::Values values;
    for (const EmployeeRow::Field &field : EmployeeRow::fields) {
        QString text;
        switch (field.kind) {
        case EmployeeRow::Kind::Number:
            text = QStringLiteral("0");
            break;
        case EmployeeRow::Kind::Flag:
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
    const bool statuses = setup && setup->filingStatusOffered && !setup->filingStatuses.isEmpty();
    values.insert(EmployeeRow::outletOf(T103::F110),
                  statuses ? setup->filingStatuses.front() : QStringLiteral("Single"));
    values.insert(EmployeeRow::outletOf(T103::F109),
                  setup && setup->county ? setup->counties.value(0) : QStringLiteral("0"));

    for (int field = 0; field < FieldCount; ++field) {
        if (mapped(mapping, Field(field)))
            values.insert(EmployeeRow::outletOf(fields[field].column), fieldOf(row, mapping, Field(field)));
    }
    values.insert(EmployeeRow::outletOf(T103::State), stateCode);
    values.insert(EmployeeRow::outletOf(T103::WHState), stateCode);
    return values;
}

Outcome importRows(const ParsedFile &file, const Mapping &mapping, int startLine, const SQLiteDatabase &db,
                   const StateDirectory &states)
{
    const auto refused = [](int line, const QString &why) {
        return Outcome{
            0,
            Message{QStringLiteral("Import Failed"),
                    QStringLiteral("Row %1 could not be imported: %2. No employee was imported.").arg(line).arg(why)}};
    };
    const std::vector<const CsvReader::Record *> rows = rowsFrom(file, startLine);
    SQLiteTransaction transaction(db);
    for (const CsvReader::Record *row : rows) {
        const QString code = states.codeOf(fieldOf(*row, mapping, State).trimmed()).value_or(QString());
        if (code.isEmpty())
            return refused(row->line, QStringLiteral("its state is no state's code or name"));
        // The rows imported before it count too, so an SSN the file repeats is caught here.
        if (EmployeeDirectory::ssnExists(db, ssnOf(*row, mapping)))
            return refused(row->line, QStringLiteral("its SSN is already in the company"));
        try {
            EmployeeRow::save(db, 0, employeeOf(*row, mapping, code, setupOf(states, code)), EmployeeRow::Quotes::Keep);
        } catch (const SQLiteError &error) {
            return refused(row->line, error.message());
        }
    }
    try {
        transaction.commit();
    } catch (const SQLiteError &error) {
        return {0, Message{QStringLiteral("Import Failed"),
                           QStringLiteral("The employees could not be saved: %1. No employee was imported.")
                               .arg(error.message())}};
    }
    return {int(rows.size()), std::nullopt};
}

void saveMapping(const SQLiteDatabase &db, const QString &name, const Mapping &mapping, const QStringList &titles)
{
    SQLiteTransaction transaction(db);
    const DataTable last = db.query(QStringLiteral("select  *  from T112 order by id DESC limit 1"));
    qint64 id = last.rowCount() == 0 ? 1 : last.cell(0, T112::ID).text().toLongLong() + 1;
    for (int field = 0; field < FieldCount; ++field) {
        const int column = mapping[size_t(field)];
        if (column < 0)
            continue;
        db.execute(
            QStringLiteral("INSERT INTO T112 (ID, Field1, Field2, Field4, Field5) VALUES (?, ?, ?, ?, ?)"),
            {QString::number(id), name, QString::number(column + 1), QString::number(field + 1), titles.value(column)});
        ++id;
    }
    transaction.commit();
}

} // namespace EmployeeImport
