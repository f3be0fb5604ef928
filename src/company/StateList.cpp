#include "company/StateList.h"

#include "store/CompanyConnections.h"

#include <algorithm>

StateList StateList::read()
{
    const auto tax = CompanyConnections::taxTables();
    if (!tax)
        throw SQLiteError(SQLiteError::Kind::OpenDatabase, QStringLiteral("the tax tables cannot be opened"));
    const DataTable table = tax->query(QStringLiteral("SELECT ST100, ST101, ST102 FROM St order by ST101"));
    StateList list;
    for (const DataTable::Row &row : table.array)
        list.m_states.push_back({row.at(0).text(), row.at(1).text(), row.at(2).text()});
    return list;
}

QStringList StateList::names() const
{
    QStringList result;
    for (const State &state : m_states)
        result.append(state.name);
    return result;
}

std::optional<StateList::State> StateList::byName(const QString &name) const
{
    const auto found = std::find_if(m_states.begin(), m_states.end(), [&](const State &s) { return s.name == name; });
    return found == m_states.end() ? std::nullopt : std::optional<State>(*found);
}

std::optional<StateList::State> StateList::byCode(const QString &code) const
{
    const auto found = std::find_if(m_states.begin(), m_states.end(), [&](const State &s) { return s.code == code; });
    return found == m_states.end() ? std::nullopt : std::optional<State>(*found);
}
