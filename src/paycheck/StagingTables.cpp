#include "paycheck/StagingTables.h"

#include "store/CompanyColumns.h"
#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"

namespace {

const QString activeEmployees = QStringLiteral("SELECT SSN, FName, LName FROM T103 where F124=0");

// The 66 employee columns in T103 order, and local tax, then the whole T103 row.
const QString insertWorkingRows = QStringLiteral(
    "insert into T108 ([EID], [LName], [FName], [MInit], [SSN], [F99], [Address1], [Address2], [City], "
    "[ZipCode], [State], [Phone], [F100], [F101], [F102], [F103], [F104], [F105], [F106], [F107], [F108], "
    "[F109], [F110], [F111], [F112], [F113], [F114], [F115], [F116], [F117], [F118], [F119], [F120], [F121], "
    "[F122], [F1231], [F1232], [F1233], [F1234], [F1235], [F124], [F125], [IsW2StatutoryEmployee], "
    "[IsW2RetirementPlan], [DoesReceiveAdvanceEIC], [F1236], [F1237], [HourlyPay1], [HourlyPay2], "
    "[HourlyPay3], [HourlyPay4], [SickRate], [VacationRate], [printPTOStub], [PTOAccRate], [VacAccRate], "
    "[PTOCapHours], [VacCapHours], [Step2c], [Step3], [Step4a], [pre2019w4], [Step4b], [WHState], "
    "[deferamt], [allowance3], S113) select *, 0 as S113 from T103 where F124 = 0 Order by FName");

// The employee columns without allowance3, by name; S113 0 and S127 "Manual".
const QString insertManualRow = QStringLiteral(
    "insert into T107 ([EID], [LName], [FName], [MInit], [SSN], [F99], [Address1], [Address2], [City], "
    "[ZipCode], [State], [Phone], [F100], [F101], [F102], [F103], [F104], [F105], [F106], [F107], [F108], "
    "[F109], [F110], [F111], [F112], [F113], [F114], [F115], [F116], [F117], [F118], [F119], [F120], [F121], "
    "[F122], [F1231], [F1232], [F1233], [F1234], [F1235], [F124], [F125], [IsW2StatutoryEmployee], "
    "[IsW2RetirementPlan], [DoesReceiveAdvanceEIC], [F1236], [F1237], [HourlyPay1], [HourlyPay2], "
    "[HourlyPay3], [HourlyPay4], [SickRate], [VacationRate], [printPTOStub], [PTOAccRate], [VacAccRate], "
    "[PTOCapHours], [VacCapHours], [Step2c], [Step3], [Step4a], [pre2019w4], [Step4b], [WHState], "
    "[deferamt], S113, S127) select [EID], [LName], [FName], [MInit], [SSN], [F99], [Address1], [Address2], "
    "[City], [ZipCode], [State], [Phone], [F100], [F101], [F102], [F103], [F104], [F105], [F106], [F107], "
    "[F108], [F109], [F110], [F111], [F112], [F113], [F114], [F115], [F116], [F117], [F118], [F119], [F120], "
    "[F121], [F122], [F1231], [F1232], [F1233], [F1234], [F1235], [F124], [F125], [IsW2StatutoryEmployee], "
    "[IsW2RetirementPlan], [DoesReceiveAdvanceEIC], [F1236], [F1237], [HourlyPay1], [HourlyPay2], "
    "[HourlyPay3], [HourlyPay4], [SickRate], [VacationRate], [printPTOStub], [PTOAccRate], [VacAccRate], "
    "[PTOCapHours], [VacCapHours], [Step2c], [Step3], [Step4a], [pre2019w4], [Step4b], [WHState], "
    "[deferamt], 0, 'Manual' from T103 where SSN = ?");

const QString captionsUpdate = QStringLiteral(
    " SET S1231 = ?, S1232 = ?, S1233 = ?, S1234 = ?, S1235 = ?, S1236 = ?, S1237 = ?, "
    "HourlyPay1 = ?, HourlyPay2 = ?, HourlyPay3 = ?, HourlyPay4 = ?, "
    "S1251 = ?, S1252 = ?, S1253 = ?, S1254 = ?, S1255 = ?");

} // namespace

namespace StagingTables {

void ensureWritable(const SQLiteDatabase &db)
{
    db.execute(QStringLiteral("BEGIN IMMEDIATE"));
    db.execute(QStringLiteral("ROLLBACK"));
}

int activeEmployeeCount(const SQLiteDatabase &db)
{
    return db.query(activeEmployees).rowCount();
}

QString deductionCaption(const QString &description, bool taxable, bool ficaTaxable, bool percentage)
{
    const int kind = (taxable ? 0 : 1) + (ficaTaxable ? 0 : 2) + (percentage ? 4 : 0);
    return substringTo(description, 48) + QLatin1Char(' ') + QString::number(kind);
}

void copyItemSettings(const SQLiteDatabase &db, Table table)
{
    SqlParams captions;
    const DataTable deductions = db.query(QStringLiteral("SELECT * from T102 order by Id"));
    for (int i = 0; i < T102::DeductionCount; ++i) {
        QString caption;
        if (i < deductions.rowCount() && parseBool(deductions.cell(i, T102::Enabled).text())) {
            caption = deductionCaption(deductions.cell(i, T102::Description).text(),
                                       parseBool(deductions.cell(i, T102::Taxable).text()),
                                       parseBool(deductions.cell(i, T102::FICATaxable).text()),
                                       parseBool(deductions.cell(i, T102::PctofIncome).text()));
        }
        captions.emplace_back(caption);
    }
    const DataTable wageKinds = db.query(QStringLiteral("SELECT * FROM T201"));
    for (int i = 0; i < T201::WageKindCount; ++i) {
        const bool enabled = i < wageKinds.rowCount() && parseBool(wageKinds.cell(i, T201::Enabled).text());
        captions.emplace_back(enabled ? wageKinds.cell(i, T201::Description).text() : QString());
    }
    const QString name = table == Table::T108 ? QStringLiteral("T108") : QStringLiteral("T107");
    db.execute(QStringLiteral("UPDATE ") + name + captionsUpdate, captions);
}

void rebuildWorkingRows(const SQLiteDatabase &db)
{
    SQLiteTransaction transaction(db);
    db.execute(QStringLiteral("Delete from T108"));
    if (activeEmployeeCount(db) > 0)
        db.execute(insertWorkingRows);
    copyItemSettings(db, Table::T108);
    transaction.commit();
}

bool stageManualRow(const SQLiteDatabase &db, const QString &ssn)
{
    SQLiteTransaction transaction(db);
    db.execute(QStringLiteral("Delete from T107"));
    const bool staged = activeEmployeeCount(db) > 0;
    if (staged)
        db.execute(insertManualRow, {ssn});
    copyItemSettings(db, Table::T107);
    transaction.commit();
    return staged;
}

} // namespace StagingTables
