#include "widgets/DateField.h"

#include "support/RowName.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A date field at 05/15/2025 beside a text field that can take the focus from
// it, in an active window; what the field tells of its date is recorded.
class DateFieldTest : public ::testing::Test
{
protected:
    DateFieldTest()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        field->setDate(QDate(2025, 5, 15));
        QObject::connect(field, &QDateTimeEdit::dateChanged, field,
                         [this](QDate date) { told.append(date.toString(QStringLiteral("MM/dd/yyyy"))); });
        QObject::connect(field, &QDateTimeEdit::dateTimeChanged, field, [this] { ++toldDateTimes; });
        window.show();
        window.activateWindow();
    }

    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    RecordedAlerts alerts;
    QStringList told;      // each date dateChanged told (kept past the window)
    int toldDateTimes = 0; // how often dateTimeChanged told
    QWidget window;
    DateField *field = new DateField(&window);
    QLineEdit *other = new QLineEdit(&window);
};

enum class Ending { None, Return, LeavingTheField };

struct TypingCase {
    const char *name;
    QDateTimeEdit::Section selected; // NoSection: the cursor at the start
    const char *keys;
    Ending ending;
    QStringList told;
    QDate shown;
};

// The case's name, for readable test lines.
void PrintTo(const TypingCase &typing, std::ostream *out)
{
    *out << typing.name;
}

class DateFieldTyping : public DateFieldTest, public ::testing::WithParamInterface<TypingCase>
{ };

TEST_P(DateFieldTyping, TheTypedDateIsToldOnceWhenTheTypingEndsAndOnlyIfItChanged)
{
    const TypingCase typing = GetParam();
    field->setSelectedSection(typing.selected);
    if (typing.selected == QDateTimeEdit::NoSection)
        field->findChild<QLineEdit *>()->setCursorPosition(0);
    QTest::keyClicks(field, QLatin1String(typing.keys));
    if (typing.ending == Ending::Return)
        QTest::keyClick(field, Qt::Key_Return);
    if (typing.ending == Ending::LeavingTheField)
        other->setFocus();

    EXPECT_EQ(told, typing.told);
    EXPECT_EQ(toldDateTimes, typing.told.size());
    EXPECT_EQ(field->date(), typing.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, DateFieldTyping,
    ::testing::Values(
        TypingCase{"AWholeDateOverTheMonth",
                   QDateTimeEdit::MonthSection,
                   "01012026",
                   Ending::None,
                   {"01/01/2026"},
                   QDate(2026, 1, 1)},
        TypingCase{"AWholeDateFromTheStart",
                   QDateTimeEdit::NoSection,
                   "1/9/2026",
                   Ending::None,
                   {"01/09/2026"},
                   QDate(2026, 1, 9)},
        TypingCase{"AWholeDateThenReturn",
                   QDateTimeEdit::MonthSection,
                   "01012026",
                   Ending::Return,
                   {"01/01/2026"},
                   QDate(2026, 1, 1)},
        TypingCase{"AWholeDateThenLeavingTheField",
                   QDateTimeEdit::MonthSection,
                   "01/31/2027",
                   Ending::LeavingTheField,
                   {"01/31/2027"},
                   QDate(2027, 1, 31)},
        TypingCase{"TheSameDate", QDateTimeEdit::MonthSection, "05152025", Ending::Return, {}, QDate(2025, 5, 15)},
        TypingCase{
            "TheMonthAloneUntilItEnds", QDateTimeEdit::MonthSection, "12", Ending::None, {}, QDate(2025, 12, 15)},
        TypingCase{"TheMonthAloneThenReturn",
                   QDateTimeEdit::MonthSection,
                   "12",
                   Ending::Return,
                   {"12/15/2025"},
                   QDate(2025, 12, 15)},
        TypingCase{"TheDayThenLeavingTheField",
                   QDateTimeEdit::DaySection,
                   "20",
                   Ending::LeavingTheField,
                   {"05/20/2025"},
                   QDate(2025, 5, 20)},
        TypingCase{"ARefusedDateThenReturn",
                   QDateTimeEdit::MonthSection,
                   "13/45/2026",
                   Ending::Return,
                   {},
                   QDate(2025, 5, 15)},
        TypingCase{"ReturnAlone", QDateTimeEdit::MonthSection, "", Ending::Return, {}, QDate(2025, 5, 15)}),
    RowName());

} // namespace

TEST_F(DateFieldTest, EveryStepOfTheArrowsIsToldAtOnceAndEndsATyping)
{
    field->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(told, (QStringList{"05/16/2025", "05/17/2025", "05/16/2025"}));

    told.clear();
    field->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(field, QStringLiteral("20"));
    QTest::keyClick(field, Qt::Key_Up); // the day typed whole, the cursor has gone on to the year
    EXPECT_EQ(told, (QStringList{"05/20/2025", "05/20/2026"}));
    other->setFocus();
    EXPECT_EQ(told.size(), 2); // nothing held is told again
}

// A window that goes away while a date is typed in it is told nothing: its
// handlers are gone by then.
TEST_F(DateFieldTest, AWindowClosedWhileADateIsTypedIsToldNothing)
{
    field->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(field, QStringLiteral("12"));
    window.close();
    EXPECT_TRUE(told.isEmpty());
}
