// CompanyColumns: the column positions and names of the company tables that are read by position.
#pragma once

// Every table is one list below; the enumerators take their positions from the
// order of the list, so a position and its name can never drift apart.
// A position is the 0-based place of a column in "SELECT *" order, the index of
// a DataTable cell. Each namespace holds:
//   - one enumerator per column, named as the column is spelled in the schema;
//   - Count, the number of columns;
//   - columnNames, the names in order (for code that must put a name into SQL:
//     these lists are the fixed lists such names come from);
//   - readable aliases where a column's meaning is known.

#include "store/ColumnTable.h"

#include <QLatin1String>
#include <QString>

#include <array>
#include <span>
#include <string_view>

namespace CompanyColumns {

// A column name as Qt text, for binding or placing into a fixed statement.
inline QString name(std::string_view column)
{
    return QString::fromLatin1(column.data(), qsizetype(column.size()));
}

// `count` names from position `first` joined with ", " (all of them by default),
// for the column list of a fixed statement: list(PaycheckRow::columnNames).
inline QString list(std::span<const std::string_view> columns, std::size_t first = 0,
                    std::size_t count = std::dynamic_extent)
{
    QString text;
    for (const std::string_view column : columns.subspan(first, count)) {
        if (!text.isEmpty())
            text += QLatin1String(", ");
        text += name(column);
    }
    return text;
}

} // namespace CompanyColumns

// T100: bank, check and print setup (one row). Spare1..Spare3, ExField4 and
// ExField5 are kept for positions 8, 10, 11, 26 and 27, which nothing reads.
#define BRINDLEWAY_T100_COLUMNS(C)                                                                                     \
    C(Id)             /*  0 */                                                                                         \
    C(BankName)       /*  1 */                                                                                         \
    C(BankInfo1)      /*  2 */                                                                                         \
    C(BankInfo2)      /*  3 */                                                                                         \
    C(BankInfo3)      /*  4 */                                                                                         \
    C(TransitCode)    /*  5 */                                                                                         \
    C(BankRouteNo)    /*  6 */                                                                                         \
    C(BankAccountNo)  /*  7 */                                                                                         \
    C(Spare1)         /*  8 */                                                                                         \
    C(CurrentCheckNo) /*  9 */                                                                                         \
    C(Spare2)         /* 10 */                                                                                         \
    C(Spare3)         /* 11 */                                                                                         \
    C(OffsetLeft)     /* 12 */                                                                                         \
    C(OffsetRight)    /* 13 */                                                                                         \
    C(OffsetUp)       /* 14 */                                                                                         \
    C(OffsetDown)     /* 15 */                                                                                         \
    C(Logo)           /* 16 */                                                                                         \
    C(Signature)      /* 17 */                                                                                         \
    C(Company1)       /* 18 */                                                                                         \
    C(Company2)       /* 19 */                                                                                         \
    C(Company3)       /* 20 */                                                                                         \
    C(Company4)       /* 21 */                                                                                         \
    C(BlankBankStock) /* 22 */                                                                                         \
    C(ExField1)       /* 23 */                                                                                         \
    C(ExField2)       /* 24 */                                                                                         \
    C(ExField3)       /* 25 */                                                                                         \
    C(ExField4)       /* 26 */                                                                                         \
    C(ExField5)       /* 27 */                                                                                         \
    C(checkinterval)  /* 28 */                                                                                         \
    C(nodisplaymicr)  /* 29 */

namespace T100 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T100_COLUMNS)
inline constexpr Column CheckPosition = ExField1; // "Top", "Middle"... of the setup page
inline constexpr Column MaskSSN = ExField2;
inline constexpr Column CheckRoute = ExField3; // MICR check-route option
inline constexpr Column CheckMargin = checkinterval;
inline constexpr Column NoDisplayMicr = nodisplaymicr; // "Y": the MICR line is printed
} // namespace T100

