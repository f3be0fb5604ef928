#include "forms/w2/W2Figures.h"

#include "forms/w2/AddressLine.h"
#include "store/ColumnSelection.h"
#include "store/CompanyRow.h"
#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"
#include "tax/DeductionTreatment.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace {

using FormCents::Cents;

// Columns of the year sums (sumsStatement).
enum SumsColumn {
    FederalWages,        // S119
    FederalIncomeTax,    // S111
    SocialSecurityWages, // S121
    SocialSecurityTax,   // S109
    MedicareWages,       // S120
    MedicareTax,         // S110
    LocalIncomeTax,      // S113
    Tips,                // S1263: pay item 3 holds tips
    FirstDeduction,      // S1241 to S1247
    Paychecks = FirstDeduction + 7,
};

const QString sumsStatement
    = QStringLiteral(
          "SELECT total(S119), total(S111), total(S121), total(S109), total(S120), total(S110), total(S113), "
          "total(S1263), total(S1241), total(S1242), total(S1243), total(S1244), total(S1245), total(s1246), "
          "total(s1247), count(*) FROM T105 WHERE SSN = ? AND %1")
          .arg(QLatin1String(W2Figures::paidInYear));

// The states of the year's paychecks with their federal wages, state tax and
// deductions 1 to 7; the first bound value is the company's state, for
// paychecks that name none.
enum StatesColumn { PaidState, StateFederalWages, StateIncomeTax, StateFirstDeduction };
const QString statesStatement
    = QStringLiteral(
          "SELECT coalesce(nullif(WHState, ''), ?) AS PaidState, total(S119), total(S112), total(S1241), total(S1242), "
          "total(S1243), total(S1244), total(S1245), total(s1246), total(s1247) FROM T105 "
          "WHERE SSN = ? AND %1 GROUP BY PaidState ORDER BY PaidState")
          .arg(QLatin1String(W2Figures::paidInYear));

constexpr int deductionCount = 7;
// Boxes 12a to 12d: code and amount.
constexpr std::array<std::pair<const char *, const char *>, 4> box12Outlets
    = {{{"tb_CA", "ntb_AA"}, {"tb_CB", "ntb_AB"}, {"tb_CC", "ntb_AC"}, {"tb_CD", "ntb_AD"}}};
const std::array<std::pair<const char *, const char *>, 3> box14Lines
    = {{{"Other141Txt", "Other141"}, {"Other142Txt", "Other142"}, {"Other143Txt", "Other143"}}};

// Boxes 15 to 17 of the form's two state lines: state, employer's state ID, wages, tax.
struct StateLineOutlets {
    const char *state, *stateId, *wages, *incomeTax;
};
constexpr StateLineOutlets stateLineOutlets[]
    = {{"State1", "tb_SID1", "nb_SW1", "nb_SIT1"}, {"State2", "tb_SID2", "nb_SW2", "nb_SIT2"}};

constexpr size_t stateLinesOnAForm = std::size(stateLineOutlets);
constexpr size_t box12LinesOnAForm = box12Outlets.size();

// Boxes a to f: what a further form repeats of the first.
constexpr const char *identityOutlets[]
    = {"SocialSecurity", "EmployerID", "CompanyName", "EmployerAddress1", "EmployerAddress2", "EmployerCityStateZip",
       "ControlNumber",  "FirstName",  "LastName",    "EmployeeAddress1", "EmployeeAddress2", "EmployeeCityStateZip"};

QString cut(const QString &text, int count)
{
    return substringTo(text, count);
}

// The W-2 puts two blanks between state and ZIP.
QString cityLine(const QString &city, const QString &state, const QString &zip)
{
    return AddressLine::cityStateZip(city, state, zip, QStringLiteral("  "));
}

// The line at `index`; null past the last.
template <typename Line> const Line *lineAt(const std::vector<Line> &lines, size_t index)
{
    return index < lines.size() ? &lines[index] : nullptr;
}

