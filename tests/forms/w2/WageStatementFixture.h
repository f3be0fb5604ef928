// WageStatementFixture: a company with two employees paid in 2023, stored as saved paychecks.
#pragma once

#include "CompanyFile.h"

#include <QString>

#include <gtest/gtest.h>

// Employee A ("111-11-1111"): twelve monthly checks of 17,500 (social security
// wages up to the 160,200 base), 1,000 of tips on the check of December 31 at
// 15:00. Employee B ("222-22-2222"): four checks of 7,500 with 500 of tips each
// and 100 of the 401(k) deduction (code D), before federal income tax.
//
// A further employee ("333-33-3333", Cy Moss) is added by addEmployee and
// paid by payInState, for the tests of states, pay dates and large amounts.
class WageStatementFixture : public ::testing::Test
{
protected:
    static constexpr char multiStateSsn[] = "333-33-3333";

    void SetUp() override;
    void TearDown() override;

    void pay(const QString &ssn, const QString &when, double wages, double federalWages, double federalTax,
             double socialSecurityWages, double tips, double deduction2 = 0, double deduction3 = 0) const;

    void addEmployee() const;
    // A paycheck of Cy Moss: `wages` as federal, social security and Medicare
    // wages, and `stateTax` withheld for `state` (empty: none stored). The
    // amounts are bound as texts, as stored figures are read back.
    struct StatePaycheck {
        QString state;
        QString paid; // DateSubmitted
        QString wages;
        QString stateTax = QStringLiteral("0");
        QString periodEnd = {};           // DateEndPeriod; the pay date when empty
        QString socialSecurityWages = {}; // the wages when empty
    };
    void payInState(const StatePaycheck &paycheck) const;

    CompanyFile company;
};
