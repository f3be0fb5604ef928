#include "checks/Checkbook.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

Check check(qint64 serial, const QString &payee, double amount = 0, const QDateTime &date = {})
{
    Check made;
    made.serialNumber = serial;
    made.checkNumber = 1000 + serial;
    made.payee = payee;
    made.amount = amount;
    made.date = date;
    return made;
}

// The serial numbers as a check list sorts the checks: by the order, checks
// level keeping their place (ListModel does the same with Checkbook::compare).
std::vector<qint64> sorted(std::vector<Check> checks, Checkbook::CheckOrder order, bool ascending)
{
    std::stable_sort(checks.begin(), checks.end(), [order, ascending](const Check &first, const Check &second) {
        const int comparison = Checkbook::compare(order, first, second);
        return ascending ? comparison < 0 : comparison > 0;
    });
    std::vector<qint64> numbers;
    for (const Check &one : checks)
        numbers.push_back(one.serialNumber);
    return numbers;
}

} // namespace

TEST(CheckbookTest, TextsSortByCodePointsWithoutLocaleOrNumberRules)
{
    const std::vector<Check> book({check(1, QStringLiteral("alpha")), check(2, QStringLiteral("9")),
                                   check(3, QStringLiteral("Zeta")), check(4, QStringLiteral("10"))});
    EXPECT_EQ(sorted(book, Checkbook::CheckOrder::payee, true), (std::vector<qint64>{4, 2, 3, 1}));
    EXPECT_EQ(sorted(book, Checkbook::CheckOrder::payee, false), (std::vector<qint64>{1, 3, 2, 4}));
}

TEST(CheckbookTest, CanonicallyEquivalentTextsAreEqualAndKeepTheirOrder)
{
    const std::vector<Check> book({check(1, QString::fromUtf8("Caf\u00e9")), check(2, QStringLiteral("Cafe\u0301"))});
    EXPECT_EQ(sorted(book, Checkbook::CheckOrder::payee, true), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(sorted(book, Checkbook::CheckOrder::payee, false), (std::vector<qint64>{1, 2}));
}

TEST(CheckbookTest, EqualKeysKeepTheirOrderInBothDirections)
{
    const std::vector<Check> book({check(1, {}, 50), check(2, {}, 20), check(3, {}, 50), check(4, {}, 20)});
    EXPECT_EQ(sorted(book, Checkbook::CheckOrder::amount, true), (std::vector<qint64>{2, 4, 1, 3}));
    EXPECT_EQ(sorted(book, Checkbook::CheckOrder::amount, false), (std::vector<qint64>{1, 3, 2, 4}));
    EXPECT_EQ(sorted(book, Checkbook::CheckOrder::serialNumber, true), (std::vector<qint64>{1, 2, 3, 4}));
}

TEST(CheckbookTest, ADescendingDateSortPutsTheLatestFirst)
{
    const QDateTime march(QDate(2023, 3, 7), QTime(9, 0));
    const std::vector<Check> book({check(1, {}, 0, march.addDays(-1)), check(2, {}, 0, march),
                                   check(3, {}, 0, march.addDays(-9)), check(4, {}, 0, march)});
    EXPECT_EQ(sorted(book, Checkbook::CheckOrder::date, false), (std::vector<qint64>{2, 4, 1, 3}));
}

TEST(CheckbookTest, AnOrderIsMadeOnlyFromItsExactName)
{
    EXPECT_EQ(Checkbook::checkOrder(QStringLiteral("note2")), Checkbook::CheckOrder::note2);
    EXPECT_EQ(Checkbook::checkOrder(QStringLiteral("address3")), Checkbook::CheckOrder::address3);
    EXPECT_FALSE(Checkbook::checkOrder(QStringLiteral("CheckNumber")));
    EXPECT_FALSE(Checkbook::checkOrder(QStringLiteral("createdDate")));
    EXPECT_EQ(Checkbook::rawValue(Checkbook::CheckOrder::payeeName), QStringLiteral("payeeName"));
}

TEST(CheckbookTest, ChecksAreEqualByTheirSerialNumberAlone)
{
    EXPECT_EQ(check(7, QStringLiteral("Office rent"), 10), check(7, QStringLiteral("Other"), 99));
    EXPECT_FALSE(check(7, QStringLiteral("Office rent")) == check(8, QStringLiteral("Office rent")));
    Check rent = check(7, QStringLiteral("Office rent"));
    rent.checkNumber = 1001;
    EXPECT_EQ(rent.debugDescription(), QStringLiteral("1001 checkId: 7 Payee: Office rent"));
}
