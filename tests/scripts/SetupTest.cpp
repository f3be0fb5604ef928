// scripts/setup: every package it asks for is one that dpkg reports by that
// name, and it goes to the package manager only for what is missing, as root
// or through sudo; a plain user without sudo is told what to install and how.
#include "support/RowName.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString sourceDir = QStringLiteral(BRINDLEWAY_SOURCE_DIR);

// The package list as the script reads it: no comments, no blank lines.
QStringList listedPackages()
{
    QFile file(sourceDir + "/scripts/packages");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList packages;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (!line.startsWith('#') && !line.trimmed().isEmpty())
            packages.append(line.trimmed());
    }
    return packages;
}

QString dpkgStatus(const QString &package)
{
    QProcess query;
    query.start("dpkg-query", {"-W", "-f=${Status}", package});
    query.waitForFinished(-1);
    return QString::fromUtf8(query.readAllStandardOutput());
}

// The script's set-up step checks each name with dpkg-query: a name that
// another package only provides never reads as installed, so the set-up would
// call the package manager at every run. The test suite runs after the set-up
// installed everything, so each name must read as installed by now.
TEST(SetupPackagesTest, EveryListedPackageIsInstalledUnderItsOwnName)
{
    const QStringList packages = listedPackages();
    ASSERT_FALSE(packages.isEmpty());
    for (const QString &package : packages)
        EXPECT_EQ(dpkgStatus(package), "install ok installed") << package.toStdString();
}

TEST(SetupPackagesTest, ANameOnlyProvidedByAnotherPackageNeverReadsAsInstalled)
{
    // Debian's Qt SVG headers come in qt6-svg-dev, which provides this name.
    ASSERT_EQ(dpkgStatus("qt6-svg-dev"), "install ok installed");
    EXPECT_NE(dpkgStatus("libqt6svg6-dev"), "install ok installed");
    EXPECT_FALSE(listedPackages().contains("libqt6svg6-dev"));
}

// One run of the set-up against stand-ins for dpkg-query, id, sudo, apt-get and
// cmake, on a PATH that holds only them and the few tools the script needs.
struct SetupRun {
    int status = -1;
    QString printed;
    QStringList calls; // each stand-in called, with its arguments
};

struct Machine {
    const char *name;
    QStringList missing; // the packages dpkg-query reports absent
    bool root;
    bool hasSudo;
    // What the run does.
    int status;
    QStringList calls;
    QString says; // part of what it prints
};

void PrintTo(const Machine &machine, std::ostream *out)
{
    *out << machine.name;
}

class SetupScriptTest : public ::testing::TestWithParam<Machine>
{
protected:
    void SetUp() override { ASSERT_TRUE(bin.isValid()); }

    void standIn(const QString &name, const QString &body) const
    {
        QFile file(bin.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/bash\n" + body + "\n").toUtf8());
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    void tool(const QString &name) const
    {
        const QString found = QStandardPaths::findExecutable(name);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        ASSERT_TRUE(QFile::link(found, bin.filePath(name)));
    }

    SetupRun run(const Machine &machine) const
    {
        const QString log = bin.filePath("calls.log");
        const QString record = "echo \"$(basename \"$0\") $*\" >> " + log;
        standIn("dpkg-query",
                "for missing in " + machine.missing.join(' ')
                    + "; do [ \"${@: -1}\" = \"$missing\" ] && exit 1; done\n"
                      "printf 'install ok installed'");
        standIn("id", machine.root ? "echo 0" : "echo 1000");
        if (machine.hasSudo)
            standIn("sudo", record);
        standIn("apt-get", record);
        standIn("cmake", record);
        for (const char *name : {"dirname", "grep", "env", "basename"})
            tool(name);

        QProcess setup;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", bin.path());
        // The script's own choices of build come from the caller's
        // environment; the runs here use its defaults, whatever CI chose.
        for (const char *choice : {"BRINDLEWAY_BUILD_DIR", "BRINDLEWAY_WERROR", "BRINDLEWAY_SANITIZE"})
            environment.remove(choice);
        setup.setProcessEnvironment(environment);
        setup.setProcessChannelMode(QProcess::MergedChannels);
        setup.start("/bin/bash", {sourceDir + "/scripts/setup"});
        setup.waitForFinished(-1);

        SetupRun result{setup.exitCode(), QString::fromUtf8(setup.readAll()), {}};
        QFile calls(log);
        if (calls.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QString &line : QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts))
                result.calls.append(line.section(' ', 0, 0) + " " + line.section(' ', 1).section(' ', 0, 1));
        }
        return result;
    }

    QTemporaryDir bin;
};

TEST_P(SetupScriptTest, GoesToThePackageManagerOnlyForWhatIsMissing)
{
    const Machine &machine = GetParam();
    const SetupRun result = run(machine);
    EXPECT_EQ(result.status, machine.status) << result.printed.toStdString();
    EXPECT_EQ(result.calls, machine.calls) << result.printed.toStdString();
    EXPECT_TRUE(result.printed.contains(machine.says)) << result.printed.toStdString();
}

const QString configure = "cmake -G Ninja";
const QString build = "cmake --build build";

INSTANTIATE_TEST_SUITE_P(
    Machines, SetupScriptTest,
    ::testing::Values(Machine{"all installed, a plain user without sudo", {}, false, false, 0, {configure, build}, {}},
                      Machine{"all installed, a plain user with sudo", {}, false, true, 0, {configure, build}, {}},
                      Machine{"all installed, root", {}, true, false, 0, {configure, build}, {}},
                      Machine{"two missing, a plain user without sudo",
                              {"xvfb", "poppler-utils"},
                              false,
                              false,
                              1,
                              {},
                              "These packages are missing: poppler-utils xvfb\n"
                              "Install them as root with this command, then run this again:\n"
                              "  apt-get update && apt-get install -y --no-install-recommends poppler-utils xvfb\n"},
                      Machine{"one missing, a plain user with sudo",
                              {"xvfb"},
                              false,
                              true,
                              0,
                              {"sudo apt-get update", "sudo env DEBIAN_FRONTEND=noninteractive", configure, build},
                              "Installing: xvfb"},
                      Machine{"one missing, root",
                              {"xvfb"},
                              true,
                              false,
                              0,
                              {"apt-get update -qq", "apt-get install -y", configure, build},
                              "Installing: xvfb"}),
    RowName());

} // namespace
