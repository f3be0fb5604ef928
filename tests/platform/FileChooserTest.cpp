#include "platform/FileChooser.h"

#include "support/TestEnvironment.h"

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
