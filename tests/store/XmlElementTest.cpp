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
        QString written;   // what reads back
        QList<char32_t> unwritable;
    };
    const QString pair = QString::fromUcs4(U"\U0001F600");
    const Case cases[] = {
        {"a control character", QStringLiteral("A\u0001cme.dat"), QStringLiteral("Acme.dat"), {0x1}},
        {"NUL and escape", QString(QChar(0)) + QStringLiteral("x\u001b"), QStringLiteral("x"), {0x0, 0x1b}},
        {"the two non-characters", QStringLiteral("a\uFFFEb\uFFFF"), QStringLiteral("ab"), {0xFFFE, 0xFFFF}},
        {"half a surrogate pair", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), QStringLiteral("ab"), {0xD800}},
        {"tab, line feed, a pair, markup", QStringLiteral("a\tb\nc<&>") + pair, QStringLiteral("a\tb\nc<&>") + pair, {}},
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
