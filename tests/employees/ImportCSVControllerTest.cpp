#include "employees/windows/ImportCSVController.h"

#include "employees/windows/AddEmployee.h"
#include "employees/windows/EmployeeList.h"
#include "employees/windows/EmployeeScenes.h"
#include "platform/FileChooser.h"
#include "platform/Notifications.h"
#include "platform/UserDefaults.h"
#include "store/CompanyColumns.h"
#include "support/CompanyFixture.h"
#include "support/DrivenWindows.h"
#include "support/ListClicks.h"
#include "support/RowName.h"
#include "support/TestEnvironment.h"
#include "support/UnwritableDefaults.h"
#include "widgets/InvalidFieldColor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace {

// Answers the open panel with the queued paths (cancelled when none is left).
class QueuedChooser : public FileChooser
{
public:
    explicit QueuedChooser(std::deque<QString> &answers)
        : m_answers(answers)
    { }
    QString chooseFileToOpen(const FilePanelOptions &options) override
    {
        fileTypes = options.fileTypes;
        if (m_answers.empty())
            return {};
        const QString path = m_answers.front();
        m_answers.pop_front();
        return path;
    }
    QString chooseFileToSave(const FilePanelOptions &) override { return {}; }
    QStringList fileTypes;

private:
    std::deque<QString> &m_answers;
};

class ImportCSVControllerTest : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        registerEmployeeScenes();
        m_previous = FileChooser::install(std::make_unique<QueuedChooser>(answers));
        window = std::make_unique<ImportCSVController>();
        window->show();
    }

    void TearDown() override
    {
        window.reset();
        FileChooser::install(std::move(m_previous));
        CompanyFixture::TearDown();
    }

    QString file(const QString &name, const QByteArray &bytes) const
    {
        const QString path = home.documents() + QLatin1Char('/') + name;
        writeFile(path, bytes);
        return path;
    }

    void choose(const QString &path)
    {
        answers.push_back(path);
        clickOutlet<QPushButton>(*window, "findFileButton");
    }

    QComboBox *popup(const char *name) const { return window->findChild<QComboBox *>(QLatin1String(name)); }

    // Maps the pop-ups to the titles, as a user picks them.
    void map(const std::vector<std::pair<const char *, QString>> &choices) const
    {
        for (const auto &[name, title] : choices) {
            QComboBox *box = popup(name);
            box->setCurrentIndex(box->findText(title));
            Q_EMIT box->activated(box->currentIndex());
        }
    }

    void mapAll() const
    {
        map({{"SSNPopup", "SSN"},
             {"FirstNamePopup", "First"},
             {"LastNamePopup", "Last"},
             {"Address1Popup", "Address"},
             {"CityPopup", "City"},
             {"StatePopup", "Home State"},
             {"ZipPopup", "Zip"}});
    }

    void click(const char *name) const { clickOutlet<QPushButton>(*window, QLatin1String(name)); }
    bool enabled(const char *name) const { return window->findChild<QPushButton *>(QLatin1String(name))->isEnabled(); }

    // What the progress dialog was like while the button's work ran; none for a short file.
    struct Progressed {
        bool shown = false;
        bool windowModal = false;
        QString spokenName; // what a screen reader calls it
    };

    // Clicks the button and, while its work runs, looks at the progress dialog
    // and presses its Cancel when asked to.
    Progressed clickWithProgress(const char *name, bool cancel) const
    {
        Progressed seen;
        QTimer whileRunning; // goes with this call, so it never fires after it
        whileRunning.setSingleShot(true);
        QObject::connect(&whileRunning, &QTimer::timeout, window.get(), [&] {
            auto *dialog = window->findChild<QProgressDialog *>("importProgress");
            if (!dialog)
                return;
            seen.shown = dialog->isVisible();
            seen.windowModal = dialog->windowModality() == Qt::WindowModal;
            seen.spokenName = QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name);
            auto *cancelButton = dialog->findChild<QPushButton *>();
            if (cancel && cancelButton)
                QTest::mouseClick(cancelButton, Qt::LeftButton);
        });
        whileRunning.start(0);
        click(name);
        return seen;
    }

    void setDelimiter(const QString &entry) const
    {
        auto *box = window->findChild<QComboBox *>("delimiterCombobox");
        box->setCurrentText(entry);
        Q_EMIT box->lineEdit()->editingFinished();
    }

    std::deque<QString> answers;
    std::unique_ptr<ImportCSVController> window;
    std::unique_ptr<FileChooser> m_previous;
    PostCounter refreshes{Notifications::employeeListRefresh};
};

