// PaycheckFields: the fixed lists that tie the paycheck window's outlets to working-row columns.
#pragma once

#include "store/CompanyColumns.h"

#include <QLatin1String>

#include <array>

namespace PaycheckFields {

using Column = PaycheckRow::Column;

struct Field {
    const char *outlet;
    Column column;
};

// An entry field the form copy puts into the working row, with the name a
// message about its content uses.
struct EntryField {
    const char *outlet;
    Column column;
    const char *caption;
};

// The 30 entry fields, in the order of the copy; the three dates go first.
inline constexpr std::array<EntryField, 30> entries{{
    {"txtUD1Input", PaycheckRow::F1231, "Deduction 1"},
    {"txtUD2Input", PaycheckRow::F1232, "Deduction 2"},
    {"txtUD3Input", PaycheckRow::F1233, "Deduction 3"},
    {"txtUD4Input", PaycheckRow::F1234, "Deduction 4"},
    {"txtUD5Input", PaycheckRow::F1235, "Deduction 5"},
    {"txtUD6Input", PaycheckRow::F1236, "Deduction 6"},
    {"txtUD7Input", PaycheckRow::F1237, "Deduction 7"},
    {"txtSalaryAnnual", PaycheckRow::F102, "Annual Salary"},
    {"txtPayHourly", PaycheckRow::F100, "Hourly Rate"},
    {"txtPayHourlySick", PaycheckRow::SickRate, "Sick Pay Rate"},
    {"txtPayHourlyVacation", PaycheckRow::VacationRate, "Vacation Pay Rate"},
    {"txtOTMultiplier", PaycheckRow::F101, "Overtime Rate"},
    {"txtHrsRegular", PaycheckRow::S100, "Regular Hours"},
    {"txtHrsOT", PaycheckRow::S101, "Overtime Hours"},
    {"txtHrsSick", PaycheckRow::S103, "Sick Hours"},
    {"txtHrsVacation", PaycheckRow::S102, "Vacation Hours"},
    {"txtUDPay1Val", PaycheckRow::S1261, "Pay Item 1"},
    {"txtUDPay2Val", PaycheckRow::S1262, "Pay Item 2"},
    {"txtUDPay3Val", PaycheckRow::S1263, "Pay Item 3"},
    {"txtUDPay4Val", PaycheckRow::S1264, "Pay Item 4"},
    {"txtUDPay5Val", PaycheckRow::S1265, "Pay Item 5"},
    {"txtLocalTax", PaycheckRow::S113, "Local Tax"},
    {"txtIncomeTax", PaycheckRow::S111, "Federal Income Tax"},
    {"txtSSTax", PaycheckRow::S109, "Social Security Tax"},
    {"txtMedicareTax", PaycheckRow::S110, "Medicare Tax"},
    {"txtStateIncomeTax", PaycheckRow::S112, "State Income Tax"},
    {"txtEmployerFedUnemployment", PaycheckRow::S114, "Federal Unemployment Tax"},
    {"txtEmployerStateUnemployment", PaycheckRow::S115, "State Unemployment Tax"},
    {"txtEmployerSocialSecurity", PaycheckRow::EmployerSocialSecurity, "Employer Social Security"},
    {"txtEmployerMedicare", PaycheckRow::EmployerMedicare, "Employer Medicare"},
}};

// The taxes typed by hand in manual-tax mode (enabled with the check number).
inline constexpr std::array<const char *, 8> manualTaxFields{"txtIncomeTax",
                                                             "txtSSTax",
                                                             "txtMedicareTax",
                                                             "txtStateIncomeTax",
                                                             "txtEmployerSocialSecurity",
                                                             "txtEmployerMedicare",
                                                             "txtEmployerFedUnemployment",
                                                             "txtEmployerStateUnemployment"};

// The fields the display fills with the text form of a working-row cell, in order.
inline constexpr std::array<Field, 49> shown{{
    {"txtSSN", PaycheckRow::SSN},
    {"txtPayperiodDesc", PaycheckRow::S127},
    {"txtSalaryAnnual", PaycheckRow::F102},
    {"txtPaySalary", PaycheckRow::S104},
    {"txtPayHourly", PaycheckRow::F100},
    {"txtHrsRegular", PaycheckRow::S100},
    {"txtPayRegular", PaycheckRow::S105},
    {"txtOTMultiplier", PaycheckRow::F101},
    {"txtPayHourlySick", PaycheckRow::SickRate},
    {"txtPayHourlyVacation", PaycheckRow::VacationRate},
    {"txtHrsOT", PaycheckRow::S101},
    {"txtPayOT", PaycheckRow::S106},
    {"txtHrsVacation", PaycheckRow::S102},
    {"txtPayVacation", PaycheckRow::S107},
    {"txtHrsSick", PaycheckRow::S103},
    {"txtPaySick", PaycheckRow::S108},
    {"lbUDPay1Desc", PaycheckRow::S1251},
    {"lbUDPay2Desc", PaycheckRow::S1252},
    {"lbUDPay3Desc", PaycheckRow::S1253},
    {"lbUDPay4Desc", PaycheckRow::S1254},
    {"lbUDPay5Desc", PaycheckRow::S1255},
    {"txtUDPay1Val", PaycheckRow::S1261},
    {"txtUDPay2Val", PaycheckRow::S1262},
    {"txtUDPay3Val", PaycheckRow::S1263},
    {"txtUDPay4Val", PaycheckRow::S1264},
    {"txtUDPay5Val", PaycheckRow::S1265},
    {"txtIncomeTax", PaycheckRow::S111},
    {"txtSSTax", PaycheckRow::S109},
    {"txtMedicareTax", PaycheckRow::S110},
    {"txtStateIncomeTax", PaycheckRow::S112},
    {"txtLocalTax", PaycheckRow::S113},
    {"txtEmployerSocialSecurity", PaycheckRow::EmployerSocialSecurity},
    {"txtEmployerMedicare", PaycheckRow::EmployerMedicare},
    {"txtEmployerFedUnemployment", PaycheckRow::S114},
    {"txtEmployerStateUnemployment", PaycheckRow::S115},
    {"txtUD1Input", PaycheckRow::F1231},
    {"txtUD2Input", PaycheckRow::F1232},
    {"txtUD3Input", PaycheckRow::F1233},
    {"txtUD4Input", PaycheckRow::F1234},
    {"txtUD5Input", PaycheckRow::F1235},
    {"txtUD6Input", PaycheckRow::F1236},
    {"txtUD7Input", PaycheckRow::F1237},
    {"txtUD1Val", PaycheckRow::S1241},
    {"txtUD2Val", PaycheckRow::S1242},
    {"txtUD3Val", PaycheckRow::S1243},
    {"txtUD4Val", PaycheckRow::S1244},
    {"txtUD5Val", PaycheckRow::S1245},
    {"txtUD6Val", PaycheckRow::s1246},
    {"txtUD7Val", PaycheckRow::s1247},
}};

// One optional line of the form: caption, two middle controls, amount, year to date.
using OptionalRow = std::array<const char *, 5>;

// The 17 optional lines that the display shows only when they apply.
inline constexpr std::array<OptionalRow, 17> optionalRows{{
    {"lbSalary", "txtSalaryAnnual", "label15", "txtPaySalary", "txtPaySalaryYTD"},
    {"lbRegularHourly", "txtPayHourly", "txtHrsRegular", "txtPayRegular", "txtPayregularYTD"},
    {"lbOvertimeHourly", "txtOTMultiplier", "txtHrsOT", "txtPayOT", "txtPayOTYTD"},
    {"lbVacationHourly", "txtPayHourlyVacation", "txtHrsVacation", "txtPayVacation", "txtPayVacationYTD"},
    {"lbSickHourly", "txtPayHourlySick", "txtHrsSick", "txtPaySick", "txtPaysickYTD"},
    {"lbUDPay1Desc", "label31", "label16", "txtUDPay1Val", "txtUDPay1ValYTD"},
    {"lbUDPay2Desc", "label32", "label17", "txtUDPay2Val", "txtUDPay2ValYTD"},
    {"lbUDPay3Desc", "label33", "label18", "txtUDPay3Val", "txtUDPay3ValYTD"},
    {"lbUDPay4Desc", "label34", "label19", "txtUDPay4Val", "txtUDPay4ValYTD"},
    {"lbUDPay5Desc", "label35", "label20", "txtUDPay5Val", "txtUDPay5ValYTD"},
    {"lbUD1", "txtUD1Input", "label23", "txtUD1Val", "lbUD1ValYTD"},
    {"lbUD2", "txtUD2Input", "label24", "txtUD2Val", "lbUD2ValYTD"},
    {"lbUD3", "txtUD3Input", "label25", "txtUD3Val", "lbUD3ValYTD"},
    {"lbUD4", "txtUD4Input", "label26", "txtUD4Val", "lbUD4ValYTD"},
    {"lbUD5", "txtUD5Input", "label27", "txtUD5Val", "lbUD5ValYTD"},
    {"lbUD6", "txtUD6Input", "label43", "txtUD6Val", "lbUD6ValYTD"},
    {"lbUD7", "txtUD7Input", "label47", "txtUD7Val", "lbUD7ValYTD"},
}};

// What each optional line is called where a screen reader names its fields.
inline constexpr std::array<const char *, 17> lineNames{
    "Salary",      "Regular",     "Overtime",    "Vacation",    "Sick",        "Pay Item 1",
    "Pay Item 2",  "Pay Item 3",  "Pay Item 4",  "Pay Item 5",  "Deduction 1", "Deduction 2",
    "Deduction 3", "Deduction 4", "Deduction 5", "Deduction 6", "Deduction 7"};

// The column heads over the earnings lines and over the deduction lines.
inline constexpr std::array<const char *, 5> earningsHeads{"", "Rate", "Hours", "Amount", "YTD"};
inline constexpr std::array<const char *, 5> deductionHeads{"", "Input", "Annual Limit", "Amount", "YTD"};

// Positions in optionalRows.
inline constexpr int SalaryLine = 0;
inline constexpr int RegularLine = 1;
inline constexpr int FirstPayItemLine = 5;
inline constexpr int FirstDeductionLine = 10;

// The annual-limit captions of deductions 1 to 7.
inline constexpr std::array<const char *, 7> deductionLimitLabels{"label23", "label24", "label25", "label26",
                                                                  "label27", "label43", "label47"};

// Where a column of the working-row update takes its value from.
enum class Source { Field, RowCell, Memo, EditTime };

struct SavedColumn {
    Column column;
    Source source;
    const char *outlet; // for Source::Field
};

// The 56 columns the save writes into the working row, in statement order.
inline constexpr std::array<SavedColumn, 56> savedColumns{{
    {PaycheckRow::DateEndPeriod, Source::RowCell, nullptr},
    {PaycheckRow::DateStartPeriod, Source::RowCell, nullptr},
    {PaycheckRow::DateSubmitted, Source::RowCell, nullptr},
    {PaycheckRow::F100, Source::Field, "txtPayHourly"},
    {PaycheckRow::F101, Source::Field, "txtOTMultiplier"},
    {PaycheckRow::F102, Source::Field, "txtSalaryAnnual"},
    {PaycheckRow::S100, Source::Field, "txtHrsRegular"},
    {PaycheckRow::S101, Source::Field, "txtHrsOT"},
    {PaycheckRow::S102, Source::Field, "txtHrsVacation"},
    {PaycheckRow::S103, Source::Field, "txtHrsSick"},
    {PaycheckRow::S104, Source::Field, "txtPaySalary"},
    {PaycheckRow::S105, Source::Field, "txtPayRegular"},
    {PaycheckRow::S106, Source::Field, "txtPayOT"},
    {PaycheckRow::S107, Source::Field, "txtPayVacation"},
    {PaycheckRow::S108, Source::Field, "txtPaySick"},
    {PaycheckRow::S109, Source::Field, "txtSSTax"},
    {PaycheckRow::S110, Source::Field, "txtMedicareTax"},
    {PaycheckRow::S111, Source::Field, "txtIncomeTax"},
    {PaycheckRow::S112, Source::Field, "txtStateIncomeTax"},
    {PaycheckRow::S113, Source::Field, "txtLocalTax"},
    {PaycheckRow::S114, Source::Field, "txtEmployerFedUnemployment"},
    {PaycheckRow::S115, Source::Field, "txtEmployerStateUnemployment"},
    {PaycheckRow::S118, Source::RowCell, nullptr},
    {PaycheckRow::S119, Source::RowCell, nullptr},
    {PaycheckRow::S120, Source::RowCell, nullptr},
    {PaycheckRow::S121, Source::RowCell, nullptr},
    {PaycheckRow::S122, Source::RowCell, nullptr},
    {PaycheckRow::S1241, Source::Field, "txtUD1Val"},
    {PaycheckRow::S1242, Source::Field, "txtUD2Val"},
    {PaycheckRow::S1243, Source::Field, "txtUD3Val"},
    {PaycheckRow::S1244, Source::Field, "txtUD4Val"},
    {PaycheckRow::S1245, Source::Field, "txtUD5Val"},
    {PaycheckRow::S1261, Source::Field, "txtUDPay1Val"},
    {PaycheckRow::S1262, Source::Field, "txtUDPay2Val"},
    {PaycheckRow::S1263, Source::Field, "txtUDPay3Val"},
    {PaycheckRow::S1264, Source::Field, "txtUDPay4Val"},
    {PaycheckRow::S1265, Source::Field, "txtUDPay5Val"},
    {PaycheckRow::F1231, Source::Field, "txtUD1Input"},
    {PaycheckRow::F1232, Source::Field, "txtUD2Input"},
    {PaycheckRow::F1233, Source::Field, "txtUD3Input"},
    {PaycheckRow::F1234, Source::Field, "txtUD4Input"},
    {PaycheckRow::F1235, Source::Field, "txtUD5Input"},
    {PaycheckRow::EmployerSocialSecurity, Source::Field, "txtEmployerSocialSecurity"},
    {PaycheckRow::EmployerMedicare, Source::Field, "txtEmployerMedicare"},
    {PaycheckRow::CheckNo, Source::Field, "txtCheckNo"},
    {PaycheckRow::DateLastEdit, Source::EditTime, nullptr},
    {PaycheckRow::s1246, Source::Field, "txtUD6Val"},
    {PaycheckRow::s1247, Source::Field, "txtUD7Val"},
    {PaycheckRow::F1236, Source::Field, "txtUD6Input"},
    {PaycheckRow::F1237, Source::Field, "txtUD7Input"},
    {PaycheckRow::SickRate, Source::Field, "txtPayHourlySick"},
    {PaycheckRow::VacationRate, Source::Field, "txtPayHourlyVacation"},
    {PaycheckRow::Memo, Source::Memo, nullptr},
    {PaycheckRow::PTOAcchours, Source::Field, "txtAccurePTO"},
    {PaycheckRow::VacAccHours, Source::Field, "txtAccureVac"},
    {PaycheckRow::deferamt, Source::RowCell, nullptr},
}};

inline QString outletName(const char *outlet)
{
    return QLatin1String(outlet);
}

} // namespace PaycheckFields
