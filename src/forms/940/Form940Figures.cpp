#include "forms/940/Form940Figures.h"

#include "forms/940/Form940Lines.h"
#include "platform/DatePattern.h"
#include "store/CompanyColumns.h"
#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

namespace L = Form940Lines;
using FormCents::Cents;

int quarterOf(const QDate &date)
{
    return (date.month() - 1) / 3;
}

// A stored date-time text of midnight starting the day.
QString midnightOf(const QDate &day)
{
    return day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
}

Cents sum(const std::array<Cents, Form940Exemptions::KindCount> &amounts)
{
    Cents total = 0;
    for (const Cents amount : amounts)
        total += amount;
    return total;
}

} // namespace

int Form940Figures::creditReductionRate(const QString &state)
{
    // Schedule A (Form 940) for 2023: California and New York 0.6%, the U.S. Virgin Islands 3.6%.
    if (state == QLatin1String("CA") || state == QLatin1String("NY"))
        return 60;
    if (state == QLatin1String("VI"))
        return 360;
    return 0;
}

std::vector<Form940Paycheck> Form940Figures::yearPaychecks(const SQLiteDatabase &db, int year)
{
    const Form940Exemptions exemptions = Form940Exemptions::read(db);
    QStringList deductions;
    for (const PaycheckRow::Column column : PaycheckRow::DeductionAmounts)
        deductions.append(CompanyColumns::name(PaycheckRow::columnNames[size_t(column)]));
    // The cells of a row, in the statement's order; the deduction columns come
    // from the fixed column list, after the first six.
    enum PaycheckCell { EidCell, DateCell, GrossPayCell, IdCell, PaysFutaCell, StateCell, FirstDeductionCell };
    const DataTable rows
        = db.query(QStringLiteral("SELECT Eid, DateSubmitted, S118, Id, F115, WHState, %1 FROM T105 "
                                  "WHERE DateSubmitted >= ? AND DateSubmitted < ? ORDER BY DateSubmitted, Id")
                       .arg(deductions.join(QStringLiteral(", "))),
                   {midnightOf(QDate(year, 1, 1)), midnightOf(QDate(year + 1, 1, 1))});
    std::vector<Form940Paycheck> paychecks;
    paychecks.reserve(size_t(rows.rowCount()));
    for (const DataTable::Row &row : rows.array) {
        const QDate date = DatePattern::parseStored(row[DateCell].text()).date();
        if (!date.isValid() || date.year() != year)
            continue;
        Form940Paycheck paycheck{row[EidCell].text(),
                                 row[IdCell].text(),
                                 date,
                                 FormCents::fromCell(row[GrossPayCell]),
                                 parseBool(row[PaysFutaCell].text()),
                                 row[StateCell].text()};
        for (int n = 1; n <= T102::DeductionCount; ++n) {
            if (const std::optional<Form940Exemptions::Kind> kind = exemptions.exemption(n))
                paycheck.exemptDeductions[size_t(*kind)]
                    += FormCents::fromCell(row[size_t(FirstDeductionCell + n - 1)]);
        }
        paychecks.push_back(paycheck);
    }
    return paychecks;
}

Cents Form940Figures::value(const char *line) const
{
    return FormCents::fromText(lines.value(QLatin1String(line)));
}

void Form940Figures::set(const char *line, Cents amount)
{
    setText(line, FormCents::text(amount));
}

void Form940Figures::setStateLines(const std::vector<Form940Paycheck> &paychecks, const QString &companyState)
{
    QSet<QString> states;
    for (const Form940Paycheck &paycheck : paychecks) {
        if (!paycheck.state.trimmed().isEmpty())
            states.insert(paycheck.state.trimmed());
    }
    line1bBox = states.size() > 1;
    const QString state = states.size() == 1 ? *states.cbegin() : states.isEmpty() ? companyState : QString();
    setText(L::stateLetter1, state.left(1));
    setText(L::stateLetter2, state.mid(1, 1));
}

