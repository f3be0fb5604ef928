#include "paycheck/ManualYearToDate.h"

#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"
#include "tax/Exact.h"

namespace {

namespace Row = PaycheckRow;

QString columnName(int column)
{
    return QStringLiteral("[") + CompanyColumns::name(Row::columnNames[column]) + QStringLiteral("]");
}

// The paycheck-row columns from DateEndPeriod through WHState, but `leftOut`.
QString columnsThroughWHState(int leftOut = -1)
{
    QStringList columns;
    for (int i = 0; i <= Row::WHState; ++i) {
        if (i != leftOut)
            columns.append(columnName(i));
    }
    return columns.join(QStringLiteral(", "));
}

QString assignments()
{
    QStringList parts;
    for (const ManualYearToDate::Field &field : ManualYearToDate::savedColumns)
        parts.append(columnName(field.column) + QStringLiteral(" = ?"));
    return parts.join(QStringLiteral(", "));
}

} // namespace

const std::array<ManualYearToDate::Field, 51> ManualYearToDate::savedColumns{{
    {"dtpEndDate", Row::DateEndPeriod},
    {"dtpStartDate", Row::DateStartPeriod},
    {"dtpPayrollDate", Row::DateSubmitted},
    {"txtPayHourly", Row::F100},
    {"txtOTMultiplier", Row::F101},
    {"txtSalaryAnnual", Row::F102},
    {"txtHrsRegular", Row::S100},
    {"txtHrsOT", Row::S101},
    {"txtHrsVacation", Row::S102},
    {"txtHrsSick", Row::S103},
    {"txtPaySalary", Row::S104},
    {"txtPayRegular", Row::S105},
    {"txtPayOT", Row::S106},
    {"txtPayVacation", Row::S107},
    {"txtPaySick", Row::S108},
    {"txtSSTax", Row::S109},
    {"txtMedicareTax", Row::S110},
    {"txtIncomeTax", Row::S111},
    {"txtStateIncomeTax", Row::S112},
    {"txtLocalTax", Row::S113},
    {"txtEmployerFedUnemployment", Row::S114},
    {"txtEmployerStateUnemployment", Row::S115},
    {"txtGrossIncome", Row::S118},
    {"txtGrossTaxableIncome", Row::S119},
    {"txtGrossFICATaxableIncome", Row::S120},
    {"txtGrossSSTaxableIncome", Row::S121},
    {"txtNetIncome", Row::S122},
    {"txtUD1Val", Row::S1241},
    {"txtUD2Val", Row::S1242},
    {"txtUD3Val", Row::S1243},
    {"txtUD4Val", Row::S1244},
    {"txtUD5Val", Row::S1245},
    {"txtUDPay1Val", Row::S1261},
    {"txtUDPay2Val", Row::S1262},
    {"txtUDPay3Val", Row::S1263},
    {"txtUDPay4Val", Row::S1264},
    {"txtUDPay5Val", Row::S1265},
    {"txtUD1Input", Row::F1231},
    {"txtUD2Input", Row::F1232},
    {"txtUD3Input", Row::F1233},
    {"txtUD4Input", Row::F1234},
    {"txtUD5Input", Row::F1235},
    {"txtEmployerSocialSecurity", Row::EmployerSocialSecurity},
    {"txtEmployerMedicare", Row::EmployerMedicare},
    {"dtpEndDate", Row::DateLastEdit},
    {"txtUD6Val", Row::s1246},
    {"txtUD7Val", Row::s1247},
    {"txtUD6Input", Row::F1236},
    {"txtUD7Input", Row::F1237},
    {"txtPayHourlySick", Row::SickRate},
    {"txtPayHourlyVacation", Row::VacationRate},
}};

DataTable ManualYearToDate::load() const
{
    const QString columns = columnsThroughWHState();
    if (m_adding)
        return m_db.query(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM T107 WHERE SSN = ?"), {m_ssn});
    return m_db.query(QStringLiteral("SELECT ") + columns
                          + QStringLiteral(" FROM T105 WHERE SSN = ? AND S127 = 'Manual' ORDER BY FName"),
                      {m_ssn});
}

ManualYearToDate::Totals ManualYearToDate::totals(const QHash<QString, QString> &texts)
{
    auto value = [&texts](const char *outlet) { return Exact::ofText(texts.value(QLatin1String(outlet))); };
    Exact gross;
    for (const char *pay : {"txtPaySalary", "txtPayRegular", "txtPayOT", "txtPayVacation", "txtPaySick", "txtUDPay1Val",
                            "txtUDPay2Val", "txtUDPay3Val", "txtUDPay4Val", "txtUDPay5Val"})
        gross += value(pay);
    Exact net = gross;
    for (const char *less : {"txtUD1Val", "txtUD2Val", "txtUD3Val", "txtUD4Val", "txtUD5Val", "txtUD6Val", "txtUD7Val",
                             "txtIncomeTax", "txtStateIncomeTax", "txtSSTax", "txtMedicareTax", "txtLocalTax"})
        net -= value(less);
    return {gross.cents(), net.cents()};
}

void ManualYearToDate::save(const QHash<QString, QString> &texts)
{
    SqlParams values;
    for (const Field &field : savedColumns)
        values.emplace_back(texts.value(QLatin1String(field.outlet)));
    values.emplace_back(m_ssn);

    SQLiteTransaction transaction(m_db);
    if (m_adding) {
        updateStagingRow(values);
        insertManualRow();
    } else {
        updateManualRow(values);
    }
    transaction.commit();
    m_adding = false; // the manual row exists now: a further save updates it
}

void ManualYearToDate::updateManualRow(const SqlParams &values) const
{
    m_db.execute(QStringLiteral("UPDATE T105 SET ") + assignments()
                     + QStringLiteral(" WHERE SSN = ? AND S127 = 'Manual'"),
                 values);
    if (m_db.changes() == 0)
        throw NoManualRow();
}

void ManualYearToDate::updateStagingRow(const SqlParams &values) const
{
    m_db.execute(QStringLiteral("UPDATE T107 SET ") + assignments() + QStringLiteral(" WHERE SSN = ?"), values);
}

void ManualYearToDate::insertManualRow() const
{
    // All the staged row gives the new manual row: its Memo is not taken.
    const QString columns = columnsThroughWHState(Row::Memo);
    m_db.execute(QStringLiteral("INSERT INTO T105 (") + columns + QStringLiteral(") SELECT ") + columns
                     + QStringLiteral(" FROM T107 WHERE SSN = ?"),
                 {m_ssn});
    if (m_db.changes() == 0)
        throw NoManualRow();
}
