// The rules every window's controls follow, which the test main installs as the
// program does: a field is named by the caption beside it, a pop-up by its
// caption and then its item, Tab leaves a table, and a scroll area Tab stops
// at says what it shows.
#include "support/RowName.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

QString spokenName(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// Lays the field out in the window as a window would.
struct CaptionCase {
    const char *name;
    std::function<QWidget *(QWidget &window)> layOut; // returns the field
    const char *spoken;                               // what a screen reader calls the field
};

void PrintTo(const CaptionCase &row, std::ostream *out)
{
    *out << row.name;
}

class FieldCaption : public ::testing::TestWithParam<CaptionCase>
{ };

TEST_P(FieldCaption, TheCaptionBesideAFieldNamesIt)
{
    QWidget window;
    QWidget *field = GetParam().layOut(window);
    window.show();
    EXPECT_EQ(spokenName(field), QLatin1String(GetParam().spoken));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FieldCaption,
    ::testing::Values(CaptionCase{"GridRow",
                                  [](QWidget &window) {
                                      auto *grid = new QGridLayout(&window);
                                      auto *field = new QLineEdit(&window);
                                      grid->addWidget(new QLabel(QStringLiteral("Company Name"), &window), 0, 0);
                                      grid->addWidget(field, 0, 1);
                                      return field;
                                  },
                                  "Company Name"},
                      CaptionCase{"GridRowWithAUnitBetween",
                                  [](QWidget &window) {
                                      auto *grid = new QGridLayout(&window);
                                      auto *field = new QLineEdit(&window);
                                      grid->addWidget(new QLabel(QStringLiteral("Wage Limit"), &window), 0, 0);
                                      grid->addWidget(new QLabel(QStringLiteral("$"), &window), 0, 1);
                                      grid->addWidget(field, 0, 2);
                                      return field;
                                  },
                                  "Wage Limit"},
                      CaptionCase{"GridRowSecondField",
                                  [](QWidget &window) {
                                      auto *grid = new QGridLayout(&window);
                                      auto *field = new QLineEdit(&window);
                                      grid->addWidget(new QLabel(QStringLiteral("Regular"), &window), 0, 0);
                                      grid->addWidget(new QLineEdit(&window), 0, 1);
                                      grid->addWidget(field, 0, 2);
                                      return field;
                                  },
                                  ""},
                      CaptionCase{"RowOfControls",
                                  [](QWidget &window) {
                                      auto *row = new QHBoxLayout(&window);
                                      auto *list = new QComboBox(&window);
                                      list->addItems({QStringLiteral("No Selection"), QStringLiteral("First Name")});
                                      row->addWidget(new QLabel(QStringLiteral("Column 1"), &window));
                                      row->addWidget(list);
                                      return list;
                                  },
                                  "Column 1: No Selection"},
                      CaptionCase{"CaptionAboveATextBox",
                                  [](QWidget &window) {
                                      auto *column = new QVBoxLayout(&window);
                                      auto *memo = new QPlainTextEdit(&window);
                                      column->addWidget(new QLabel(QStringLiteral("Memo"), &window));
                                      column->addWidget(memo);
                                      return memo;
                                  },
                                  "Memo"},
                      CaptionCase{"FormRow",
                                  [](QWidget &window) {
                                      auto *form = new QFormLayout(&window);
                                      auto *field = new QLineEdit(&window);
                                      form->addRow(new QLabel(QStringLiteral("Trade Name"), &window), field);
                                      return field;
                                  },
                                  "Trade Name"},
                      CaptionCase{"InAGroupBesideItsCaption",
                                  [](QWidget &window) {
                                      auto *layout = new QVBoxLayout(&window);
                                      auto *payment = new QGroupBox(QStringLiteral("Payment"), &window);
                                      auto *grid = new QGridLayout(payment);
                                      auto *field = new QLineEdit(payment);
                                      grid->addWidget(new QLabel(QStringLiteral("Overtime rate"), payment), 0, 0);
                                      grid->addWidget(field, 0, 1);
                                      layout->addWidget(payment);
                                      return field;
                                  },
                                  "Overtime rate"},
                      CaptionCase{"ItsOwnNameStays",
                                  [](QWidget &window) {
                                      auto *grid = new QGridLayout(&window);
                                      auto *field = new QLineEdit(&window);
                                      field->setAccessibleName(QStringLiteral("1a State abbreviation, first letter"));
                                      grid->addWidget(new QLabel(QStringLiteral("1a State abbreviation"), &window), 0,
                                                      0);
                                      grid->addWidget(field, 0, 1);
                                      return field;
                                  },
                                  "1a State abbreviation, first letter"}),
    RowName());

TEST(ControlRulesTest, AFieldsNameFollowsItsCaptionWhenTheCaptionChanges)
{
    QWidget window;
    auto *grid = new QGridLayout(&window);
    auto *caption = new QLabel(QStringLiteral("Allowances"), &window);
    auto *field = new QLineEdit(&window);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(field, 0, 1);
    window.show();
    caption->setText(QStringLiteral("Dependent allowances"));
    EXPECT_EQ(spokenName(field), "Dependent allowances");
}

// A caption with "&" shows it as a label that names no field does, and its
// field says it, whether the caption was written before the window was shown or
// after (a typed deduction name).
struct AmpersandCaption {
    const char *name;
    const char *before; // the caption's text when the window is shown
    const char *after;  // its text set afterwards, or null
    const char *shown;  // what the caption shows and its field says
};

void PrintTo(const AmpersandCaption &row, std::ostream *out)
{
    *out << row.name;
}

class CaptionWithAmpersands : public ::testing::TestWithParam<AmpersandCaption>
{ };

TEST_P(CaptionWithAmpersands, ShowsAndSaysItsTextAsWritten)
{
    const AmpersandCaption &row = GetParam();
    QWidget window;
    auto *grid = new QGridLayout(&window);
    auto *caption = new QLabel(QLatin1String(row.before), &window);
    auto *field = new QLineEdit(&window);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(field, 0, 1);
    // The same text as a label that names nothing: what the caption must look like.
    auto *plain = new QLabel(QLatin1String(row.shown), &window);
    grid->addWidget(plain, 1, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (row.after) {
        caption->setText(QLatin1String(row.after));
        QApplication::processEvents();
    }
    ASSERT_EQ(caption->buddy(), field);
    EXPECT_EQ(spokenName(field), QLatin1String(row.shown));
    EXPECT_EQ(spokenName(caption), QLatin1String(row.shown));
    plain->setFixedSize(caption->size());
    EXPECT_EQ(caption->grab().toImage(), plain->grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionWithAmpersands,
    ::testing::Values(AmpersandCaption{"WrittenBeforeShown", "Taxable Medicare wages & tips", nullptr,
                                       "Taxable Medicare wages & tips"},
                      AmpersandCaption{"SetAfterShown", "Deduction 1", "Health & Dental", "Health & Dental"},
                      AmpersandCaption{"SeveralAndAdjoining", "R&D && Co & ", nullptr, "R&D && Co & "}),
    RowName());

// A caption its window tied to its field itself (Qt's own dialogs do) keeps its
// keyboard shortcut mark.
TEST(ControlRulesTest, ACaptionTiedByItsWindowKeepsItsShortcutMark)
{
    QWidget window;
    auto *grid = new QGridLayout(&window);
    auto *caption = new QLabel(QStringLiteral("&Name:"), &window);
    auto *field = new QLineEdit(&window);
    caption->setBuddy(field);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(field, 0, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(caption->text(), "&Name:");
    EXPECT_EQ(spokenName(field), "Name:");
}

TEST(ControlRulesTest, AFieldOfAHiddenPageIsNamedOnceItsWindowIsShown)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *page = new QWidget(&window);
    auto *grid = new QGridLayout(page);
    auto *field = new QLineEdit(page);
    grid->addWidget(new QLabel(QStringLiteral("City"), page), 0, 0);
    grid->addWidget(field, 0, 1);
    layout->addWidget(page);
    page->hide();
    window.show();
    EXPECT_EQ(spokenName(field), "City");
}

TEST(ControlRulesTest, APopupSaysItsCaptionAndTheItemItShowsInItsName)
{
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *list = new QComboBox(&window);
    list->addItems({QStringLiteral("Weekly"), QStringLiteral("Biweekly")});
    row->addWidget(new QLabel(QStringLiteral("Pay Frequency"), &window));
    row->addWidget(list);
    window.show();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Pay Frequency: Weekly");
    EXPECT_EQ(accessible->text(QAccessible::Value), "Weekly");
    list->setCurrentIndex(1);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Pay Frequency: Biweekly");
    list->setAccessibleName(QStringLiteral("Frequency:"));
    EXPECT_EQ(accessible->text(QAccessible::Name), "Frequency: Biweekly");
    list->setAccessibleName(QString());
    // The caption is in the name: the label is not told again as the pop-up's label.
    EXPECT_TRUE(accessible->relations(QAccessible::Label).isEmpty());
    ASSERT_EQ(accessible->childCount(), 1);
    EXPECT_EQ(accessible->child(0)->object(), list->view());
    EXPECT_EQ(accessible->child(0)->text(QAccessible::Name), "Pay Frequency");

    accessible->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(list->view()->isVisible());
    list->hidePopup();
}

// Each item of the list is there, open or not, and its action chooses it as a
// click in the open list does: the windows hear of a choice (activated).
TEST(ControlRulesTest, AnItemOfAPopupsListIsChosenByItsAction)
{
    for (const bool open : {false, true}) {
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *list = new QComboBox(&window);
        list->addItems({QStringLiteral("Alabama"), QStringLiteral("New York"), QStringLiteral("Oregon")});
        row->addWidget(new QLabel(QStringLiteral("State"), &window));
        row->addWidget(list);
        window.show();
        if (open)
            list->showPopup();
        QAccessibleInterface *items = QAccessible::queryAccessibleInterface(list)->child(0);
        ASSERT_EQ(items->childCount(), 3);
        QAccessibleInterface *oregon = items->child(2);
        EXPECT_EQ(oregon, items->child(2));
        EXPECT_EQ(items->indexOfChild(oregon), 2);
        EXPECT_EQ(oregon->parent(), items);
        EXPECT_EQ(oregon->role(), QAccessible::ListItem);
        EXPECT_EQ(oregon->text(QAccessible::Name), "Oregon");
        EXPECT_FALSE(oregon->state().selected);
        EXPECT_TRUE(items->child(0)->state().selected);

        QSignalSpy chosen(list, &QComboBox::activated);
        ASSERT_NE(oregon->actionInterface(), nullptr);
        oregon->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(list->currentText(), "Oregon") << open;
        ASSERT_EQ(chosen.size(), 1) << open;
        EXPECT_EQ(chosen.front().front().toInt(), 2);
        EXPECT_TRUE(oregon->state().selected);
        EXPECT_FALSE(list->view()->isVisible()) << open;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), "State: Oregon");
    }
}

TEST(ControlRulesTest, ANameWithASpaceTypedOnAClosedPopupChoosesItsItemAndSpaceAloneOpensTheList)
{
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *states = new QComboBox(&window);
    states->addItems({QStringLiteral("Alabama"), QStringLiteral("New Hampshire"), QStringLiteral("New York"),
                      QStringLiteral("Oregon")});
    row->addWidget(new QLabel(QStringLiteral("State"), &window));
    row->addWidget(states);
    window.show();
    states->setFocus();
    QTest::keyClicks(states, QStringLiteral("New York"));
    EXPECT_EQ(states->currentText(), "New York");
    EXPECT_FALSE(states->view()->isVisible());

    // Nothing typed just before: Space opens the list.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(0);
    QTest::keyClick(states, Qt::Key_Space);
    QApplication::setKeyboardInputInterval(interval);
    EXPECT_TRUE(states->view()->isVisible());
    states->hidePopup();
}

TEST(ControlRulesTest, TheTextFieldInsideAPickerOrAnEditablePopupAndAPopupsListSayTheirControlsName)
{
    QWidget window;
    auto *grid = new QGridLayout(&window);
    auto *delimiter = new QComboBox(&window);
    delimiter->setEditable(true);
    auto *startLine = new QSpinBox(&window);
    grid->addWidget(new QLabel(QStringLiteral("Delimiter"), &window), 0, 0);
    grid->addWidget(delimiter, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Start Line"), &window), 1, 0);
    grid->addWidget(startLine, 1, 1);
    window.show();
    delimiter->setEditText(QStringLiteral(","));
    EXPECT_EQ(spokenName(delimiter), "Delimiter: ,");
    EXPECT_EQ(spokenName(delimiter->lineEdit()), "Delimiter");
    EXPECT_EQ(spokenName(delimiter->view()), "Delimiter");
    EXPECT_EQ(spokenName(startLine->findChild<QLineEdit *>()), "Start Line");
}

TEST(ControlRulesTest, TabLeavesATableForTheNextControl)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *table = new QTableWidget(3, 3, &window);
    auto *after = new QLineEdit(&window);
    layout->addWidget(table);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    table->setFocus();
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
}

// The view of a report's page that Tab stops at says what it shows; one that
// has a name keeps it, and a scroll area Tab passes by needs none.
TEST(ControlRulesTest, AScrollAreaThatTabStopsAtSaysItsWindowsTitle)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Employee Summary"));
    auto *layout = new QVBoxLayout(&window);
    auto *page = new QScrollArea(&window);
    auto *preview = new QScrollArea(&window);
    preview->setAccessibleName(QStringLiteral("Check preview"));
    auto *body = new QScrollArea(&window);
    body->setFocusPolicy(Qt::NoFocus);
    for (QWidget *area : {page, preview, body})
        layout->addWidget(area);
    window.show();
    EXPECT_EQ(spokenName(page), "Employee Summary");
    EXPECT_EQ(spokenName(preview), "Check preview");
    EXPECT_EQ(body->accessibleName(), "");
}

} // namespace
