#include "PayrollYear.h"

#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace {

// 2023 figures: Pub. 15 (social security base, Additional Medicare threshold,
// the 100,000 next-day deposit rule), Form 940 instructions (the 7,000 FUTA
// base, 0.6%, the 0.6% credit reduction of California and New York), Pub. 15-B
// (the 5,000 dependent care exclusion), the IRS 401(k) limit of 22,500 and the
// California disability insurance of 0.9% on 153,164.
constexpr Cents socialSecurityBase = 16020000;
constexpr Cents mostSocialSecurityTax = 993240; // 6.2% of the base
constexpr Cents additionalMedicareThreshold = 20000000;
constexpr Cents futaBase = 700000;
constexpr Cents nextDayDeposit = 10000000;
constexpr qint64 socialSecurityRate = 620; // ten-thousandths, each share
constexpr qint64 medicareRate = 145;
constexpr qint64 additionalMedicareRate = 90;
constexpr qint64 futaRate = 60;
constexpr qint64 creditReductionRate = 60;

// The deductions' setup: a percentage of gross pay or an amount, the yearly limit.
struct DeductionSetup {
    bool percentage;
    Cents annualLimit; // 0: none
};
constexpr std::array<DeductionSetup, DeductionCount> setups{
    {{false, 0}, {true, 2250000}, {false, 0}, {false, 0}, {false, 500000}, {true, 137848}, {false, 0}}};

Cents cents(const QString &text)
{
    return text.isEmpty() ? 0 : std::llround(text.toDouble() * 100);
}

// A percentage typed as "0.9" in ten-thousandths of the whole (90).
qint64 percentageRate(const QString &text)
{
    return std::llround(text.toDouble() * 100);
}

Employee employee(const QString &first, const QString &last, const QString &ssn, const QString &state,
                  const QString &city, const QString &zip, Frequency frequency)
{
    Employee e;
    e.firstName = first;
    e.lastName = last;
    e.ssn = ssn;
    e.address = QStringLiteral("%1 Ocean Ave").arg(ssn.right(3));
    e.city = city;
    e.state = state;
    e.zip = zip;
    e.filingStatus = QStringLiteral("Single");
    e.frequency = frequency;
    return e;
}

std::vector<Employee> staff()
{
    std::vector<Employee> list;
    Employee alice = employee("Alice", "Park", "521004417", "CA", "Oxnard", "93030", Frequency::Semimonthly);
    alice.annualSalary = "96000";
    alice.deductions = {"150", "6", "125", "", "", "0.9", ""};
    alice.retirementPlan = true;
    list.push_back(alice);

    Employee brian = employee("Brian", "Cole", "521006628", "CA", "Ventura", "93001", Frequency::Semimonthly);
    brian.annualSalary = "260000";
    brian.filingStatus = QStringLiteral("Married");
    brian.deductions = {"200", "5", "150", "", "", "0.9", ""};
    brian.retirementPlan = true;
    list.push_back(brian);

    Employee carmen = employee("Carmen", "Diaz", "521008839", "CA", "Oxnard", "93033", Frequency::Weekly);
    carmen.hourlyRate = "24";
    carmen.overtimeRate = "36";
    carmen.deductions = {"60", "3", "", "", "", "0.9", ""};
    carmen.retirementPlan = true;
    list.push_back(carmen);

    // Paid a week after each period: his 26 paychecks of 2023 ask for 5,200 of
    // dependent care, of which the 5,000 of the year are taken; the one paid in
    // January 2024 for December's last period starts the new year's 5,000.
    Employee david = employee("David", "Kim", "132004471", "NY", "Albany", "12207", Frequency::Biweekly);
    david.hourlyRate = "36";
    david.overtimeRate = "54";
    david.deductions = {"120", "", "", "", "200", "", ""};
    list.push_back(david);

    Employee elena = employee("Elena", "Rossi", "132006682", "NY", "Buffalo", "14202", Frequency::Semimonthly);
    elena.annualSalary = "180000";
    elena.deductions = {"150", "", "", "", "200", "", ""};
    list.push_back(elena);

    Employee frank = employee("Frank", "Moore", "455001193", "TX", "Austin", "78701", Frequency::Weekly);
    frank.hourlyRate = "18";
    frank.overtimeRate = "27";
    frank.deductions = {"", "2", "", "", "", "", ""};
    frank.retirementPlan = true;
    list.push_back(frank);

    Employee grace = employee("Grace", "Lee", "132008893", "NY", "Yonkers", "10701", Frequency::Biweekly);
    grace.annualSalary = "78000";
    grace.deductions = {"100", "", "", "", "", "", ""};
    list.push_back(grace);

    Employee henry = employee("Henry", "Adams", "455003304", "TX", "Houston", "77002", Frequency::Biweekly);
    henry.hourlyRate = "30";
    henry.overtimeRate = "45";
    henry.deductions = {"90", "4", "", "", "", "", ""};
    henry.retirementPlan = true;
    list.push_back(henry);
    return list;
}

