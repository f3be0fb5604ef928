/*
 * Checks the formatting and parsing of dates by pattern, in which letters stand for fields and
 * quoted text is literal. Tables of cases cover both directions, followed by two-digit years and
 * the stored form used for dates in the database. Parsing is strict: a text that does not match as
 * a whole, or names a day or hour that does not exist, gives an invalid result. Reading a
 * two-digit year depends on Clock, which its test sets and resets.
 */
#include "platform/DatePattern.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

// Time parts left out are zero, so a date alone means midnight.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

struct FormatCase {
    const char *pattern;
    QDateTime moment;
    const char *expected;
};

// Text and pattern go in, and the moment that should come out is compared by value.
struct ParseCase {
    const char *text;
    const char *pattern;
    QDateTime expected; // invalid: the text must not read
};

} // namespace

// hh counts 1 to 12 and HH counts 0 to 23, so 15:20 appears as 03:20 or 15:20. Two quotes in a row
// stand for one apostrophe, both inside and outside quoted text.
TEST(DatePatternTest, FormatsTheFixedPatterns)
{
    const FormatCase cases[] = {
        {"yyyy-MM-dd hh:mm:ss", at(2023, 3, 5, 15, 20, 31), "2023-03-05 03:20:31"},
        {"yyyy-MM-dd hh:mm:ss", at(2023, 3, 5, 0, 5, 0), "2023-03-05 12:05:00"}, // midnight is hour 12
        {"yyyy-MM-dd hh:mm:ss", at(2023, 3, 5, 12, 0, 0), "2023-03-05 12:00:00"},
        {"yyyy-MM-dd HH:mm:ss", at(2023, 3, 5, 15, 20, 31), "2023-03-05 15:20:31"},
        {"yyyy'-'MM'-'dd' 'HH':'mm':'ss", at(2023, 12, 31, 0, 0, 9), "2023-12-31 00:00:09"},
        {"MM/dd/yyyy", at(2023, 3, 5), "03/05/2023"},
        {"M/d/yyyy", at(2023, 3, 5), "3/5/2023"},
        {"MM'-'dd'-'yyyy", at(2026, 12, 20), "12-20-2026"},
        {"yyyyMMdd", at(2023, 1, 9), "20230109"},
        {"yyyy", at(2023, 1, 9), "2023"},
        {"yy", at(2023, 1, 9), "23"},
        {"h:mm a", at(2023, 1, 9, 13, 7), "1:07 PM"},
        {"h:mm a", at(2023, 1, 9, 0, 7), "12:07 AM"},
        {"EEEE, MMMM d", at(2023, 3, 5), "Sunday, March 5"},
        {"EEE MMM", at(2023, 3, 5), "Sun Mar"},
        {"'o''clock' ''", at(2023, 3, 5), "o'clock '"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(DatePattern::format(c.moment, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.pattern;
}

// An invalid moment formats to an empty text instead of failing.
TEST(DatePatternTest, FormatsADateAtMidnightAndNothingForAnInvalidMoment)
{
    EXPECT_EQ(DatePattern::format(QDateTime(), QStringLiteral("yyyy")), QString());
    EXPECT_EQ(DatePattern::format(QDate(2023, 7, 4), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
              QStringLiteral("2023-07-04 00:00:00"));
}

// Fields that the pattern lacks come from January 1, 1970 at midnight: "1:07 PM" falls on that
// day, and "2023" means January 1, 2023. A single digit is accepted for MM when a separator
// follows, but "2023305" has one digit too few for yyyyMMdd. An hour of 15 does not fit hh.
TEST(DatePatternTest, ParsesByField)
{
    const QDateTime invalid;
    const ParseCase cases[] = {
        {"3/5/2023", "MM/dd/yyyy", at(2023, 3, 5)},
        {"03/05/2023", "MM/dd/yyyy", at(2023, 3, 5)},
        {"12/31/2023", "M/d/yyyy", at(2023, 12, 31)},
        {"20230305", "yyyyMMdd", at(2023, 3, 5)},
        {"2023305", "yyyyMMdd", invalid}, // abutting fields take their full width
        {"2023-03-05 15:20:31", "yyyy-MM-dd HH:mm:ss", at(2023, 3, 5, 15, 20, 31)},
        {"2023-03-05 03:20:31", "yyyy-MM-dd hh:mm:ss", at(2023, 3, 5, 3, 20, 31)},
        {"2023-03-05 12:20:31", "yyyy-MM-dd hh:mm:ss", at(2023, 3, 5, 0, 20, 31)}, // 12 without marker: after midnight
        {"2023-03-05 15:20:31", "yyyy-MM-dd hh:mm:ss", invalid},
        {"2023-12-31 12:59:59", "yyyy-MM-dd hh:mm:ss", at(2023, 12, 31, 0, 59, 59)},
        {"2023-03-05 15:20:31", "yyyy'-'MM'-'dd' 'HH':'mm':'ss", at(2023, 3, 5, 15, 20, 31)},
        {"1:07 PM", "h:mm a", at(1970, 1, 1, 13, 7)},
        {"12:07 am", "h:mm a", at(1970, 1, 1, 0, 7)},
        {"March 5, 2023", "MMMM d, yyyy", at(2023, 3, 5)},
        {"2023", "yyyy", at(2023, 1, 1)},
        {"2/30/2023", "MM/dd/yyyy", invalid}, // no such day
        {"13/1/2023", "MM/dd/yyyy", invalid},
        {"3/5/2023 ", "MM/dd/yyyy", invalid}, // the whole text must match
        {"3-5-2023", "MM/dd/yyyy", invalid},
        {"", "MM/dd/yyyy", invalid},
        {"2023-03-05 25:00:00", "yyyy-MM-dd HH:mm:ss", invalid},
        {"2023-03-05", "yyyy-MM-dd HH:mm:ss", invalid},
    };
    for (const ParseCase &c : cases) {
        const QDateTime read = DatePattern::parse(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern));
        EXPECT_EQ(read.isValid(), c.expected.isValid()) << c.text << " / " << c.pattern;
        // The value is compared only where a moment is expected; for the rest, being invalid is
        // the whole result.
        if (c.expected.isValid()) {
            EXPECT_EQ(read, c.expected) << c.text << " / " << c.pattern;
        }
    }
}

TEST(DatePatternTest, TwoDigitYearLiesWithinEightyYearsBeforeAndTwentyAfterToday)
{
    // With today at June 1, 2023 the window runs from mid 1943 to mid 2043. So 42 becomes 2042,
    // while 44 would be 2044, past the end, and becomes 1944.
    Clock::set(at(2023, 6, 1));
    EXPECT_EQ(DatePattern::parseDate(QStringLiteral("1/2/23"), QStringLiteral("M/d/yy")), QDate(2023, 1, 2));
    EXPECT_EQ(DatePattern::parseDate(QStringLiteral("1/2/42"), QStringLiteral("M/d/yy")), QDate(2042, 1, 2));
    EXPECT_EQ(DatePattern::parseDate(QStringLiteral("1/2/44"), QStringLiteral("M/d/yy")), QDate(1944, 1, 2));
    // The set time would otherwise stay in force for later tests.
    Clock::reset();
}

TEST(DatePatternTest, StoredFormIsTheTwentyFourHourClockAndReadsBack)
{
    const QDateTime afternoon = at(2023, 11, 30, 16, 45, 2);
    EXPECT_EQ(DatePattern::formatStored(afternoon), QStringLiteral("2023-11-30 16:45:02"));
    EXPECT_EQ(DatePattern::parseStored(DatePattern::formatStored(afternoon)), afternoon);
    // Texts written on the 12-hour clock still read to their day.
    EXPECT_EQ(DatePattern::parseStored(QStringLiteral("2023-11-30 04:45:02")).date(), QDate(2023, 11, 30));
}

// Every stored form reads through parseStored; storedDate falls back to the
// day part, and storedDay cuts it.
TEST(DatePatternTest, StoredTextsReadToTheirMomentDayAndDayPart)
{
    struct Case {
        const char *text;
        QDateTime moment; // invalid: parseStored does not read it
        QDate date;       // invalid: storedDate does not read it
        // The first ten characters of the text, or all of it when shorter. They are not checked as
        // a date, so "2023-02-30" comes back as it is, and "1/15/2023 " keeps its trailing space.
        const char *day;
    };
    // The third case shows the fallback: "9:5" is no readable time, so there is no moment, yet the
    // day part still gives February 28. In the fourth the day itself does not exist, so both
    // readings fail.
    const Case cases[] = {
        {"2023-11-30 16:45:02", at(2023, 11, 30, 16, 45, 2), QDate(2023, 11, 30), "2023-11-30"},
        {"1/15/2023 09:30:00 PM", at(2023, 1, 15, 21, 30), QDate(2023, 1, 15), "1/15/2023 "},
        {"2023-02-28 9:5", QDateTime(), QDate(2023, 2, 28), "2023-02-28"},
        {"2023-02-30 10:00:00", QDateTime(), QDate(), "2023-02-30"},
        {"2023-03", QDateTime(), QDate(), "2023-03"},
        {"", QDateTime(), QDate(), ""},
    };
    for (const Case &c : cases) {
        // Adds the text of the case to the failure messages of the three checks below.
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(DatePattern::parseStored(text), c.moment);
        EXPECT_EQ(DatePattern::storedDate(text), c.date);
        EXPECT_EQ(DatePattern::storedDay(text), QLatin1String(c.day));
    }
}
