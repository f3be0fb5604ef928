// scripts/check-layering: a small tree that keeps the folder order passes, and one
// include against the order fails the check, naming the file and the line.
#include "support/RowName.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString script = QStringLiteral(BRINDLEWAY_SOURCE_DIR "/scripts/check-layering");

// A tree that keeps every rule: one core and one window file in most folders.
const std::vector<std::pair<QString, QString>> cleanTree = {
    {"app/main.cpp", "#include \"shell/MainWindow.h\"\n#include <QApplication>\n"},
    {"src/shell/CMakeLists.txt", "target_sources(brindleway_ui PRIVATE\n  MainWindow.h\n)\n"},
    {"src/shell/MainWindow.h", "#include \"checks/windows/CheckWindow.h\"\n#include <QMainWindow>\n"},
    {"src/checks/CMakeLists.txt",
     "target_sources(brindleway_core PRIVATE Check.h)\n"
     "target_sources(brindleway_ui PRIVATE\n  windows/CheckWindow.h)\n"},
    {"src/checks/Check.h", "#include \"forms/941/Form941Lines.h\"\n#include \"store/Table.h\"\n"},
    {"src/checks/windows/CheckWindow.h", "#include \"checks/Check.h\"\n#include \"widgets/Field.h\"\n"},
    {"src/forms/941/Form941Lines.h", "#include \"forms/FormCents.h\"\n"},
    {"src/forms/941/windows/Form941Window.h", "#include \"checks/Check.h\"\n#include \"forms/941/Form941Lines.h\"\n"},
    {"src/forms/FormCents.h", "#include \"tax/Money.h\"\n"},
    {"src/widgets/CMakeLists.txt",
     "target_sources(brindleway_core PRIVATE\n  Format.h\n)\n"
     "target_sources(brindleway_ui PRIVATE\n  Field.h\n)\n"},
    {"src/widgets/Field.h", "#include \"widgets/Format.h\"\n#include \"print/PageScene.h\"\n#include <QWidget>\n"},
    {"src/widgets/Format.h", "#include \"store/Table.h\"\n#include <QString>\n"},
    {"src/print/PageScene.h", "#include \"tax/Money.h\"\n#include <QPainter>\n"},
    {"src/tax/Money.h", "#include \"store/Table.h\"\n"},
    {"src/store/Table.h", "#include \"platform/Clock.h\"\n#include <QString>\n"},
    {"src/platform/Clock.h", "#include <QDateTime>\n"},
};

struct BrokenInclude {
    const char *name;
    QString file;     // the file of the clean tree that gets one more line
    QString line;     // that line
    QString reported; // what the check says of it, after "file:line: "
};

void PrintTo(const BrokenInclude &tested, std::ostream *out)
{
    *out << tested.name;
}

class CheckLayeringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.isValid());
        for (const auto &[path, text] : cleanTree)
            write(path, text);
    }

    void write(const QString &path, const QString &text) const
    {
        QDir().mkpath(QFileInfo(tree.filePath(path)).path());
        QFile file(tree.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write(text.toUtf8());
    }

    // Runs the check on the tree given; returns its exit code and what it printed.
    static std::pair<int, QString> check(const QString &root)
    {
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start("bash", {script, root});
        run.waitForFinished(-1);
        return {run.exitCode(), QString::fromUtf8(run.readAll())};
    }

    QTemporaryDir tree;
};

TEST_F(CheckLayeringTest, ATreeInTheFolderOrderPasses)
{
    const auto [status, printed] = check(tree.path());
    EXPECT_EQ(status, 0) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Layering: no file breaks it.")) << printed.toStdString();
}

TEST_F(CheckLayeringTest, ThisCheckoutPasses)
{
    const auto [status, printed] = check(BRINDLEWAY_SOURCE_DIR);
    EXPECT_EQ(status, 0) << printed.toStdString();
}

class CheckLayeringBreakTest : public CheckLayeringTest, public ::testing::WithParamInterface<BrokenInclude>
{ };