// Two amounts that vary from one paycheck to the next, the same every run.
QString varying(int base, int step, int index, int period)
{
    const int cents = base * 100 + step * (index % period);
    return QString::number(cents / 100.0, 'f', 2);
}

bool contains(const QDate &start, const QDate &end, const QDate &day)
{
    return start <= day && day <= end;
}

} // namespace

const QString PayrollYear::companyState = QStringLiteral("CA");
const QString PayrollYear::companyStateId = QStringLiteral("101-2345-6");
const QDate PayrollYear::moveDay(2023, 7, 1);
const QString PayrollYear::newState = QStringLiteral("CA");
const QString PayrollYear::newCity = QStringLiteral("San Diego");
const QString PayrollYear::newZip = QStringLiteral("92101");
const QString PayrollYear::newAddress = QStringLiteral("40 Harbor Dr");

PayrollYear::PayrollYear()
    : m_employees(staff())
{
    m_paychecks.reserve(400); // add() hands out a pointer to the entry it made
    const auto add = [this](int employee, const QDate &start, const QDate &end, const QDate &paid) {
        PaycheckEntry entry;
        entry.employee = employee;
        entry.start = start;
        entry.end = end;
        entry.paid = paid;
        entry.state = m_employees[size_t(employee)].state;
        if (employee == movingEmployee && paid >= moveDay)
            entry.state = newState;
        m_paychecks.push_back(entry);
        return &m_paychecks.back();
    };
    for (int e = 0; e < int(m_employees.size()); ++e) {
        const Employee &who = m_employees[size_t(e)];
        switch (who.frequency) {
        case Frequency::Semimonthly:
            // The 1st to the 15th paid on the 15th, the 16th to the month's end on its last day.
            for (int month = 1; month <= 12; ++month) {
                const QDate first(year, month, 1);
                const QDate last = first.addMonths(1).addDays(-1);
                add(e, first, QDate(year, month, 15), QDate(year, month, 15));
                add(e, QDate(year, month, 16), last, last);
            }
            break;
        case Frequency::Weekly: {
            // Saturday to Friday, paid on the Friday; Frank starts on April 29.
            const QDate firstEnd = e == 5 ? QDate(year, 5, 5) : QDate(year, 1, 6);
            int week = 0;
            for (QDate end = firstEnd; end.year() == year; end = end.addDays(7), ++week) {
                PaycheckEntry *entry = add(e, end.addDays(-6), end, end);
                entry->regularHours = e == 5 && week % 6 == 3 ? QStringLiteral("36") : QStringLiteral("40");
                entry->overtimeHours = week % 4 == 0 ? QStringLiteral("4.5") : QStringLiteral("0");
                entry->tips = e == 5 ? varying(210, 3550, week, 3) : varying(180, 2375, week, 5);
            }
            break;
        }
        case Frequency::Biweekly: {
            // Grace is paid on her period's last day; David and Henry a week after it,
            // David from a period of 2022 to one paid in 2024.
            const QDate firstEnd = e == 3 ? QDate(2022, 12, 30) : e == 7 ? QDate(year, 1, 6) : QDate(year, 1, 13);
            const QDate lastEnd = e == 7 ? QDate(year, 12, 22) : QDate(year, 12, 29);
            const int lag = e == movingEmployee ? 0 : 7;
            int period = 0;
            for (QDate end = firstEnd; end <= lastEnd; end = end.addDays(14), ++period) {
                PaycheckEntry *entry = add(e, end.addDays(-13), end, end.addDays(lag));
                if (who.annualSalary.isEmpty()) {
                    entry->regularHours = QStringLiteral("80");
                    entry->overtimeHours = period % 3 == 1 ? (e == 3 ? QStringLiteral("6") : QStringLiteral("2.5"))
                                                           : QStringLiteral("0");
                }
            }
            break;
        }
        }
    }
    // Brian's bonus of 300,000 on May 15.
    for (PaycheckEntry &entry : m_paychecks) {
        if (entry.employee == 1)
            entry.bonus = entry.paid == QDate(year, 5, 15) ? QStringLiteral("300000") : QStringLiteral("0");
    }
    m_recorded.resize(m_paychecks.size());
}

