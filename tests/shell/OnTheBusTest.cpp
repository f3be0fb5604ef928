// The program's pop-up lists and ticks as a screen reader meets them over the
// desktop accessibility bus, not as Qt reports them inside the program: what
// the bus drops, a person who cannot see the screen never hears.
#include "ProgramWindows.h"
#include "ShellFixtures.h"
#include "support/CheckWriterCompany.h"
#include "support/CompanyFixture.h"
#include "support/DrivenWindows.h"
#include "support/ListClicks.h"
#include "support/RowName.h"
#include "support/ScreenReader.h"
#include "support/TestEnvironment.h"
#include "widgets/ListTable.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString nameChanged = QStringLiteral("object:property-change:accessible-name");
const QString tickChanged = QStringLiteral("object:state-changed:checked");

// The paychecks and written checks of March 2023, seen on the 15th, and two
// employees; the program on the bus from the start, its main window shown.
class OnTheBus : public ProgramWindows
{
protected:
    void SetUp() override
    {
        insertEmployee(company.db(), EmployeeRecord{});
        insertEmployee(company.db(),
                       EmployeeRecord{QStringLiteral("Bob"), QStringLiteral("Cole"), QStringLiteral("222-22-2222")});
        company.savePaycheck({{PaycheckRow::CheckNo, 1001}});
        company.saveCheck(QStringLiteral("Harbor Supply"), 120.5);
        showMainWindow(company);
        // Qt joins the bus once the program shows a window.
        reader = std::make_unique<ScreenReader>(*main);
        ASSERT_TRUE(reader->ready());
    }

    void TearDown() override
    {
        page.reset();
        ProgramWindows::TearDown();
    }

    QWidget &showPage(const QString &identifier)
    {
        page = ProgramWindows::showPage(QStringLiteral("Views"), identifier);
        return *page;
    }

    HeldClock clock{QDateTime(QDate(2023, 3, 15), QTime(10, 0))};
    TemporaryHome home;
    RecordedAlerts alerts;
    CapturedConsole console;
    ScriptedFileChooser files;
    CheckWriterCompany company;
    std::unique_ptr<QWidget> page;
    std::unique_ptr<ScreenReader> reader;
};

// A pop-up of a page or window, an item a screen reader chooses in it, and
// what typing on it (closed) reaches.
struct PopUp {
    const char *name;
    const char *storyboard; // "Views": a page of the main window; else a window run modally
    const char *scene;
    const char *outlet;
    const char *caption;
    const char *chosen;
    const char *typed; // null: the pop-up is on a page of its window not shown
    const char *reached;
    std::function<void(QWidget &window, ScriptedFileChooser &files)> prepare = {};
};

void PrintTo(const PopUp &popUp, std::ostream *out)
{
    *out << popUp.name;
}

class PopUpOnTheBus : public OnTheBus, public ::testing::WithParamInterface<PopUp>
{
protected:
    // What the reader hears of the pop-up in `window`, whose title is found first.
    void readAndChoose(QWidget &window)
    {
        const PopUp &popUp = GetParam();
        if (popUp.prepare)
            popUp.prepare(window, files);
        auto *box = window.findChild<QComboBox *>(QLatin1String(popUp.outlet));
        ASSERT_NE(box, nullptr);
        const QString caption = QLatin1String(popUp.caption);
        const QString shown = box->isEditable() ? box->lineEdit()->text() : box->currentText();
        const QString captionPattern
            = QLatin1Char('^') + QRegularExpression::escape(caption) + QStringLiteral("(: |$)");

        if (window.isWindow()) {
            ASSERT_TRUE(reader->find(QString(), ScreenReader::exactly(window.windowTitle())).found)
                << window.windowTitle().toStdString();
        }
        const ScreenReader::Seen seen = window.isWindow()
            ? reader->findWithin(QStringLiteral("combo box"), captionPattern)
            : reader->find(QStringLiteral("combo box"), captionPattern);
        ASSERT_TRUE(seen.found) << caption.toStdString();
        EXPECT_EQ(seen.name, shown.isEmpty() ? caption : caption + QStringLiteral(": ") + shown);

        // Its list's item, chosen by its action with the list closed, as a click chooses it.
        const QString chosen = QLatin1String(popUp.chosen);
        const ScreenReader::Seen item = reader->findWithin(QStringLiteral("list item"), ScreenReader::exactly(chosen));
        ASSERT_TRUE(item.found) << chosen.toStdString();
        EXPECT_FALSE(item.has(QStringLiteral("selected")));
        QSignalSpy activated(box, &QComboBox::activated);
        ASSERT_TRUE(reader->act(QStringLiteral("Press")));
        EXPECT_EQ(box->currentText(), chosen);
        EXPECT_EQ(activated.size(), 1);
        EXPECT_TRUE(reader->read().has(QStringLiteral("selected")));
        const QString saysChosen = caption + QStringLiteral(": ") + chosen;
        EXPECT_EQ(reader->awaitEvent(nameChanged, ScreenReader::exactly(saysChosen)),
                  saysChosen + QStringLiteral(": ") + saysChosen);

        if (!popUp.typed)
            return;
        // Typed as a person types, on the keyboard, into the pop-up that has the focus.
        box->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
        box->setFocus();
        ASSERT_TRUE(reader->type(QLatin1String(popUp.typed)));
        const QString saysReached = caption + QStringLiteral(": ") + QLatin1String(popUp.reached);
        EXPECT_EQ(box->currentText(), QLatin1String(popUp.reached));
        EXPECT_EQ(reader->awaitEvent(nameChanged, ScreenReader::exactly(saysReached)),
                  saysReached + QStringLiteral(": ") + saysReached);
        EXPECT_EQ(reader->find(QStringLiteral("combo box"), captionPattern).name, saysReached);
    }
};

