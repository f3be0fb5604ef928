#include "platform/FileChooser.h"
#include "platform/FileDialogChooser.h"

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class AnsweringChooser : public FileChooser
{
public:
    QString chooseFileToOpen(const FilePanelOptions &options) override { return options.directory + QStringLiteral("/open.dat"); }
    QString chooseFileToSave(const FilePanelOptions &options) override { return options.directory + QLatin1Char('/') + options.proposedName; }
};

} // namespace

TEST(FileChooserTest, WithoutAnInstalledChooserEveryPanelIsCancelled)
{
    CapturedConsole console;
    const FilePanelOptions options{QStringLiteral("Choose the database you want to restore"), QStringLiteral("/tmp"), {}, {QStringLiteral("dat")}};
    EXPECT_EQ(FileChooser::current().chooseFileToOpen(options), QString());
    EXPECT_EQ(FileChooser::current().chooseFileToSave(options), QString());
    EXPECT_EQ(console.lines.size(), 2);
}

TEST(FileChooserTest, TheInstalledChooserAnswersUntilReplaced)
{
    auto previous = FileChooser::install(std::make_unique<AnsweringChooser>());
    const FilePanelOptions options{QStringLiteral("Back up"), QStringLiteral("/home/u/Documents"), QStringLiteral("CompanyBK12-20-2026.dat"), {QStringLiteral("dat")}};
    EXPECT_EQ(FileChooser::current().chooseFileToSave(options), QStringLiteral("/home/u/Documents/CompanyBK12-20-2026.dat"));
    FileChooser::install(std::move(previous));
    CapturedConsole console;
    EXPECT_EQ(FileChooser::current().chooseFileToOpen(options), QString());
}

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
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Acme.IncBK12-26-2026"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const FilePanelOptions options{QStringLiteral("Back up"), folder.path(), QStringLiteral("Acme.IncBK12-26-2026"),
                                   {QStringLiteral("dat")}};
    EXPECT_EQ(chooser.chooseFileToSave(options), folder.path() + QStringLiteral("/Acme.IncBK12-26-2026.dat"));
}