// T101: the company (one row).
#define BRINDLEWAY_T101_COLUMNS(C)                                                                                     \
    C(ID)                   /*  0 */                                                                                   \
    C(CompanyName)          /*  1 */                                                                                   \
    C(TradeName)            /*  2 */                                                                                   \
    C(ContactNameFirst)     /*  3 */                                                                                   \
    C(ContactNameMiddle)    /*  4 */                                                                                   \
    C(ContactNameLast)      /*  5 */                                                                                   \
    C(Address1)             /*  6 */                                                                                   \
    C(Address2)             /*  7 */                                                                                   \
    C(City)                 /*  8 */                                                                                   \
    C(State)                /*  9 */                                                                                   \
    C(ZipCode)              /* 10 */                                                                                   \
    C(PhoneNumber)          /* 11 */                                                                                   \
    C(FaxNumber)            /* 12 */                                                                                   \
    C(Email)                /* 13 */                                                                                   \
    C(EIN)                  /* 14 */                                                                                   \
    C(StateID)              /* 15 */                                                                                   \
    C(LocalID)              /* 16 */                                                                                   \
    C(S116)                 /* 17 */                                                                                   \
    C(S117)                 /* 18 */                                                                                   \
    C(FedW3ControlNumber)   /* 19 */                                                                                   \
    C(FedW3EstablishNumber) /* 20 */                                                                                   \
    C(S127)                 /* 21 */                                                                                   \
    C(S128)                 /* 22 */                                                                                   \
    C(ExtraText1)           /* 23 */                                                                                   \
    C(ExtraText2)           /* 24 */                                                                                   \
    C(ExtraNumber1)         /* 25 */                                                                                   \
    C(ExtraNumber2)         /* 26 */                                                                                   \
    C(ExtraText3)           /* 27 */                                                                                   \
    C(ExtraText4)           /* 28 */

namespace T101 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T101_COLUMNS)
inline constexpr Column SutaRate = S116; // percent
inline constexpr Column SutaWageLimit = S117;
inline constexpr Column PayFrequency = S127; // "Daily", "Weekly", "Biweekly", "Semimonthly", "Monthly"
inline constexpr Column WebSite = ExtraText1;
inline constexpr Column FutaRate = ExtraText2;  // percent
inline constexpr Column DateBasis = ExtraText3; // "DateEndPeriod" or "DateSubmitted"
} // namespace T101

// T102: the seven deductions, ID 1 to 7.
#define BRINDLEWAY_T102_COLUMNS(C)                                                                                     \
    C(ID)          /*  0 */                                                                                            \
    C(Description) /*  1 */                                                                                            \
    C(AnnualLimit) /*  2 */                                                                                            \
    C(Taxable)     /*  3 */                                                                                            \
    C(FICATaxable) /*  4 */                                                                                            \
    C(PctofIncome) /*  5 */                                                                                            \
    C(Enabled)     /*  6 */                                                                                            \
    C(W2Box10)     /*  7 */                                                                                            \
    C(W2Box12)     /*  8 */                                                                                            \
    C(W2Code)      /*  9 */                                                                                            \
    C(ExField1)    /* 10 */                                                                                            \
    C(ExField2)    /* 11 */                                                                                            \
    C(ExField3)    /* 12 */                                                                                            \
    C(ExField4)    /* 13 */

namespace T102 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T102_COLUMNS)
inline constexpr Column W2Box14 = ExField1;
inline constexpr Column StateTaxTreatment = ExField2; // "2": before state income tax
inline constexpr int DeductionCount = 7;
} // namespace T102

// T201: the nine wage kinds: 1 regular, 2 overtime, 3 sick, 4 vacation, 5 to 9 pay items 1 to 5.
#define BRINDLEWAY_T201_COLUMNS(C)                                                                                     \
    C(ID)          /* 0 */                                                                                             \
    C(Description) /* 1 */                                                                                             \
    C(Enabled)     /* 2 */

namespace T201 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T201_COLUMNS)
inline constexpr int RegularId = 1;
inline constexpr int OvertimeId = 2;
inline constexpr int SickId = 3;
inline constexpr int VacationId = 4;
inline constexpr int FirstPayItemId = 5; // pay item n has ID 4 + n
inline constexpr int WageKindCount = 9;
} // namespace T201

