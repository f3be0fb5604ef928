/*
 * Checks how a deduction is sorted into a kind of exempt payment from its description, its W-2 box
 * 10 flag and its W-2 code. Each row of the table goes through one parameterized test, which calls
 * kindOf and compares the result. A new rule needs only a new row.
 */
#include "forms/940/Form940Exemptions.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Kind = Form940Exemptions::Kind;

struct KindCase {
    const char *name;
    const char *description;
    bool w2Box10;
    const char *w2Code;
    Kind kind;
};

// GoogleTest finds this overload through the namespace of KindCase and uses it in failure
// messages, which would otherwise show the raw bytes of the struct.
void PrintTo(const KindCase &c, std::ostream *out)
{
    *out << c.name;
}

class Form940ExemptionKind : public ::testing::TestWithParam<KindCase>
{ };

// What the deduction table tells of a line 4 payment: 4a for a cafeteria or
// health plan, 4d for dependent care, nothing it cannot tell.
TEST_P(Form940ExemptionKind, FollowsTheDescriptionAndTheW2Boxes)
{
    const KindCase &c = GetParam();
    EXPECT_EQ(Form940Exemptions::kindOf(QLatin1String(c.description), c.w2Box10, QLatin1String(c.w2Code)), c.kind);
}

// The codes "w" and " DD" show that case and a leading blank do not matter. "Healthy snacks" must
// stay Unknown although it begins with "Health", so words are matched whole.
INSTANTIATE_TEST_SUITE_P(
    Deductions, Form940ExemptionKind,
    ::testing::Values(KindCase{"HealthInsurance", "Health Insurance", false, "", Kind::FringeBenefit},
                      KindCase{"SectionNumber", "Sec. 125 premium", false, "", Kind::FringeBenefit},
                      KindCase{"Cafeteria", "CAFETERIA PLAN", false, "", Kind::FringeBenefit},
                      KindCase{"Dental", "Dental", false, "", Kind::FringeBenefit},
                      KindCase{"HealthSavingsAccount", "HSA", false, "", Kind::FringeBenefit},
                      KindCase{"CodeW", "Savings", false, "w", Kind::FringeBenefit},
                      KindCase{"CodeDD", "Premium", false, " DD", Kind::FringeBenefit},
                      KindCase{"DependentCareByName", "Dependent care FSA", false, "", Kind::DependentCare},
                      KindCase{"DependentCareByBoxTen", "Child", true, "", Kind::DependentCare},
                      KindCase{"OtherIsLeftToTheUser", "Other 1", false, "", Kind::Unknown},
                      KindCase{"LifeInsuranceIsNotAFringeBenefitBox", "Life insurance", false, "C", Kind::Unknown},
                      KindCase{"APartOfAWordDoesNotCount", "Healthy snacks", false, "", Kind::Unknown}),
    RowName());

} // namespace
