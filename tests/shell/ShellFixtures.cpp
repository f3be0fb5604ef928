#include "ShellFixtures.h"

#include "store/CompanyConnections.h"
#include "store/Preferences.h"
#include "store/SQLiteDatabase.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class RecordingChooser : public FileChooser
{
public:
    explicit RecordingChooser(std::shared_ptr<ScriptedFileChooser::Shared> shared)
        : m_shared(std::move(shared))
    { }

    QString chooseFileToOpen(const FilePanelOptions &options) override
    {
        m_shared->openPanels.push_back(options);
        return next();
    }

    QString chooseFileToSave(const FilePanelOptions &options) override
    {
        m_shared->savePanels.push_back(options);
        return next();
    }

private:
    QString next()
    {
        if (m_shared->answers.empty())
            return {};
        QString path = m_shared->answers.front();
        m_shared->answers.pop_front();
        return path;
    }

    std::shared_ptr<ScriptedFileChooser::Shared> m_shared;
};

} // namespace

ScriptedFileChooser::ScriptedFileChooser()
    : m_previous(FileChooser::install(std::make_unique<RecordingChooser>(m_shared)))
{ }

ScriptedFileChooser::~ScriptedFileChooser()
{
    FileChooser::install(std::move(m_previous));
}

RecordedExits::RecordedExits()
    : m_previous(ProcessExit::install([statuses = m_statuses](int status) { statuses->push_back(status); }))
{ }

RecordedExits::~RecordedExits()
{
    ProcessExit::install(std::move(m_previous));
}

void makeCompanyFile(const QString &path, const std::vector<EmployeeRow> &employees)
{
    QDir().mkpath(QFileInfo(path).path());
    const std::unique_ptr<SQLiteDatabase> db = SQLiteDatabase::open(path);
    db->execute(QStringLiteral("CREATE TABLE T100 (Id INTEGER PRIMARY KEY, BankName TEXT)"));
    db->execute(QStringLiteral("CREATE TABLE T101 (Id INTEGER PRIMARY KEY, CompanyName TEXT, ExtraText3 TEXT)"));
    db->execute(QStringLiteral("CREATE TABLE T103 (EID INTEGER PRIMARY KEY, FName TEXT, LName TEXT, MInit TEXT, "
                               "SSN TEXT, Address1 TEXT, Address2 TEXT, City TEXT, ZipCode TEXT, State TEXT, "
                               "Phone TEXT, F102 REAL)"));
    db->execute(QStringLiteral("CREATE TABLE DBVersion (Id INTEGER PRIMARY KEY, version FLOAT)"));
    db->execute(QStringLiteral("INSERT INTO DBVersion (version) VALUES (9.0)"));
    for (const EmployeeRow &e : employees) {
        db->execute(QStringLiteral("INSERT INTO T103 (FName, LName, MInit, SSN, Address1, Address2, City, ZipCode, "
                                   "State, Phone, F102) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 50000.0)"),
                    {e.firstName, e.lastName, e.middleInitial, e.ssn, e.address1, e.address2, e.city, e.zipCode,
                     e.state, e.phone});
    }
}

CompanyHome::CompanyHome()
{
    const Preferences prefs;
    m_folder = prefs.getValue(QStringLiteral("DatabaseDir"));
    makeCompanyFile(path(QStringLiteral("Company.dat")));
    CompanyConnections::select({m_folder, QStringLiteral("Company.dat")});
}

QString CompanyHome::savedDefaultDatabase()
{
    return Preferences().getValue(QStringLiteral("DefaultDatabase"));
}

QByteArray CompanyHome::settingsBytes()
{
    return readFile(Preferences::settingsFilePath());
}
