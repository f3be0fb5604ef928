#include "company/PreparerSettings.h"

#include "store/Preferences.h"
#include "support/CoreTestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(PreparerSettingsTest, TheValuesAreStoredAsTypedAndReadBackByANewReader)
{
    TemporaryHome home;
    CapturedConsole console;
    Preferences prefs;
    const PreparerSettings::Values typed{"Pat O'Neil", "Smith & Co", " 1 \"Main\" St", "Austin", "TX",
                                         "P01234567", "12-3456789", "555-0100", "78701"};
    EXPECT_TRUE(PreparerSettings::save(prefs, typed));
    EXPECT_EQ(PreparerSettings::load(Preferences()), typed);
    EXPECT_EQ(Preferences().getValue("FName"), "Smith & Co");
}

TEST(PreparerSettingsTest, AFailedWriteIsReported)
{
    TemporaryHome home;
    CapturedConsole console;
    Preferences prefs;
    const QString file = Preferences::settingsFilePath();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    PreparerSettings::Values typed;
    typed.fill("x");
    EXPECT_FALSE(PreparerSettings::save(prefs, typed));
}

} // namespace
