#include "store/CompanyConnections.h"

#include "platform/Bundle.h"
#include "store/CompanyDatabase.h"
#include "store/Preferences.h"
#include "store/TaxDatabase.h"

namespace {

// One kept connection and the path it was opened on.
struct KeptConnection {
    QString path;
    std::shared_ptr<const SQLiteDatabase> connection;

    // The connection to the file at `path`, opened with `open` when none is kept
    // for that path or the kept one no longer reads the file there.
    template <typename Open> std::shared_ptr<const SQLiteDatabase> to(const QString &filePath, Open open)
    {
        if (connection && (path != filePath || connection->fileHasMoved()))
            connection.reset();
        if (!connection) {
            connection = open();
            path = filePath;
        }
        return connection;
    }
};

// The current company; empty until the shell selects the one of the settings.
CompanyLocation &selected()
{
    static CompanyLocation location;
    return location;
}

KeptConnection &keptCompany()
{
    static KeptConnection kept;
    return kept;
}

KeptConnection &keptTaxTables()
{
    static KeptConnection kept;
    return kept;
}

} // namespace

QString CompanyLocation::path() const
{
    return folder + QLatin1Char('/') + fileName;
}

namespace CompanyConnections {

CompanyLocation namedBySettings(const Preferences &settings)
{
    return {settings.getValue(QStringLiteral("DatabaseDir")), settings.getValue(QStringLiteral("DefaultDatabase"))};
}

void select(const CompanyLocation &location)
{
    selected() = location;
}

QString folder()
{
    return selected().folder;
}

QString fileName()
{
    return selected().fileName;
}

QString path()
{
    return selected().path();
}

std::shared_ptr<const SQLiteDatabase> current()
{
    const QString file = path();
    KeptConnection &kept = keptCompany();
    // A connection opened while the file could not be written stays read-only;
    // once the user has allowed changes, the next opening must see them.
    if (kept.connection && kept.connection->isReadOnly())
        kept = {};
    auto db = kept.to(file, [&] { return std::shared_ptr<const SQLiteDatabase>(openDatabase(file)); });
    if (!db)
        throw SQLiteError(SQLiteError::Kind::OpenDatabase,
                          QStringLiteral("The company file %1 cannot be opened.").arg(file));
    return db;
}

std::shared_ptr<const SQLiteDatabase> taxTables()
{
    return keptTaxTables().to(Bundle::resourcePath(QStringLiteral("tdb.png")),
                              [] { return std::shared_ptr<const SQLiteDatabase>(openTaxDatabase()); });
}

void reset()
{
    keptCompany() = {};
    keptTaxTables() = {};
}

} // namespace CompanyConnections
