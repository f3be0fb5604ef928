// TaxTableColumns: the column positions and names of the tax-table database's tables, read by position.
#pragma once

// One list per table layout, in the order of the table's columns in
// resources/taxtables (the positions of "SELECT *"), made the way
// CompanyColumns.h makes the company tables': one enumerator per column named
// as the column is spelled, Count, columnNames, and readable aliases.

#include "store/ColumnTable.h"

// St: the states, one row each. The employee wizard reads positions 3 to 18.
#define BRINDLEWAY_ST_COLUMNS(C)                                                                                       \
    C(ST100) /*  0 state code */                                                                                       \
    C(ST101) /*  1 state name */                                                                                       \
    C(ST102) /*  2 SUTA wage limit */                                                                                  \
    C(ST103) /*  3 additional state withholding entry */                                                               \
    C(ST104) /*  4 county list */                                                                                      \
    C(ST105) /*  5 withholding as a percentage of federal income tax */                                                \
    C(ST106) /*  6 "Single" offered */                                                                                 \
    C(ST107) /*  7 "Married" */                                                                                        \
    C(ST108) /*  8 "Married (Dual Incomes)" */                                                                         \
    C(ST109) /*  9 "Married (Filing Seperates)" */                                                                     \
    C(ST110) /* 10 "Married (Filing Joint)" */                                                                         \
    C(ST111) /* 11 "Head of Household" */                                                                              \
    C(ST112) /* 12 "Zero Exemptions" */                                                                                \
    C(ST113) /* 13 read but not used */                                                                                \
    C(ST114) /* 14 first allowance count asked */                                                                      \
    C(ST115) /* 15 second allowance count asked */                                                                     \
    C(ST116) /* 16 caption of the first count */                                                                       \
    C(ST117) /* 17 caption of the second count */                                                                      \
    C(ST118) /* 18 third allowance count asked */

namespace St {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_ST_COLUMNS)
} // namespace St

// TR1: one withholding allowance per pay period (Form W-4 before 2020).
#define BRINDLEWAY_TR1_COLUMNS(C) C(TR100) C(TR101) C(Year)

namespace TR1 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_TR1_COLUMNS)
inline constexpr Column PayFrequency = TR100;
inline constexpr Column AllowanceValue = TR101;
} // namespace TR1

// TR2: federal withholding brackets per pay period.
#define BRINDLEWAY_TR2_COLUMNS(C) C(F106) C(TR100) C(G101) C(G102) C(G103) C(G104)

namespace TR2 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_TR2_COLUMNS)
inline constexpr Column LowerBound = G101;
inline constexpr Column UpperBound = G102;
inline constexpr Column BaseTax = G103;
inline constexpr Column RatePercent = G104;
} // namespace TR2

// TR6: social security and Medicare rates and the wage base.
#define BRINDLEWAY_TR6_COLUMNS(C) C(TR124) C(TR126) C(TR127) C(TaxYear)

namespace TR6 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_TR6_COLUMNS)
inline constexpr Column Rate = TR126;
inline constexpr Column WageBase = TR127;
} // namespace TR6

// TR3: state parameters, one row per state, status and year; amounts annual.
// clang-format off
#define BRINDLEWAY_TR3_COLUMNS(C)                                                           \
    C(ST100) C(F106) C(Year) C(G100) C(TR100) C(TR101) C(TR102) C(TR103) C(TR104) C(TR105)  \
    C(TR106) C(TR107) C(TR108) C(TR109) C(TR110) C(TR111) C(TR112) C(TR113) C(TR114)       \
    C(TR115) C(TR117) C(TR118)
// clang-format on

namespace TR3 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_TR3_COLUMNS)
inline constexpr Column Divisor = G100;
inline constexpr Column Exemption1 = TR101; // per allowance of the first count
inline constexpr Column Exemption2 = TR102; // per allowance of the second count
inline constexpr Column Credit = TR103;     // tax credit per allowance of the first count
inline constexpr Column Standard1 = TR104;
inline constexpr Column Standard2 = TR105;
inline constexpr Column WagePercent = TR106;
inline constexpr Column WageCap = TR107;
inline constexpr Column WageFloor = TR108;
inline constexpr Column FederalPercent = TR109;
inline constexpr Column FederalCap = TR110;
inline constexpr Column SocialSecurityPercent = TR111;
inline constexpr Column SocialSecurityCap = TR112;
inline constexpr Column MedicarePercent = TR113;
inline constexpr Column MedicareCap = TR114;
inline constexpr Column MinimumTax = TR115;
inline constexpr Column LowIncome = TR117;
inline constexpr Column RoundsToDollars = TR118;
} // namespace TR3

