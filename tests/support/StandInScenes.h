// StandInScenes: plain dialogs registered under scene identifiers, as the windows of other subsystems would be.
#pragma once

#include "platform/Storyboard.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// While it lives, each scene of the storyboard makes a plain dialog named after
// it; what was registered before comes back at the end.
class StandInScenes
{
public:
    StandInScenes(const QString &storyboard, const QStringList &identifiers);
    ~StandInScenes();
    StandInScenes(const StandInScenes &) = delete;
    StandInScenes &operator=(const StandInScenes &) = delete;

private:
    QString m_storyboard;
    std::vector<std::pair<QString, Storyboard::Factory>> m_previous;
};