PaycheckFigures PayrollYear::figures(size_t index, const TableTaxes &taxes) const
{
    const PaycheckEntry &entry = m_paychecks[index];
    const Employee &who = m_employees[size_t(entry.employee)];
    // The year so far: the employee's earlier paychecks paid in the same year.
    std::array<Cents, DeductionCount> deductionsSoFar{};
    Cents socialSecuritySoFar = 0, socialSecurityTaxSoFar = 0, medicareSoFar = 0, futaSoFar = 0;
    for (size_t i = 0; i < index; ++i) {
        const std::optional<PaycheckFigures> &earlier = m_recorded[i];
        if (!earlier || m_paychecks[i].employee != entry.employee || earlier->paid.year() != entry.paid.year())
            continue;
        for (int d = 0; d < DeductionCount; ++d)
            deductionsSoFar[size_t(d)] += earlier->deductions[size_t(d)];
        socialSecuritySoFar += earlier->socialSecurityWages;
        socialSecurityTaxSoFar += earlier->socialSecurityTax;
        medicareSoFar += earlier->medicareWages;
        futaSoFar += earlier->futaWages;
    }

    PaycheckFigures f;
    f.paid = entry.paid;
    f.state = entry.state;
    const int periods = who.frequency == Frequency::Semimonthly ? 24 : who.frequency == Frequency::Biweekly ? 26 : 52;
    const Cents salary = who.annualSalary.isEmpty() ? 0 : (cents(who.annualSalary) * 2 + periods) / (2 * periods);
    const Cents regular = times(cents(who.hourlyRate), std::llround(entry.regularHours.toDouble() * 10000));
    const Cents overtime = times(cents(who.overtimeRate), std::llround(entry.overtimeHours.toDouble() * 10000));
    f.tips = cents(entry.tips);
    f.gross = salary + regular + overtime + cents(entry.bonus) + f.tips;

    std::array<QString, DeductionCount> inputs = who.deductions;
    if (entry.employee == movingEmployee && entry.paid >= moveDay)
        inputs[StateDisability] = QLatin1String(newStateDisability);
    for (int d = 0; d < DeductionCount; ++d) {
        const DeductionSetup &setup = setups[size_t(d)];
        Cents amount = setup.percentage ? times(f.gross, percentageRate(inputs[size_t(d)])) : cents(inputs[size_t(d)]);
        if (setup.annualLimit > 0)
            amount = std::min(amount, std::max<Cents>(setup.annualLimit - deductionsSoFar[size_t(d)], 0));
        f.deductions[size_t(d)] = amount;
    }
    const Cents cafeteria = f.deductions[Health] + f.deductions[Hsa] + f.deductions[DependentCare];
    f.federalWages = f.gross - f.deductions[Retirement401k] - cafeteria;
    f.medicareWages = f.gross - cafeteria;
    f.stateWages = f.gross - f.deductions[Retirement401k] - f.deductions[Health] - f.deductions[DependentCare];
    f.socialSecurityWages = std::min(f.medicareWages, std::max<Cents>(socialSecurityBase - socialSecuritySoFar, 0));
    f.additionalMedicareWages
        = std::clamp<Cents>(medicareSoFar + f.medicareWages - additionalMedicareThreshold, 0, f.medicareWages);
    f.futaWages = std::min(f.medicareWages, std::max<Cents>(futaBase - futaSoFar, 0));
    // The paycheck that reaches the base takes what is left of the year's most
    // tax, so that the year's tax is 6.2% of the base whatever each check rounded.
    f.socialSecurityTax = std::min(times(f.socialSecurityWages, socialSecurityRate),
                                   std::max<Cents>(mostSocialSecurityTax - socialSecurityTaxSoFar, 0));
    f.medicareTax = times(f.medicareWages, medicareRate);
    f.additionalMedicareTax = times(f.additionalMedicareWages, additionalMedicareRate);
    f.incomeTax = taxes.incomeTax;
    f.stateTax = taxes.stateTax;
    return f;
}

void PayrollYear::record(size_t index, const PaycheckFigures &figures)
{
    m_recorded[index] = figures;
}

