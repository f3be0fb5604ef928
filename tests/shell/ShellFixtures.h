// Fixtures of the shell tests: recorded process exits, a scripted file chooser
// and small company files.
#pragma once

#include "platform/FileChooser.h"
#include "shell/ProcessExit.h"
#include "support/CoreTestEnvironment.h"

#include <QString>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

// Answers the open and save panels with queued paths (cancelled when none is
// queued) and records the options each panel was given.
class ScriptedFileChooser
{
public:
    struct Shared {
        std::deque<QString> answers;
        std::vector<FilePanelOptions> openPanels;
        std::vector<FilePanelOptions> savePanels;
    };

    ScriptedFileChooser();
    ~ScriptedFileChooser();
    void answer(const QString &path) { m_shared->answers.push_back(path); }
    const std::vector<FilePanelOptions> &openPanels() const { return m_shared->openPanels; }
    const std::vector<FilePanelOptions> &savePanels() const { return m_shared->savePanels; }

private:
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    std::unique_ptr<FileChooser> m_previous;
};

// Records the statuses the process would have ended with.
class RecordedExits
{
public:
    RecordedExits();
    ~RecordedExits();
    std::vector<int> statuses() const { return *m_statuses; }

private:
    std::shared_ptr<std::vector<int>> m_statuses = std::make_shared<std::vector<int>>();
    ProcessExit::Handler m_previous;
};

// One employee row of the fixture's T103, in the order of the employee-list export.
struct EmployeeRow {
    QString firstName, lastName, middleInitial, ssn, address1, address2, city, zipCode, state, phone;
};

// Writes a small company database (T100, T101, T103 and DBVersion) at path.
void makeCompanyFile(const QString &path, const std::vector<EmployeeRow> &employees = {});

// A fresh home with the default settings and the current company "Company.dat"
// (a small company database) in the company folder; the globals name it.
class CompanyHome
{
public:
    CompanyHome();
    QString folder() const { return m_folder; }
    QString path(const QString &fileName) const { return m_folder + QLatin1Char('/') + fileName; }
    QString documents() const { return m_home.documents(); }

    // DefaultDatabase as a new Preferences reads it from the settings file.
    static QString savedDefaultDatabase();
    static QByteArray settingsBytes();

private:
    TemporaryHome m_home;
    QString m_folder;
};
