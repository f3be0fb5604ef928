#include "platform/UserDefaults.h"

#include "support/RowName.h"
#include "support/UnwritableDefaults.h"

#include <QFile>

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

namespace {

QByteArray defaultsFileBytes()
{
    QFile file(UserDefaults::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(UserDefaultsTest, SavedValuesAreInTheFileAtOnce)
{
    ASSERT_EQ(UserDefaults::saveValues(
                  {{QStringLiteral("SavedName"), QStringLiteral("Dana Brindle")}, {QStringLiteral("SavedCount"), 3}}),
              std::nullopt);
    EXPECT_TRUE(defaultsFileBytes().contains("SavedName=Dana Brindle"));
    EXPECT_TRUE(defaultsFileBytes().contains("SavedCount=3"));
    EXPECT_EQ(UserDefaults::integerValue(QStringLiteral("SavedCount")), 3);
}

class UserDefaultsFaultTest : public ::testing::TestWithParam<DefaultsFaultRow>
{ };

// A value the file did not take would still be read within the run, and
// written by the next save of any value: each key is given back what it had.
TEST_P(UserDefaultsFaultTest, AFailedSaveSaysWhyAndEveryKeyKeepsWhatItHad)
{
    UnwritableDefaults unwritable(GetParam().fault);
    if (!unwritable.skipReason().isEmpty())
        GTEST_SKIP() << unwritable.skipReason().toStdString();
    UserDefaults::remove(QStringLiteral("FaultNew"));
    ASSERT_EQ(UserDefaults::saveValues({{QStringLiteral("FaultOld"), QStringLiteral("before")}}), std::nullopt);
    unwritable.start();

    const std::optional<UnwrittenFile> unwritten = UserDefaults::saveValues(
        {{QStringLiteral("FaultOld"), QStringLiteral("after")}, {QStringLiteral("FaultNew"), QStringLiteral("added")}});

    ASSERT_TRUE(unwritten.has_value());
    EXPECT_EQ(unwritten->kind, QStringLiteral("defaults file"));
    EXPECT_EQ(unwritten->path, UserDefaults::filePath());
    EXPECT_EQ(unwritten->reason, unwritable.reason());
    EXPECT_EQ(UserDefaults::stringValue(QStringLiteral("FaultOld")), QStringLiteral("before"));
    EXPECT_FALSE(UserDefaults::contains(QStringLiteral("FaultNew")));
    const QByteArray file = defaultsFileBytes();
    EXPECT_TRUE(file.contains("FaultOld=before")) << file.toStdString();
    EXPECT_FALSE(file.contains("after") || file.contains("FaultNew")) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, UserDefaultsFaultTest, ::testing::ValuesIn(defaultsFaultRows()), RowName());
