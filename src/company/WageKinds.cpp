#include "company/WageKinds.h"

#include "company/SetupFile.h"
#include "store/CompanyColumns.h"
#include "store/Helpers.h"

namespace {

QString rowName(int id)
{
    return QStringLiteral("wage kind %1").arg(id);
}

} // namespace

std::vector<WageKinds::Kind> WageKinds::load(const SQLiteDatabase &db)
{
    return SetupFile::readSwitches(db, "T201", count, T201::Enabled, QStringLiteral("wage kinds"));
}

void WageKinds::saveEnabled(const SQLiteDatabase &db, const std::array<bool, count> &enabled)
{
    // Regular pay is always in use: its state is never written.
    SetupFile::saveSwitches(db, "T201", enabled, T201::OvertimeId);
}

QString WageKinds::loadName(const SQLiteDatabase &db, int id)
{
    return SetupFile::firstRow(db, QStringLiteral("SELECT * FROM T201 where ID= ?"), rowName(id), {id})
        .at(T201::Description)
        .text();
}

std::optional<SetupProblem> WageKinds::nameProblem(const QString &name)
{
    if (!name.isEmpty())
        return std::nullopt;
    return SetupProblem{QStringLiteral("Failed!"), QStringLiteral("The wage description can't be empty!"),
                        QStringLiteral("txtDesc")};
}

void WageKinds::saveName(const SQLiteDatabase &db, int id, const QString &name)
{
    SetupFile::updateRow(db, QStringLiteral("UPDATE T201 SET Description = ? WHERE ID = ?"), {removeQuotes(name), id},
                         rowName(id));
}