TEST_P(PopUpOnTheBus, SaysItsCaptionAndItemAndTakesTheItemAScreenReaderChooses)
{
    const PopUp &popUp = GetParam();
    if (QLatin1String(popUp.storyboard) == QLatin1String("Views")) {
        readAndChoose(showPage(QLatin1String(popUp.scene)));
        return;
    }
    DrivenWindows windows;
    bool driven = false;
    windows.drive([&](QDialog &window) {
        QApplication::processEvents();
        readAndChoose(window);
        driven = true;
    });
    runModalWindow(QLatin1String(popUp.storyboard), QLatin1String(popUp.scene));
    EXPECT_TRUE(driven);
}

// The import's pop-ups list the columns of the file read.
void readStaffFile(QWidget &window, ScriptedFileChooser &files)
{
    const QString path = QDir::homePath() + QStringLiteral("/Documents/staff.csv");
    writeFile(path, "SSN,First,Last,Home State\n123456789,Ann,Lee,MD\n");
    files.answer(path);
    clickOutlet<QPushButton>(window, QStringLiteral("findFileButton"));
}

INSTANTIATE_TEST_SUITE_P(Windows, PopUpOnTheBus,
                         ::testing::Values(PopUp{"new company's state", "Wizard", "Id_Windows_AddCompany", "cboState",
                                                 "State", "Oregon", "New York", "New York"},
                                           PopUp{"employee's state", "Wizard", "Id_Wizard_addEmployee", "cboState",
                                                 "State", "New York", "Oregon", "Oregon"},
                                           PopUp{"employee's filing status", "Wizard", "Id_Wizard_addEmployee",
                                                 "cboMaritalStatus", "Filing Status", "Head of Household", nullptr,
                                                 nullptr},
                                           PopUp{"company's state", "Views", "CompanySetup", "cboState", "State",
                                                 "New York", "Oregon", "Oregon"},
                                           PopUp{"company's pay frequency", "Views", "CompanySetup", "cboPayFreq",
                                                 "Pay Frequency", "Biweekly", "M", "Monthly"},
                                           PopUp{"import's delimiter", "Main", "Id_Windows_CSV", "delimiterCombobox",
                                                 "Delimiter", "|", nullptr, nullptr},
                                           PopUp{"import's field", "Main", "Id_Windows_CSV", "FirstNamePopup",
                                                 "First Name", "First", "L", "Last", readStaffFile},
                                           PopUp{"time off's employee", "Main", "Id_Windows_AddPTO", "cboEmployee",
                                                 "Employee", "Bob Cole (222-22-2222)", "A", "Ann Baker (111-11-1111)"},
                                           PopUp{"designer's item", "Main", "Id_Window_LayoutSetup", "itemPicker",
                                                 "Item", "Check Number", "B", "Bank Information"},
                                           PopUp{"check setup's position", "Views", "Id_View_CheckSetup",
                                                 "checkPositionPopUp", "Check position", "Middle", "B", "Bottom"}),
                         RowName());

// A list page and the check it lists.
struct TickList {
    const char *name;
    const char *scene;
};

void PrintTo(const TickList &list, std::ostream *out)
{
    *out << list.name;
}

class TickOnTheBus : public OnTheBus, public ::testing::WithParamInterface<TickList>
{ };

// A tick reads as a check box, ticked or not, and its action ticks it as Space
// does: the page's selection line follows, and the bus hears each change.
TEST_P(TickOnTheBus, IsACheckBoxThatSaysItsStateAndItsActionTicksIt)
{
    QWidget &list = showPage(QLatin1String(GetParam().scene));
    auto *table = list.findChild<ListTable *>();
    ASSERT_NE(table, nullptr);
    ListClicks::waitUntilFilled(*table);
    ASSERT_EQ(ListClicks::rowCount(*table), 1);
    const QString name = table->model()->index(0, 0).data(Qt::AccessibleTextRole).toString();
    const QString number = name.section(QLatin1Char(' '), -1);
    auto *line = list.findChild<QLabel *>(QStringLiteral("MiddleBoxLabel"));
    ASSERT_NE(line, nullptr);

    const ScreenReader::Seen tick = reader->find(QStringLiteral("check box"), ScreenReader::exactly(name));
    ASSERT_TRUE(tick.found) << name.toStdString();
    EXPECT_FALSE(tick.has(QStringLiteral("checked")));
    EXPECT_EQ(tick.actions, QStringList{QStringLiteral("Toggle")});

    ASSERT_TRUE(reader->act(QStringLiteral("Toggle")));
    EXPECT_EQ(table->tickedSerialNumbers().size(), 1u);
    EXPECT_TRUE(reader->read().has(QStringLiteral("checked")));
    EXPECT_EQ(reader->awaitEvent(tickChanged, QStringLiteral("^1$")), name + QStringLiteral(": 1"));
    EXPECT_EQ(line->text(), QStringLiteral("Selected Checks: ") + number);

    ASSERT_TRUE(reader->act(QStringLiteral("Toggle")));
    EXPECT_TRUE(table->tickedSerialNumbers().empty());
    EXPECT_FALSE(reader->read().has(QStringLiteral("checked")));
    EXPECT_EQ(reader->awaitEvent(tickChanged, QStringLiteral("^0$")), name + QStringLiteral(": 0"));
}

INSTANTIATE_TEST_SUITE_P(Pages, TickOnTheBus,
                         ::testing::Values(TickList{"paycheck list", "Id_View_CheckLists"},
                                           TickList{"written checks", "Id_View_TmpMiscList"}),
                         RowName());

} // namespace
