#include "shell/StartupTasks.h"

#include "platform/Bundle.h"
#include "platform/Console.h"
#include "store/CompanyConnections.h"
#include "store/CompanyRow.h"
#include "store/FileWrite.h"
#include "store/Globals.h"
#include "store/Preferences.h"
#include "widgets/WindowTitle.h"

#include <QFile>

CompanyFileResult StartupTasks::prepareCompanyDatabase(const Preferences &prefs)
{
    const CompanyLocation company = CompanyConnections::namedBySettings(prefs);
    FileWrite::removeLeftovers(company.folder);
    FileWrite::removeLeftovers(Preferences::settingsFolder());
    if (!QFile::exists(company.path())) {
        copyDefaultImages(company.folder);
        if (const CompanyFileResult created
            = createCompanyDatabase(company.folder, company.fileName, insertSampleEmployee);
            !created.ok)
            return created;
    }
    return upgradeCompanyDatabase(company.path());
}

// The signature, then the logo; a failed first copy skips the second.
void StartupTasks::copyDefaultImages(const QString &folder)
{
    const std::pair<const char *, const char *> images[] = {{"signature.png", "signature"}, {"logo.png", "logo"}};
    for (const auto &[resource, target] : images) {
        const QString targetPath = folder + QLatin1Char('/') + QString::fromLatin1(target);
        if (const QString problem = FileWrite::copy(Bundle::resourcePath(QString::fromLatin1(resource)), targetPath);
            !problem.isEmpty()) {
            Console::print(QStringLiteral("Copy image error: ") + targetPath + QStringLiteral(": ") + problem);
            return;
        }
    }
}

QString StartupTasks::sampleEmployeeSSN()
{
    return QStringLiteral("123456789");
}

void StartupTasks::insertSampleEmployee(const SQLiteDatabase &db)
{
    static const QString statement
        = QStringLiteral("INSERT INTO T103 (LName, FName, MInit, SSN, Address1, Address2, City, ZipCode, State, Phone, "
                         "F100, F101, F102, F106, F107, F109, F110, F112, F113, "
                         "F114, F115, F116, F117, F118, F119, F120, F121, F122, "
                         "F1231, F1232, F1233, F1234, F1235, F1236, F1237, F124, F125, "
                         "IsW2StatutoryEmployee, IsW2RetirementPlan, DoesReceiveAdvanceEIC, "
                         "printPTOStub, PTOAccRate, VacAccRate, PTOCapHours, VacCapHours, SickRate, VacationRate) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                         "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    SqlParams values{
        "Sample",
        "Employee",
        "",
        sampleEmployeeSSN(),
        "100 Main Street",
        "",
        "Louisville",
        "40202",
        "KY",
        "5025550100",
        0,
        0,
        50000,
        "Single",
        1,
        "0",
        "Zero Exemptions",
        1,
        0,
        1,
        1,
        1,
        1,
        1,
        1,
        0,
        0,
        0, // F114..F119 collect every tax; F120..F122
        0,
        0,
        0,
        0,
        0,
        0,
        0, // deductions 1 to 7
        0,
        1, // active, salaried
        0,
        0,
        0, // W-2 box 13
        0,
        0,
        0,
        0,
        0,
        0,
        0, // paid time off and vacation
    };
    try {
        db.execute(statement, values);
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
    }
}

void StartupTasks::loadGlobals(const Preferences &prefs)
{
    appVersion = Bundle::version();
    loadCompanyGlobals(prefs);
}

void StartupTasks::loadCompanyGlobals(const Preferences &prefs)
{
    CompanyConnections::select(CompanyConnections::namedBySettings(prefs));
    readReportDateColumn();
}

// The company's date basis, when it names one of the two allowed columns.
void StartupTasks::readReportDateColumn()
{
    try {
        if (const std::optional<CompanyRow> company = CompanyRow::find(*CompanyConnections::current()))
            setReportDateColumn(company->text(T101::DateBasis));
    } catch (const SQLiteError &) {
        // The date basis stays as it was; a file that did not open or a failed query has said why on the console.
    }
}

std::optional<CompanyFileResult> StartupTasks::switchAccount(Preferences &prefs)
{
    // Whatever the settings now name is read through connections opened anew.
    CompanyConnections::reset();
    prefs.reload();
    const QString path = CompanyConnections::namedBySettings(prefs).path();
    if (!QFile::exists(path))
        return std::nullopt;
    const CompanyFileResult upgraded = upgradeCompanyDatabase(path);
    loadCompanyGlobals(prefs);
    return upgraded;
}

QString StartupTasks::windowTitle(const Preferences &prefs)
{
    return WindowTitle::forCompany(CompanyConnections::namedBySettings(prefs).fileName);
}

bool StartupTasks::taxYearDiffers(const QDate &today)
{
    return today.year() != taxTableYear;
}
