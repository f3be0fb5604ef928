#include "store/Helpers.h"

#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

TEST(HelpersTest, RemoveQuotesPutsABlankForEachQuote)
{
    EXPECT_EQ(removeQuotes(QStringLiteral("O'Neil \"Bud\" Smith")), QStringLiteral("O Neil  Bud  Smith"));
    EXPECT_EQ(removeQuotes(QStringLiteral("no quotes")), QStringLiteral("no quotes"));
    EXPECT_EQ(removeQuotes(QString()), QString());
}

TEST(HelpersTest, RemoveSpecialCharactersKeepsLettersDigitsAndBlanks)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("Smith, Jones & Co."), QStringLiteral("Smith Jones  Co")},
        {QStringLiteral("Acme Payroll 2023"), QStringLiteral("Acme Payroll 2023")},
        {QStringLiteral("Caf\u00e9"), QStringLiteral("Caf")},          // precomposed accent
        {QStringLiteral("Cafe\u0301 Bar"), QStringLiteral("Caf Bar")}, // e with a combining accent: one character
        {QStringLiteral("tab\there"), QStringLiteral("tabhere")},
        {QStringLiteral("\U0001F600ok"), QStringLiteral("ok")},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(removeSpecialCharacters(c.text), c.expected) << c.text.toStdString();
}

TEST(HelpersTest, ParseBoolAcceptsOnlyTheFiveTrueWords)
{
    for (const char *text : {"1", "true", "TRUE", "True", "y", "Y", "yes", "YES", "-1"})
        EXPECT_TRUE(parseBool(QString::fromLatin1(text))) << text;
    for (const char *text : {"", "0", "false", "1.0", "2", " yes", "yes ", "no", "t", "on"})
        EXPECT_FALSE(parseBool(QString::fromLatin1(text))) << text;
}

TEST(HelpersTest, FormatFloatUsesThePrintfPrecision)
{
    EXPECT_EQ(formatFloat(QStringLiteral(".02"), 1234.5f), QStringLiteral("1234.50"));
    EXPECT_EQ(formatFloat(QStringLiteral(".02"), 0.125f), QStringLiteral("0.12"));
    EXPECT_EQ(formatFloat(QStringLiteral(".0"), 2.5f), QStringLiteral("2"));
    EXPECT_EQ(formatFloat(QStringLiteral("08.2"), -3.5f), QStringLiteral("-0003.50"));
}

TEST(HelpersTest, FormatFloatRefusesAFormatThatIsNotFlagsWidthAndPrecision)
{
    CapturedConsole console;
    EXPECT_EQ(formatFloat(QStringLiteral("s%n"), 1.5f), QStringLiteral("1.500000"));
    EXPECT_EQ(console.lines.size(), 1);
}

TEST(HelpersTest, SubstringsCountUserPerceivedCharactersAndClamp)
{
    const QString text = QStringLiteral("Jose\u0301 L"); // "José L": 6 characters, 7 code units
    EXPECT_EQ(substringTo(text, 4), QStringLiteral("Jose\u0301"));
    EXPECT_EQ(substringFrom(text, 4), QStringLiteral(" L"));
    EXPECT_EQ(substringTo(text, 0), QString());
    EXPECT_EQ(substringFrom(text, 0), text);
    EXPECT_EQ(substringTo(text, 6), text);
    EXPECT_EQ(substringFrom(text, 6), QString());
    EXPECT_EQ(substringTo(text, 99), text);
    EXPECT_EQ(substringFrom(text, 99), QString());
    EXPECT_EQ(substringTo(text, -2), QString());
    EXPECT_EQ(substringFrom(text, -2), text);
    EXPECT_EQ(substringTo(QStringLiteral("2023-03-05 10:00:00"), 10), QStringLiteral("2023-03-05"));
}

TEST(HelpersTest, ZeroIfEmptyFillsOnlyAbsentOrEmptyText)
{
    EXPECT_EQ(zeroIfEmpty(QString()), QStringLiteral("0"));
    EXPECT_EQ(zeroIfEmpty(QStringLiteral("")), QStringLiteral("0"));
    EXPECT_EQ(zeroIfEmpty(QStringLiteral("0.00")), QStringLiteral("0.00"));
    EXPECT_EQ(zeroIfEmpty(QStringLiteral(" ")), QStringLiteral(" "));
}
