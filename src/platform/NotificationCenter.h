// NotificationCenter: named notifications posted to observers, delivered synchronously.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// Observers are tied to a receiver object: when the receiver is destroyed its
// observations end, so a handler never runs for a dead window. Main thread only.
class NotificationCenter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QVariant &object)>;

    // The one centre the windows of the program talk through.
    static NotificationCenter &defaultCenter();

    // Calls, in the order they were added, the handlers observing `name`; returns
    // when all have run. Observers added or removed by a handler take effect for
    // the next post.
    void post(const QString &name, const QVariant &object = {});

    // Runs `handler` for every post of `name` until `receiver` is destroyed or removed.
    void observe(const QString &name, QObject *receiver, Handler handler);

    // Ends every observation of `receiver`, or only those of `name` when given.
    void removeObserver(const QObject *receiver);
    void removeObserver(const QObject *receiver, const QString &name);

private:
    struct Observation {
        quint64 id;
        QString name;
        const QObject *receiverKey; // identity, valid after destruction started
        QPointer<QObject> receiver;
        Handler handler;
    };

    bool isObserving(quint64 id) const;

    std::vector<Observation> m_observations;
    quint64 m_nextId = 1;
};
