#include "support/UnwritableDefaults.h"

#include "platform/UserDefaults.h"

#include <QFileInfo>

UnwritableDefaults::UnwritableDefaults(Fault fault)
    : m_fault(fault)
    , m_folder(QFileInfo(UserDefaults::filePath()).absolutePath())
{
    if (m_fault != Fault::FullDisk)
        return;
    m_disk.emplace(m_folder);
    m_skipReason = m_disk->skipReason();
}

void UnwritableDefaults::start()
{
    if (m_disk) {
        m_disk->fill();
        return;
    }
    m_bind.emplace();
    m_readOnly.emplace(m_folder);
}

QString UnwritableDefaults::reason() const
{
    return m_fault == Fault::FullDisk ? QStringLiteral("No space left on device") : QStringLiteral("Permission denied");
}

std::vector<DefaultsFaultRow> defaultsFaultRows()
{
    return {{"a full disk", UnwritableDefaults::Fault::FullDisk},
            {"a read-only folder", UnwritableDefaults::Fault::ReadOnlyFolder}};
}

void PrintTo(const DefaultsFaultRow &row, std::ostream *out)
{
    *out << row.name;
}
