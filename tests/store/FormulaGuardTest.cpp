#include "store/FormulaGuard.h"

#include "store/CsvWriter.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

struct GuardCase {
    const char *name;
    QString text;
    QString written; // as the export writes it
};

void PrintTo(const GuardCase &tested, std::ostream *out)
{
    *out << tested.name;
}

class FormulaGuardTest : public ::testing::TestWithParam<GuardCase>
{ };

TEST_P(FormulaGuardTest, AFormulaIsWrittenAsTextAndReadBackAsItWas)
{
    EXPECT_EQ(FormulaGuard::guarded(GetParam().text), GetParam().written);
    EXPECT_EQ(FormulaGuard::unguarded(GetParam().written), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FormulaGuardTest,
    ::testing::Values(GuardCase{"Equals", "=HYPERLINK(\"http://x.example\")", "'=HYPERLINK(\"http://x.example\")"},
                      GuardCase{"Plus", "+1+1", "'+1+1"}, GuardCase{"Minus", "-2+3", "'-2+3"},
                      GuardCase{"At", "@SUM(A1:A2)", "'@SUM(A1:A2)"}, GuardCase{"Tab", "\t=1+1", "'\t=1+1"},
                      GuardCase{"CarriageReturn", "\r=1+1", "'\r=1+1"}, GuardCase{"ALoneMinus", "-", "'-"},
                      GuardCase{"ANegativeAmountStaysANumber", "-5.00", "-5.00"},
                      GuardCase{"ASignedWholeNumberStaysANumber", "+3", "+3"},
                      GuardCase{"AnExponentStaysANumber", "-1.5e-05", "-1.5e-05"},
                      GuardCase{"ANumberWithALineBreakIsNoNumber", "-5\n", "'-5\n"},
                      GuardCase{"AlreadyQuotedGetsOneMore", "'=1+1", "''=1+1"},
                      GuardCase{"AnApostropheBeforeTextStays", "'Brien", "'Brien"},
                      GuardCase{"AMarkInsideStays", "a=b", "a=b"}, GuardCase{"ABlankFirstStays", " =1", " =1"},
                      GuardCase{"Empty", "", ""}),
    RowName());

TEST(FormulaGuardTest, TheWriterGuardsBeforeItQuotes)
{
    EXPECT_EQ(CsvWriter::field("=HYPERLINK(\"a\",\"b\")"), "\"'=HYPERLINK(\"\"a\"\",\"\"b\"\")\"");
    EXPECT_EQ(CsvWriter::field("-5.00"), "-5.00");
}

} // namespace