// T103: the employee row, 66 columns. The last eight are the ones the schema
// upgrade appends (an old file ends at VacCapHours).
#define BRINDLEWAY_T103_COLUMNS(C)                                                                                     \
    C(EID)                   /*  0 */                                                                                  \
    C(LName)                 /*  1 */                                                                                  \
    C(FName)                 /*  2 */                                                                                  \
    C(MInit)                 /*  3 */                                                                                  \
    C(SSN)                   /*  4 */                                                                                  \
    C(F99)                   /*  5 */                                                                                  \
    C(Address1)              /*  6 */                                                                                  \
    C(Address2)              /*  7 */                                                                                  \
    C(City)                  /*  8 */                                                                                  \
    C(ZipCode)               /*  9 */                                                                                  \
    C(State)                 /* 10 */                                                                                  \
    C(Phone)                 /* 11 */                                                                                  \
    C(F100)                  /* 12 */                                                                                  \
    C(F101)                  /* 13 */                                                                                  \
    C(F102)                  /* 14 */                                                                                  \
    C(F103)                  /* 15 */                                                                                  \
    C(F104)                  /* 16 */                                                                                  \
    C(F105)                  /* 17 */                                                                                  \
    C(F106)                  /* 18 */                                                                                  \
    C(F107)                  /* 19 */                                                                                  \
    C(F108)                  /* 20 */                                                                                  \
    C(F109)                  /* 21 */                                                                                  \
    C(F110)                  /* 22 */                                                                                  \
    C(F111)                  /* 23 */                                                                                  \
    C(F112)                  /* 24 */                                                                                  \
    C(F113)                  /* 25 */                                                                                  \
    C(F114)                  /* 26 */                                                                                  \
    C(F115)                  /* 27 */                                                                                  \
    C(F116)                  /* 28 */                                                                                  \
    C(F117)                  /* 29 */                                                                                  \
    C(F118)                  /* 30 */                                                                                  \
    C(F119)                  /* 31 */                                                                                  \
    C(F120)                  /* 32 */                                                                                  \
    C(F121)                  /* 33 */                                                                                  \
    C(F122)                  /* 34 */                                                                                  \
    C(F1231)                 /* 35 */                                                                                  \
    C(F1232)                 /* 36 */                                                                                  \
    C(F1233)                 /* 37 */                                                                                  \
    C(F1234)                 /* 38 */                                                                                  \
    C(F1235)                 /* 39 */                                                                                  \
    C(F124)                  /* 40 */                                                                                  \
    C(F125)                  /* 41 */                                                                                  \
    C(IsW2StatutoryEmployee) /* 42 */                                                                                  \
    C(IsW2RetirementPlan)    /* 43 */                                                                                  \
    C(DoesReceiveAdvanceEIC) /* 44 */                                                                                  \
    C(F1236)                 /* 45 */                                                                                  \
    C(F1237)                 /* 46 */                                                                                  \
    C(HourlyPay1)            /* 47 */                                                                                  \
    C(HourlyPay2)            /* 48 */                                                                                  \
    C(HourlyPay3)            /* 49 */                                                                                  \
    C(HourlyPay4)            /* 50 */                                                                                  \
    C(SickRate)              /* 51 */                                                                                  \
    C(VacationRate)          /* 52 */                                                                                  \
    C(printPTOStub)          /* 53 */                                                                                  \
    C(PTOAccRate)            /* 54 */                                                                                  \
    C(VacAccRate)            /* 55 */                                                                                  \
    C(PTOCapHours)           /* 56 */                                                                                  \
    C(VacCapHours)           /* 57 */                                                                                  \
    C(Step2c)                /* 58 */                                                                                  \
    C(Step3)                 /* 59 */                                                                                  \
    C(Step4a)                /* 60 */                                                                                  \
    C(pre2019w4)             /* 61 */                                                                                  \
    C(Step4b)                /* 62 */                                                                                  \
    C(WHState)               /* 63 */                                                                                  \
    C(deferamt)              /* 64 */                                                                                  \
    C(allowance3)            /* 65 */

namespace T103 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T103_COLUMNS)
inline constexpr int OldFileCount = Step2c; // columns of a file before the upgrade
inline constexpr Column HourlyRate = F100;
inline constexpr Column OvertimeRate = F101;
inline constexpr Column AnnualSalary = F102;
inline constexpr Column FilingStatus = F106;
inline constexpr Column Allowances = F107;
inline constexpr Column CountyCode = F109;
inline constexpr Column StateFilingStatus = F110;
inline constexpr Column ResidentStatus = F111;
inline constexpr Column StateAllowances1 = F112;
inline constexpr Column StateAllowances2 = F113;
inline constexpr Column StateAllowances3 = allowance3;
inline constexpr Column WithholdFederalTax = F114;
inline constexpr Column PayFuta = F115;
inline constexpr Column WithholdStateTax = F116;
inline constexpr Column PaySuta = F117;
inline constexpr Column WithholdSocialSecurityTax = F118;
inline constexpr Column WithholdMedicareTax = F119;
inline constexpr Column StatePercentOfFederal = F120;
inline constexpr Column ExtraFederal = F121;
inline constexpr Column ExtraState = F122;
inline constexpr Column Terminated = F124;
inline constexpr Column Salaried = F125;
inline constexpr Column WithholdingState = WHState;
// The input of deductions 1 to 7, in deduction order.
inline constexpr std::array<Column, 7> DeductionInputs{F1231, F1232, F1233, F1234, F1235, F1236, F1237};
} // namespace T103