TEST_P(CheckLayeringBreakTest, FailsNamingTheFileAndTheLine)
{
    const BrokenInclude &broken = GetParam();
    const auto clean = std::find_if(cleanTree.begin(), cleanTree.end(),
                                    [&](const auto &entry) { return entry.first == broken.file; });
    ASSERT_NE(clean, cleanTree.end());
    write(broken.file, broken.line + "\n");
    const int lineNumber = int(clean->second.count('\n')) + 1;

    const auto [status, printed] = check(tree.path());
    EXPECT_EQ(status, 1) << printed.toStdString();
    const QString expected = broken.file + ":" + QString::number(lineNumber) + ": " + broken.reported;
    EXPECT_TRUE(printed.contains(expected + "\n")) << printed.toStdString();
    EXPECT_EQ(printed.count(broken.file + ":"), 1) << printed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Includes, CheckLayeringBreakTest,
    ::testing::Values(
        BrokenInclude{"StoreUsesWidgets", "src/store/Table.h", "#include \"widgets/Format.h\"",
                      "includes widgets/Format.h, but widgets stands before store"},
        BrokenInclude{"PlatformUsesStore", "src/platform/Clock.h", "#include \"store/Table.h\"",
                      "includes store/Table.h, but store stands before platform"},
        BrokenInclude{"SubsystemUsesShell", "src/checks/Check.h", "#include \"shell/MainWindow.h\"",
                      "includes shell/MainWindow.h, but shell stands before checks"},
        BrokenInclude{"WidgetsUseASubsystem", "src/widgets/Field.h", "#include \"checks/Check.h\"",
                      "includes checks/Check.h, but checks stands before widgets"},
        BrokenInclude{"PrintUsesWidgets", "src/print/PageScene.h", "#include \"widgets/Format.h\"",
                      "includes widgets/Format.h, but widgets stands before print"},
        BrokenInclude{"AnotherSubsystemsWindow", "src/forms/941/windows/Form941Window.h",
                      "#include \"checks/windows/CheckWindow.h\"",
                      "includes checks/windows/CheckWindow.h, a window header of another subsystem (checks)"},
        BrokenInclude{"CoreUsesItsOwnWindow", "src/checks/Check.h", "#include \"checks/windows/CheckWindow.h\"",
                      "a core file includes the window header checks/windows/CheckWindow.h"},
        BrokenInclude{"CoreWidgetUsesAWindowWidget", "src/widgets/Format.h", "#include \"widgets/Field.h\"",
                      "a core file includes the window header widgets/Field.h"},
        BrokenInclude{"StoreUsesAQtWidget", "src/store/Table.h", "#include <QDialog>",
                      "a core file includes the Qt widget header <QDialog>"},
        BrokenInclude{"TaxUsesAQtWidgetByModule", "src/tax/Money.h", "#include <QtWidgets/QLabel>",
                      "a core file includes the Qt widget header <QtWidgets/QLabel>"},
        BrokenInclude{"CorePrintUsesThePrinter", "src/print/PageScene.h", "#include <QPrinter>",
                      "a core file includes the Qt widget header <QPrinter>"}),
    RowName());

TEST_F(CheckLayeringTest, AWindowFileOutsideAWindowsFolderFails)
{
    write("src/checks/CMakeLists.txt", "target_sources(brindleway_ui PRIVATE Check.h)\n");
    const auto [status, printed] = check(tree.path());
    EXPECT_EQ(status, 1) << printed.toStdString();
    EXPECT_TRUE(printed.contains("src/checks/Check.h: a window file outside a windows/ folder\n"))
        << printed.toStdString();
}

TEST_F(CheckLayeringTest, AFolderOutsideTheOrderFails)
{
    write("src/extras/Extra.h", "#include \"store/Table.h\"\n");
    const auto [status, printed] = check(tree.path());
    EXPECT_EQ(status, 1) << printed.toStdString();
    EXPECT_TRUE(printed.contains("src/extras/Extra.h:1: a file in extras, a folder outside the order\n"))
        << printed.toStdString();
}

} // namespace