std::vector<const PaycheckFigures *> PayrollYear::paidIn(int employee, int fromMonth, int toMonth) const
{
    std::vector<const PaycheckFigures *> list;
    for (size_t i = 0; i < m_paychecks.size(); ++i) {
        const std::optional<PaycheckFigures> &f = m_recorded[i];
        if (!f || f->paid.year() != year || f->paid.month() < fromMonth || f->paid.month() > toMonth)
            continue;
        if (employee < 0 || m_paychecks[i].employee == employee)
            list.push_back(&*f);
    }
    return list;
}

std::vector<const PaycheckFigures *> PayrollYear::paidInYear(int employee) const
{
    return paidIn(employee, 1, 12);
}

std::optional<QDate> PayrollYear::nextDayDepositDay() const
{
    // Pub. 15, section 11: a monthly depositor's taxes accumulate over the month.
    QMap<QDate, Cents> days;
    for (const PaycheckFigures *f : paidInYear(-1))
        days[f->paid] += f->liability();
    QMap<int, Cents> months;
    for (auto day = days.cbegin(); day != days.cend(); ++day) {
        months[day.key().month()] += day.value();
        if (months[day.key().month()] >= nextDayDeposit)
            return day.key();
    }
    return std::nullopt;
}

Expected941 PayrollYear::form941(int quarter) const
{
    Expected941 e;
    const int firstMonth = 3 * quarter - 2;
    const std::vector<const PaycheckFigures *> paid = paidIn(-1, firstMonth, firstMonth + 2);
    // Line 1: employees paid for the pay period that includes the 12th of the third month.
    const QDate twelfth(year, firstMonth + 2, 12);
    QSet<int> counted;
    for (const PaycheckEntry &entry : m_paychecks) {
        if (contains(entry.start, entry.end, twelfth))
            counted.insert(entry.employee);
    }
    e.employees = int(counted.size());
    Cents withheld = 0;
    for (const PaycheckFigures *f : paid) {
        e.wages += f->federalWages;
        e.incomeTax += f->incomeTax;
        e.socialSecurityWages += f->socialSecurityWages - (f->socialSecurityWages > 0 ? f->tips : 0);
        e.tips += f->socialSecurityWages > 0 ? f->tips : 0;
        e.medicareWages += f->medicareWages;
        e.additionalWages += f->additionalMedicareWages;
        withheld += f->employeeTaxes();
        e.days[f->paid] += f->liability();
    }
    e.socialSecurityTax = times(e.socialSecurityWages, 2 * socialSecurityRate);
    e.tipsTax = times(e.tips, 2 * socialSecurityRate);
    e.medicareTax = times(e.medicareWages, 2 * medicareRate);
    e.additionalTax = times(e.additionalWages, additionalMedicareRate);
    e.line5e = e.socialSecurityTax + e.tipsTax + e.medicareTax + e.additionalTax;
    e.line6 = e.incomeTax + e.line5e;
    // Line 7: what was withheld less the employees' share of column 2 of lines 5a to 5d.
    e.fractionsOfCents = withheld
        - (times(e.socialSecurityWages, socialSecurityRate) + times(e.tips, socialSecurityRate)
           + times(e.medicareWages, medicareRate) + e.additionalTax);
    e.line10 = e.line6 + e.fractionsOfCents;
    e.line12 = e.line10;

    // The day liabilities add up to line 12: the rounding of the form's employer
    // share and line 7 go with the quarter's last pay day.
    Cents days = 0;
    for (const Cents day : e.days)
        days += day;
    if (!e.days.isEmpty())
        e.days.last() += e.line12 - days;
    for (auto day = e.days.cbegin(); day != e.days.cend(); ++day)
        e.months[size_t(day.key().month() - firstMonth)] += day.value();
    // Pub. 15, section 11: from the day after a 100,000 day the employer is a
    // semiweekly depositor for the rest of the year.
    const std::optional<QDate> nextDay = nextDayDepositDay();
    e.semiweekly = nextDay && nextDay->month() <= firstMonth + 2;
    if (e.semiweekly)
        e.nextDayDepositDay = nextDay;
    return e;
}

