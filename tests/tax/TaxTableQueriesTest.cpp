#include "TaxTables.h"

#include "platform/Bundle.h"
#include "store/TaxDatabase.h"
#include "support/CoreTestEnvironment.h"
#include "tax/TaxTableQueries.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace TaxTableQueries;

TEST(TaxTableQueriesTest, MissingDatabaseOpensNothingAndPrintsNothing)
{
    QTemporaryDir empty;
    const QString previous = Bundle::resourcesDir();
    Bundle::setResourcesDir(empty.path());
    CapturedConsole console;
    const auto db = openTaxDatabase();
    EXPECT_EQ(db, nullptr);
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SS"), 2023).rate, 0.0f);
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Weekly"), 2023), 0.0f);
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
    const auto db = openTaxDatabase();
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Weekly"), 2023), 82.5f);
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Weekly"), 2022), 80.0f);
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Weekly"), 2021), 0.0f);
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Manual"), 2023), 0.0f);
}

TEST(TaxTableQueriesTest, FicaRowIsTheFirstStoredRowNotAfterTheYear)
{
    TaxTables tables{
        "CREATE TABLE TR6 (TR124 TEXT, TR126 REAL, TR127 REAL, TaxYear INTEGER)",
        "INSERT INTO TR6 VALUES ('SS', 0.062, 160200, 2023), ('SS', 0.062, 147000, 2022), "
        "('M', 'abc', NULL, 2023)",
    };
    const auto db = openTaxDatabase();
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SS"), 2023).wageBase, 160200.0f);
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SS"), 2022).wageBase, 147000.0f);
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SSE"), 2023).rate, 0.0f);
    // A text where a number is expected reads as 0.
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("M"), 2023).rate, 0.0f);
}

struct BracketCase {
    const char *label;
    double wage;
    bool found;
    float lowerBound;
};

TEST(TaxTableQueriesTest, BracketLowerBoundExclusiveUpperInclusiveZeroOpen)
{
    TaxTables tables{
        "CREATE TABLE TR2 (F106 TEXT, TR100 TEXT, G101 REAL, G102 REAL, G103 REAL, G104 REAL)",
        "INSERT INTO TR2 VALUES ('S', 'Weekly', 0, 100, 0, 0), ('S', 'Weekly', 100, 300, 0, 10), "
        "('S', 'Weekly', 300, 0, 20, 12), ('M', 'Weekly', 0, 0, 0, 5)",
    };
    const auto db = openTaxDatabase();
    const BracketCase cases[] = {
        {"on the upper bound", 100.0, true, 0.0f},
        {"just above it", 100.01, true, 100.0f},
        {"open top bracket", 1e6, true, 300.0f},
        {"zero wage", 0.0, false, 0.0f},
    };
    for (const BracketCase &c : cases) {
        const auto bracket = federalBracket(db.get(), QStringLiteral("S"), QStringLiteral("Weekly"), c.wage);
        EXPECT_EQ(bracket.found, c.found) << c.label;
        EXPECT_EQ(bracket.lowerBound, c.lowerBound) << c.label;
    }
    const auto top = federalBracket(db.get(), QStringLiteral("S"), QStringLiteral("Weekly"), 400.0);
    EXPECT_EQ(top.baseTax, 20.0f);
    EXPECT_EQ(top.ratePercent, 12.0f);
    EXPECT_FALSE(federalBracket(db.get(), QStringLiteral("H"), QStringLiteral("Weekly"), 400.0).found);
}

// The shipped tables: 2023 figures per pay period, unrounded.
TEST(TaxTableQueriesTest, ShippedTablesHoldThe2023FederalFigures)
{
    const auto db = openTaxDatabase();
    const FicaRate ss = ficaRate(db.get(), QStringLiteral("SS"), 2023);
    EXPECT_EQ(ss.rate, 0.062f);
    EXPECT_EQ(ss.wageBase, 160200.0f);
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SSE"), 2023).wageBase, 160200.0f);
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("M"), 2023).rate, 0.0145f);
    EXPECT_EQ(ficaRate(db.get(), QStringLiteral("SS"), 2022).rate, 0.0f);
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Weekly"), 2023), float(4300.0 / 52));
    EXPECT_EQ(allowanceValue(db.get(), QStringLiteral("Daily"), 2023), float(4300.0 / 365));

    const char *keys[] = {"S", "M", "H", "WS", "WM", "WH"};
    const char *frequencies[] = {"Daily", "Weekly", "Biweekly", "Semimonthly", "Monthly"};
    for (const char *key : keys) {
        for (const char *frequency : frequencies) {
            const auto top = federalBracket(db.get(), QLatin1String(key), QLatin1String(frequency), 1e7);
            EXPECT_EQ(top.ratePercent, 37.0f) << key << " " << frequency;
        }
    }
    // Single, biweekly: 16,250 / 26 = 625 is the top of the 10% row (upper bound inclusive).
    EXPECT_EQ(federalBracket(db.get(), QStringLiteral("S"), QStringLiteral("Biweekly"), 625.0).ratePercent, 10.0f);
    EXPECT_EQ(federalBracket(db.get(), QStringLiteral("S"), QStringLiteral("Biweekly"), 625.001).ratePercent, 12.0f);
    // Step 2, single: 29,288 a year, where the published base tax jumps.
    const auto step2 = federalBracket(db.get(), QStringLiteral("WS"), QStringLiteral("Weekly"), 29288.0 / 52 + 0.001);
    EXPECT_EQ(step2.baseTax, float(2573.50 / 52));
}

} // namespace
