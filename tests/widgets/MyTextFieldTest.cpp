#include "widgets/MyTextField.h"

#include "platform/Storyboard.h"
#include "support/TestEnvironment.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The two windows a click may open, as plain dialogs, and the runs that a click starts.
class MyTextFieldTest : public ::testing::Test
{
protected:
    MyTextFieldTest()
    {
        for (const char *scene : {"Id_Windows_ReportDate", "Id_Windows_Preparer"})
            m_replaced.emplace_back(scene, Storyboard::registerScene("Main", QLatin1String(scene), [](QWidget *parent) {
                                        return new QDialog(parent);
                                    }));
        m_previousRunner = ModalRunner::install([this](QDialog &dialog) {
            runs.append(dialog.objectName());
            return 0;
        });
    }
    ~MyTextFieldTest() override
    {
        ModalRunner::install(std::move(m_previousRunner));
        for (auto &[scene, factory] : m_replaced)
            Storyboard::registerScene("Main", QLatin1String(scene), std::move(factory));
    }

    QStringList runs;

private:
    std::vector<std::pair<const char *, Storyboard::Factory>> m_replaced;
    ModalRunner::Run m_previousRunner;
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
        runs.clear();
        MyTextField label{QString::fromLatin1(text)};
        label.show();
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(runs, QStringList{QLatin1String(scene)}) << text;
    }
}

TEST_F(MyTextFieldTest, TheOwnersActionTakesThePlaceOfTheWindowsUntilItIsCleared)
{
    MyTextField label(QStringLiteral("Change"));
    label.show();
    int clicks = 0;
    label.setAction([&clicks] { ++clicks; });
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(runs.isEmpty());

    label.setAction({});
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(runs, QStringList{"Id_Windows_ReportDate"});
}

} // namespace
