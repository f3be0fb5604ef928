/*
 * Checks how rates, allowance values and brackets are looked up, first on small tables written by
 * the tests and at the end on the shipped ones. openTaxDatabase takes no path and looks in the
 * bundle's resources directory, so whatever a test sets up must be in place before it is called.
 * The lookups take the plain pointer it yields and answer a missing database, key or year with
 * zeros or with found left false.
 */
#include "ExactPrinting.h"
#include "TaxTables.h"

#include "platform/Bundle.h"
#include "store/TaxDatabase.h"
#include "support/CoreTestEnvironment.h"
#include "tax/PayPeriod.h"
#include "tax/TaxTableQueries.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace TaxTableQueries;

TEST(TaxTableQueriesTest, MissingDatabaseOpensNothingAndPrintsNothing)
{
    QTemporaryDir empty;
    // The resources directory is shared by the whole test program, so it is put back at the end.
    // The checks between are EXPECT, not ASSERT, which would leave the function before that line.
    const QString previous = Bundle::resourcesDir();
    Bundle::setResourcesDir(empty.path());
    CapturedConsole console;
    // SQLite by default creates a file that is missing, so the test also checks that the attempt
    // leaves no database file in the empty directory.
    const auto db = openTaxDatabase();
    EXPECT_EQ(db, nullptr);
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SS"), 2023).rate, Exact());
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Weekly"), 2023), Exact());
    EXPECT_FALSE(federalBracket(db.get(), QStringLiteral("S"), QStringLiteral("Weekly"), 500.0).found);
    EXPECT_TRUE(console.lines.isEmpty());
    EXPECT_FALSE(QFile::exists(empty.filePath(QStringLiteral("tdb.png"))));
    Bundle::setResourcesDir(previous);
}

TEST(TaxTableQueriesTest, AllowanceValueOfTheLatestYearNotAfterTheTaxYear)
{
    TaxTables tables{
        "CREATE TABLE TR1 (TR100 TEXT, TR101 REAL, Year INTEGER)",
        "INSERT INTO TR1 VALUES ('Weekly', 80.0, 2022), ('Weekly', 82.5, 2023), ('Weekly', 90.0, 2024)",
    };
    // For 2023 the 2024 row is passed over and the newest of the rest wins. No row is old enough
    // for 2021, which gives 0.
    const auto db = openTaxDatabase();
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Weekly"), 2023), 82.5_exact);
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Weekly"), 2022), Exact(80));
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Weekly"), 2021), Exact());
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Manual"), 2023), Exact());
}

TEST(TaxTableQueriesTest, FicaRowIsTheFirstStoredRowNotAfterTheYear)
{
    // The stored order decides here, unlike for the allowance value: 2023 stands before 2022, so a
    // query for 2023 meets the 160,200 row first. With the older row in front it would get
    // 147,000.
    TaxTables tables{
        "CREATE TABLE TR6 (TR124 TEXT, TR126 REAL, TR127 REAL, TaxYear INTEGER)",
        "INSERT INTO TR6 VALUES ('SS', 0.062, 160200, 2023), ('SS', 0.062, 147000, 2022), "
        "('M', 'abc', NULL, 2023)",
    };
    const auto db = openTaxDatabase();
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SS"), 2023).wageBase, Exact(160200));
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SS"), 2022).wageBase, Exact(147000));
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SSE"), 2023).rate, Exact());
    // A text where a number is expected reads as 0.
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("M"), 2023).rate, Exact());
}

// A lower bound of 0 is expected both for the first bracket and when nothing matches, so found has
// to be checked as well.
struct BracketCase {
    const char *label;
    double wage;
    bool found;
    Exact lowerBound;
};

