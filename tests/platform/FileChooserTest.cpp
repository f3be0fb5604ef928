/*
 * Checks how the program asks for a file to open or save. FileChooser holds the current chooser,
 * which tests can replace with one that answers at once; without one, a panel counts as cancelled.
 * FileDialogChooser shows the real Qt panels, and its helpers withFileType and startPath are
 * tested alone before the panels are driven by simulated typing. TemporaryHome stands in for the
 * user's home, so the documents folder can be examined and removed.
 */
#include "platform/FileChooser.h"
#include "platform/FileDialogChooser.h"

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers from the options alone, without showing a panel, so a test can see that its options
// reached the chooser.
class AnsweringChooser : public FileChooser
{
public:
    QString chooseFileToOpen(const FilePanelOptions &options) override
    {
        return options.directory + QStringLiteral("/open.dat");
    }
    QString chooseFileToSave(const FilePanelOptions &options) override
    {
        return options.directory + QLatin1Char('/') + options.proposedName;
    }
};

} // namespace

TEST(FileChooserTest, WithoutAnInstalledChooserEveryPanelIsCancelled)
{
    CapturedConsole console;
    const FilePanelOptions options{
        QStringLiteral("Choose the database you want to restore"), QStringLiteral("/tmp"), {}, {QStringLiteral("dat")}};
    // An empty path means cancelled. Each of the two calls also writes one line to the console,
    // which is why two lines are expected.
    EXPECT_EQ(FileChooser::current().chooseFileToOpen(options), QString());
    EXPECT_EQ(FileChooser::current().chooseFileToSave(options), QString());
    EXPECT_EQ(console.lines.size(), 2);
}

TEST(FileChooserTest, TheInstalledChooserAnswersUntilReplaced)
{
    // install hands back the chooser it replaces. The test keeps it and installs it again, so
    // later tests find the state they expect.
    auto previous = FileChooser::install(std::make_unique<AnsweringChooser>());
    const FilePanelOptions options{QStringLiteral("Back up"),
                                   QStringLiteral("/home/u/Documents"),
                                   QStringLiteral("CompanyBK12-20-2026.dat"),
                                   {QStringLiteral("dat")}};
    EXPECT_EQ(FileChooser::current().chooseFileToSave(options),
              QStringLiteral("/home/u/Documents/CompanyBK12-20-2026.dat"));
    FileChooser::install(std::move(previous));
    CapturedConsole console;
    EXPECT_EQ(FileChooser::current().chooseFileToOpen(options), QString());
}

// What follows the last dot counts as a file type only if it is one of the listed types, in upper
// or lower case. In "Acme.IncBK12-26-2026" that part is "IncBK12-26-2026", so .dat is added. An
// empty path, which means cancelled, stays empty, and with no types listed the name is left alone.
TEST(FileChooserTest, SaveNamesGetTheirFileTypeWheneverTheyLackIt)
{
    const struct {
        const char *chosen;
        QStringList types;
        const char *saved;
    } cases[] = {
        {"/d/Acme.IncBK12-26-2026", {"dat"}, "/d/Acme.IncBK12-26-2026.dat"},
        {"/d/Company.backup", {"dat"}, "/d/Company.backup.dat"},
        {"/d/x.dat", {"dat"}, "/d/x.dat"},
        {"/d/X.DAT", {"dat"}, "/d/X.DAT"},
        {"/d/Employee12-20-2026", {"csv"}, "/d/Employee12-20-2026.csv"},
        {"/d/list.txt", {"csv", "txt"}, "/d/list.txt"},
        {"/d/anything", {}, "/d/anything"},
        {"", {"dat"}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileDialogChooser::withFileType(QString::fromLatin1(c.chosen), c.types), QString::fromLatin1(c.saved))
            << c.chosen;
}

// The real save panel, typed into as a user does: a name whose last dot is not
// the type's is saved with the type.
TEST(FileChooserTest, TheRealSavePanelAppendsTheTypeToATypedName)
{
    QTemporaryDir folder;
    FileDialogChooser chooser;
    // The save call blocks in the panel's own event loop, so the typing is queued beforehand and
    // runs once the panel is open.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // fileNameEdit is the object name of the name field in Qt's own file dialog; a native
        // system dialog would have no such child.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Acme.IncBK12-26-2026"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const FilePanelOptions options{
        QStringLiteral("Back up"), folder.path(), QStringLiteral("Acme.IncBK12-26-2026"), {QStringLiteral("dat")}};
    EXPECT_EQ(chooser.chooseFileToSave(options), folder.path() + QStringLiteral("/Acme.IncBK12-26-2026.dat"));
}