// The paycheck row: T108 in this order (125 columns); T105 has the same columns
// plus Id, T107 the same columns. The last eight are the ones the schema upgrade
// appends (an old file ends at Memo).
#define BRINDLEWAY_PAYCHECK_COLUMNS(C)                                                                                 \
    C(DateEndPeriod)          /*   0 */                                                                                \
    C(DateStartPeriod)        /*   1 */                                                                                \
    C(DateSubmitted)          /*   2 */                                                                                \
    C(EID)                    /*   3 */                                                                                \
    C(LName)                  /*   4 */                                                                                \
    C(FName)                  /*   5 */                                                                                \
    C(MInit)                  /*   6 */                                                                                \
    C(SSN)                    /*   7 */                                                                                \
    C(F99)                    /*   8 */                                                                                \
    C(Address1)               /*   9 */                                                                                \
    C(Address2)               /*  10 */                                                                                \
    C(City)                   /*  11 */                                                                                \
    C(ZipCode)                /*  12 */                                                                                \
    C(State)                  /*  13 */                                                                                \
    C(Phone)                  /*  14 */                                                                                \
    C(F100)                   /*  15 */                                                                                \
    C(F101)                   /*  16 */                                                                                \
    C(F102)                   /*  17 */                                                                                \
    C(F103)                   /*  18 */                                                                                \
    C(F104)                   /*  19 */                                                                                \
    C(F105)                   /*  20 */                                                                                \
    C(S100)                   /*  21 */                                                                                \
    C(S101)                   /*  22 */                                                                                \
    C(S102)                   /*  23 */                                                                                \
    C(S103)                   /*  24 */                                                                                \
    C(S104)                   /*  25 */                                                                                \
    C(S105)                   /*  26 */                                                                                \
    C(S106)                   /*  27 */                                                                                \
    C(S107)                   /*  28 */                                                                                \
    C(S108)                   /*  29 */                                                                                \
    C(S109)                   /*  30 */                                                                                \
    C(S110)                   /*  31 */                                                                                \
    C(S111)                   /*  32 */                                                                                \
    C(S112)                   /*  33 */                                                                                \
    C(S113)                   /*  34 */                                                                                \
    C(S114)                   /*  35 */                                                                                \
    C(S115)                   /*  36 */                                                                                \
    C(S116)                   /*  37 */                                                                                \
    C(S117)                   /*  38 */                                                                                \
    C(S118)                   /*  39 */                                                                                \
    C(S119)                   /*  40 */                                                                                \
    C(S120)                   /*  41 */                                                                                \
    C(S121)                   /*  42 */                                                                                \
    C(S122)                   /*  43 */                                                                                \
    C(F106)                   /*  44 */                                                                                \
    C(F107)                   /*  45 */                                                                                \
    C(F108)                   /*  46 */                                                                                \
    C(F109)                   /*  47 */                                                                                \
    C(F110)                   /*  48 */                                                                                \
    C(F111)                   /*  49 */                                                                                \
    C(F112)                   /*  50 */                                                                                \
    C(F113)                   /*  51 */                                                                                \
    C(F114)                   /*  52 */                                                                                \
    C(F115)                   /*  53 */                                                                                \
    C(F116)                   /*  54 */                                                                                \
    C(F117)                   /*  55 */                                                                                \
    C(F118)                   /*  56 */                                                                                \
    C(F119)                   /*  57 */                                                                                \
    C(F120)                   /*  58 */                                                                                \
    C(F121)                   /*  59 */                                                                                \
    C(F122)                   /*  60 */                                                                                \
    C(S1231)                  /*  61 */                                                                                \
    C(S1241)                  /*  62 */                                                                                \
    C(S1232)                  /*  63 */                                                                                \
    C(S1242)                  /*  64 */                                                                                \
    C(S1233)                  /*  65 */                                                                                \
    C(S1243)                  /*  66 */                                                                                \
    C(S1234)                  /*  67 */                                                                                \
    C(S1244)                  /*  68 */                                                                                \
    C(S1235)                  /*  69 */                                                                                \
    C(S1245)                  /*  70 */                                                                                \
    C(S1251)                  /*  71 */                                                                                \
    C(S1261)                  /*  72 */                                                                                \
    C(S1252)                  /*  73 */                                                                                \
    C(S1262)                  /*  74 */                                                                                \
    C(S1253)                  /*  75 */                                                                                \
    C(S1263)                  /*  76 */                                                                                \
    C(S1254)                  /*  77 */                                                                                \
    C(S1264)                  /*  78 */                                                                                \
    C(S1255)                  /*  79 */                                                                                \
    C(S1265)                  /*  80 */                                                                                \
    C(S127)                   /*  81 */                                                                                \
    C(F1231)                  /*  82 */                                                                                \
    C(F1232)                  /*  83 */                                                                                \
    C(F1233)                  /*  84 */                                                                                \
    C(F1234)                  /*  85 */                                                                                \
    C(F1235)                  /*  86 */                                                                                \
    C(F124)                   /*  87 */                                                                                \
    C(F125)                   /*  88 */                                                                                \
    C(IsW2StatutoryEmployee)  /*  89 */                                                                                \
    C(IsW2RetirementPlan)     /*  90 */                                                                                \
    C(DoesReceiveAdvanceEIC)  /*  91 */                                                                                \
    C(EmployerSocialSecurity) /*  92 */                                                                                \
    C(EmployerMedicare)       /*  93 */                                                                                \
    C(AdvanceEIC)             /*  94 */                                                                                \
    C(CheckNo)                /*  95 */                                                                                \
    C(DateLastEdit)           /*  96 */                                                                                \
    C(s1236)                  /*  97 */                                                                                \
    C(s1246)                  /*  98 */                                                                                \
    C(s1237)                  /*  99 */                                                                                \
    C(s1247)                  /* 100 */                                                                                \
    C(F1236)                  /* 101 */                                                                                \
    C(F1237)                  /* 102 */                                                                                \
    C(HourlyPay1)             /* 103 */                                                                                \
    C(HourlyPay2)             /* 104 */                                                                                \
    C(HourlyPay3)             /* 105 */                                                                                \
    C(HourlyPay4)             /* 106 */                                                                                \
    C(SickRate)               /* 107 */                                                                                \
    C(VacationRate)           /* 108 */                                                                                \
    C(PTOAcchours)            /* 109 */                                                                                \
    C(VacAccHours)            /* 110 */                                                                                \
    C(printPTOStub)           /* 111 */                                                                                \
    C(PTOAccRate)             /* 112 */                                                                                \
    C(VacAccRate)             /* 113 */                                                                                \
    C(PTOCapHours)            /* 114 */                                                                                \
    C(VacCapHours)            /* 115 */                                                                                \
    C(Memo)                   /* 116 */                                                                                \
    C(Step2c)                 /* 117 */                                                                                \
    C(Step3)                  /* 118 */                                                                                \
    C(Step4a)                 /* 119 */                                                                                \
    C(pre2019w4)              /* 120 */                                                                                \
    C(Step4b)                 /* 121 */                                                                                \
    C(WHState)                /* 122 */                                                                                \
    C(deferamt)               /* 123 */                                                                                \
    C(allowance3)             /* 124 */

