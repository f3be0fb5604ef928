#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

TEST(UserDefaultsTest, AbsentKeysReadAsFalseZeroAndEmpty)
{
    UserDefaults::remove(QStringLiteral("EditCall"));
    EXPECT_FALSE(UserDefaults::contains(QStringLiteral("EditCall")));
    EXPECT_FALSE(UserDefaults::boolValue(QStringLiteral("EditCall")));
    EXPECT_EQ(UserDefaults::integerValue(QStringLiteral("EditCall")), 0);
    EXPECT_EQ(UserDefaults::stringValue(QStringLiteral("EditCall")), QString());
}

TEST(UserDefaultsTest, ValuesAreKeptUntilRemoved)
{
    UserDefaults::setValue(QStringLiteral("EditCall"), true);
    UserDefaults::setValue(QStringLiteral("EditCheck"), 42);
    UserDefaults::setValue(QStringLiteral("MapName"), QStringLiteral("Import map"));
    EXPECT_TRUE(UserDefaults::boolValue(QStringLiteral("EditCall")));
    EXPECT_EQ(UserDefaults::integerValue(QStringLiteral("EditCheck")), 42);
    EXPECT_EQ(UserDefaults::stringValue(QStringLiteral("MapName")), QStringLiteral("Import map"));

    for (const char *key : {"EditCall", "EditCheck", "MapName"})
        UserDefaults::remove(QString::fromLatin1(key));
    EXPECT_FALSE(UserDefaults::contains(QStringLiteral("EditCheck")));
}
