#include "store/XmlElement.h"

#include <gtest/gtest.h>

namespace {

QString nested(int depth)
{
    return QStringLiteral("<a>").repeated(depth) + QStringLiteral("v") + QStringLiteral("</a>").repeated(depth);
}

TEST(XmlElementTest, ADocumentNestedDeeperThanTheSettingsCanNeedIsRefusedAsMalformed)
{
    EXPECT_TRUE(XmlElement::parse(nested(XmlElement::maximumDepth)).has_value());
    EXPECT_FALSE(XmlElement::parse(nested(XmlElement::maximumDepth + 1)).has_value());
    // Read whole, this one would crash when its tree is destroyed.
    EXPECT_FALSE(XmlElement::parse(nested(100000)).has_value());
}

TEST(XmlElementTest, CharactersXmlCannotHoldAreLeftOutSoTheTextReadsBack)
{
    struct Case {
        const char *what;
        QString value;
        QString written; // what reads back
        QList<char32_t> unwritable;
    };
    const QString pair = QString::fromUcs4(U"\U0001F600");
    const Case cases[] = {
        {"a control character", QStringLiteral("A\u0001cme.dat"), QStringLiteral("Acme.dat"), {0x1}},
        {"NUL and escape", QString(QChar(0)) + QStringLiteral("x\u001b"), QStringLiteral("x"), {0x0, 0x1b}},
        {"the two non-characters", QStringLiteral("a\uFFFEb\uFFFF"), QStringLiteral("ab"), {0xFFFE, 0xFFFF}},
        {"half a surrogate pair",
         QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"),
         QStringLiteral("ab"),
         {0xD800}},
        {"tab, line feed, a pair, markup",
         QStringLiteral("a\tb\nc<&>") + pair,
         QStringLiteral("a\tb\nc<&>") + pair,
         {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(XmlElement::unwritableCharacters(test.value), test.unwritable);
        XmlElement root(QStringLiteral("settings"));
        root.addChild(XmlElement(QStringLiteral("DefaultDatabase"), test.value));
        const std::optional<XmlElement> read = XmlElement::parse(root.toXml());
        ASSERT_TRUE(read.has_value()) << root.toXml().toStdString();
        EXPECT_EQ(read->child(QStringLiteral("DefaultDatabase"))->stringValue(), test.written);
    }
}

} // namespace

namespace {

// A reader turns a raw carriage return (alone or before a line feed) into a
// line feed, and a tab or line break of an attribute into a blank; each must
// read back as it was.
TEST(XmlElementTest, LineBreaksAndTabsReadBackAsTheyWere)
{
    const std::pair<const char *, QString> cases[] = {
        {"a carriage return", QStringLiteral("A\rB.dat")},
        {"a carriage return and a line feed", QStringLiteral("A\r\nB")},
        {"line feeds and tabs", QStringLiteral("\tA\nB\n")},
    };
    for (const auto &[what, value] : cases) {
        SCOPED_TRACE(what);
        const QString attribute = QString(value)
                                      .replace(QLatin1Char('\r'), QStringLiteral("&#13;"))
                                      .replace(QLatin1Char('\n'), QStringLiteral("&#10;"))
                                      .replace(QLatin1Char('\t'), QStringLiteral("&#9;"));
        const std::optional<XmlElement> read = XmlElement::parse(
            QStringLiteral("<settings kind=\"%1\"><DefaultDatabase>%1</DefaultDatabase></settings>").arg(attribute));
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->child(QStringLiteral("DefaultDatabase"))->stringValue(), value);
        const QString written = read->toXml();
        const std::optional<XmlElement> again = XmlElement::parse(written);
        ASSERT_TRUE(again.has_value()) << written.toStdString();
        EXPECT_EQ(again->child(QStringLiteral("DefaultDatabase"))->stringValue(), value);
        EXPECT_EQ(again->toXml(), written);
        EXPECT_TRUE(written.contains(QStringLiteral("kind=\"%1\"").arg(attribute))) << written.toStdString();
    }
}

} // namespace