const QByteArray tabFile = "\xEF\xBB\xBFSSN\tFirst\tLast\tAddress\tCity\tHome State\tZip\r\n"
                           "123456789\tAnn\t\"Smith, Jr.\"\t1 Main St\tParis\tKentucky\t40361\r\n"
                           "223456789\tBo\tLee\t2 Elm St\tDover\tky\t40362\r\n";

TEST_F(ImportCSVControllerTest, ATabFileIsMappedTestedAndImportedOnce)
{
    EXPECT_EQ(window->uiState(), 0);
    EXPECT_FALSE(enabled("testParseButton"));
    setDelimiter("(tab)");
    choose(file("staff.csv", tabFile));
    EXPECT_EQ(window->uiState(), 2);
    ASSERT_EQ(popup("StatePopup")->count(), 8);
    EXPECT_EQ(popup("StatePopup")->itemText(0), "No Selection");
    EXPECT_EQ(popup("StatePopup")->itemText(6), "Home State");

    // Files start with their titles: the first row to import is line 2 unless the box is cleared.
    auto *header = window->findChild<QCheckBox *>("firstLineHeaderCheckbox");
    EXPECT_TRUE(header->isChecked());
    EXPECT_EQ(window->findChild<QLineEdit *>("startLineField")->text(), "2");
    header->click();
    EXPECT_EQ(window->findChild<QLineEdit *>("startLineField")->text(), "1");
    header->click();
    EXPECT_EQ(window->findChild<QLineEdit *>("startLineField")->text(), "2");
    mapAll();
    EXPECT_FALSE(clickWithProgress("testParseButton", false).shown) << "two rows need no progress";
    EXPECT_EQ(alerts.messages(), QStringList{"Test Parse Successful"});
    EXPECT_TRUE(enabled("importButton"));

    EmployeeList list;
    list.show();
    click("importButton");
    EXPECT_EQ(alerts.messages(), (QStringList{"Test Parse Successful", "Import Successful"}));
    EXPECT_EQ(ListClicks::rowCount(*list.findChild<QAbstractItemView *>("employeeListView")), 2);
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_FALSE(enabled("importButton"));
    EXPECT_EQ(query("SELECT LName, State, WHState FROM T103 order by SSN").array,
              (std::vector<DataTable::Row>{{"Smith, Jr.", "KY", "KY"}, {"Lee", "KY", "KY"}}));
}

TEST_F(ImportCSVControllerTest, ALongTestAndImportShowTheirProgressAndCancelStoresNothing)
{
    QByteArray rows = "SSN,First,Last,Address,City,Home State,Zip\n";
    for (int row = 0; row < 3000; ++row)
        rows += QByteArray::number(100000000 + row) + ",Ann,Lee,1 Main St,Paris,KY,40361\n";
    choose(file("many.csv", rows));
    mapAll();

    const Progressed cancelledTest = clickWithProgress("testParseButton", true);
    EXPECT_TRUE(cancelledTest.shown);
    EXPECT_TRUE(cancelledTest.windowModal);
    EXPECT_EQ(cancelledTest.spokenName, "Import Employees");
    EXPECT_TRUE(alerts.messages().isEmpty());
    EXPECT_FALSE(enabled("importButton"));

    EXPECT_TRUE(clickWithProgress("testParseButton", false).shown);
    ASSERT_EQ(alerts.messages(), QStringList{"Test Parse Successful"});

    EXPECT_TRUE(clickWithProgress("importButton", true).shown);
    EXPECT_EQ(query("SELECT COUNT(*) FROM T103").cell(0, 0).text(), "0");
    EXPECT_EQ(alerts.messages(), QStringList{"Test Parse Successful"});
    EXPECT_EQ(refreshes.count, 0);
    EXPECT_TRUE(enabled("importButton")) << "the tested file may still be imported";

    clickWithProgress("importButton", false);
    EXPECT_EQ(alerts.messages().back(), "Import Successful");
    EXPECT_EQ(query("SELECT COUNT(*) FROM T103").cell(0, 0).text(), "3000");
}