// A panel opens where a person keeps files, never in the program's working
// folder, and proposes its name as an absolute path.
TEST(FileChooserTest, APanelOpensInItsFolderTheLastChosenOrTheDocumentsFolder)
{
    TemporaryHome home;
    const QString proposed = QStringLiteral("Employee12-26-2026.csv");
    const struct {
        const char *what;
        QString directory;
        QString lastFolder;
        QString proposedName;
        QString start;
    } cases[] = {
        {"its own folder", QStringLiteral("/srv/pay"), QStringLiteral("/srv/last"), proposed,
         QStringLiteral("/srv/pay/") + proposed},
        {"the folder last chosen", {}, QStringLiteral("/srv/last"), proposed, QStringLiteral("/srv/last/") + proposed},
        {"the documents folder", {}, {}, proposed, home.documents() + QLatin1Char('/') + proposed},
        {"the documents folder, no name", {}, {}, {}, home.documents()},
        {"a relative folder made absolute",
         QStringLiteral("pay"),
         {},
         proposed,
         QDir::current().absoluteFilePath(QStringLiteral("pay/") + proposed)},
    };
    for (const auto &c : cases) {
        const FilePanelOptions options{QStringLiteral("Export"), c.directory, c.proposedName, {QStringLiteral("csv")}};
        EXPECT_EQ(FileDialogChooser::startPath(options, c.lastFolder), c.start) << c.what;
    }
    // With the documents folder gone, the home folder is the last resort.
    QDir(home.documents()).removeRecursively();
    EXPECT_EQ(FileDialogChooser::startPath({QStringLiteral("Export"), {}, proposed, {}}, {}),
              home.path() + QLatin1Char('/') + proposed)
        << "no documents folder";
}

// The real panels: one without a folder opens in the documents folder with the
// proposed name; the next opens where the file was chosen.
TEST(FileChooserTest, TheRealPanelsStartInTheDocumentsFolderThenWhereTheLastFileWasChosen)
{
    TemporaryHome home;
    QTemporaryDir elsewhere;
    // Both panels must come from the same chooser, as the second is expected to open where the
    // first one's file was chosen.
    FileDialogChooser chooser;
    QStringList startedIn;
    const auto answer = [&startedIn](const QString &typed) {
        // The typed text is captured by value because the answer runs after this function has
        // returned; startedIn is captured by reference and outlives both panels.
        QTimer::singleShot(0, [&startedIn, typed] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            startedIn.append(dialog->directory().absolutePath());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            startedIn.append(name->text());
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
    };
    const FilePanelOptions exportList{QStringLiteral("Export the employee list"),
                                      {},
                                      QStringLiteral("Employee12-26-2026.csv"),
                                      {QStringLiteral("csv")}};
    answer(elsewhere.path() + QStringLiteral("/list.csv"));
    EXPECT_EQ(chooser.chooseFileToSave(exportList), elsewhere.path() + QStringLiteral("/list.csv"));
    // A bare name resolves against the folder the panel shows, so the result also proves where the
    // second panel opened.
    answer(QStringLiteral("again.csv"));
    EXPECT_EQ(chooser.chooseFileToSave(exportList), elsewhere.path() + QStringLiteral("/again.csv"));
    // Each panel adds its folder and then its proposed name. The second proposes the name from the
    // options again, not the one typed before.
    EXPECT_EQ(startedIn,
              (QStringList{home.documents(), QStringLiteral("Employee12-26-2026.csv"), elsewhere.path(),
                           QStringLiteral("Employee12-26-2026.csv")}));
}