// The lines after the first `shown`, which go on further forms.
template <typename Line> std::vector<Line> linesBeyond(const std::vector<Line> &lines, size_t shown)
{
    if (lines.size() <= shown)
        return {};
    return {lines.begin() + std::ptrdiff_t(shown), lines.end()};
}

// The forms that `count` lines take at `perForm` a form.
size_t formsFor(size_t count, size_t perForm)
{
    return (count + perForm - 1) / perForm;
}

SqlParams employeeYear(const QString &ssn, int year)
{
    SqlParams parameters{ssn};
    for (const SqlValue &bound : W2Figures::yearBounds(year))
        parameters.push_back(bound);
    return parameters;
}

class Filler
{
public:
    explicit Filler(W2Boxes &boxes)
        : m_boxes(boxes)
    { }
    void text(const char *outlet, const QString &value) { m_boxes.fields.insert(QLatin1String(outlet), value); }
    void amount(const char *outlet, Cents value) { text(outlet, FormCents::text(value)); }

    // State line 0 or 1 of the form; empty without a line.
    void stateLine(int line, const W2StateLine *state)
    {
        const StateLineOutlets &outlets = stateLineOutlets[line];
        text(outlets.state, state ? state->state : QString());
        text(outlets.stateId, state ? state->stateId : QString());
        text(outlets.wages, state ? FormCents::text(state->wages) : QString());
        text(outlets.incomeTax, state ? FormCents::text(state->incomeTax) : QString());
    }

    // The two state lines from `lines` at `first`, those missing empty.
    void stateLines(const std::vector<W2StateLine> &lines, size_t first)
    {
        for (size_t line = 0; line < stateLinesOnAForm; ++line)
            stateLine(int(line), lineAt(lines, first + line));
    }

    // Boxes 12a to 12d from `lines` at `first`, those missing empty.
    void box12Lines(const std::vector<W2Box12Line> &lines, size_t first)
    {
        for (size_t line = 0; line < box12LinesOnAForm; ++line) {
            const W2Box12Line *entry = lineAt(lines, first + line);
            const auto &[code, amount] = box12Outlets[line];
            text(code, entry ? entry->code : QString());
            text(amount, entry ? FormCents::text(entry->amount) : QString());
        }
    }

private:
    W2Boxes &m_boxes;
};

// How each deduction moves state wages away from federal wages: +1 for one
// that comes off federal wages only (an HSA that California taxes), -1 for one
// that comes off state wages only, 0 for the others.
std::array<int, deductionCount> stateWageAdjustments(const DataTable &settings)
{
    const std::vector<bool> federal = DeductionTreatment::reduces(settings, TaxedWages::Federal);
    const std::vector<bool> state = DeductionTreatment::reduces(settings, TaxedWages::State);
    std::array<int, deductionCount> adjustments{};
    for (size_t k = 0; k < federal.size() && k < state.size(); ++k)
        adjustments[k] = int(federal[k]) - int(state[k]);
    return adjustments;
}

// The employee's state lines of the year, by state code; a state without wages
// and tax takes no line. Box 16 holds the state's wages: the federal wages with
// the deductions whose state treatment differs from their federal one put back
// or taken off.
std::vector<W2StateLine> stateLines(const SQLiteDatabase &db, const DataTable &deductions, const W2Employee &employee,
                                    int year, const QString &companyState, const QString &companyStateId)
{
    const std::array<int, deductionCount> adjustments = stateWageAdjustments(deductions);
    SqlParams parameters = employeeYear(employee.ssn, year);
    parameters.insert(parameters.begin(), companyState);
    std::vector<W2StateLine> lines;
    for (const DataTable::Row &row : db.query(statesStatement, parameters).array) {
        Cents wages = FormCents::fromCell(row[StateFederalWages]);
        for (int k = 0; k < deductionCount; ++k)
            wages += adjustments[size_t(k)] * FormCents::fromCell(row[size_t(StateFirstDeduction + k)]);
        const QString state = row[PaidState].text();
        const W2StateLine line{state, W2Figures::stateIdFor(state, companyState, companyStateId), wages,
                               FormCents::fromCell(row[StateIncomeTax])};
        if (line.wages == 0 && line.incomeTax == 0)
            continue;
        lines.push_back(line);
    }
    return lines;
}

} // namespace

