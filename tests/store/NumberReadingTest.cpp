#include "store/NumberReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ReadingCase {
    const char *text;
    float strict;
    float lenient;
};

} // namespace

TEST(NumberReadingTest, StrictTakesOnlyAWholeNumberLenientItsLeadingNumber)
{
    const ReadingCase cases[] = {
        {"12.5", 12.5f, 12.5f},
        {" 12", 0, 12},
        {"\t12", 0, 12},
        {"12 ", 0, 12},
        {"12abc", 0, 12},
        {"abc", 0, 0},
        {"", 0, 0},
        {"0x10", 0, 0},
        {"inf", 0, 0},
        {"-inf", 0, 0},
        {"nan", 0, 0},
        {"infinity", 0, 0},
        {"-3.", -3, -3},
        {".5", 0.5f, 0.5f},
        {"+.5", 0.5f, 0.5f},
        {"1e3", 1000, 1000},
        {"1E-2", 0.01f, 0.01f},
        {"1e", 0, 1}, // an exponent letter without digits ends the number
        {"1e+", 0, 1},
        {"-", 0, 0},
        {".", 0, 0},
        {"-.", 0, 0},
        {"1,000", 0, 1}, // no grouping
        {"1.2.3", 0, 1.2f},
        {"2000.0", 2000, 2000},
        {"0.1", 0.1f, 0.1f},
        {"-0.07", -0.07f, -0.07f},
        {"$5", 0, 0},
        {"\u0661", 0, 0}, // a digit outside ASCII is no digit
    };
    for (const ReadingCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(NumberReading::strict(text), c.strict) << c.text;
        EXPECT_EQ(NumberReading::lenient(text), c.lenient) << c.text;
    }
}

TEST(NumberReadingTest, ReadsToTheNearestFloatLikeTheShortestTextForm)
{
    // The shortest text of a float reads back as the same float.
    for (const float value : {0.1f, 1234.56f, 16777217.0f, 3.4028235e38f, 1e-45f}) {
        const QString text = QString::number(double(value), 'g', 9);
        EXPECT_EQ(NumberReading::strict(text), value) << text.toStdString();
    }
}

TEST(NumberReadingTest, OutOfRangeReadsAsInfinityOrZero)
{
    EXPECT_EQ(NumberReading::lenient(QStringLiteral("1e50")), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberReading::strict(QStringLiteral("-1e50")), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberReading::lenient(QStringLiteral("1e-60")), 0.0f);
}

namespace {

struct DoubleReadingCase {
    const char *text;
    double strict;
    double lenient;
};

} // namespace

// The same rules, to the nearest double: an amount keeps its cents at any size.
TEST(NumberReadingTest, DoubleReadingsKeepTheCentsOfEveryAmount)
{
    const DoubleReadingCase cases[] = {
        {"310833.33", 310833.33, 310833.33},
        {"99999999.99", 99999999.99, 99999999.99},
        {"2036.4", 2036.4, 2036.4},
        {" 2036.4 net", 0, 2036.4},
        {"0.1", 0.1, 0.1},
        {"-3.", -3, -3},
        {"1e", 0, 1},
        {"1,000", 0, 1},
        {"inf", 0, 0},
        {"", 0, 0},
    };
    for (const DoubleReadingCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(NumberReading::strictDouble(text), c.strict) << c.text;
        EXPECT_EQ(NumberReading::lenientDouble(text), c.lenient) << c.text;
    }
    EXPECT_EQ(NumberReading::lenientDouble(QStringLiteral("1e400")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumberReading::strictDouble(QStringLiteral("1e-400")), 0.0);
}
