// Form940Exemptions: the deductions free of FUTA as they are of social security and Medicare, and which box of Form 940 line 4 each one ticks.
#pragma once

#include "store/CompanyColumns.h"

#include <QString>

#include <array>
#include <optional>

class SQLiteDatabase;

// A deduction taken before social security and Medicare (T102 FICATaxable
// false, and enabled) is free of FUTA too: a section 125 (cafeteria) plan,
// dependent care, an HSA through a cafeteria plan.
class Form940Exemptions
{
public:
    // The line 4 box of an exempt deduction, as far as the deduction table tells it.
    enum class Kind { FringeBenefit, DependentCare, Unknown };
    static constexpr size_t KindCount = 3;

    // Dependent care (4d) by W-2 box 10 or its description; a fringe benefit
    // (4a) by W-2 code DD or W or a description of a cafeteria, health, dental,
    // vision, HSA or FSA plan; anything else is left to the user.
    static Kind kindOf(const QString &description, bool w2Box10, const QString &w2Code);

    // The company's deductions as T102 holds them; throws SQLiteError.
    static Form940Exemptions read(const SQLiteDatabase &db);

    // The kind of deduction n (1 to 7) when it is free of FUTA; none when it is not.
    std::optional<Kind> exemption(int n) const;

private:
    std::array<std::optional<Kind>, T102::DeductionCount> m_kinds{};
};
