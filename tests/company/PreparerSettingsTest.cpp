/*
 * Saves the nine preparer values through PreparerSettings and checks what a later reader finds in
 * the settings file. Values written through one Preferences are read through a new one, so the
 * comparison covers the stored text and not just an object in memory. The failure tests put a
 * folder in the file's place, or kill the save at one write point after another.
 */
#include "company/PreparerSettings.h"

#include "store/Preferences.h"
#include "support/CoreTestEnvironment.h"
#include "support/FaultFixtures.h"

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
                                         "P01234567",  "12-3456789", "555-0100",       "78701"};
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
    // A folder standing at the settings file's path makes the write fail. The file has to go
    // first, because mkpath cannot create a folder where a file is.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    PreparerSettings::Values typed;
    typed.fill("x");
    EXPECT_FALSE(PreparerSettings::save(prefs, typed));
}

// Killed at any write point of the save (a crash, a kill -9), the settings hold
// the nine values of before or the nine typed, never a name with another firm.
TEST(PreparerSettingsTest, KilledAtAnyWriteTheSettingsHoldAllNineValuesOrNone)
{
    TemporaryHome home;
    CapturedConsole console;
    PreparerSettings::Values before;
    PreparerSettings::Values typed;
    QStringList save{QStringLiteral("preparer")};
    // Old and new differ in all nine places, so a mix such as "new 0" beside "old 1" equals
    // neither array.
    for (size_t i = 0; i < typed.size(); ++i) {
        before[i] = QStringLiteral("old %1").arg(i);
        typed[i] = QStringLiteral("new %1").arg(i);
        save.append(typed[i]);
    }
    Preferences prefs;
    ASSERT_TRUE(PreparerSettings::save(prefs, before));
    const QString file = Preferences::settingsFilePath();
    const QByteArray settings = readFile(file);
    // Point 0 lets the save run to its end. Its count of write points is the upper bound of the
    // loop below.
    const KilledSave whole = saveKilledAt(0, save);
    ASSERT_FALSE(whole.killed) << whole.output.constData();
    ASSERT_GT(whole.writePoints, 0);
    EXPECT_EQ(PreparerSettings::load(Preferences()), typed);

    for (long point = 1; point <= whole.writePoints; ++point) {
        SCOPED_TRACE(point);
        // The old bytes go back before each kill, since the complete run above has already left
        // the new values in the file.
        writeFile(file, settings);
        ASSERT_TRUE(saveKilledAt(point, save).killed);
        const Preferences after;
        EXPECT_TRUE(after.repairs().empty());
        const PreparerSettings::Values values = PreparerSettings::load(after);
        EXPECT_TRUE(values == before || values == typed)
            << QStringList(values.begin(), values.end()).join(", ").toStdString();
    }
}

} // namespace
