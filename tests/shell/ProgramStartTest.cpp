// Starts the real program on a fresh home and looks at what its first start leaves behind.
#include "store/SQLiteDatabase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Reads one cell of the file; empty when it cannot be read.
QString readCell(const QString &path, const QString &sql)
{
    if (!QFile::exists(path))
        return {};
    try {
        const DataTable table = SQLiteDatabase::open(path)->query(sql);
        return table.rowCount() > 0 ? table.cell(0, 0).text() : QString();
    } catch (const SQLiteError &) {
        return {};
    }
}

// True once the running program has committed the sample employee and the last
// upgrade step. Reads a copy, since a reader of the file itself would lock the
// program's own writes out; no journal on either side of the copy means that it
// caught no write halfway.
bool startupCommitted(const QString &companyFile, const QString &scratchFolder)
{
    const QString journal = companyFile + "-journal";
    const QString copy = scratchFolder + "/copy.dat";
    QFile::remove(copy);
    if (QFile::exists(journal) || !QFile::copy(companyFile, copy) || QFile::exists(journal))
        return false;
    return readCell(copy, "SELECT version FROM DBVersion") == "9.0"
        && readCell(copy, "SELECT COUNT(*) FROM T103") == "1";
}

class ProgramStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(home.path()).mkpath("Documents");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning)
            stop();
    }

    // Waits while the program runs; the deadline only keeps a broken start from hanging.
    bool waitForCompany(const QString &companyFile)
    {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && program.state() == QProcess::Running) {
            if (startupCommitted(companyFile, scratch.path()))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    void stop()
    {
        program.terminate();
        if (!program.waitForFinished(10000))
            program.kill();
        program.waitForFinished();
    }

    QTemporaryDir home;
    QTemporaryDir runtime;
    QTemporaryDir scratch;
    QProcess program;
};

TEST_F(ProgramStartTest, FirstStartLeavesSettingsAndTheDefaultCompany)
{
    const QString settingsFolder = home.path() + "/Documents/Tenbrookwares/Brindleway";
    const QString companyFolder = settingsFolder + "/Databases";
    const QString companyFile = companyFolder + "/Company.dat";

    program.start(QStringLiteral(BRINDLEWAY_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(waitForCompany(companyFile));
    EXPECT_EQ(program.state(), QProcess::Running);
    stop();

    QFile settings(settingsFolder + "/settings.xml");
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    EXPECT_TRUE(text.contains("<DefaultDatabase>Company.dat</DefaultDatabase>")) << text.constData();
    EXPECT_TRUE(text.contains("<DatabaseDir>" + companyFolder.toUtf8() + "</DatabaseDir>")) << text.constData();
    EXPECT_TRUE(QFile::exists(companyFolder + "/signature"));
    EXPECT_TRUE(QFile::exists(companyFolder + "/logo"));
    EXPECT_EQ(readCell(companyFile, "SELECT version FROM DBVersion"), "9.0");
    EXPECT_EQ(readCell(companyFile, "SELECT State || ' ' || WHState || ' ' || F125 FROM T103"), "KY KY 1");
}

} // namespace
