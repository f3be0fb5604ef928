#include "TaxTables.h"

#include "platform/Bundle.h"
#include "store/SQLiteDatabase.h"

TaxTables::TaxTables(std::initializer_list<const char *> statements)
    : m_previous(Bundle::resourcesDir())
{
    const auto db = SQLiteDatabase::open(m_dir.filePath(QStringLiteral("tdb.png")));
    for (const char *statement : statements)
        db->execute(QString::fromUtf8(statement));
    Bundle::setResourcesDir(m_dir.path());
}

TaxTables::~TaxTables()
{
    Bundle::setResourcesDir(m_previous);
}