namespace PaycheckRow {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_PAYCHECK_COLUMNS)
inline constexpr int OldFileCount = Step2c; // columns of a file before the upgrade
inline constexpr Column HourlyRate = F100;
inline constexpr Column OvertimeRate = F101;
inline constexpr Column AnnualSalary = F102;
inline constexpr Column RegularHours = S100;
inline constexpr Column OvertimeHours = S101;
inline constexpr Column VacationHours = S102;
inline constexpr Column SickHours = S103;
inline constexpr Column SalaryPay = S104;
inline constexpr Column RegularPay = S105;
inline constexpr Column OvertimePay = S106;
inline constexpr Column VacationPay = S107;
inline constexpr Column SickPay = S108;
inline constexpr Column SocialSecurityTax = S109;
inline constexpr Column MedicareTax = S110;
inline constexpr Column FederalIncomeTax = S111;
inline constexpr Column StateIncomeTax = S112;
inline constexpr Column LocalTax = S113;
inline constexpr Column Futa = S114;
inline constexpr Column Suta = S115;
inline constexpr Column SutaRate = S116;
inline constexpr Column SutaWageLimit = S117;
inline constexpr Column GrossPay = S118;
inline constexpr Column FederalTaxableWages = S119;
inline constexpr Column MedicareTaxableWages = S120;
inline constexpr Column SocialSecurityTaxableWages = S121;
inline constexpr Column NetPay = S122;
inline constexpr Column FilingStatus = F106;
inline constexpr Column Allowances = F107;
inline constexpr Column CountyCode = F109;
inline constexpr Column StateFilingStatus = F110;
inline constexpr Column ResidentStatus = F111;
inline constexpr Column StateAllowances1 = F112;
inline constexpr Column StateAllowances2 = F113;
inline constexpr Column StateAllowances3 = allowance3;
inline constexpr Column WithholdFederalTax = F114;
inline constexpr Column PayFuta = F115;
inline constexpr Column WithholdStateTax = F116;
inline constexpr Column PaySuta = F117;
inline constexpr Column WithholdSocialSecurityTax = F118;
inline constexpr Column WithholdMedicareTax = F119;
inline constexpr Column StatePercentOfFederal = F120;
inline constexpr Column ExtraFederal = F121;
inline constexpr Column ExtraState = F122;
inline constexpr Column PayFrequency = S127; // "Manual" in a hand-entered year-to-date row
inline constexpr Column Terminated = F124;
inline constexpr Column Salaried = F125;
inline constexpr Column RegularCaption = HourlyPay1;
inline constexpr Column OvertimeCaption = HourlyPay2;
inline constexpr Column SickCaption = HourlyPay3;
inline constexpr Column VacationCaption = HourlyPay4;
inline constexpr Column PtoHoursEarned = PTOAcchours;
inline constexpr Column VacationHoursEarned = VacAccHours;
inline constexpr Column WithholdingState = WHState;
inline constexpr Column DeferredSocialSecurity = deferamt;
// Deductions 1 to 7: caption, amount of this check and the employee's input.
inline constexpr std::array<Column, 7> DeductionCaptions{S1231, S1232, S1233, S1234, S1235, s1236, s1237};
inline constexpr std::array<Column, 7> DeductionAmounts{S1241, S1242, S1243, S1244, S1245, s1246, s1247};
inline constexpr std::array<Column, 7> DeductionInputs{F1231, F1232, F1233, F1234, F1235, F1236, F1237};
// Pay items 1 to 5 (item 3 counts as tips): caption and amount.
inline constexpr std::array<Column, 5> PayItemCaptions{S1251, S1252, S1253, S1254, S1255};
inline constexpr std::array<Column, 5> PayItemAmounts{S1261, S1262, S1263, S1264, S1265};
} // namespace PaycheckRow

