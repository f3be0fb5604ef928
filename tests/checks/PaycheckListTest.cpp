#include "checks/PaycheckList.h"

#include "platform/DatePattern.h"
#include "store/CompanyConnections.h"
#include "support/CheckCompany.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

// A form in which paychecks' dates are stored: this program's, and that of
// older files, whose hour is on the 12-hour clock without a marker.
struct StoredForm {
    const char *name;
    const char *pattern;
};

class PaycheckListDays : public ::testing::TestWithParam<StoredForm>
{ };

std::vector<qint64> idsOf(const DataTable &rows)
{
    std::vector<qint64> ids;
    for (const DataTable::Row &row : rows.array)
        ids.push_back(row.at(0).toInteger());
    return ids;
}

std::vector<qint64> listedFrom(const QDate &from)
{
    const auto reader = PaycheckList::reader(CompanyConnections::current(), from);
    return idsOf(reader->next(1000));
}

} // namespace

// The list compares the stored texts with the day: it lists the very paychecks,
// in the very order, that comparing their days through strftime did, however
// near midnight or noon they were paid.
TEST_P(PaycheckListDays, TheListFromADayHoldsThePaychecksPaidThatDayOrLaterAsComparingDaysDid)
{
    const CheckCompany company;
    const QString pattern = QLatin1String(GetParam().pattern);
    int number = 2000;
    for (const QDate &day : {QDate(2023, 2, 28), QDate(2023, 3, 1), QDate(2023, 3, 2)}) {
        for (const QTime &time :
             {QTime(0, 0), QTime(0, 30), QTime(11, 59, 59), QTime(12, 0), QTime(12, 30), QTime(23, 59, 59)})
            company.savePaycheck({{PaycheckRow::DateSubmitted, DatePattern::format(QDateTime(day, time), pattern)},
                                  {PaycheckRow::CheckNo, number--}});
    }
    company.savePaycheck({{PaycheckRow::DateSubmitted, "2023-03-02 10:00:00"}, {PaycheckRow::PayFrequency, "Manual"}});

    for (QDate from(2023, 2, 27); from <= QDate(2023, 3, 3); from = from.addDays(1)) {
        const DataTable before = company.db().query(
            QStringLiteral("SELECT Id FROM T105 WHERE strftime('%Y-%m-%d', DateSubmitted) >= strftime('%Y-%m-%d', ?) "
                           "AND S127 <> 'Manual' ORDER BY CheckNo DESC, Id DESC"),
            {from.startOfDay().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))});
        EXPECT_EQ(listedFrom(from), idsOf(before)) << from.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(listedFrom(QDate(2023, 3, 1)).size(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Forms, PaycheckListDays,
                         ::testing::Values(StoredForm{"24-hour clock", DatePattern::storedDateTime},
                                           StoredForm{"12-hour clock without a marker", "yyyy-MM-dd hh:mm:ss"}),
                         RowName());