void Form940Figures::calculateForm(const std::vector<Form940Paycheck> &paychecks, const QString &companyState)
{
    setStateLines(paychecks, companyState);

    m_incomes = {};
    m_exemptions = {};
    m_over7000 = {};
    m_creditReduction = 0;
    std::array<Cents, Form940Exemptions::KindCount> exemptByKind{};

    // Per employee, in order of date: the 7,000 base is used up by the earliest
    // FUTA wages of the year (pay less its exempt deductions); exempt pay never uses it up.
    QMap<QString, Cents> baseUsed;
    QMap<QString, Cents> taxableByState;
    for (const Form940Paycheck &paycheck : paychecks) {
        const size_t q = size_t(quarterOf(paycheck.date));
        m_incomes[q] += paycheck.gross;
        if (!paycheck.payFuta) {
            m_exemptions[q] += paycheck.gross;
            continue;
        }
        const Cents exempt = sum(paycheck.exemptDeductions);
        m_exemptions[q] += exempt;
        for (size_t kind = 0; kind < exemptByKind.size(); ++kind)
            exemptByKind[kind] += paycheck.exemptDeductions[kind];
        const Cents futaWages = paycheck.gross - exempt;
        Cents &used = baseUsed[paycheck.employeeId];
        const Cents taxable = std::clamp(wageBase - used, Cents(0), std::max(futaWages, Cents(0)));
        used += futaWages;
        m_over7000[q] += futaWages - taxable;
        taxableByState[paycheck.state] += taxable;
    }
    for (auto it = taxableByState.cbegin(); it != taxableByState.cend(); ++it)
        m_creditReduction += FormCents::times(it.value(), creditReductionRate(it.key()));
    line4aBox = exemptByKind[size_t(Form940Exemptions::Kind::FringeBenefit)] != 0;
    line4dBox = exemptByKind[size_t(Form940Exemptions::Kind::DependentCare)] != 0;

    const Cents line3 = m_incomes[0] + m_incomes[1] + m_incomes[2] + m_incomes[3];
    const Cents line4 = m_exemptions[0] + m_exemptions[1] + m_exemptions[2] + m_exemptions[3];
    const Cents line5 = m_over7000[0] + m_over7000[1] + m_over7000[2] + m_over7000[3];
    set(L::line3, line3);
    set(L::line4, line4);
    set(L::line5, line5);
    recalculateFromLine4();
}

void Form940Figures::setPart3Lines(bool proposeLine10)
{
    const Cents line7 = value(L::line7);
    if (line9Box) {
        set(L::line9, FormCents::times(line7, creditRate));
        setText(L::line10, QStringLiteral("0.00"));
    } else if (proposeLine10 && line10Box) {
        setText(L::line9, QStringLiteral("0.00"));
        set(L::line10, FormCents::times(line7, creditRate));
    } else {
        setText(L::line9, QStringLiteral("0.00"));
        setText(L::line10, QStringLiteral("0.00"));
    }
    // Line 11 goes back to the proposal (none: "0.00").
    set(L::line11, proposedLine11());
}

void Form940Figures::recalculateFromLine4()
{
    const Cents line6 = value(L::line4) + value(L::line5);
    const Cents line7 = value(L::line3) - line6;
    set(L::line6, line6);
    set(L::line7, line7);
    set(L::line8, FormCents::times(line7, futaRate));
    setPart3Lines(false);
    calculatePart4And5();
}

void Form940Figures::applyPart3Boxes()
{
    setPart3Lines(true);
    calculatePart4And5();
}

void Form940Figures::calculatePart4And5()
{
    set(L::line12, value(L::line8) + value(L::line9) + value(L::line10) + value(L::line11));
    const Cents line12 = value(L::line12);
    const Cents line13 = value(L::line13);
    if (line12 - line13 >= 0) {
        set(L::line14, line12 - line13);
        setText(L::line15, QString());
    } else {
        setText(L::line14, QString());
        set(L::line15, line13 - line12);
    }

    if (line12 <= partFiveThreshold) {
        for (const char *line : L::quarterLines)
            setText(line, QString());
        setText(L::line17, QString());
        return;
    }
    const int rate = line9Box ? futaRate + creditRate : futaRate;
    for (size_t q = 0; q < 4; ++q) {
        Cents liability = FormCents::times(m_incomes[q] - m_exemptions[q] - m_over7000[q], rate);
        // The credit reduction is due with the fourth quarter's liability.
        if (q == 3)
            liability += value(L::line11);
        set(L::quarterLines[q], liability);
    }
    sumLine17();
    const Cents difference = line12 - value(L::line17);
    if (difference != 0) {
        // Corrections and rounding land in the first quarter, so that line 17 equals line 12.
        set(L::line16a, value(L::line16a) + difference);
        set(L::line17, value(L::line17) + difference);
    }
}

void Form940Figures::sumLine17()
{
    Cents total = 0;
    for (const char *line : L::quarterLines)
        total += value(line);
    set(L::line17, total);
}