SqlParams W2Figures::yearBounds(int year)
{
    const auto januaryFirst
        = [](int of) { return QDate(of, 1, 1).toString(Qt::ISODate) + QStringLiteral(" 00:00:00"); };
    return {januaryFirst(year), januaryFirst(year + 1)};
}

bool W2Figures::isDeferredCompensationCode(const QString &code)
{
    static const QStringList codes{QStringLiteral("D"),  QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"),
                                   QStringLiteral("H"),  QStringLiteral("S"), QStringLiteral("Y"), QStringLiteral("AA"),
                                   QStringLiteral("BB"), QStringLiteral("EE")};
    return codes.contains(code.trimmed().toUpper());
}

std::vector<W2Employee> W2Figures::employees(const SQLiteDatabase &db)
{
    using namespace T103;
    const ColumnSelection<Column> selected(columnNames,
                                           {SSN, FName, LName, MInit, EID, City, State, ZipCode, Address1, Address2,
                                            IsW2StatutoryEmployee, IsW2RetirementPlan});
    const DataTable rows
        = db.query(QStringLiteral("SELECT ") + selected.list() + QStringLiteral(" FROM T103 ORDER BY FName"));
    std::vector<W2Employee> list;
    for (const DataTable::Row &row : rows.array) {
        const auto text = [&](Column column) { return selected.text(row, column); };
        list.push_back({text(SSN), text(FName), text(LName), text(MInit), text(EID), text(City), text(State),
                        text(ZipCode), text(Address1), text(Address2),
                        text(IsW2StatutoryEmployee) == QLatin1String("1"),
                        text(IsW2RetirementPlan) == QLatin1String("1")});
    }
    return list;
}