TEST_F(ImportCSVControllerTest, AFailedTestAfterAPassedOneTurnsImportOff)
{
    setDelimiter("(tab)");
    choose(file("staff.txt", tabFile));
    mapAll();
    click("testParseButton");
    ASSERT_TRUE(enabled("importButton"));

    addEmployee(EmployeeRecord{"Cy", "Ray", "223456789"});
    click("testParseButton");
    EXPECT_EQ(alerts.messages().back(), "CSV Error");
    EXPECT_FALSE(enabled("importButton"));
    click("importButton");
    EXPECT_EQ(query("SELECT COUNT(*) FROM T103").cell(0, 0).text(), "1");
}

TEST_F(ImportCSVControllerTest, AChangedStartLineOrMappingNeedsANewTest)
{
    setDelimiter("(tab)");
    choose(file("staff.csv", tabFile));
    auto *startLine = window->findChild<QSpinBox *>("startLineStepper");
    window->findChild<QCheckBox *>("firstLineHeaderCheckbox")->click();
    startLine->setValue(2);
    mapAll();
    click("testParseButton");
    ASSERT_EQ(window->uiState(), 3);
    startLine->setValue(1);
    EXPECT_EQ(window->uiState(), 2);
    click("testParseButton");
    ASSERT_EQ(window->uiState(), 2) << "the title line is no employee";
    startLine->setValue(2);
    click("testParseButton");
    ASSERT_EQ(window->uiState(), 3);
    map({{"ZipPopup", "City"}});
    EXPECT_EQ(window->uiState(), 2);
}

TEST_F(ImportCSVControllerTest, ACommaReadingOfATabFileHasOneColumnUntilTheDelimiterIsTab)
{
    choose(file("staff.csv", tabFile));
    EXPECT_EQ(alerts.messages(), QStringList{"Invalid CSV File"});
    EXPECT_EQ(window->uiState(), 1);
    EXPECT_EQ(popup("SSNPopup")->count(), 0);
    EXPECT_FALSE(popup("SSNPopup")->isEnabled());
    setDelimiter("(tab)");
    EXPECT_EQ(window->uiState(), 2);
    EXPECT_EQ(popup("SSNPopup")->count(), 8);
}

TEST_F(ImportCSVControllerTest, AnOverWideTitleLineOrAnUnmarkedUtf16FileFillsNoPopup)
{
    choose(file("wide.csv", QByteArray(300, ',') + "\n1,2\n"));
    ASSERT_EQ(alerts.messages(), QStringList{"Invalid CSV File"});
    EXPECT_TRUE(alerts.alerts().back().informativeText.startsWith("Line 1 has more than 200 columns"));
    EXPECT_EQ(window->uiState(), 1);
    EXPECT_EQ(popup("SSNPopup")->count(), 0);

    const QString text = QStringLiteral("SSN,First\r\n123456789,Ann\r\n");
    choose(file("utf16.csv", QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)));
    EXPECT_TRUE(alerts.alerts().back().informativeText.startsWith("The file is UTF-16 text without"));
    EXPECT_EQ(popup("SSNPopup")->count(), 0);
}

TEST_F(ImportCSVControllerTest, TheFileChoiceTakesCsvAndTxtFilesOnly)
{
    choose(file("staff.xls", tabFile));
    EXPECT_EQ(alerts.messages(), QStringList{"Invalid File"});
    EXPECT_EQ(window->uiState(), 0);

    auto *path = window->findChild<QLineEdit *>("directoryTextField");
    path->setText(file("STAFF.CSV", "a,b\n1,2\n"));
    Q_EMIT path->editingFinished();
    EXPECT_EQ(window->uiState(), 2);
    path->setText("x.doc");
    Q_EMIT path->editingFinished();
    EXPECT_EQ(window->uiState(), 0);
    EXPECT_TRUE(path->styleSheet().contains(invalidFieldColor().name()));
    path->setText(home.documents() + "/gone.csv");
    Q_EMIT path->editingFinished();
    EXPECT_EQ(alerts.messages().back(), "File Read Error");
    EXPECT_TRUE(console.lines.contains("File Read Error"));
}

