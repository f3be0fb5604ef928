#include "widgets/OnlyDoubleFormatter.h"

#include "widgets/InvalidFieldColor.h"
#include "widgets/NumberField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(OnlyDoubleFormatterTest, AcceptsEmptyOrAWholeNumberOnly)
{
    const struct {
        QString text;
        bool accepted;
    } cases[] = {
        {QString(), true},
        {QStringLiteral("0"), true},
        {QStringLiteral("12"), true},
        {QStringLiteral("007"), true},
        {QStringLiteral("12."), true},
        {QStringLiteral(".5"), true},
        {QStringLiteral("-5"), true},
        {QStringLiteral("+.5"), true},
        {QStringLiteral("1e5"), true},
        {QStringLiteral("1E-3"), true},
        {QStringLiteral("0x1A"), true},
        {QStringLiteral("inf"), true},
        {QStringLiteral("nan"), true},
        {QStringLiteral("-"), false},
        {QStringLiteral("+"), false},
        {QStringLiteral("."), false},
        {QStringLiteral("1e"), false},
        {QStringLiteral("1e+"), false},
        {QStringLiteral("1,000"), false},
        {QStringLiteral("1.2.3"), false},
        {QStringLiteral("12a"), false},
        {QStringLiteral(" 5"), false},
        {QStringLiteral("5 "), false},
        {QStringLiteral("5\t"), false},
        {QStringLiteral("\u0665"), false}, // an Arabic-Indic five
        {QStringLiteral("5\u00a0"), false},
        {QString(QChar(u'5')) + QChar(u'\0'), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OnlyDoubleFormatter::isPartialStringValid(c.text), c.accepted) << c.text.toStdString();
}

TEST(OnlyDoubleFormatterTest, ARefusedKeystrokeLeavesTheFieldAsItWas)
{
    QLineEdit field;
    OnlyDoubleFormatter formatter;
    field.setValidator(&formatter);

    QTest::keyClicks(&field, QStringLiteral("-5"));
    EXPECT_EQ(field.text(), QStringLiteral("5")); // the lone minus was refused

    field.setCursorPosition(0);
    QTest::keyClick(&field, Qt::Key_Minus);
    EXPECT_EQ(field.text(), QStringLiteral("-5")); // in front of a digit it reads as a number

    QTest::keyClicks(&field, QStringLiteral("x"));
    EXPECT_EQ(field.text(), QStringLiteral("-5"));
}

TEST(OnlyDoubleFormatterTest, CommittedTextFollowsTheDigitSettings)
{
    OnlyDoubleFormatter amounts;
    amounts.setMaximumFractionDigits(4);
    amounts.setMinimumIntegerDigits(1);
    OnlyDoubleFormatter ssn;
    ssn.setMaximumFractionDigits(0);
    ssn.setMinimumIntegerDigits(9);
    ssn.setMaximumIntegerDigits(9);
    OnlyDoubleFormatter checkNumber;
    checkNumber.setMaximumFractionDigits(0);
    checkNumber.setMinimumIntegerDigits(1);

    const struct {
        const OnlyDoubleFormatter *formatter;
        const char *text;
        const char *expected;
    } cases[] = {
        {&amounts, "12.5", "12.5"},       {&amounts, "2000.0", "2000"},
        {&amounts, ".5", "0.5"},          {&amounts, "007", "7"},
        {&amounts, "12.", "12"},          {&amounts, "1.23456", "1.2346"},
        {&amounts, "0.00004", "0"},       {&amounts, "-0.00001", "0"},
        {&amounts, "1e3", "1000"},        {&amounts, "", ""},
        {&amounts, "0x1A", "0x1A"}, // no plain decimal: left as typed
        {&amounts, "inf", "inf"},         {&ssn, "12345", "000012345"},
        {&ssn, "123456789", "123456789"}, {&ssn, "1234567890", "234567890"},
        {&checkNumber, "1001.6", "1002"}, {&checkNumber, "2.5", "2"}, // an exact half goes to even
        {&checkNumber, "0", "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.formatter->committedText(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected)) << c.text;
}

TEST(OnlyDoubleFormatterTest, AnAttachedFieldShowsTheCommittedFormWhenEditingEnds)
{
    QLineEdit field;
    OnlyDoubleFormatter formatter;
    formatter.setMaximumFractionDigits(4);
    formatter.setMinimumIntegerDigits(1);
    attachFormatter(&field, &formatter);

    QTest::keyClicks(&field, QStringLiteral("007.50a"));
    EXPECT_EQ(field.text(), QStringLiteral("007.50"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), QStringLiteral("7.5"));
}

TEST(OnlyDoubleFormatterTest, APasteMustGiveAPlainDecimalNumber)
{
    const struct {
        const char *before;
        const char *after;
        bool accepted;
    } cases[] = {
        {"40", "1e9", false}, // pasted over the whole text
        {"", "nan", false},   {"", "inf", false}, {"", "0x1A", false}, {"4", "41e9", false}, // pasted after the 4
        {"", "-5", true},                       // a number, refused later as out of range
        {"", "12.50", true},  {"40", "", true}, // the text cut
        {"15", "1e5", true},                    // one letter typed between two digits
        {"1", "1e", false},                     // one letter typed that ends in an exponent
    };
    for (const auto &c : cases) {
        EXPECT_EQ(OnlyDoubleFormatter::isEditValid(QString::fromLatin1(c.before), QString::fromLatin1(c.after)),
                  c.accepted)
            << c.before << " -> " << c.after;
    }
}

TEST(OnlyDoubleFormatterTest, ARefusedPasteKeepsTheTextAndMarksTheFieldUntilTheNextEdit)
{
    QLineEdit field;
    OnlyDoubleFormatter formatter;
    attachFormatter(&field, &formatter);
    QTest::keyClicks(&field, QStringLiteral("40"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1e9"));
    field.selectAll();
    QTest::keySequence(&field, QKeySequence::Paste);
    EXPECT_EQ(field.text(), QStringLiteral("40"));
    EXPECT_TRUE(field.styleSheet().contains(invalidFieldColor().name()));

    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClicks(&field, QStringLiteral("5"));
    EXPECT_EQ(field.text(), QStringLiteral("405"));
    EXPECT_TRUE(field.styleSheet().isEmpty());
}