TEST(TaxTableQueriesTest, BracketLowerBoundExclusiveUpperInclusiveZeroOpen)
{
    // G101 and G102 are the bounds, G103 the base tax and G104 the rate in percent. An upper bound
    // of 0 means the row has no top. A wage of 100 belongs to the 0 to 100 row, and a wage of 0 to
    // none, since it isn't above 0.
    TaxTables tables{
        "CREATE TABLE TR2 (F106 TEXT, TR100 TEXT, G101 REAL, G102 REAL, G103 REAL, G104 REAL)",
        "INSERT INTO TR2 VALUES ('S', 'Weekly', 0, 100, 0, 0), ('S', 'Weekly', 100, 300, 0, 10), "
        "('S', 'Weekly', 300, 0, 20, 12), ('M', 'Weekly', 0, 0, 0, 5)",
    };
    const auto db = openTaxDatabase();
    const BracketCase cases[] = {
        {"on the upper bound", 100.0, true, 0},
        {"just above it", 100.01, true, 100},
        {"open top bracket", 1e6, true, 300},
        {"zero wage", 0.0, false, 0},
    };
    for (const BracketCase &c : cases) {
        const auto bracket = federalBracket(db.get(), QStringLiteral("S"), QStringLiteral("Weekly"), c.wage);
        EXPECT_EQ(bracket.found, c.found) << c.label;
        EXPECT_EQ(bracket.lowerBound, c.lowerBound) << c.label;
    }
    const auto top = federalBracket(db.get(), QStringLiteral("S"), QStringLiteral("Weekly"), 400.0);
    EXPECT_EQ(top.baseTax, Exact(20));
    EXPECT_EQ(top.ratePercent, Exact(12));
    // Neither the S nor the M rows stand in for a status without rows.
    EXPECT_FALSE(federalBracket(db.get(), QStringLiteral("H"), QStringLiteral("Weekly"), 400.0).found);
}

// The shipped tables: 2023 figures per pay period, unrounded, which give the
// published annual figures again.
TEST(TaxTableQueriesTest, ShippedTablesHoldThe2023FederalFigures)
{
    const auto db = openTaxDatabase();
    const FicaRate ss = ficaRate(db.get(), QStringLiteral("SS"), 2023);
    EXPECT_EQ(ss.rate, 0.062_exact);
    EXPECT_EQ(ss.wageBase, Exact(160200));
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SSE"), 2023).wageBase, Exact(160200));
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("M"), 2023).rate, 0.0145_exact);
    // No shipped SS row is dated 2022 or earlier, and a later one doesn't count, so the rate is 0.
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SS"), 2022).rate, Exact());
    EXPECT_EQ(TaxArithmetic::annualFigure(allowanceValue(db.get(), QStringLiteral("Weekly"), 2023), 52), Exact(4300));
    EXPECT_EQ(TaxArithmetic::annualFigure(allowanceValue(db.get(), QStringLiteral("Daily"), 2023), 365), Exact(4300));

    // The top bracket of each key starts at its published annual figure at every frequency.
    const std::pair<const char *, int> topBrackets[]
        = {{"S", 583375}, {"M", 708550}, {"H", 590300}, {"WS", 295988}, {"WM", 360725}, {"WH", 299450}};
    const char *frequencies[] = {"Daily", "Weekly", "Biweekly", "Semimonthly", "Monthly"};
    for (const auto &[key, lowerBound] : topBrackets) {
        for (const char *frequency : frequencies) {
            // Ten million lies above the highest annual bound, 708,550, and so in the open top row
            // at each frequency.
            const auto top = federalBracket(db.get(), QLatin1String(key), QLatin1String(frequency), 1e7);
            EXPECT_EQ(top.ratePercent, Exact(37)) << key << " " << frequency;
            // The bound is stored per pay period, so it must be multiplied by the periods of that
            // same frequency, 365 for daily.
            const int periods = PayPeriod::periodsPerYear(QLatin1String(frequency));
            EXPECT_EQ(TaxArithmetic::annualFigure(top.lowerBound, periods), Exact(lowerBound))
                << key << " " << frequency;
        }
    }
    // Single, biweekly: 16,250 / 26 = 625 is the top of the 10% row (upper bound inclusive).
    const auto biweeklySingle = [&](double wage) {
        return federalBracket(db.get(), QStringLiteral("S"), QStringLiteral("Biweekly"), wage).ratePercent;
    };
    EXPECT_EQ(biweeklySingle(625.0), Exact(10));
    EXPECT_EQ(biweeklySingle(625.001), Exact(12));
    // Step 2, single: 29,288 a year, where the published base tax jumps.
    const auto step2 = federalBracket(db.get(), QStringLiteral("WS"), QStringLiteral("Weekly"), 29288.0 / 52 + 0.001);
    // The wage above was set 0.001 past 29,288 / 52 because a lower bound is exclusive; on the
    // bound itself the row below would match, with its own base tax.
    EXPECT_EQ(TaxArithmetic::annualFigure(step2.baseTax, 52), 2573.50_exact);
}

} // namespace