TEST_F(ImportCSVControllerTest, AMappingIsSavedUnderTheNameGivenOrSaysWhyNot)
{
    setDelimiter("(tab)");
    choose(file("staff.csv", tabFile));
    mapAll();
    DrivenWindows runs;
    runs.drive("SaveMappingWindow", [](QDialog &ask) {
        EXPECT_EQ(ask.findChild<QLineEdit *>("txtMapName")->text(), "staff");
        clickOutlet<QPushButton>(ask, "btnSave");
    });
    click("btnSaveMapping");
    EXPECT_EQ(UserDefaults::stringValue("MapName"), "staff");
    EXPECT_EQ(alerts.messages().back(), "Mapping successfully saved");
    EXPECT_EQ(query("SELECT COUNT(*) FROM T112 WHERE Field1 = 'staff'").cell(0, 0).text(), "7");

    run("CREATE TRIGGER refuse BEFORE INSERT ON T112 BEGIN SELECT RAISE(ABORT, 'no more mappings'); END");
    click("btnSaveMapping");
    EXPECT_EQ(alerts.messages().back(), "Mapping Not Saved");
    EXPECT_TRUE(alerts.alerts().back().informativeText.contains("no more mappings"));
    EXPECT_EQ(query("SELECT COUNT(*) FROM T112").cell(0, 0).text(), "7");
}

class MapNameFaultTest : public ImportCSVControllerTest, public ::testing::WithParamInterface<DefaultsFaultRow>
{ };

// The mapping window proposes the name the defaults keep; when they cannot
// keep the file's name, that is said, the name before stays and no window opens.
TEST_P(MapNameFaultTest, ANameThatCannotBeKeptIsSaidAndTheNameBeforeStays)
{
    UnwritableDefaults unwritable(GetParam().fault);
    if (!unwritable.skipReason().isEmpty())
        GTEST_SKIP() << unwritable.skipReason().toStdString();
    ASSERT_EQ(UserDefaults::saveValues({{"MapName", "payroll"}}), std::nullopt);
    setDelimiter("(tab)");
    choose(file("staff.csv", tabFile));
    mapAll();
    unwritable.start();
    DrivenWindows runs;

    click("btnSaveMapping");

    EXPECT_EQ(runs.identifiers(), QStringList());
    ASSERT_EQ(alerts.messages().back(), "Failed!");
    EXPECT_EQ(alerts.alerts().back().informativeText,
              "The mapping's name is not saved: the defaults file " + UserDefaults::filePath() + " cannot be written ("
                  + unwritable.reason() + "). What you entered is kept; save again once the file can be written.");
    EXPECT_EQ(UserDefaults::stringValue("MapName"), "payroll");
    EXPECT_TRUE(readFile(UserDefaults::filePath()).contains("MapName=payroll"));
    EXPECT_EQ(query("SELECT COUNT(*) FROM T112").cell(0, 0).text(), "0");
}

INSTANTIATE_TEST_SUITE_P(Faults, MapNameFaultTest, ::testing::ValuesIn(defaultsFaultRows()), RowName());

// The same person entered in the wizard and imported is the same record.
TEST_F(ImportCSVControllerTest, AnImportedEmployeeIsTheEmployeeTheWizardWouldAdd)
{
    auto wizard = std::make_unique<AddEmployee>();
    wizard->show();
    for (const auto &[outlet, text] :
         {std::pair{"txtFName", "Ann"}, std::pair{"txtLName", "Lee"}, std::pair{"txtSSN", "123456789"},
          std::pair{"txtAddress1", "1 Main St"}, std::pair{"txtCity", "Easton"}, std::pair{"txtZipCode", "21601"}})
        typeInto(*wizard, QLatin1String(outlet), QLatin1String(text));
    for (const char *states : {"cboState", "cboWHState"}) {
        auto *box = wizard->findChild<QComboBox *>(QLatin1String(states));
        box->setCurrentText("Maryland");
        Q_EMIT box->activated(box->currentIndex());
    }
    for (int step = 0; step < AddEmployee::maxIndex; ++step)
        clickOutlet<QPushButton>(*wizard, "forwardBtn");
    clickOutlet<QPushButton>(*wizard, "btnSave");
    ASSERT_EQ(alerts.messages(), QStringList{"Saved!"});
    run("UPDATE T103 SET SSN = 'wizard'");

    choose(
        file("one.csv", "SSN,First,Last,Address,City,Home State,Zip\n123456789,Ann,Lee,1 Main St,Easton,MD,21601\n"));
    mapAll();
    click("testParseButton");
    click("importButton");
    ASSERT_EQ(alerts.messages().back(), "Import Successful");

    const QString columns = CompanyColumns::list(T103::columnNames, T103::LName);
    const DataTable rows = query(QStringLiteral("SELECT %1 FROM T103 order by SSN").arg(columns));
    ASSERT_EQ(rows.rowCount(), 2);
    DataTable::Row imported = rows.array[0];
    DataTable::Row entered = rows.array[1];
    imported[T103::SSN - 1] = entered[T103::SSN - 1];
    EXPECT_EQ(imported, entered);
}

} // namespace
