#include "platform/NotificationCenter.h"

#include <algorithm>

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString &name, const QVariant &object)
{
    // A handler may observe or remove, so deliver over a snapshot and skip
    // observations that have ended since it was taken.
    std::vector<std::pair<quint64, Handler>> due;
    for (const Observation &observation : m_observations) {
        if (observation.name == name && observation.receiver)
            due.emplace_back(observation.id, observation.handler);
    }
    for (const auto &[id, handler] : due) {
        if (isObserving(id))
            handler(object);
    }
}

void NotificationCenter::observe(const QString &name, QObject *receiver, Handler handler)
{
    if (!receiver || !handler)
        return;
    const bool known = std::any_of(m_observations.begin(), m_observations.end(),
                                   [receiver](const Observation &o) { return o.receiverKey == receiver; });
    if (!known) {
        connect(receiver, &QObject::destroyed, this, [this, receiver] { removeObserver(receiver); });
    }
    m_observations.push_back({m_nextId++, name, receiver, receiver, std::move(handler)});
}

void NotificationCenter::removeObserver(const QObject *receiver)
{
    std::erase_if(m_observations, [receiver](const Observation &o) { return o.receiverKey == receiver; });
}

void NotificationCenter::removeObserver(const QObject *receiver, const QString &name)
{
    std::erase_if(m_observations,
                  [receiver, &name](const Observation &o) { return o.receiverKey == receiver && o.name == name; });
}

bool NotificationCenter::isObserving(quint64 id) const
{
    return std::any_of(m_observations.begin(), m_observations.end(),
                       [id](const Observation &o) { return o.id == id && o.receiver; });
}
