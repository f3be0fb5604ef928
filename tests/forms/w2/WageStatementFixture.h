// WageStatementFixture: a company with two employees paid in 2023, stored as saved paychecks.
#pragma once

#include "CompanyFile.h"

#include <QString>

#include <gtest/gtest.h>

// Employee A ("111-11-1111"): twelve monthly checks of 17,500 (social security
// wages up to the 160,200 base), 1,000 of tips on the check of December 31 at
// 15:00. Employee B ("222-22-2222"): four checks of 7,500 with 500 of tips each
// and 100 of the 401(k) deduction (code D), before federal income tax.
class WageStatementFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    void pay(const QString &ssn, const QString &when, double wages, double federalWages, double federalTax,
             double socialSecurityWages, double tips, double deduction2 = 0, double deduction3 = 0) const;

    CompanyFile company;
};