W2Boxes W2Figures::compute(const SQLiteDatabase &db, const W2Employee &employee, int year)
{
    const DataTable sums = db.query(sumsStatement, employeeYear(employee.ssn, year));
    const auto sum = [&sums](int column) { return FormCents::fromCell(sums.cell(0, column)); };
    // The deduction setup, read once for the boxes and the state wages.
    const DataTable deductions = db.query(QStringLiteral("SELECT * FROM T102 ORDER BY ID LIMIT 7"));
    const std::optional<CompanyRow> company = CompanyRow::find(db);
    const auto companyText = [&company](T101::Column column) { return company ? company->text(column) : QString(); };

    W2Boxes boxes;
    boxes.paychecks = int(sums.cell(0, Paychecks).toInteger());
    Filler fill(boxes);
    const Cents wages = sum(FederalWages);
    const Cents tips = sum(Tips);
    const Cents localTax = sum(LocalIncomeTax);
    fill.amount("ntb_WAGES", wages);
    fill.amount("ntb_FITW", sum(FederalIncomeTax));
    fill.amount("ntb_SoSW", sum(SocialSecurityWages) - tips);
    fill.amount("ntb_SoSTW", sum(SocialSecurityTax));
    fill.amount("ntb_MW", sum(MedicareWages));
    fill.amount("ntb_MTW", sum(MedicareTax));
    fill.amount("ntb_SST", tips);
    fill.amount("nb_LIT1", localTax);
    // Local wages only where local tax was withheld.
    fill.text("nb_LW1", localTax != 0 ? FormCents::text(wages) : QString());
    fill.text("nb_LW2", QString());
    fill.text("nb_LIT2", QString());

    const std::vector<W2StateLine> states
        = stateLines(db, deductions, employee, year, companyText(T101::State), companyText(T101::StateID));
    fill.stateLines(states, 0);
    boxes.furtherStates = linesBeyond(states, stateLinesOnAForm);

    Cents dependentCare = 0;
    std::vector<W2Box12Line> codes;
    int box14 = 0;
    for (const auto &[label, amount] : box14Lines) {
        fill.text(label, QString());
        fill.text(amount, QString());
    }
    for (int k = 0; k < std::min(deductionCount, deductions.rowCount()); ++k) {
        if (!parseBool(deductions.cell(k, T102::Enabled).text()))
            continue;
        const Cents total = sum(FirstDeduction + k);
        if (parseBool(deductions.cell(k, T102::W2Box10).text()))
            dependentCare += total;
        // Box 12 reports a code with its amount: a deduction without either takes no line.
        const QString code = deductions.cell(k, T102::W2Code).text();
        if (parseBool(deductions.cell(k, T102::W2Box12).text()) && !code.trimmed().isEmpty() && total > 0)
            codes.push_back({code, total});
        if (deductions.cell(k, T102::W2Box14).text() == QLatin1String("1") && total > 0
            && box14 < int(box14Lines.size())) {
            fill.text(box14Lines[size_t(box14)].first, deductions.cell(k, T102::Description).text());
            fill.amount(box14Lines[size_t(box14)].second, total);
            ++box14;
        }
    }
    fill.amount("ntb_DCB", dependentCare);
    fill.box12Lines(codes, 0);
    boxes.furtherCodes = linesBeyond(codes, box12LinesOnAForm);

    boxes.statutoryEmployee = employee.statutoryEmployee;
    boxes.retirementPlan = employee.retirementPlan;
    boxes.thirdPartySickPay = false;

    fill.text("EmployerID", companyText(T101::EIN));
    fill.text("CompanyName", cut(companyText(T101::CompanyName), 37));
    fill.text("EmployerAddress1", cut(companyText(T101::Address1), 37));
    fill.text("EmployerAddress2", cut(companyText(T101::Address2), 37));
    fill.text("EmployerCityStateZip",
              cut(cityLine(companyText(T101::City), companyText(T101::State), companyText(T101::ZipCode)), 37));

    fill.text("SocialSecurity", employee.ssn);
    fill.text("FirstName", cut(employee.firstName + QStringLiteral("  ") + employee.middleInitial, 21));
    fill.text("LastName", cut(employee.lastName, 16));
    fill.text("EmployeeAddress1", cut(employee.address1, 37));
    fill.text("EmployeeAddress2", cut(employee.address2, 37));
    fill.text("EmployeeCityStateZip", cut(cityLine(employee.city, employee.state, employee.zipCode), 37));
    fill.text("ControlNumber", QString::number(year) + employee.eid);
    return boxes;
}

std::vector<W2Boxes> W2Figures::forms(const W2Boxes &statement)
{
    std::vector<W2Boxes> list{statement};
    list.front().furtherStates.clear();
    list.front().furtherCodes.clear();
    for (size_t further = 0; further < furtherForms(statement); ++further) {
        W2Boxes form;
        form.paychecks = statement.paychecks;
        for (const char *outlet : identityOutlets)
            form.fields.insert(QLatin1String(outlet), statement.field(outlet));
        Filler fill(form);
        fill.stateLines(statement.furtherStates, further * stateLinesOnAForm);
        fill.box12Lines(statement.furtherCodes, further * box12LinesOnAForm);
        list.push_back(form);
    }
    return list;
}

size_t W2Figures::furtherForms(const W2Boxes &statement)
{
    return std::max(formsFor(statement.furtherStates.size(), stateLinesOnAForm),
                    formsFor(statement.furtherCodes.size(), box12LinesOnAForm));
}

// No state, no state ID: a company without a state of its own names none.
QString W2Figures::stateIdFor(const QString &state, const QString &companyState, const QString &companyStateId)
{
    return !state.isEmpty() && state == companyState ? companyStateId : QString();
}