// T104: written checks of the check writer. ExField1 (13) is read by nothing.
#define BRINDLEWAY_T104_COLUMNS(C)                                                                                     \
    C(CheckID)       /*  0 */                                                                                          \
    C(CheckNo)       /*  1 */                                                                                          \
    C(Payee)         /*  2 */                                                                                          \
    C(CheckDate)     /*  3 */                                                                                          \
    C(Amount)        /*  4 */                                                                                          \
    C(Memo)          /*  5 */                                                                                          \
    C(Note1)         /*  6 */                                                                                          \
    C(Note2)         /*  7 */                                                                                          \
    C(AddDate)       /*  8 */                                                                                          \
    C(payeeAddress1) /*  9 */                                                                                          \
    C(payeeAddress2) /* 10 */                                                                                          \
    C(payeeAddress3) /* 11 */                                                                                          \
    C(payeeAddress4) /* 12 */                                                                                          \
    C(ExField1)      /* 13 */                                                                                          \
    C(ExField2)      /* 14 */

namespace T104 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T104_COLUMNS)
inline constexpr Column PayeeName = payeeAddress1; // the payee's name as printed
inline constexpr Column Category = ExField2;       // T111 id; 0 = none
} // namespace T104

// T200: the check layout, 39 rows, ID 0 to 38 (the row numbers of idBook).
#define BRINDLEWAY_T200_COLUMNS(C)                                                                                     \
    C(ID)        /*  0 */                                                                                              \
    C(ItemName)  /*  1 */                                                                                              \
    C(ItemText)  /*  2 */                                                                                              \
    C(FontName)  /*  3 */                                                                                              \
    C(FontSize)  /*  4 */                                                                                              \
    C(FontStyle) /*  5 */                                                                                              \
    C(ItemKind)  /*  6 */                                                                                              \
    C(LineSize)  /*  7 */                                                                                              \
    C(PosX)      /*  8 */                                                                                              \
    C(PosY)      /*  9 */                                                                                              \
    C(PosXEnd)   /* 10 */                                                                                              \
    C(PosYEnd)   /* 11 */                                                                                              \
    C(Visible)   /* 12 */