// TR4: Massachusetts parameters; amounts annual.
#define BRINDLEWAY_TR4_COLUMNS(C)                                                                                      \
    C(ST100) C(F106) C(Year) C(G100) C(TR100) C(TR101) C(TR102) C(TR103) C(TR104) C(TR105) C(TR117) C(TR118)

namespace TR4 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_TR4_COLUMNS)
inline constexpr Column Divisor = G100;
inline constexpr Column PerAllowance = TR101;
inline constexpr Column Once = TR102; // subtracted once when the first count is above 0
inline constexpr Column PerAllowance2 = TR103;
inline constexpr Column Standard = TR104;
inline constexpr Column LowIncome = TR117;
inline constexpr Column RoundsToDollars = TR118;
} // namespace TR4

// The per-state bracket tables (named by the state code) and Maryland's MDR.
#define BRINDLEWAY_STATE_BRACKET_COLUMNS(C) C(F106) C(G100) C(Year) C(G101) C(G102) C(G103) C(G104)

namespace StateBracket {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_STATE_BRACKET_COLUMNS)
inline constexpr Column Divisor = G100;
inline constexpr Column LowerBound = G101;
inline constexpr Column BaseTax = G103;
inline constexpr Column RatePercent = G104;
} // namespace StateBracket

// ORL and ORH, Oregon's brackets: the rate applies above G105, not G101.
#define BRINDLEWAY_OREGON_BRACKET_COLUMNS(C) C(F106) C(G100) C(G101) C(G102) C(Year) C(G103) C(G104) C(G105)

namespace OregonBracket {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_OREGON_BRACKET_COLUMNS)
inline constexpr Column Divisor = G100;
inline constexpr Column BaseTax = G103;
inline constexpr Column RatePercent = G104;
inline constexpr Column LowerBound = G105;
} // namespace OregonBracket

// OR, Oregon's limit on the federal income tax subtracted, by wages.
#define BRINDLEWAY_OREGON_LIMIT_COLUMNS(C) C(F106) C(G100) C(G101) C(G102) C(Year) C(G103)

namespace OregonLimit {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_OREGON_LIMIT_COLUMNS)
inline constexpr Column Divisor = G100;
inline constexpr Column Limit = G103;
} // namespace OregonLimit

// CTC, CTE, CTP and CTR, Connecticut's amounts by withholding code and wages:
// the credit fraction, the exemption, the phase-out add-back and the recapture.
#define BRINDLEWAY_CONNECTICUT_BAND_COLUMNS(C) C(P100) C(G100) C(G101) C(G102) C(Year) C(G103)

namespace ConnecticutBand {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_CONNECTICUT_BAND_COLUMNS)
inline constexpr Column Divisor = G100;
inline constexpr Column Amount = G103;
} // namespace ConnecticutBand

// TRALO, Alabama's standard deduction by status and wages.
#define BRINDLEWAY_TRALO_COLUMNS(C) C(F106) C(G101) C(G102) C(G100) C(Year) C(G103) C(G104) C(G105)

namespace TRALO {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_TRALO_COLUMNS)
inline constexpr Column Divisor = G100;
inline constexpr Column StandardDeduction = G105;
} // namespace TRALO

// TRALD, Alabama's dependent exemption by wages.
#define BRINDLEWAY_TRALD_COLUMNS(C) C(Year) C(G100) C(G101) C(G102) C(G103)

namespace TRALD {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_TRALD_COLUMNS)
inline constexpr Column Divisor = G100;
inline constexpr Column DependentExemption = G103;
} // namespace TRALD

// IN, Indiana's counties: the state rate and the county rate.
#define BRINDLEWAY_INDIANA_COUNTY_COLUMNS(C) C(P104) C(P103) C(Year) C(P105) C(P106) C(P107)

namespace IndianaCounty {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_INDIANA_COUNTY_COLUMNS)
inline constexpr Column StateRate = P105;
inline constexpr Column CountyRate = P107;
} // namespace IndianaCounty

// MD, Maryland's counties: the local rate.
#define BRINDLEWAY_MARYLAND_COUNTY_COLUMNS(C) C(P104) C(P103) C(Year) C(P105)

namespace MarylandCounty {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_MARYLAND_COUNTY_COLUMNS)
inline constexpr Column LocalRate = P105;
} // namespace MarylandCounty
