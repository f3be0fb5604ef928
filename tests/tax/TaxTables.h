// TaxTables: a small tax-table database of the test's own, used in place of the shipped one while it lives.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

class TaxTables
{
public:
    // Creates tdb.png in a temporary resources folder from the statements and
    // points the bundle's resources there.
    explicit TaxTables(std::initializer_list<const char *> statements);
    ~TaxTables();
    TaxTables(const TaxTables &) = delete;
    TaxTables &operator=(const TaxTables &) = delete;

    QString resourcesDir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
