// Clock: the current date and time, which tests can pin.
#pragma once

#include <QDate>
#include <QDateTime>

class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }

    // Pins the clock to a fixed moment until reset().
    static void set(const QDateTime &moment);
    static void reset();
};
