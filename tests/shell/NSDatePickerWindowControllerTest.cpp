#include "shell/NSDatePickerWindowController.h"

#include "platform/Clock.h"
#include "shell/DatePickerProtocol.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Receiver : public DatePickerProtocol
{
public:
    explicit Receiver(const QWidget &window)
        : m_window(window)
    { }
    void selectedDateWithDate(const QDateTime &date) override
    {
        dates.push_back(date);
        visibleWhenCalled.push_back(m_window.isVisible());
    }
    std::vector<QDateTime> dates;
    std::vector<bool> visibleWhenCalled;

private:
    const QWidget &m_window;
};

TEST(NSDatePickerWindowControllerTest, UntouchedPickerHandsOverTheMomentTheWindowLoadedOnceBeforeClosing)
{
    const QDateTime loaded(QDate(2023, 4, 14), QTime(15, 45, 30));
    Clock::set(loaded);
    NSDatePickerWindowController window;
    Clock::set(loaded.addSecs(600));
    Receiver receiver(window);
    window.setDelegate(&receiver);
    window.show();

    QTest::mouseClick(window.findChild<QPushButton *>("selectButton"), Qt::LeftButton);
    Clock::reset();

    ASSERT_EQ(receiver.dates.size(), 1u);
    EXPECT_EQ(receiver.dates.front(), loaded);
    EXPECT_EQ(receiver.visibleWhenCalled, std::vector<bool>{true});
    EXPECT_FALSE(window.isVisible());
}

TEST(NSDatePickerWindowControllerTest, SelectionWithoutADelegateOnlyCloses)
{
    NSDatePickerWindowController window;
    window.show();

    QTest::mouseClick(window.findChild<QPushButton *>("selectButton"), Qt::LeftButton);

    EXPECT_FALSE(window.isVisible());
}

} // namespace
