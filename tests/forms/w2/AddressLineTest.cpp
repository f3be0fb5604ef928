#include "forms/w2/AddressLine.h"
#include "forms/w2/W3Page.h"
#include "support/RowName.h"

#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

namespace {

struct AddressCase {
    const char *name;
    const char *city, *state, *zip;
    const char *w2Line; // two blanks between state and ZIP
    const char *w3Line; // one blank
};

void PrintTo(const AddressCase &row, std::ostream *out)
{
    *out << row.name;
}

class AddressLineTest : public ::testing::TestWithParam<AddressCase>
{ };

} // namespace

TEST_P(AddressLineTest, JoinsOnlyTheFilledParts)
{
    const AddressCase &row = GetParam();
    const QString city = QString::fromLatin1(row.city), state = QString::fromLatin1(row.state),
                  zip = QString::fromLatin1(row.zip);
    EXPECT_EQ(AddressLine::cityStateZip(city, state, zip, QStringLiteral("  ")), QLatin1String(row.w2Line));
    EXPECT_EQ(AddressLine::cityStateZip(city, state, zip, QStringLiteral(" ")), QLatin1String(row.w3Line));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressLineTest,
    ::testing::Values(AddressCase{"all filled", "Austin", "TX", "78701", "Austin, TX  78701", "Austin, TX 78701"},
                      AddressCase{"city empty", "", "TX", "78701", "TX  78701", "TX 78701"},
                      AddressCase{"state empty", "Austin", "", "78701", "Austin, 78701", "Austin, 78701"},
                      AddressCase{"zip empty", "Austin", "TX", "", "Austin, TX", "Austin, TX"},
                      AddressCase{"city only", "Austin", "", "", "Austin", "Austin"},
                      AddressCase{"all empty", "", "", "", "", ""}),
    RowName());

// The W-3's box g line 3 and the window's preview of it, for a company without an address.
TEST(W3AddressLineTest, CompanyWithoutAddressLeavesBoxGLineThreeEmpty)
{
    const std::vector<W3Page::Value> values = W3Page::values(FormDataStruct(), false);
    const auto line = std::find_if(values.begin(), values.end(), [](const W3Page::Value &value) {
        return QLatin1String(value.outlet) == QLatin1String("lb_g3");
    });
    ASSERT_NE(line, values.end());
    EXPECT_EQ(line->text, QString());
}
