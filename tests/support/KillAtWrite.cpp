// A second program for the crash tests: makes one save of the program in the
// home folder of HOME, and kills itself at a given write point of it, as a
// crash or a kill -9 would stop the program there.
// Usage: brindleway_kill_at_write <write point, 0: none> <resources folder> <save> <values...>
//   save "new-company" <company name>: the new-company wizard's company, in Austin, TX
//   save "preparer" <nine values>: the paid preparer window's Save
// Prints "write points: <n>" when the save has ended; exits 0 when it was saved.
#include "company/DateBasis.h"
#include "company/NewCompany.h"
#include "company/PreparerSettings.h"
#include "platform/Bundle.h"
#include "store/CompanyConnections.h"
#include "store/Preferences.h"
#include "support/WritePoints.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

bool createCompany(const QString &name)
{
    NewCompany::Entries entries;
    entries.company.companyName = name;
    entries.company.address1 = QStringLiteral("1 Main St");
    entries.company.city = QStringLiteral("Austin");
    entries.company.stateCode = QStringLiteral("TX");
    entries.company.zipCode = QStringLiteral("78701");
    entries.company.payFrequency = QStringLiteral("Biweekly");
    entries.dateBasis = DateBasis::payDate();
    entries.tax.ein = QStringLiteral("12-3456789");
    Preferences prefs;
    // As the program has at start: the company of the settings is the current one.
    CompanyConnections::select(CompanyConnections::namedBySettings(prefs));
    return NewCompany::create(prefs, entries).ok;
}

bool savePreparer(const QStringList &typed)
{
    PreparerSettings::Values values;
    if (typed.size() != qsizetype(values.size()))
        return false;
    std::copy(typed.begin(), typed.end(), values.begin());
    Preferences prefs;
    return PreparerSettings::save(prefs, values);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 5)
        return 2;
    Bundle::setResourcesDir(arguments[2]);
    const QString save = arguments[3];
    const QStringList values = arguments.mid(4);

    WritePoints::arm(arguments[1].toLong());
    bool saved = false;
    if (save == QLatin1String("new-company"))
        saved = createCompany(values.front());
    else if (save == QLatin1String("preparer"))
        saved = savePreparer(values);
    else
        return 2;
    WritePoints::arm(0);
    std::printf("write points: %ld\n", WritePoints::count());
    return saved ? 0 : 1;
}
