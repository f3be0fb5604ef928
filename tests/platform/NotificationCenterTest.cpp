#include "platform/NotificationCenter.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

TEST(NotificationCenterTest, PostReachesObserversOfThatNameInOrderWithTheObject)
{
    NotificationCenter center;
    QObject first, second, other;
    QStringList seen;
    center.observe(QStringLiteral("selectionChangedNotification"), &first,
                   [&](const QVariant &object) { seen << QStringLiteral("first:") + object.toString(); });
    center.observe(QStringLiteral("selectionChangedNotification"), &second,
                   [&](const QVariant &object) { seen << QStringLiteral("second:") + object.toString(); });
    center.observe(QStringLiteral("updatePayCheckList"), &other,
                   [&](const QVariant &) { seen << QStringLiteral("other"); });

    center.post(QStringLiteral("selectionChangedNotification"), QStringLiteral("Check List"));

    EXPECT_EQ(seen, QStringList({QStringLiteral("first:Check List"), QStringLiteral("second:Check List")}));
}

TEST(NotificationCenterTest, PostWithoutObjectDeliversAnInvalidVariant)
{
    NotificationCenter center;
    QObject receiver;
    bool valid = true;
    center.observe(QStringLiteral("updatePayCheckList"), &receiver,
                   [&](const QVariant &object) { valid = object.isValid(); });
    center.post(QStringLiteral("updatePayCheckList"));
    EXPECT_FALSE(valid);
}

TEST(NotificationCenterTest, DestroyedReceiverIsNoLongerCalled)
{
    NotificationCenter center;
    int calls = 0;
    auto receiver = std::make_unique<QObject>();
    center.observe(QStringLiteral("n"), receiver.get(), [&](const QVariant &) { ++calls; });
    receiver.reset();
    center.post(QStringLiteral("n"));
    EXPECT_EQ(calls, 0);
}

TEST(NotificationCenterTest, RemoveObserverEndsOnlyTheNamedObservation)
{
    NotificationCenter center;
    QObject receiver;
    QStringList seen;
    center.observe(QStringLiteral("a"), &receiver, [&](const QVariant &) { seen << QStringLiteral("a"); });
    center.observe(QStringLiteral("b"), &receiver, [&](const QVariant &) { seen << QStringLiteral("b"); });
    center.removeObserver(&receiver, QStringLiteral("a"));
    center.post(QStringLiteral("a"));
    center.post(QStringLiteral("b"));
    center.removeObserver(&receiver);
    center.post(QStringLiteral("b"));
    EXPECT_EQ(seen, QStringList({QStringLiteral("b")}));
}

TEST(NotificationCenterTest, HandlerThatDestroysALaterObserverStopsItsDelivery)
{
    NotificationCenter center;
    QObject first;
    auto second = std::make_unique<QObject>();
    int secondCalls = 0;
    center.observe(QStringLiteral("n"), &first, [&](const QVariant &) { second.reset(); });
    center.observe(QStringLiteral("n"), second.get(), [&](const QVariant &) { ++secondCalls; });
    center.post(QStringLiteral("n"));
    EXPECT_EQ(secondCalls, 0);
}

TEST(NotificationCenterTest, ObserverAddedDuringPostWaitsForTheNextPost)
{
    NotificationCenter center;
    QObject first, late;
    int lateCalls = 0;
    center.observe(QStringLiteral("n"), &first, [&](const QVariant &) {
        center.observe(QStringLiteral("n"), &late, [&](const QVariant &) { ++lateCalls; });
    });
    center.post(QStringLiteral("n"));
    EXPECT_EQ(lateCalls, 0);
    center.removeObserver(&first);
    center.post(QStringLiteral("n"));
    EXPECT_EQ(lateCalls, 1);
}

TEST(NotificationCenterTest, DefaultCenterIsOneInstance)
{
    EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
}