namespace T200 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T200_COLUMNS)
inline constexpr int RowCount = 39;
inline constexpr int FirstVoucherRow = 29; // rows 29 to 37 are the check writer's voucher items
} // namespace T200

// Tables read only by name: their column lists, for the schema and for code
// that must place a name into a statement.
#define BRINDLEWAY_T111_COLUMNS(C) C(id) C(Field1)
#define BRINDLEWAY_T112_COLUMNS(C) C(ID) C(Field1) C(Field2) C(Field4) C(Field5)
#define BRINDLEWAY_T116_COLUMNS(C)                                                                                     \
    C(ID) C(F101) C(F102) C(F103) C(F104) C(F105) C(F106) C(F107) C(F108) C(F109) C(F110) C(F111) C(F112)
// clang-format off
#define BRINDLEWAY_T117_COLUMNS(C)                                                         \
    C(ID) C(F9098) C(F9099) C(F9100) C(F9101) C(F9102) C(F9103) C(F9104) C(F9105) C(F9106)  \
    C(ERNumber1) C(ERNumber2) C(ERText1) C(ERText2) C(ERText3)                              \
    C(i5a1) C(i5a2) C(i5f) C(i11a) C(i11b) C(i11c) C(i13a) C(i13b) C(i13c) C(i13d) C(i13f)  \
    C(i17) C(i171) C(i172) C(i173) C(i18) C(i19) C(i20) C(i21) C(i22) C(i23) C(i24) C(i25)  \
    C(i11d) C(i11e) C(i11f) C(i11g) C(i13e) C(i13g) C(i13h) C(i13i) C(i18b) C(i26) C(i27)   \
    C(i28)
// clang-format on
#define BRINDLEWAY_T118_COLUMNS(C) C(Id) C(F4001) C(F4002) C(F4003) C(F4004) C(F4005) C(F4006)
#define BRINDLEWAY_ACCRUAL_COLUMNS(C) C(Id) C(SSN) C(EmployeeName) C(Type) C(TypeDesc) C(Hours) C(Date) C(Memo)
#define BRINDLEWAY_DBVERSION_COLUMNS(C) C(ID) C(version)

namespace T111 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T111_COLUMNS)
}
namespace T112 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T112_COLUMNS)
}
namespace T116 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T116_COLUMNS)
}
namespace T117 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T117_COLUMNS)
inline constexpr int OldFileCount = i5a1; // columns of a file before the upgrade
} // namespace T117
namespace T118 {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_T118_COLUMNS)
}
namespace AccrualTimeJournal {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_ACCRUAL_COLUMNS)
}
namespace DBVersion {
BRINDLEWAY_COLUMN_TABLE(BRINDLEWAY_DBVERSION_COLUMNS)
}

// T105 is the paycheck row plus its key, "Id"; T107 the paycheck row; T109 the
// columns the upgrade gives T108. Their names come from PaycheckRow::columnNames.
namespace T105 {
inline constexpr std::string_view IdColumn = "Id";
}

static_assert(T100::Count == 30);
static_assert(T101::Count == 29);
static_assert(T102::Count == 14);
static_assert(T201::Count == 3);
static_assert(T103::Count == 66 && T103::OldFileCount == 58);
static_assert(PaycheckRow::Count == 125 && PaycheckRow::OldFileCount == 117);
static_assert(T104::Count == 15);
static_assert(T200::Count == 13);
static_assert(T117::OldFileCount == 15);
