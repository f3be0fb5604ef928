#include "widgets/MyTextField.h"

#include "support/DrivenWindows.h"
#include "support/StandInScenes.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The two windows a click may open, as plain dialogs.
class MyTextFieldTest : public ::testing::Test
{
    StandInScenes m_scenes{"Main", {"Id_Windows_ReportDate", "Id_Windows_Preparer"}};
};

TEST_F(MyTextFieldTest, OnlyTheExactTextChangeOpensTheDateBasisWindow)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Change", "Id_Windows_ReportDate"},
        {"change", "Id_Windows_Preparer"},
        {"Change ", "Id_Windows_Preparer"},
        {"Paid Preparer", "Id_Windows_Preparer"},
    };
    for (const auto &[text, scene] : cases) {
        DrivenWindows windows;
        MyTextField label{QString::fromLatin1(text)};
        label.show();
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(windows.identifiers(), QStringList{QLatin1String(scene)}) << text;
    }
}

TEST_F(MyTextFieldTest, TheOwnersActionTakesThePlaceOfTheWindowsUntilItIsCleared)
{
    DrivenWindows windows;
    MyTextField label(QStringLiteral("Change"));
    label.show();
    int clicks = 0;
    label.setAction([&clicks] { ++clicks; });
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(windows.identifiers().isEmpty());

    label.setAction({});
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(windows.identifiers(), QStringList{"Id_Windows_ReportDate"});
}

} // namespace
