// StateList: the states of the tax tables by name, with their codes and SUTA wage limits, for the company screens.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The company row stores a state's code; the screens list and show its name.
class StateList
{
public:
    struct State {
        QString code;          // St.ST100, "TX"
        QString name;          // St.ST101, "Texas"
        QString sutaWageLimit; // St.ST102 in its plain text form
    };

    // Reads every state, in name order; throws SQLiteError when the tax tables
    // cannot be opened.
    static StateList read();

    QStringList names() const;
    std::optional<State> byName(const QString &name) const;
    std::optional<State> byCode(const QString &code) const;

private:
    std::vector<State> m_states;
};