Expected940 PayrollYear::form940() const
{
    Expected940 e;
    QMap<QString, Cents> futaByState;
    QSet<QString> states;
    for (int employee = 0; employee < int(m_employees.size()); ++employee) {
        Cents futaWages = 0;
        for (const PaycheckFigures *f : paidInYear(employee)) {
            e.line3 += f->gross;
            const Cents exempt = f->deductions[Health] + f->deductions[Hsa] + f->deductions[DependentCare];
            e.line4 += exempt;
            e.fringeBenefits = e.fringeBenefits || f->deductions[Health] + f->deductions[Hsa] > 0;
            e.dependentCare = e.dependentCare || f->deductions[DependentCare] > 0;
            futaWages += f->medicareWages;
            futaByState[f->state] += f->futaWages;
            e.quarters[size_t((f->paid.month() - 1) / 3)] += f->futaWages;
            states.insert(f->state);
        }
        e.line5 += std::max<Cents>(futaWages - futaBase, 0);
    }
    e.severalStates = states.size() > 1;
    e.state = e.severalStates ? QString() : *states.cbegin();
    e.line6 = e.line4 + e.line5;
    e.line7 = e.line3 - e.line6;
    e.line8 = times(e.line7, futaRate);
    for (const QString &state : {QStringLiteral("CA"), QStringLiteral("NY")}) {
        e.line11 += times(futaByState.value(state), creditReductionRate);
        e.creditReductionState = e.creditReductionState || futaByState.value(state) > 0;
    }
    e.line12 = e.line8 + e.line11;
    for (Cents &quarter : e.quarters)
        quarter = times(quarter, futaRate);
    e.quarters[3] += e.line11;
    for (const Cents quarter : e.quarters)
        e.line17 += quarter;
    return e;
}

ExpectedW2 PayrollYear::w2(int employee) const
{
    ExpectedW2 e;
    std::array<Cents, DeductionCount> deductions{};
    QMap<QString, ExpectedStateLine> states;
    for (const PaycheckFigures *f : paidInYear(employee)) {
        e.wages += f->federalWages;
        e.incomeTax += f->incomeTax;
        e.socialSecurityWages += f->socialSecurityWages - f->tips;
        e.socialSecurityTax += f->socialSecurityTax;
        e.medicareWages += f->medicareWages;
        e.medicareTax += f->medicareTax + f->additionalMedicareTax;
        e.socialSecurityTips += f->tips;
        for (int d = 0; d < DeductionCount; ++d)
            deductions[size_t(d)] += f->deductions[size_t(d)];
        ExpectedStateLine &line = states[f->state];
        line.state = f->state;
        line.stateId = f->state == companyState ? companyStateId : QString();
        line.wages += f->stateWages;
        line.incomeTax += f->stateTax;
    }
    e.dependentCare = deductions[DependentCare];
    // Box 12: D, elective deferrals to a 401(k); W, HSA contributions through the cafeteria plan.
    if (deductions[Retirement401k] > 0)
        e.box12.push_back({QStringLiteral("D"), deductions[Retirement401k]});
    if (deductions[Hsa] > 0)
        e.box12.push_back({QStringLiteral("W"), deductions[Hsa]});
    if (deductions[StateDisability] > 0)
        e.box14.push_back({QStringLiteral("CA SDI"), deductions[StateDisability]});
    e.retirementPlan = m_employees[size_t(employee)].retirementPlan;
    for (const ExpectedStateLine &line : states)
        e.states.push_back(line);
    return e;
}

ExpectedW3 PayrollYear::w3() const
{
    ExpectedW3 e;
    QSet<QString> states;
    for (int employee = 0; employee < int(m_employees.size()); ++employee) {
        const ExpectedW2 w2Form = w2(employee);
        e.forms += int(w2Form.states.size() + 1) / 2;
        e.wages += w2Form.wages;
        e.incomeTax += w2Form.incomeTax;
        e.socialSecurityWages += w2Form.socialSecurityWages;
        e.socialSecurityTax += w2Form.socialSecurityTax;
        e.medicareWages += w2Form.medicareWages;
        e.medicareTax += w2Form.medicareTax;
        e.socialSecurityTips += w2Form.socialSecurityTips;
        e.dependentCare += w2Form.dependentCare;
        for (const auto &[code, amount] : w2Form.box12) {
            if (code == QLatin1String("D"))
                e.deferredCompensation += amount;
        }
        for (const ExpectedStateLine &line : w2Form.states) {
            e.stateWages += line.wages;
            e.stateIncomeTax += line.incomeTax;
            states.insert(line.state);
        }
    }
    e.severalStates = states.size() > 1;
    return e;
}

QString PayrollYear::text(Cents amount)
{
    return QString::asprintf("%s%lld.%02lld", amount < 0 ? "-" : "", std::llabs(amount) / 100,
                             std::llabs(amount) % 100);
}

Cents PayrollYear::times(Cents amount, qint64 rate)
{
    const qint64 product = amount * rate;
    return product >= 0 ? (product + 5000) / 10000 : -((-product + 5000) / 10000);
}
