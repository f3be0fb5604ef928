// UnwritableDefaults: the user defaults file made unwritable, on a full disk or in a read-only folder.
#pragma once

#include "support/FaultFixtures.h"

#include <QString>

#include <optional>
#include <ostream>
#include <vector>

class UnwritableDefaults
{
public:
    enum class Fault {
        FullDisk,       // the defaults folder is a small disk of its own, filled
        ReadOnlyFolder, // the defaults folder may only be read, even by the root user
    };

    // A full disk is mounted at once, so that the values written before
    // start() lie on it; skipReason() says when it cannot be.
    explicit UnwritableDefaults(Fault fault);
    UnwritableDefaults(const UnwritableDefaults &) = delete;
    UnwritableDefaults &operator=(const UnwritableDefaults &) = delete;

    const QString &skipReason() const { return m_skipReason; }

    // From now until the object goes, the defaults file cannot be written.
    void start();

    // The system's words for the failed write: "No space left on device".
    QString reason() const;

private:
    Fault m_fault;
    QString m_folder; // of the defaults file
    QString m_skipReason;
    std::optional<SmallDisk> m_disk;
    std::optional<FilePermissionsBind> m_bind; // before m_readOnly, so that it goes after it
    std::optional<ReadOnlyPath> m_readOnly;
};

// A row of a table of tests run once with each fault.
struct DefaultsFaultRow {
    const char *name;
    UnwritableDefaults::Fault fault;
};
std::vector<DefaultsFaultRow> defaultsFaultRows();
void PrintTo(const DefaultsFaultRow &row, std::ostream *out);
