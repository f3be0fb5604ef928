// W3Totals: the company's Form W-3 for a year: the employer, its numbers, and every box as the sum of the employees' W-2s.
#pragma once

#include "forms/FormCents.h"

#include <QString>
#include <QStringList>

class SQLiteDatabase;

// The employer block and contact (T101).
struct EmployerInfoStruct {
    QString strEmployerIdentificationNumber, strEmployerName, strEmployerAddress1, strEmployerAddress2, strEmployerCity,
        strEmployerState, strEmployerZip, strEmployerStateId, strContactPerson, strEmailAddress, strTelephoneNumber,
        strFaxNumber;
};

// Boxes a, b, d, h, 13 and 14: the kind of payer is always 941.
struct CompanyW3InfoStruct {
    QString strControlNumber, strEstablishmentNumber, strOtherEinUsedThisYear, strThirdPartySickPay,
        strIncomeTaxWithheldByPayerOfThirdPartySickPay;
    bool bIsPayer941Checked = true;
};

// Box c and the totals, in whole cents: each the sum of the same box of every W-2.
struct CalculatedInfoStruct {
    using Cents = FormCents::Cents;
    qint64 nTotalW2Forms = 0; // every form transmitted, an employee's further forms too (W-3 instructions, box c)
    QStringList states;       // box 15: the states of the W-2s' state lines, by code
    Cents dTotalWages = 0, dTotalFederalIncomeTax = 0, dTotalSocialSecurityWages = 0, dTotalSocialSecurityTax = 0,
          dTotalMedicareWages = 0, dTotalMedicareTax = 0, dTotalSocialSecurityTips = 0, dTotalAllocatedTips = 0,
          dTotalAdvanceEICPayments = 0, dTotalDepedentCareBenefits = 0, dTotalNonqualifiedPlans = 0,
          dTotalStateWages = 0, dToalStateIncomeTax = 0, dLocalWages = 0, dLocalIncomeTax = 0,
          dTotalDeferredCompensation = 0;
};

struct FormDataStruct {
    EmployerInfoStruct EmployerInfo;
    CompanyW3InfoStruct CompanyW3Info;
    CalculatedInfoStruct CalculatedInfo;
};

namespace W3Totals {

// The W-3 of the year: the Forms W-2 of each employee (by SSN) paid in the
// year, whatever the company's date basis, computed as the W-2 window computes
// them; boxes 16 and 17 add every state line; box 12a adds the W-2s' box 12
// amounts of the deferred-compensation codes. A further form reports only what
// the first did not, so every amount counts once. Throws SQLiteError.
FormDataStruct loadFormData(const SQLiteDatabase &db, int year);

} // namespace W3Totals
